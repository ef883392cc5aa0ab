#pragma once
// A small page for the tests of the page host and the script mode: an edit
// 1184, a list box 1215 and a button 9. Its model opens what the test asks
// for on a click of 9, and shows a popup menu on a double-click of 1215,
// writing the chosen command into 1184.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "core/page_model.h"
#include "core/text_format.h"
#include "ui/property_page.h"

namespace qv::testing {

namespace probe {
constexpr int kEdit = 1184;
constexpr int kList = 1215;
constexpr int kButton = 9;
constexpr int kCopyToR1 = 32771;
constexpr int kCopyToR2 = 32772;
}  // namespace probe

class ProbeModel : public PageModel {
public:
    explicit ProbeModel(PageHost& host) : host_(host) {}
    Form& form() override { return form_; }
    void initDialog() override {}
    void command(int id) override {
        if (id == probe::kButton && onButton) onButton(host_);
    }
    void doubleClicked(int id) override {
        if (id != probe::kList) return;
        const int chosen =
            host_.popupMenu(probe::kList, {{probe::kCopyToR1, "CopyToR1"}, {probe::kCopyToR2, "CopyToR2"}});
        form_.setText(probe::kEdit, format("%d", chosen));
    }

    std::function<void(PageHost&)> onButton;

private:
    PageHost& host_;
    Form form_;
};

class ProbePage : public ui::PropertyPage {
public:
    explicit ProbePage(ui::HostFactory& hosts)
        : PropertyPage(132, "Probe", hosts), model_(host()) {
        setWindowTitle("Probe page");
        auto* layout = new QVBoxLayout(this);
        edit = ui::named(new QLineEdit, probe::kEdit);
        list = ui::named(new QListWidget, probe::kList);
        list->addItems({"1.00", "1.10"});
        button = ui::named(new QPushButton("Optimize"), probe::kButton);
        layout->addWidget(edit);
        layout->addWidget(list);
        layout->addWidget(button);
        bind(model_);
    }
    ProbeModel& model() { return model_; }

    QLineEdit* edit;
    QListWidget* list;
    QPushButton* button;

private:
    ProbeModel model_;
};

}  // namespace qv::testing
