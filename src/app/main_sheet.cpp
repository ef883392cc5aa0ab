#include "app/main_sheet.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "app/about_dialog.h"
#include "app/language_setting.h"
#include "app/page_scroller.h"
#include "app/page_table.h"
#include "app/return_commands.h"
#include "app/sheet_room.h"
#include "core/help_context.h"
#include "ui/automation.h"
#include "ui/help.h"
#include "ui/page_state.h"
#include "ui/resources.h"
#include "ui/standard_dialogs.h"
#include "ui/translation.h"

namespace qv::app {

namespace {

const char* const kSheetGroup = "Sheet";

QString pageGroup(const PageEntry& entry) { return QStringLiteral("Page%1").arg(entry.dialogResource); }

// Fields where Return runs their group's command: what takes typing or a choice.
bool isField(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return true;
    auto* button = qobject_cast<const QAbstractButton*>(w);
    return button && button->isCheckable();
}

}  // namespace

MainSheet::MainSheet(ui::HostFactory& hosts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      hosts_(hosts),
      tabs_(new QTabWidget(this)),
      windowMenu_(new QMenu(this)),
      helpMenu_(new QMenu(this)) {
    setWindowTitle("Quorvit. v7.4 (2018)");
    // The sheet's tab control has the framework's id for it.
    tabs_->setObjectName("12320");
    setWindowIcon(ui::windowIcon());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tabs_);

    const auto& table = pageTable();
    pages_.assign(table.size(), nullptr);
    for (const PageEntry& entry : table) tabs_->addTab(new PageScroller, ui::tr(entry.caption));
    tabs_->setUsesScrollButtons(true);
    buildHelpButton();

    look_ = pageLook(*this);
    if (std::optional<ui::SettingsGroup> sheet = store_.readGroup(kSheetGroup)) room_ = storedRoom(*sheet, look_);
    ensurePage(0, true);
    tabs_->setCurrentIndex(0);
    noteRoom(QSize());
    connect(tabs_, &QTabWidget::currentChanged, this, &MainSheet::tabChanged);

    // The first size: that of the largest page known, within the screen, and
    // the whole window on the screen.
    layout->activate();
    resize(fitToScreen(*this, sizeHint()));
    if (const QScreen* screen = this->screen()) {
        QRect area = screen->availableGeometry();
        QRect frame(QPoint(), size());
        frame.moveCenter(area.center());
        move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
    }

    buildWindowMenu();
    tabs_->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabs_->tabBar(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { windowMenu_->popup(tabs_->tabBar()->mapToGlobal(at)); });
    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(menuKey, &QShortcut::activated, this, [this] { windowMenu_->popup(mapToGlobal(QPoint(0, 0))); });
}

MainSheet::~MainSheet() = default;

ui::PropertyPage* MainSheet::page(int index) const {
    if (index < 0 || index >= static_cast<int>(pages_.size())) return nullptr;
    return pages_[static_cast<size_t>(index)];
}

PageScroller* MainSheet::scroller(int index) const { return qobject_cast<PageScroller*>(tabs_->widget(index)); }

void MainSheet::ensurePage(int index, bool restore) {
    if (index < 0 || index >= static_cast<int>(pages_.size()) || pages_[static_cast<size_t>(index)]) return;
    const PageEntry& entry = pageTable()[static_cast<size_t>(index)];
    if (!entry.create) return;
    ui::PropertyPage* created = entry.create(hosts_);
    pages_[static_cast<size_t>(index)] = created;
    PageScroller* frame = scroller(index);
    // A page fills its tab (each page's layout decides what takes the room)
    // and never gets less than it asks for: a smaller tab scrolls.
    frame->holdPage(created);
    if (restore && entry.keepsInputs) {
        if (std::optional<ui::SettingsGroup> state = store_.readGroup(pageGroup(entry)))
            ui::restorePageState(*created, *state);
    }
    created->ensurePolished();
    if (frame->isVisible()) {
        // The tab is on screen already: lay the page out at its final place
        // now, so that its first frame is not painted at a passing size.
        created->show();
        QEvent relayout(QEvent::LayoutRequest);
        QApplication::sendEvent(frame, &relayout);
        frame->widget()->layout()->activate();
    }
    noteRoom(pageSizeNeed(*created));
}

void MainSheet::noteRoom(QSize need) {
    measuredRoom_ = measuredRoom_.expandedTo(need);
    room_ = room_.expandedTo(need);
    for (int i = 0; i < tabs_->count(); ++i) scroller(i)->setRoom(room_);
    growToRoom();
}

void MainSheet::growToRoom() {
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) return;
    // The tabs' layouts keep their size hints until the posted requests of
    // the frames that ask for more room have been carried out.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->invalidate();
    layout()->activate();
    // Never smaller than the user made it, never beyond the screen.
    const QSize wanted = fitToScreen(*this, sizeHint().expandedTo(size()));
    if (wanted != size()) resize(wanted);
    // What grew past the screen's edge comes back onto it.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        QRect frame = frameGeometry();
        if (frame.right() > area.right()) frame.moveRight(area.right());
        if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
        frame.moveTopLeft(QPoint(std::max(frame.left(), area.left()), std::max(frame.top(), area.top())));
        if (frame.topLeft() != frameGeometry().topLeft()) move(frame.topLeft());
    }
}

