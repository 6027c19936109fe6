#pragma once
// Where the arrangement commands put the main window's MDI children: side by side or one above the
// other, each within its own size limits, none over another where the area lets them.
#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>

enum class TileMode { SideBySide, Stacked };

// The least and the largest size of a window being tiled (a window of fixed size has both equal).
struct TileLimits {
    QSize minimum;
    QSize maximum{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

// The places of windows tiled over an area of `area`, in the order of `windows`.
// Side by side: in one row when their least sizes fit it; otherwise in as few rows of windows side
// by side as fit, the windows in their order and the first rows holding the fewer; otherwise in
// rows packed tallest first; and only then in columns of windows one above the other. One above
// the other is the same with columns and rows exchanged. Along a row each window takes an equal
// share within its limits (the last one what the division leaves over), and what a window cannot
// take goes to the others; the rows share the area's height the same way. When no arrangement
// fits, the one that runs least past the area is taken, each window still whole inside the area
// where it fits there, at its top or left edge where it does not.
QList<QRect> tileRects(const QSize& area, const QList<TileLimits>& windows, TileMode mode);
