#pragma once
// The help window: one modeless window with the help pages in a text
// browser, the contents and the way back and forward above them. Its caption
// names the page shown.

#include <QTextBrowser>
#include <QWidget>

class QPushButton;

namespace qv::ui {

// Shows the pages from the resources with their markers filled in, and
// renders the SVG pictures for the screen's pixel ratio in the palette's
// text colour on its base colour.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void changeEvent(QEvent* event) override;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows page NAME (a base name such as "res" or "contents").
    void showPage(const QString& name);
    HelpBrowser* browser() const { return browser_; }

    static QString captionBase();

private:
    void pageChanged();

    HelpBrowser* browser_;
    QPushButton* back_;
    QPushButton* forward_;
};

// The address of a help page inside the browser.
QUrl helpPageUrl(const QString& name);

}  // namespace qv::ui
