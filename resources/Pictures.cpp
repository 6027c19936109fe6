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

namespace {

struct ListImage {
    ImageList list;
    int index;
    const char* file;
};

// One row per image of the main window's lists; MakePictures draws the files.
const ListImage ListImages[] = {
    {ImageList::Large32, 10, ":/icons/32/10.png"},
    {ImageList::Large32, 20, ":/icons/32/20.png"},
    {ImageList::Large32, 27, ":/icons/32/27.png"},
    {ImageList::Small16, 26, ":/icons/16/26.png"},
};

} // namespace

QString imageListPath(ImageList list, int index) {
    registerResources();
    for (const ListImage& image : ListImages) {
        if (image.list == list && image.index == index)
            return QString::fromLatin1(image.file);
    }
    return QString();
}

QStringList commandIconPaths(const QString& command) {
    registerResources();
    if (command != QLatin1String("copy") && command != QLatin1String("cut") &&
        command != QLatin1String("paste"))
        return {};
    return {QStringLiteral(":/icons/32/%1.png").arg(command),
            QStringLiteral(":/icons/16/%1.png").arg(command)};
}

QString windowIconPath() {
    registerResources();
    return QStringLiteral(":/orvenix.png");
}

} // namespace resources
