#pragma once
// The About box: application icon, version text and OK.

#include <QDialog>

namespace qv::ui {
class AutomationObserver;
}

namespace qv::app {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr, ui::AutomationObserver* observer = nullptr);
};

}  // namespace qv::app
