#pragma once
// The pictures built into the program (resources.qrc).
#include <QString>

namespace resources {

// The resource path of the JPEG picture of that name ("ok" is ":/jpeg/ok.jpg"), ready for
// QImage::load; empty when the program holds no picture of that name.
QString jpegPath(const QString& name);

// The resource path of the window icon (PNG).
QString windowIconPath();

} // namespace resources
