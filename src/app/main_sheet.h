#pragma once
// The main window: fourteen tabs, each page created the first time its tab is
// selected and brought back as it was left in the last run, a window menu and
// a "?" button with the About box, help and the reset of a tab.
//
// The window opens at the size its largest page needs (as far as the screen
// allows; pages not built yet are known by the room stored from the last run)
// and grows, within the screen, when a page needs more; it can be resized and
// maximised, and where it is smaller than a page the page scrolls in its tab.

#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <vector>

#include "core/language.h"
#include "core/translation.h"
#include "ui/host_factory.h"
#include "ui/property_page.h"
#include "ui/settings_store.h"

namespace qv::app {

class PageScroller;

// Command numbers of the window menu.
namespace window_menu {
constexpr int kAbout = 112;
constexpr int kHelp = 57670;
constexpr int kResetTab = 32800;
constexpr int kLanguage = 32801;
constexpr int kRestore = 61728;
constexpr int kMove = 61456;
constexpr int kSize = 61440;
constexpr int kMinimize = 61472;
constexpr int kMaximize = 61488;
constexpr int kClose = 61536;
}  // namespace window_menu

// The "?" button in the corner of the tab bar.
inline constexpr int kHelpButtonId = 12321;
inline const char* const kResetTabText = QV_TR("Сбросить вкладку");

class MainSheet : public QWidget {
    Q_OBJECT
public:
    explicit MainSheet(ui::HostFactory& hosts, QWidget* parent = nullptr);
    ~MainSheet() override;

    QTabWidget* tabs() const { return tabs_; }
    // The page of tab index (0-based), nullptr while it was not created.
    ui::PropertyPage* page(int index) const;
    ui::PropertyPage* currentPage() const { return page(tabs_->currentIndex()); }
    // The scrolling frame of tab index.
    PageScroller* scroller(int index) const;
    QMenu* windowMenu() const { return windowMenu_; }
    QMenu* helpMenu() const { return helpMenu_; }

    // Carries out a window-menu command.
    void windowMenuCommand(int command);
    // Help for the active context (the F1 key): the current page's context.
    void helpForActiveContext();
    // The sheet's OK command: every created page applies; the sheet stays open.
    void applyPages();
    // Puts the active tab back to its defaults: its page is built anew.
    void resetCurrentTab();
    // Opens the "?" menu under its button and carries out what is chosen.
    void openHelpMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void tabChanged(int index);
    // The window-menu item that switches the language (at the next start).
    Language nextStartLanguage() const;
    void showLanguageChoice();
    void switchLanguage();
    // Builds the page of tab index when it does not exist yet; restore brings
    // back its stored state.
    void ensurePage(int index, bool restore);
    // Every tab asks for the room of the largest page known; the window grows
    // to it once it is shown, and keeps within the screen.
    void noteRoom(QSize need);
    void growToRoom();
    void buildWindowMenu();
    void buildHelpButton();
    // Restore, Size, Minimize and Maximize as the window's state allows.
    void updateWindowMenu();
    // Return in a field of the current page: its group's main command; false
    // when the field has none.
    bool runReturnCommand();
    // The pages' inputs and the room, into the settings file.
    void storeState();

    ui::HostFactory& hosts_;
    ui::QtSettingsStore store_;
    QTabWidget* tabs_;
    QMenu* windowMenu_;
    QMenu* helpMenu_;
    QAction* languageAction_ = nullptr;
    QToolButton* helpButton_ = nullptr;
    std::vector<ui::PropertyPage*> pages_;
    QString look_;
    QSize room_;
    QSize measuredRoom_;  // the largest page of this run
    int activeIndex_ = 0;
    bool switching_ = false;
    bool closing_ = false;
};

}  // namespace qv::app
