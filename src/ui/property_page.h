#pragma once
// A tab page of the main sheet: lays out its widgets, binds them to its model
// and answers the sheet.
//
// A concrete page builds its widgets in its constructor (objectName = control
// id, see ui::named()), then calls bind(). From then on every click, selection
// change and double-click of a widget with a control id is forwarded to the
// model as one command: the form is pulled from the widgets, the model's
// handler runs, the form is pushed back onto the widgets. The model's
// requests go to the page's host, made by the HostFactory the page is given.

#include <QWidget>
#include <memory>

#include "core/help_context.h"
#include "core/page_host.h"
#include "core/page_model.h"
#include "ui/binder.h"
#include "ui/host_factory.h"
#include "ui/quiet_host.h"

namespace qv::ui {

class PropertyPage : public QWidget {
    Q_OBJECT
public:
    // dialogResource gives the help context (0x20000 + resource) and caption the tab text.
    PropertyPage(int dialogResource, const QString& caption, HostFactory& hosts, QWidget* parent = nullptr);
    ~PropertyPage() override;

    int dialogResource() const { return dialogResource_; }
    QString caption() const { return caption_; }
    int helpContext() const { return helpContextOf(dialogResource_); }

    // Answers to the sheet, forwarded to the model inside one command each.
    bool killActive();
    void apply();
    void cancel();
    void closePage();

    // The host of the page's model.
    PageHost& host() const { return *host_; }
    // The host the factory made, behind the quiet layer of host().
    PageHost& hostBehind() const { return host_->behind(); }

    // Runs work (clicks and selections made for the user) with every message,
    // window and menu of the model dropped.
    template <class Work>
    void runQuietly(Work&& work) {
        const bool was = host_->quiet();
        host_->setQuiet(true);
        work();
        host_->setQuiet(was);
    }

    // Puts keyboard focus on control id and selects an edit's text.
    void focusField(int id);

    // A double-click notification of a control that has no signal of its own for it.
    void forwardDoubleClick(int id) {
        runCommand([&] { model_->doubleClicked(id); });
    }

    const Binder& binder() const { return binder_; }
    PageModel* model() const { return model_; }

protected:
    // Connects the widgets to the model, captures the widgets into the form and
    // runs the model's initDialog(). Call once at the end of the constructor.
    // Two widgets with one control id are a fault of the page: bind() ends the
    // program with the id, before any of them is used.
    void bind(PageModel& model);

    // Runs one handler between pull and push.
    template <class Handler>
    void runCommand(Handler&& handler) {
        if (!model_) return;
        binder_.pull(model_->form());
        handler();
        binder_.push(model_->form());
        showFieldUnits();
    }

private:
    // Writes the unit of each catalogued field, as its selector now stands,
    // into the field's unit label and tooltip.
    void showFieldUnits();
    void connectWidget(QWidget* widget, int id);

    int dialogResource_;
    QString caption_;
    Binder binder_;
    std::unique_ptr<QuietHost> host_;
    PageModel* model_ = nullptr;
};

// Names a widget by its control id and returns it (for terse layout code).
template <class W>
W* named(W* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

}  // namespace qv::ui
