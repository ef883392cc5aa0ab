#include "app/main_sheet.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWindow>

#include "app/about_dialog.h"
#include "app/page_table.h"
#include "core/help_context.h"
#include "ui/automation.h"
#include "ui/help.h"
#include "ui/resources.h"

namespace qv::app {

MainSheet::MainSheet(ui::HostFactory& hosts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      hosts_(hosts),
      tabs_(new QTabWidget(this)),
      windowMenu_(new QMenu(this)) {
    setWindowTitle("Quorvit. v7.4 (2018)");
    // The sheet's tab control has the framework's id for it.
    tabs_->setObjectName("12320");
    setWindowIcon(ui::resourceIcon(128));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tabs_);

    const auto& table = pageTable();
    pages_.assign(table.size(), nullptr);
    for (const PageEntry& entry : table) {
        auto* placeholder = new QWidget;
        placeholder->setLayout(new QVBoxLayout);
        placeholder->layout()->setContentsMargins(0, 0, 0, 0);
        tabs_->addTab(placeholder, entry.caption);
    }
    tabs_->setUsesScrollButtons(true);
    ensurePage(0);
    tabs_->setCurrentIndex(0);
    fitLargestPage();
    connect(tabs_, &QTabWidget::currentChanged, this, &MainSheet::tabChanged);

    buildWindowMenu();
    tabs_->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabs_->tabBar(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { windowMenu_->popup(tabs_->tabBar()->mapToGlobal(at)); });
    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { windowMenu_->popup(mapToGlobal(QPoint(0, 0))); });
}

MainSheet::~MainSheet() = default;

ui::PropertyPage* MainSheet::page(int index) const {
    if (index < 0 || index >= static_cast<int>(pages_.size())) return nullptr;
    return pages_[static_cast<size_t>(index)];
}

void MainSheet::ensurePage(int index) {
    if (index < 0 || index >= static_cast<int>(pages_.size()) || pages_[static_cast<size_t>(index)]) return;
    const PageEntry& entry = pageTable()[static_cast<size_t>(index)];
    if (!entry.create) return;
    ui::PropertyPage* created = entry.create(hosts_);
    pages_[static_cast<size_t>(index)] = created;
    QWidget* holder = tabs_->widget(index);
    // A page fills its tab; each page's layout decides what takes the room
    // (the calculator's keys keep their size, its memory list grows).
    holder->layout()->addWidget(created);
    if (holder->isVisible()) {
        // The tab is on screen already: lay the page out at its final place
        // now, so that its first frame is not painted at a passing size.
        holder->setGeometry(holder->parentWidget()->contentsRect());
        holder->layout()->activate();
        created->show();
    }
}

void MainSheet::fitLargestPage() {
    // Every tab gets the room of the largest page, whether that page exists
    // yet or not, and the window keeps the size that follows.
    QSize largest;
    const auto& table = pageTable();
    for (size_t i = 0; i < table.size(); ++i)
        largest = largest.expandedTo(pages_[i] ? pageSizeNeed(*pages_[i]) : pageSizeNeed(table[i]));
    for (int i = 0; i < tabs_->count(); ++i) tabs_->widget(i)->setMinimumSize(largest);
    layout()->activate();
    setFixedSize(sizeHint().expandedTo(minimumSizeHint()));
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
    ensurePage(index);
}

void MainSheet::buildWindowMenu() {
    struct Item { const char* text; int command; bool enabled; };
    using namespace window_menu;
    const Item items[] = {
        {"Восстановить", kRestore, false}, {"Переместить", kMove, true}, {"Размер", kSize, false},
        {"Свернуть", kMinimize, true},     {"Развернуть", kMaximize, false},
    };
    for (const Item& item : items) {
        QAction* action = windowMenu_->addAction(item.text);
        action->setData(item.command);
        action->setEnabled(item.enabled);
    }
    windowMenu_->addSeparator();
    // The sheet's own commands, at positions 6, 7 and 8 of the menu.
    QAction* about = windowMenu_->addAction("О программе");
    about->setData(kAbout);
    QAction* help = windowMenu_->addAction("Help");
    help->setData(kHelp);
    windowMenu_->addSeparator();
    QAction* close = windowMenu_->addAction("Закрыть\tAlt+F4");
    close->setData(kClose);
    connect(windowMenu_, &QMenu::triggered, this, [this](QAction* action) { windowMenuCommand(action->data().toInt()); });
    connect(windowMenu_, &QMenu::aboutToShow, this, &MainSheet::updateWindowMenu);
    updateWindowMenu();
}

void MainSheet::updateWindowMenu() {
    using namespace window_menu;
    for (QAction* action : windowMenu_->actions()) {
        int command = action->data().toInt();
        if (command == kRestore) action->setEnabled(isMinimized());
        if (command == kMinimize) action->setEnabled(!isMinimized());
    }
}

void MainSheet::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) updateWindowMenu();
}

void MainSheet::windowMenuCommand(int command) {
    using namespace window_menu;
    switch (command) {
    case kAbout: {
        AboutDialog about(this);
        ui::runModal(&about);
        break;
    }
    case kHelp:
        ui::requestHelpContents(helpContextOf(129));
        break;
    case kMinimize:
        showMinimized();
        break;
    case kRestore:
        showNormal();
        break;
    case kMove:
        if (windowHandle()) windowHandle()->startSystemMove();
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
    ui::requestHelp(helpContextOf(resource));
}

void MainSheet::applyPages() {
    for (ui::PropertyPage* p : pages_)
        if (p) p->apply();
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
        applyPages();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MainSheet::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        closing_ = true;
        // The sheet is cancelled: every page that exists hears of it (the
        // calculator saves its state).
        for (ui::PropertyPage* p : pages_)
            if (p) p->cancel();
    }
    event->accept();
}

}  // namespace qv::app
