#pragma once
// Which captions of a window a user cannot read whole. Every shown label, button, check box, radio
// button, tab, group box title and header section is measured with the metrics of its own font
// against the rectangle its style draws the text in:
//
//     const QStringList cut = cutTexts(window);   // empty when every text fits
//
// Each entry names the widget (its object name, or its class under the nearest named parent),
// the text, and the pixels it needs against the pixels it has. A text is also cut when it lies
// partly outside one of its parents, when a sibling placed above it covers it, and when it has
// been elided (it carries "…"). Hidden widgets and tab pages not on top are not looked at: bring
// each page forward (cutTextsOnEveryPage does).
#include <QRect>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

QStringList cutTexts(QWidget* window);

// cutTexts with every page of every tab control of the window brought forward in turn; the pages
// on top before stay on top after. Entries found on several pages are listed once.
QStringList cutTextsOnEveryPage(QWidget* window);

// What the other checks of a window (WindowFit.h) share with this one.
//
// A check run with every page of every tab control of the window brought forward in turn, as
// cutTextsOnEveryPage runs cutTexts.
QStringList onEveryPage(QWidget* window, const std::function<QStringList(QWidget*)>& check);
// A widget as the entries name it: its object name, or its class under the nearest named parent.
QString fitName(const QWidget* widget);
// One entry: "window: widget «text» why" (without the quotes when there is no text).
QString fitEntry(const QWidget* window, const QString& widget, const QString& text, const QString& why);
// Where the caption of a label, button, check box or radio button lies in the widget; none for a
// widget without a caption.
std::optional<QRect> captionPlace(QWidget* widget);
// Whether the widget draws over what lies under it (plain panels and group frames do not).
bool paintsOver(const QWidget* widget);
