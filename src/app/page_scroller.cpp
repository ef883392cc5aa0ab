#include "app/page_scroller.h"

#include "app/page_table.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace qv::app {

// Asks for the room of its page as the page asks for it now, so that a page
// whose size changes once it is polished or relaid is never cut.
class PageScroller::Holder : public QWidget {
public:
    QWidget* page = nullptr;
    QSize minimumSizeHint() const override { return page ? pageSizeNeed(*page) : QSize(); }
    QSize sizeHint() const override { return minimumSizeHint(); }
};

PageScroller::PageScroller(QWidget* parent) : QScrollArea(parent), holder_(new Holder) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    auto* layout = new QVBoxLayout(holder_);
    layout->setContentsMargins(0, 0, 0, 0);
    setWidget(holder_);
    holder_->setAutoFillBackground(false);
}

void PageScroller::holdPage(QWidget* page) {
    holder_->page = page;
    holder_->layout()->addWidget(page);
}

void PageScroller::releasePage(QWidget* page) {
    holder_->layout()->removeWidget(page);
    page->setParent(nullptr);
    if (holder_->page == page) holder_->page = nullptr;
    holder_->updateGeometry();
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
