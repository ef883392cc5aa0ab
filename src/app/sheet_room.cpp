/*
 * Ties a page size to a text key made from the window's style, font and screen scale, so a stored
 * size is used only while that key still matches exactly. roomGroup writes the two entries that
 * storedRoom checks, so their formats must change together. fitToScreen is separate and keeps no
 * state.
 */
#include "app/sheet_room.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include "core/text_parse.h"

namespace qv::app {

namespace {
const char* const kRoomKey = "Room";
const char* const kLookKey = "Look";
// Above this a stored room is not believed (no page is that large).
constexpr long long kLargestRoom = 20000;
}  // namespace

QString pageLook(const QWidget& window) {
    const QFont font = window.font();
    const qreal ratio = window.screen() ? window.screen()->devicePixelRatio() : 1.0;
    return QStringLiteral("%1 %2 %3 %4")
        .arg(window.style()->name(), font.family())
        .arg(font.pointSizeF())
        .arg(ratio);
}

QSize storedRoom(const ui::SettingsGroup& sheetGroup, const QString& look) {
    if (sheetGroup.value(kLookKey) != look) return {};
    const QStringList parts = sheetGroup.value(kRoomKey).split(' ');
    if (parts.size() != 2) return {};
    const auto width = parseWholeInteger(parts[0].toStdString());
    const auto height = parseWholeInteger(parts[1].toStdString());
    // Checked before the casts below, so both values fit an int: "800 600" passes, "800 0" and
    // "20001 600" give an empty size.
    if (!width || !height || *width <= 0 || *height <= 0 || *width > kLargestRoom || *height > kLargestRoom) return {};
    return QSize(static_cast<int>(*width), static_cast<int>(*height));
}

ui::SettingsGroup roomGroup(QSize room, const QString& look) {
    return {{kLookKey, look}, {kRoomKey, QStringLiteral("%1 %2").arg(room.width()).arg(room.height())}};
}

QSize fitToScreen(const QWidget& window, QSize wanted) {
    const QScreen* screen = window.screen() ? window.screen() : QApplication::primaryScreen();
    if (!screen) return wanted;
    // The window manager's frame: known once the window is on screen; until
    // then a title bar is allowed for.
    QSize frame(0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
    if (window.isVisible()) frame = window.frameGeometry().size() - window.geometry().size();
    const QSize available = screen->availableGeometry().size() - frame;
    // Limits width and height separately, without the frame: with 1920x1040 available and a
    // 30-pixel title bar, 800x1200 becomes 800x1010.
    return wanted.boundedTo(available);
}

}  // namespace qv::app
