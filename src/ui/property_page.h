#pragma once
// A tab page of the main sheet: lays out its widgets, binds them to its model
// and answers the sheet.
//
// A concrete page builds its widgets in its constructor (objectName = control
// id, see ui::named()), then calls bind(). From then on every click, selection
// change and double-click of a widget with a control id is forwarded to the
// model as one command: the form is pulled from the widgets, the model's
// handler runs, the form is pushed back onto the widgets.

#include <QWidget>
#include <memory>

#include "core/page_host.h"
#include "core/page_model.h"
#include "ui/binder.h"
#include "ui/window_services.h"

namespace qv::ui {

class PropertyPage : public QWidget, public PageHost {
    Q_OBJECT
public:
    // dialogResource gives the help context (0x20000 + resource) and caption the tab text.
    PropertyPage(int dialogResource, const QString& caption, WindowServices& services, QWidget* parent = nullptr);
    ~PropertyPage() override;

    int dialogResource() const { return dialogResource_; }
    QString caption() const { return caption_; }
    int helpContext() const { return 0x20000 + dialogResource_; }

    // Answers to the sheet, forwarded to the model inside one command each.
    bool killActive();
    void apply();
    void cancel();
    void closePage();

    // PageHost, for the model.
    void message(const std::string& text) override;
    std::optional<std::string> askSaveFileName(const SaveFileRequest& request) override;
    void showGraph(const GraphRequest& request) override;
    void showFormulas(const std::string& caption, const std::string& html) override;
    void focusControl(int id) override;
    void help(int context) override;

    // A double-click notification of a control that has no signal of its own for it.
    void forwardDoubleClick(int id) {
        runCommand([&] { model_->doubleClicked(id); });
    }

    const Binder& binder() const { return binder_; }
    PageModel* model() const { return model_; }

protected:
    // Connects the widgets to the model, captures the widgets into the form and
    // runs the model's initDialog(). Call once at the end of the constructor.
    void bind(PageModel& model);

    // Runs one handler between pull and push.
    template <class Handler>
    void runCommand(Handler&& handler) {
        if (!model_) return;
        binder_.pull(model_->form());
        handler();
        binder_.push(model_->form());
    }

    WindowServices& services() const { return services_; }

private:
    void connectWidget(QWidget* widget, int id);

    int dialogResource_;
    QString caption_;
    WindowServices& services_;
    Binder binder_;
    PageModel* model_ = nullptr;
};

// Names a widget by its control id and returns it (for terse layout code).
template <class W>
W* named(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

}  // namespace qv::ui
