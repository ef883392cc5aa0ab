#pragma once
// The main window: fourteen tabs, each page created the first time its tab is
// selected, and a window menu with the About box and help. The window has one
// fixed size from the start, that of its largest page.

#include <QMenu>
#include <QTabWidget>
#include <QWidget>
#include <vector>

#include "ui/host_factory.h"
#include "ui/property_page.h"

namespace qv::app {

// Command numbers of the window menu.
namespace window_menu {
constexpr int kAbout = 112;
constexpr int kHelp = 57670;
constexpr int kRestore = 61728;
constexpr int kMove = 61456;
constexpr int kSize = 61440;
constexpr int kMinimize = 61472;
constexpr int kMaximize = 61488;
constexpr int kClose = 61536;
}  // namespace window_menu

class MainSheet : public QWidget {
    Q_OBJECT
public:
    explicit MainSheet(ui::HostFactory& hosts, QWidget* parent = nullptr);
    ~MainSheet() override;

    QTabWidget* tabs() const { return tabs_; }
    // The page of tab index (0-based), nullptr while it was not created.
    ui::PropertyPage* page(int index) const;
    ui::PropertyPage* currentPage() const { return page(tabs_->currentIndex()); }
    QMenu* windowMenu() const { return windowMenu_; }

    // Carries out a window-menu command.
    void windowMenuCommand(int command);
    // Help for the active context (the F1 key): the current page's context.
    void helpForActiveContext();
    // The sheet's OK command (Enter): every created page applies; the sheet stays open.
    void applyPages();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void tabChanged(int index);
    void ensurePage(int index);
    // Sizes the window once for the largest page and fixes that size.
    void fitLargestPage();
    void buildWindowMenu();
    // Restore and Minimize as the window's state allows.
    void updateWindowMenu();

    ui::HostFactory& hosts_;
    QTabWidget* tabs_;
    QMenu* windowMenu_;
    std::vector<ui::PropertyPage*> pages_;
    int activeIndex_ = 0;
    bool switching_ = false;
    bool closing_ = false;
};

}  // namespace qv::app