void MainSheet::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The pages are polished for the screen now, and the window manager's
    // frame is known: the window is fitted again with both.
    if (event->spontaneous()) return;
    for (ui::PropertyPage* p : pages_)
        if (p) noteRoom(pageSizeNeed(*p));
    growToRoom();
}

void MainSheet::tabChanged(int index) {
    if (switching_) return;
    ui::PropertyPage* leaving = page(activeIndex_);
    if (leaving && !leaving->killActive()) {
        // The page refused to be left: its tab stays the active one.
        switching_ = true;
        tabs_->setCurrentIndex(activeIndex_);
        switching_ = false;
        return;
    }
    activeIndex_ = index;
    ensurePage(index, true);
}

void MainSheet::resetCurrentTab() {
    const int index = tabs_->currentIndex();
    ui::PropertyPage* old = page(index);
    if (!old) return;
    pages_[static_cast<size_t>(index)] = nullptr;
    scroller(index)->releasePage(old);
    delete old;
    ensurePage(index, false);
    if (ui::PropertyPage* fresh = page(index)) fresh->setFocus(Qt::OtherFocusReason);
}

void MainSheet::buildHelpButton() {
    helpButton_ = new QToolButton(tabs_);
    helpButton_->setObjectName(QString::number(kHelpButtonId));
    helpButton_->setText("?");
    helpButton_->setToolTip(ui::tr("Справка, «О программе» и сброс вкладки"));
    helpButton_->setAutoRaise(true);
    helpButton_->setFocusPolicy(Qt::TabFocus);
    tabs_->setCornerWidget(helpButton_, Qt::TopRightCorner);
    using namespace window_menu;
    const std::pair<const char*, int> items[] = {
        {"Help", kHelp}, {QV_TR("О программе"), kAbout}, {kResetTabText, kResetTab}};
    for (const auto& [text, command] : items) helpMenu_->addAction(ui::tr(text))->setData(command);
    connect(helpButton_, &QToolButton::clicked, this, &MainSheet::openHelpMenu);
}

void MainSheet::openHelpMenu() {
    int chosen = 0;
    // The choice is taken from the action itself, so that a command chosen by
    // the script mode counts as well as one chosen with the mouse.
    auto connection =
        connect(helpMenu_, &QMenu::triggered, this, [&chosen](QAction* a) { chosen = a->data().toInt(); });
    QPoint at = helpButton_->mapToGlobal(QPoint(helpButton_->width(), helpButton_->height()));
    at.rx() -= helpMenu_->sizeHint().width();
    ui::runPopup(helpMenu_, at, hosts_.observer());
    disconnect(connection);
    if (chosen != 0) windowMenuCommand(chosen);
}

void MainSheet::buildWindowMenu() {
    struct Item {
        const char* text;
        int command;
    };
    using namespace window_menu;
    const Item items[] = {
        {QV_TR("Восстановить"), kRestore}, {QV_TR("Переместить"), kMove},    {QV_TR("Размер"), kSize},
        {QV_TR("Свернуть"), kMinimize},    {QV_TR("Развернуть"), kMaximize},
    };
    for (const Item& item : items) windowMenu_->addAction(ui::tr(item.text))->setData(item.command);
    windowMenu_->addSeparator();
    // The sheet's own commands, at positions 6, 7 and 8 of the menu.
    windowMenu_->addAction(ui::tr("О программе"))->setData(kAbout);
    windowMenu_->addAction("Help")->setData(kHelp);
    windowMenu_->addSeparator();
    windowMenu_->addAction(ui::tr(kResetTabText))->setData(kResetTab);
    // Named in the language it switches to, so that it is found by one who
    // does not read the language shown.
    languageAction_ = windowMenu_->addAction(QString());
    languageAction_->setData(kLanguage);
    showLanguageChoice();
    windowMenu_->addSeparator();
    windowMenu_->addAction(ui::tr("Закрыть\tAlt+F4"))->setData(kClose);
    connect(windowMenu_, &QMenu::triggered, this,
            [this](QAction* action) { windowMenuCommand(action->data().toInt()); });
    connect(windowMenu_, &QMenu::aboutToShow, this, &MainSheet::updateWindowMenu);
    updateWindowMenu();
}

