#pragma once
// The frame of one tab: holds the tab's page and scrolls it where the window
// is smaller than the page needs. It asks for the room of the largest page
// known so far, so that every tab of the sheet asks for the same, and it can
// be shrunk to far less.

#include <QScrollArea>
#include <QSize>

namespace qv::app {

class PageScroller : public QScrollArea {
    Q_OBJECT
public:
    explicit PageScroller(QWidget* parent = nullptr);

    // The page goes into the scroller's holder; it is never shown below the
    // room it asks for (pageSizeNeed), whatever its layout asks later.
    void holdPage(QWidget* page);
    // Takes the page out again (it is then the caller's).
    void releasePage(QWidget* page);

    void setRoom(QSize room);
    QSize room() const { return room_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    class Holder;
    Holder* holder_;
    QSize room_;
};

}  // namespace qv::app
