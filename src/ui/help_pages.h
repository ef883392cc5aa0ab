#pragma once
// The help pages as shown: a page's HTML from the resources (:/help/NAME.html)
// with its markers filled in:
//   <!--example NAME-->   the worked example :/help/examples/NAME.qvs as text
//   <!--formulas FILE-->  the formula text :/formulas/FILE, as the tab's
//                         "Формулы" dialog shows it

#include <QString>
#include <QStringList>

namespace qv::ui {

struct HelpPage {
    QString html;
    QStringList problems;  // markers that could not be filled, a missing page
};

HelpPage helpPage(const QString& name);

}  // namespace qv::ui