Language MainSheet::nextStartLanguage() const {
    const std::optional<std::string> stored = storedLanguage();
    const std::optional<Language> kept = stored ? languageOfCode(*stored) : std::nullopt;
    return kept ? *kept : ui::shownLanguage();
}

void MainSheet::showLanguageChoice() {
    const bool toEnglish = nextStartLanguage() == Language::Russian;
    languageAction_->setText(toEnglish ? QStringLiteral("English") : QString::fromUtf8("Русский"));
}

void MainSheet::switchLanguage() {
    // The texts change at the next start: the pages built now keep theirs.
    const Language next = nextStartLanguage() == Language::Russian ? Language::English : Language::Russian;
    if (!storeLanguage(next)) {
        ui::showMessage(this, ui::tr("Не удалось сохранить выбор языка."), hosts_.observer());
        return;
    }
    showLanguageChoice();
    ui::showMessage(this, next == Language::English
                              ? QStringLiteral("The texts will be in English from the next start.")
                              : QString::fromUtf8("Тексты будут на русском со следующего запуска."),
                    hosts_.observer());
}

void MainSheet::updateWindowMenu() {
    using namespace window_menu;
    const bool minimized = isMinimized();
    const bool maximized = isMaximized();
    for (QAction* action : windowMenu_->actions()) {
        const int command = action->data().toInt();
        if (command == kRestore) action->setEnabled(minimized || maximized);
        if (command == kSize) action->setEnabled(!minimized && !maximized);
        if (command == kMinimize) action->setEnabled(!minimized);
        if (command == kMaximize) action->setEnabled(!maximized);
    }
}

void MainSheet::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The script runner checks the enabled flags without opening the menu, so aboutToShow alone
    // would leave them out of date after a minimise.
    if (event->type() == QEvent::WindowStateChange) updateWindowMenu();
}

void MainSheet::windowMenuCommand(int command) {
    using namespace window_menu;
    switch (command) {
    case kAbout: {
        AboutDialog about(this, hosts_.observer());
        ui::runModal(&about, hosts_.observer());
        break;
    }
    case kHelp:
        ui::requestHelpContents(helpContextOf(129), hosts_.observer());
        break;
    case kResetTab:
        resetCurrentTab();
        break;
    case kLanguage:
        switchLanguage();
        break;
    case kMinimize:
        showMinimized();
        break;
    case kMaximize:
        showMaximized();
        break;
    case kRestore:
        showNormal();
        break;
    case kMove:
        if (windowHandle()) windowHandle()->startSystemMove();
        break;
    case kSize:
        if (windowHandle()) windowHandle()->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
        break;
    case kClose:
        close();
        break;
    default:
        break;
    }
}

void MainSheet::helpForActiveContext() {
    ui::PropertyPage* current = currentPage();
    int resource = current ? current->dialogResource() : pageTable()[static_cast<size_t>(tabs_->currentIndex())].dialogResource;
    ui::requestHelp(helpContextOf(resource), hosts_.observer());
}

void MainSheet::applyPages() {
    for (ui::PropertyPage* p : pages_)
        if (p) p->apply();
}

bool MainSheet::runReturnCommand() {
    ui::PropertyPage* current = currentPage();
    if (!current) return false;
    const QWidget* field = focusWidget();
    if (!field || !isField(field)) return false;
    QWidget* command = returnCommandFor(field, current, returnCommands(current->dialogResource()));
    auto* button = qobject_cast<QAbstractButton*>(command);
    if (!button) return false;
    button->click();
    return true;
}

void MainSheet::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_F1:
        helpForActiveContext();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!runReturnCommand()) applyPages();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MainSheet::storeState() {
    QMap<QString, ui::SettingsGroup> groups;
    const auto& table = pageTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (pages_[i] && table[i].keepsInputs) groups.insert(pageGroup(table[i]), ui::takePageState(*pages_[i]));
    QSize room = measuredRoom_;
    if (std::optional<ui::SettingsGroup> sheet = store_.readGroup(kSheetGroup))
        room = room.expandedTo(storedRoom(*sheet, look_));
    groups.insert(kSheetGroup, roomGroup(room, look_));
    // A failed write leaves the tabs at their defaults next time; nothing to tell.
    store_.writeGroups(groups);
}

void MainSheet::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        closing_ = true;
        // The sheet is cancelled: every page that exists hears of it (the
        // calculator saves its state); then the pages' inputs are stored.
        for (ui::PropertyPage* p : pages_)
            if (p) p->cancel();
        storeState();
    }
    event->accept();
}

}  // namespace qv::app
