#pragma once
// What of a window a user cannot see or use whole at the size and place it opens with: every
// caption of cutTexts (TextFit.h), and besides
//
//   - a child widget that reaches beyond the edge of its parent, and a window beyond the MDI
//     frame it sits in (what lies in a scrolled area scrolls into view and does not count);
//   - a window or dialog partly outside the screen's work area (with room for the title bar and
//     borders a window manager puts round it), an MDI child partly outside the visible MDI area;
//   - a window of its own without an owner (it can go behind the main window), and one whose
//     title does not fit the title bar of its width beside its icon and buttons;
//   - a combo box whose current text does not fit its field;
//   - a grid cell of the rows on view whose text is drawn beyond its column, or elided without
//     showing whole as the cell's tooltip;
//   - a caption whose text comes closer than CrowdingPixels to the control beside it.
//
//     const QStringList faults = windowFaults(window);   // empty when the window is whole
//
// Each entry names the window and the widget, as the entries of cutTexts do.
#include <QStringList>

class QWidget;

// The least room between a caption's text and the control beside it.
inline constexpr int CrowdingPixels = 6;

QStringList windowFaults(QWidget* window);

class QLineEdit;
// Why the box cannot show text whole in the room its style gives text ("needs N px, the box shows
// M px"); empty when it can.
QString lineEditShortBy(const QLineEdit* box, const QString& text);

// windowFaults with every page of every tab control brought forward in turn (onEveryPage).
QStringList windowFaultsOnEveryPage(QWidget* window);
