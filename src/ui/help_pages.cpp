/*
 * Builds a page by copying its source and replacing each marker with text from another resource.
 * Failures are collected as problems rather than stopping the work: a marker that cannot be filled
 * becomes empty text and the rest of the page still appears.
 */
#include "ui/help_pages.h"
#include "ui/translation.h"

#include <QFile>
#include <QRegularExpression>

#include "core/help_example.h"

namespace qv::ui {

namespace {

bool readResource(const QString& path, QString* text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    *text = QString::fromUtf8(file.readAll());
    return true;
}

// The text that replaces one marker, or a problem.
QString fill(const QString& kind, const QString& name, QStringList* problems) {
    QString text;
    if (kind == "example") {
        // An English example has the same lines as the Russian one, its words translated.
        const QString path = localizedResource(":/help/examples/" + name + ".qvs");
        if (!readResource(path, &text)) {
            problems->append("no example " + path);
            return {};
        }
        ExampleText example = exampleHtml(text.toStdString());
        // An error rejects the whole example, so no partial HTML reaches the page.
        if (!example.error.empty()) {
            problems->append(path + ", " + QString::fromStdString(example.error));
            return {};
        }
        return QString::fromStdString(example.html);
    }
    // The marker pattern admits two kinds, so what is not an example is a formulas marker.
    const QString path = localizedResource(":/formulas/" + name);
    if (!readResource(path, &text)) {
        problems->append("no formulas " + path);
        return {};
    }
    return "<div class=\"formulas\">" + text + "</div>";
}

}  // namespace

HelpPage helpPage(const QString& name) {
    HelpPage page;
    QString source;
    if (!readResource(localizedResource(":/help/" + name + ".html"), &source)) {
        page.problems.append("no help page " + name);
        return page;
    }
    // A formulas name carries its extension (rc_formulas.html), while an example name does not, as
    // fill() appends .qvs.
    static const QRegularExpression marker("<!--\\s*(example|formulas)\\s+([A-Za-z0-9_.]+)\\s*-->");
    qsizetype done = 0;
    for (auto it = marker.globalMatch(source); it.hasNext();) {
        QRegularExpressionMatch m = it.next();
        // For a marker spanning offsets 10 to 40 this copies the first 10 characters, and copying
        // resumes at 40.
        page.html += source.mid(done, m.capturedStart() - done);
        page.html += fill(m.captured(1), m.captured(2), &page.problems);
        done = m.capturedEnd();
    }
    page.html += source.mid(done);
    return page;
}

}  // namespace qv::ui
