#pragma once
// The pictures built into the program (resources.qrc).
#include <QString>
#include <QStringList>

namespace resources {

// The resource path of the JPEG picture of that name ("ok" is ":/jpeg/ok.jpg"), ready for
// QImage::load; empty when the program holds no picture of that name.
QString jpegPath(const QString& name);

// The main window's image lists, by the numbers the windows know them by: the 32-pixel list
// (10 the synchronisation windows and the registration list, 20 the firm card, 27 the message
// windows) and the 16-pixel list (26 the read mark of the message list).
enum class ImageList { Large32, Small16 };

// The resource path of that image (PNG); empty when the list holds no image of that number.
QString imageListPath(ImageList list, int index);

// The pictures of the editing commands "copy", "cut" and "paste": the resource paths (PNG) of the
// 32-pixel one for the tool bar and the 16-pixel one for the menu; none for another name.
QStringList commandIconPaths(const QString& command);

// The resource path of the window icon (PNG).
QString windowIconPath();

} // namespace resources
