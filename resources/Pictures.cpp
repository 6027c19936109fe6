#include "resources/Pictures.h"

#include <QFile>
#include <QRegularExpression>

// Registers the compiled resource file. From a static library its object file would otherwise be
// left out of the program, since nothing refers to it by name; this call refers to it.
static void registerResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace resources {

QString jpegPath(const QString& name) {
    registerResources();
    // Plain names only: a name cannot reach outside the pictures' folder.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (!plainName.match(name).hasMatch())
        return QString();
    const QString path = QStringLiteral(":/jpeg/%1.jpg").arg(name);
    return QFile::exists(path) ? path : QString();
}

QString windowIconPath() {
    registerResources();
    return QStringLiteral(":/orvenix.png");
}

} // namespace resources
