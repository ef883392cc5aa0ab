#include "app/page_scroller.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace qv::app {

PageScroller::PageScroller(QWidget* parent) : QScrollArea(parent), holder_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    auto* layout = new QVBoxLayout(holder_);
    layout->setContentsMargins(0, 0, 0, 0);
    setWidget(holder_);
}

void PageScroller::holdPage(QWidget* page, QSize need) {
    holder_->setMinimumSize(need);
    holder_->layout()->addWidget(page);
}

void PageScroller::releasePage(QWidget* page) {
    holder_->layout()->removeWidget(page);
    page->setParent(nullptr);
    holder_->setMinimumSize(0, 0);
}

void PageScroller::setRoom(QSize room) {
    if (room == room_) return;
    room_ = room;
    updateGeometry();
}

QSize PageScroller::sizeHint() const {
    const int frame = 2 * frameWidth();
    return room_ + QSize(frame, frame);
}

QSize PageScroller::minimumSizeHint() const {
    // Room for the scroll bars and a little of the page between them.
    const int bar = verticalScrollBar()->sizeHint().width();
    return QSize(4 * bar, 4 * bar);
}

}  // namespace qv::app
