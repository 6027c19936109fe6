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
#include <QStringList>

class QWidget;

QStringList cutTexts(QWidget* window);

// cutTexts with every page of every tab control of the window brought forward in turn; the pages
// on top before stay on top after. Entries found on several pages are listed once.
QStringList cutTextsOnEveryPage(QWidget* window);
