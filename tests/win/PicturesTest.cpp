/*
 * Looks pictures up by name, decodes them with Qt and compares their pixel sizes; a name without a
 * picture must give an empty path.
 */
#include "resources/Pictures.h"

#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

TEST(Pictures, EveryPictureDecodesByNameAtItsSize) {
    // Without the plugin no picture would decode, so the test stops here with the real cause.
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("jpeg")) << "the Qt JPEG plugin is not found";
    const struct {
        const char* name;
        QSize size;
    } cases[] = {
        {"screensaver", {415, 290}},
        {"about", {420, 140}},
        {"ok", {64, 64}},
        {"cancel", {64, 64}},
    };
    for (const auto& c : cases) {
        const QString path = resources::jpegPath(QString::fromUtf8(c.name));
        // A missing path or failed decoding ends the whole test; a wrong format or size lets the
        // loop go on.
        ASSERT_FALSE(path.isEmpty()) << c.name;
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "jpeg") << c.name;
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << c.name << ": " << qPrintable(reader.errorString());
        EXPECT_EQ(image.size(), c.size) << c.name;
    }
}

TEST(Pictures, MissingNameIsReported) {
    // "ok" exists, yet neither an added extension nor a trailing space may find it.
    for (const char* name : {"no-such-picture", "", "../orvenix", "ok.jpg", "OK "})
        EXPECT_TRUE(resources::jpegPath(QString::fromUtf8(name)).isEmpty()) << name;
}

TEST(Pictures, WindowIconLoads) {
    const QImage icon(resources::windowIconPath());
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(64, 64));
}
