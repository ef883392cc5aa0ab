#include "ui/help_window.h"
#include "ui/translation.h"

#include <QEvent>
#include <QFileInfo>
#include <algorithm>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/help_pages.h"
#include "ui/svg_picture.h"

namespace qv::ui {

namespace {

// Pictures are drawn in black on white or transparent; the help shows them in
// the browser's text colour on its base colour, as the tabs do, so that they
// read on a dark palette too.
QImage renderSvg(const QString& path, qreal ratio, const QPalette& palette) {
    QSvgRenderer renderer(svgInPalette(path, palette));
    if (!renderer.isValid()) return {};
    const QSize size = renderer.defaultSize();
    if (size.isEmpty()) return {};
    const qreal scale = std::clamp(ratio, 1.0, 4.0);
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(palette.color(QPalette::Active, QPalette::Base));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(scale);
    return image;
}

}  // namespace

QUrl helpPageUrl(const QString& name) { return QUrl("qrc:/help/" + name + ".html"); }

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) { setOpenLinks(true); }

void HelpBrowser::changeEvent(QEvent* event) {
    QTextBrowser::changeEvent(event);
    // The pictures were drawn in the old colours: draw the page again.
    if (event->type() == QEvent::PaletteChange && !source().isEmpty()) {
        document()->clear();
        reload();
    }
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QString path = ":" + name.path();
    if (type == QTextDocument::HtmlResource && name.path().startsWith("/help/")) {
        return helpPage(QFileInfo(name.path()).completeBaseName()).html;
    }
    if (type == QTextDocument::ImageResource && path.endsWith(".svg")) {
        // A picture is drawn once per page, in the colours the window has
        // while the user reads it.
        QImage image = renderSvg(path, devicePixelRatioF(), palette());
        if (!image.isNull()) return image;
    }
    return QTextBrowser::loadResource(type, name);
}

QString HelpWindow::captionBase() { return tr("Справка Quorvit"); }

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    auto* contents = new QPushButton(tr("Содержание"));
    back_ = new QPushButton(tr("Назад"));
    forward_ = new QPushButton(tr("Вперёд"));
    contents->setToolTip(tr("Список страниц справки"));
    back_->setToolTip(tr("Предыдущая показанная страница"));
    forward_->setToolTip(tr("Следующая страница, с которой вернулись назад"));
    browser_ = new HelpBrowser;

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    connect(contents, &QPushButton::clicked, this, [this] { showPage("contents"); });
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::pageChanged);
    back_->setEnabled(false);
    forward_->setEnabled(false);

    // The help window does not keep the program running once the sheet is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    // Room for a page's text and its pictures, in the user's font.
    const QFontMetrics metrics(font());
    resize(metrics.averageCharWidth() * 100, metrics.height() * 40);
    setWindowTitle(captionBase());
}

void HelpWindow::showPage(const QString& name) {
    const QUrl url = helpPageUrl(name);
    if (browser_->source() == url) return;
    browser_->setSource(url);
}

void HelpWindow::pageChanged() {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? captionBase() : captionBase() + ": " + title);
}

}  // namespace qv::ui
