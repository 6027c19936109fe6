// Draws the program's pictures: the splash and About banners, the OK and Cancel signs, the window
// icon, the main window's list images, the editing commands' pictures, the blinds calculator's
// colour samples and the synchronisation windows' step pictures. Run it by hand when they need to change:
//   cmake --build <build> --target orvenix_make_pictures
//   QT_QPA_PLATFORM=offscreen <build>/resources/orvenix_make_pictures <source>/resources
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

// The shared palette: Deep and Sea are the two ends of the gradients and the main line colours,
// Light the lettering and pale fills. Changing one recolours the banners, the icon and most of the
// drawings together.
const QColor Deep(18, 42, 84);
const QColor Sea(28, 120, 150);
const QColor Light(236, 244, 250);

void drawSlats(QPainter& painter, const QRect& area) {
    // Faint horizontal slats, as on a roller shutter.
    painter.setPen(QPen(QColor(255, 255, 255, 28), 1));
    // The alpha of 28 out of 255 keeps the lines faint over the gradient. For the 290-pixel banner
    // bottom() is 289, so y runs 6, 18 and so on to 282, which makes 24 lines.
    for (int y = area.top() + 6; y < area.bottom(); y += 12)
        painter.drawLine(area.left(), y, area.right(), y);
}

// Layers are painted from back to front: gradient, slats, title shadow, title, subtitle. The image
// has no alpha channel, as the banners are saved as JPEG, and the gradient covers every pixel of
// the new image.
QImage banner(const QSize& size, int titlePixels, const QString& subtitle) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, Deep);
    gradient.setColorAt(1, Sea);
    painter.fillRect(image.rect(), gradient);
    drawSlats(painter, image.rect());

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    title.setPixelSize(titlePixels);
    painter.setFont(title);
    // With a subtitle the title is centred in the upper two thirds only: 290 * 2 / 3 gives 193
    // rows. Without one it gets the full height.
    const QRect titleRect(0, 0, size.width(), subtitle.isEmpty() ? size.height() : size.height() * 2 / 3);
    // The half-transparent shadow goes first, two pixels right and down, so that the light title
    // painted next lies over it.
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(titleRect.translated(2, 2), Qt::AlignCenter, QStringLiteral("Orvenix"));
    painter.setPen(Light);
    painter.drawText(titleRect, Qt::AlignCenter, QStringLiteral("Orvenix"));

    if (!subtitle.isEmpty()) {
        QFont small(QStringLiteral("DejaVu Sans"));
        // A quarter of the title's size, so 64 gives 16 pixels. The pen is still the light one set
        // for the title.
        small.setPixelSize(titlePixels / 4);
        painter.setFont(small);
        painter.drawText(QRect(0, size.height() * 3 / 5, size.width(), size.height() / 4), Qt::AlignCenter,
                         subtitle);
    }
    return image;
}

// Draws a shaded disc with a white tick, or a white cross when tick is false. The corners outside
// the disc stay white because JPEG cannot hold transparency.
QImage sign(const QColor& colour, bool tick) {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The bright centre lies up and left of the disc's own centre at (32, 32), which makes the
    // disc look lit from that side.
    QRadialGradient gradient(QPointF(24, 22), 40);
    gradient.setColorAt(0, colour.lighter(150));
    gradient.setColorAt(1, colour);
    painter.setBrush(gradient);
    painter.setPen(QPen(colour.darker(140), 2));
    painter.drawEllipse(QRectF(4, 4, 56, 56));
    painter.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath fills with the current brush even when the path is open, so without this the tick's
    // inside would be painted with the gradient.
    painter.setBrush(Qt::NoBrush);
    if (tick) {
        QPainterPath path;
        path.moveTo(18, 33);
        path.lineTo(28, 43);
        path.lineTo(46, 22);
        painter.drawPath(path);
    } else {
        // Both diagonals run between 21 and 43, so they cross at the disc's centre.
        painter.drawLine(21, 21, 43, 43);
        painter.drawLine(43, 21, 21, 43);
    }
    return image;
}

QImage icon() {
    QImage image(64, 64, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Clearing it to transparent also leaves the corners
    // outside the rounded square see-through, which is why the icon is saved as PNG.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 64, 64);
    gradient.setColorAt(0, Deep);
    gradient.setColorAt(1, Sea);
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    QFont letter(QStringLiteral("DejaVu Sans"));
    letter.setBold(true);
    letter.setPixelSize(44);
    painter.setFont(letter);
    painter.setPen(Light);
    painter.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("O"));
    return image;
}

// A sheet of paper with lines of text, for the editing commands' pictures.
void drawSheet(QPainter& painter, const QRectF& sheet) {
    painter.setPen(QPen(Deep, 1.5));
    // The opaque fill hides whatever was painted under the sheet; the copy and paste pictures rely
    // on that to show one thing lying on another.
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    painter.setPen(QPen(Sea, 1.5));
    // Text lines start 5 below the top edge and stop short of the bottom: a sheet from y 3 to 23
    // gets lines at 8, 12 and 16.
    for (qreal y = sheet.top() + 5; y < sheet.bottom() - 3; y += 4)
        painter.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.right() - 3, y));
}

// The main window's list images (Pictures.cpp's table) and the editing commands' pictures (what
// each does to a text): drawn on a transparent square.
enum class ListPicture { Sync, Firm, Messages, ReadMark, Copy, Cut, Paste };

// Every picture is drawn in coordinates of a 32 by 32 square, whatever the size asked for, so one
// drawing serves both the 32-pixel and the 16-pixel files.
QImage listImage(ListPicture kind, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Divided by 32.0 and not 32, since 16 / 32 in whole numbers would scale everything to
    // nothing. At size 16 the factor is 0.5 and pen widths shrink too: 3.5 becomes 1.75 pixels.
    painter.scale(size / 32.0, size / 32.0);
    switch (kind) {
    case ListPicture::Sync: {
        // Two arrows chasing each other round a circle.
        painter.setPen(QPen(Sea, 3.5, Qt::SolidLine, Qt::RoundCap));
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. The arcs
        // cover 30 to 180 and 210 to 360 degrees, leaving two gaps of 30 degrees.
        painter.drawArc(QRectF(5, 5, 22, 22), 30 * 16, 150 * 16);
        painter.drawArc(QRectF(5, 5, 22, 22), 210 * 16, 150 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Deep);
        // The heads sit where the arcs end: the first arc arrives at the left going down, the
        // second at the right going up, so one triangle points down and the other up.
        painter.drawPolygon(QPolygonF({QPointF(1, 14), QPointF(10, 14), QPointF(5.5, 20)}));
        painter.drawPolygon(QPolygonF({QPointF(22, 18), QPointF(31, 18), QPointF(26.5, 12)}));
        break;
    }
    case ListPicture::Firm:
        // An office building with rows of windows.
        painter.setPen(QPen(Deep, 1.5));
        painter.setBrush(Sea);
        painter.drawRect(QRectF(7, 4, 18, 26));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Light);
        // Columns start at x 10, 15 and 20 and rows at y 7, 12, 17 and 22. The last row ends at
        // 25, where the door begins.
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column)
                painter.drawRect(QRectF(10 + column * 5, 7 + row * 5, 3, 3));
        }
        painter.setBrush(Deep);
        painter.drawRect(QRectF(14, 25, 4, 5));
        break;
    case ListPicture::Messages:
        // An envelope.
        painter.setPen(QPen(Deep, 1.5));
        painter.setBrush(Light);
        painter.drawRect(QRectF(3, 8, 26, 17));
        painter.setPen(QPen(Sea, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A polyline is not filled, so the flap's fold leaves the envelope's body as it is.
        painter.drawPolyline(QPolygonF({QPointF(4, 9), QPointF(16, 18), QPointF(28, 9)}));
        break;
    case ListPicture::ReadMark:
        // A tick.
        painter.setPen(QPen(QColor(46, 150, 70), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(6, 17), QPointF(13, 24), QPointF(26, 8)}));
        break;
    case ListPicture::Copy:
        // A sheet and its copy laid over it.
        drawSheet(painter, QRectF(4, 3, 16, 20));
        // Drawn second, so its white fill covers the corner of the first sheet; swapping the two
        // calls would reverse which lies on top.
        drawSheet(painter, QRectF(12, 9, 16, 20));
        break;
    case ListPicture::Cut:
        // Open scissors: two blades crossing, their finger rings below.
        painter.setPen(QPen(QColor(120, 126, 134), 3, Qt::SolidLine, Qt::RoundCap));
        // The blades mirror each other about x 16 and cross, so the one starting at the upper left
        // runs to the ring on the right.
        painter.drawLine(QPointF(9, 4), QPointF(20, 21));
        painter.drawLine(QPointF(23, 4), QPointF(12, 21));
        painter.setPen(QPen(Deep, 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(5, 20, 8, 8));
        painter.drawEllipse(QRectF(19, 20, 8, 8));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Deep);
        // The rivet comes last, or the blades would cover it.
        painter.drawEllipse(QPointF(16, 12.5), 1.5, 1.5);
        break;
    case ListPicture::Paste:
        // A clipboard with its clip, and a sheet put on it.
        painter.setPen(QPen(QColor(110, 70, 30), 1.5));
        painter.setBrush(QColor(190, 140, 80));
        painter.drawRoundedRect(QRectF(4, 5, 20, 24), 2, 2);
        painter.setPen(QPen(Deep, 1.5));
        painter.setBrush(QColor(200, 206, 214));
        painter.drawRoundedRect(QRectF(9, 2, 10, 6), 1.5, 1.5);
        // The sheet is painted over the board and reaches past its right and lower edges, to x 28
        // and y 30, so it reads as lying on the board.
        drawSheet(painter, QRectF(13, 12, 15, 18));
        break;
    }
    return image;
}

struct ListFile {
    const char* path;
    ListPicture kind;
    int size;
};

const ListFile ListFiles[] = {
    {"/icons/32/10.png", ListPicture::Sync, 32},     {"/icons/32/20.png", ListPicture::Firm, 32},
    {"/icons/32/27.png", ListPicture::Messages, 32}, {"/icons/16/26.png", ListPicture::ReadMark, 16},
    {"/icons/32/copy.png", ListPicture::Copy, 32},   {"/icons/16/copy.png", ListPicture::Copy, 16},
    {"/icons/32/cut.png", ListPicture::Cut, 32},     {"/icons/16/cut.png", ListPicture::Cut, 16},
    {"/icons/32/paste.png", ListPicture::Paste, 32}, {"/icons/16/paste.png", ListPicture::Paste, 16},
};

// A colour sample of the blinds calculator: the colour with the slats (horizontal blinds, "BM"),
// the vanes (vertical blinds, "BV") or the weave (fabric rollers) faintly drawn over it.
enum class Sample { Slats, Vanes, Fabric };

QImage sample(const QColor& colour, Sample kind) {
    QImage image(187, 187, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    // value() is the largest of red, green and blue. Lines on a bright colour are darker than it
    // and on a dark one lighter: (70, 110, 160) has 160 and gets darker lines, (60, 60, 66) has 66
    // and gets lighter ones.
    painter.setPen(QPen(colour.value() > 128 ? colour.darker(115) : colour.lighter(130), 1));
    // Slats and vanes are 16 apart, at 16, 32 and so on to 176, giving 11 lines. The weave uses 4,
    // up to 184, giving 46 lines in each direction.
    const int step = kind == Sample::Fabric ? 4 : 16;
    for (int at = step; at < 187; at += step) {
        // The two tests each exclude one kind, so Fabric passes both and gets lines across and
        // down, while slats get only horizontal and vanes only vertical ones.
        if (kind != Sample::Vanes)
            painter.drawLine(0, at, 186, at);
        if (kind != Sample::Slats)
            painter.drawLine(at, 0, at, 186);
    }
    return image;
}

struct SampleColour {
    const char* name;
    Sample kind;
    QColor colour;
};

// The name becomes the file name under jpeg, and jpegPath finds only names made of Latin letters,
// digits, "_" and "-", so a new row must keep to those. The kind is given in each row and is not
// worked out from the name's prefix.
const SampleColour Samples[] = {
    {"BM900", Sample::Slats, QColor(246, 246, 242)},  {"BM6603", Sample::Slats, QColor(232, 226, 214)},
    {"BM205", Sample::Slats, QColor(224, 214, 200)},  {"BM4020", Sample::Slats, QColor(200, 196, 190)},
    {"BM99", Sample::Slats, QColor(214, 214, 214)},   {"BM1001", Sample::Slats, QColor(70, 110, 160)},
    {"BM2020", Sample::Slats, QColor(150, 60, 50)},   {"BM3030", Sample::Slats, QColor(90, 130, 80)},
    {"BM475", Sample::Slats, QColor(226, 220, 232)},  {"BMB01", Sample::Slats, QColor(210, 180, 120)},
    {"BMW12", Sample::Slats, QColor(120, 80, 50)},    {"BV0225", Sample::Vanes, QColor(236, 228, 210)},
    {"BV0890", Sample::Vanes, QColor(180, 190, 200)}, {"BV4120", Sample::Vanes, QColor(220, 200, 170)},
    {"BV0001", Sample::Vanes, QColor(248, 248, 248)}, {"1000", Sample::Fabric, QColor(222, 210, 186)},
    {"1001", Sample::Fabric, QColor(200, 186, 160)},  {"2000", Sample::Fabric, QColor(60, 60, 66)},
};

// The synchronisation windows' step pictures: a 48-pixel drawing on white, in the program's blues.
enum class SyncPicture {
    Sync,
    Connect,
    OrderExchange,
    Mail,
    ExchangeRate,
    PreRegistration,
    DbUpdate,
    AppUpdate
};

// Draws the shaft, then a filled head whose tip lies 4 beyond the given end. The two points must
// differ, because their distance is used as a divisor. The painter's pen and brush are left
// changed, so a caller that draws on must set its own.
void drawArrow(QPainter& painter, const QPointF& from, const QPointF& to, const QColor& colour) {
    painter.setPen(QPen(colour, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(from, to);
    // A unit vector along the arrow; across is the same vector turned by a right angle. From (6,
    // 36) to (38, 36) the length is 32, along is (1, 0) and across (0, 1), so the tip is (42, 36)
    // and the base corners are (33, 42) and (33, 30).
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y(), along.x());
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(
        QPolygonF({to + along * 4, to - along * 5 + across * 6, to - along * 5 - across * 6}));
}

// Coordinates here are real pixels of the 48-pixel square, with no scaling as in listImage. The
// painter keeps its pen and brush between calls, so the order of the settings within a case
// matters.
QImage syncPicture(SyncPicture kind) {
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen outline(Deep, 2);
    switch (kind) {
    case SyncPicture::Sync:
        painter.setPen(QPen(Sea, 5, Qt::SolidLine, Qt::RoundCap));
        // The angles are those of the list image's arrows on a larger circle, so the heads below
        // again point down at the left end and up at the right end.
        painter.drawArc(QRectF(8, 8, 32, 32), 30 * 16, 150 * 16);
        painter.drawArc(QRectF(8, 8, 32, 32), 210 * 16, 150 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Deep);
        painter.drawPolygon(QPolygonF({QPointF(2, 21), QPointF(16, 21), QPointF(9, 30)}));
        painter.drawPolygon(QPolygonF({QPointF(32, 27), QPointF(46, 27), QPointF(39, 18)}));
        break;
    case SyncPicture::Connect:
        // Two computers joined by a line.
        painter.setPen(outline);
        painter.setBrush(Light);
        painter.drawRect(QRectF(3, 8, 16, 12));
        painter.drawRect(QRectF(29, 28, 16, 12));
        painter.drawLine(QPointF(11, 20), QPointF(11, 24));
        painter.drawLine(QPointF(37, 40), QPointF(37, 44));
        painter.setPen(QPen(Sea, 3, Qt::DashLine, Qt::RoundCap));
        // The dashed link runs from the right edge of the upper screen to the left edge of the
        // lower one.
        painter.drawLine(QPointF(19, 16), QPointF(29, 32));
        break;
    case SyncPicture::OrderExchange:
        // A sheet with arrows out and in.
        painter.setPen(outline);
        painter.setBrush(Light);
        painter.drawRect(QRectF(15, 4, 18, 24));
        for (int y = 10; y <= 22; y += 6)
            painter.drawLine(QPointF(19, y), QPointF(29, y));
        // The arrows run below the sheet, which ends at y 28, in opposite directions: the tips
        // reach x 42 on the right and x 6 on the left.
        drawArrow(painter, QPointF(6, 36), QPointF(38, 36), Sea);
        drawArrow(painter, QPointF(42, 44), QPointF(10, 44), Deep);
        break;
    case SyncPicture::Mail:
        painter.setPen(outline);
        painter.setBrush(Light);
        painter.drawRect(QRectF(4, 11, 40, 26));
        painter.setPen(QPen(Sea, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(6, 13), QPointF(24, 27), QPointF(42, 13)}));
        break;
    case SyncPicture::ExchangeRate: {
        // A coin with the euro sign, and a rising line.
        painter.setPen(QPen(QColor(150, 110, 20), 2));
        painter.setBrush(QColor(240, 196, 60));
        painter.drawEllipse(QRectF(3, 3, 30, 30));
        QFont sign(QStringLiteral("DejaVu Sans"));
        sign.setBold(true);
        sign.setPixelSize(20);
        painter.setFont(sign);
        painter.setPen(QColor(120, 80, 10));
        // The sign is centred in the coin's own rectangle, so moving the coin means changing both.
        painter.drawText(QRectF(3, 3, 30, 30), Qt::AlignCenter, QString(QChar(0x20AC)));
        drawArrow(painter, QPointF(22, 44), QPointF(42, 26), Sea);
        break;
    }
    case SyncPicture::PreRegistration:
        // A person and a plus.
        painter.setPen(outline);
        painter.setBrush(Sea);
        painter.drawEllipse(QRectF(9, 5, 14, 14));
        // The chord from 0 to 180 degrees is the upper half of the ellipse closed by a straight
        // line, giving shoulders from y 22 down to a flat base at 37.
        painter.drawChord(QRectF(3, 22, 26, 30), 0, 180 * 16);
        painter.setPen(QPen(QColor(46, 150, 70), 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(38, 14), QPointF(38, 32));
        painter.drawLine(QPointF(29, 23), QPointF(47, 23));
        break;
    case SyncPicture::DbUpdate:
        // A database drum and a downward arrow.
        painter.setPen(outline);
        painter.setBrush(Light);
        painter.drawRect(QRectF(4, 12, 26, 28));
        painter.drawEllipse(QRectF(4, 34, 26, 10));
        painter.setPen(Qt::NoPen);
        // The lower ellipse's fill has already hidden the body's bottom edge; this borderless
        // patch paints over part of the ellipse's upper curve. It is one pixel narrower on each
        // side so that the drum's side outlines survive.
        painter.drawRect(QRectF(5, 36, 24, 4));
        painter.setPen(outline);
        // The lid needs the outline pen back and must follow the body, whose top edge at y 12 it
        // covers.
        painter.drawEllipse(QRectF(4, 7, 26, 10));
        drawArrow(painter, QPointF(40, 6), QPointF(40, 34), Sea);
        break;
    case SyncPicture::AppUpdate:
        // A program window and a downward arrow into it.
        painter.setPen(outline);
        painter.setBrush(Light);
        painter.drawRect(QRectF(4, 14, 40, 30));
        painter.setBrush(Deep);
        painter.drawRect(QRectF(4, 14, 40, 6));
        // Painted last so that the shaft stays visible across the title bar; its tip ends at y 38,
        // inside the window.
        drawArrow(painter, QPointF(24, 2), QPointF(24, 34), Sea);
        break;
    }
    return image;
}

struct SyncFile {
    const char* name;
    SyncPicture kind;
};

// These names also become files under jpeg, found again by jpegPath, whose pattern allows the
// underscores.
const SyncFile SyncFiles[] = {
    {"sync", SyncPicture::Sync},
    {"connect", SyncPicture::Connect},
    {"order_exchange", SyncPicture::OrderExchange},
    {"mail", SyncPicture::Mail},
    {"exchange_rate", SyncPicture::ExchangeRate},
    {"pre_registration", SyncPicture::PreRegistration},
    {"db_update", SyncPicture::DbUpdate},
    {"app_update", SyncPicture::AppUpdate},
};

// Reports the failing path and returns false instead of ending the program, so the caller decides
// whether to go on. QImage does not create folders, so the target folder must exist already. The
// 90 is the JPEG quality; PNG stays lossless whatever its value.
bool save(const QImage& image, const QString& path, const char* format) {
    if (image.save(path, format, 90))
        return true;
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawing text needs the application object, so it comes before any picture. It also takes
    // Qt's own options, such as -platform, out of argc and argv, which is why the count is tested
    // only afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        // Wrong usage gives 2, to tell it from the 1 returned when a picture could not be written.
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The chain stops at the first picture that fails, leaving the later ones in it unwritten; the
    // loops below run all the same.
    const bool ok =
        save(banner(QSize(415, 290), 64, QStringLiteral("Ролети · Гаражні ворота · Жалюзі")),
             folder + QStringLiteral("/jpeg/screensaver.jpg"), "JPEG") &&
        save(banner(QSize(420, 140), 56, QString()), folder + QStringLiteral("/jpeg/about.jpg"), "JPEG") &&
        save(sign(QColor(46, 150, 70), true), folder + QStringLiteral("/jpeg/ok.jpg"), "JPEG") &&
        save(sign(QColor(200, 50, 45), false), folder + QStringLiteral("/jpeg/cancel.jpg"), "JPEG") &&
        save(icon(), folder + QStringLiteral("/orvenix.png"), "PNG");
    // In the loops save stands before "&& samples", so every picture is still tried after a
    // failure and one failure is enough to keep the result false. With the operands swapped, the
    // first failure would skip all the saves after it.
    bool samples = true;
    for (const SampleColour& each : Samples)
        samples =
            save(sample(each.colour, each.kind),
                 folder + QStringLiteral("/jpeg/") + QString::fromLatin1(each.name) + QStringLiteral(".jpg"),
                 "JPEG") &&
            samples;
    for (const ListFile& each : ListFiles)
        samples =
            save(listImage(each.kind, each.size), folder + QString::fromLatin1(each.path), "PNG") && samples;
    for (const SyncFile& each : SyncFiles)
        samples =
            save(syncPicture(each.kind),
                 folder + QStringLiteral("/jpeg/") + QString::fromLatin1(each.name) + QStringLiteral(".jpg"),
                 "JPEG") &&
            samples;
    // Succeeds only when both the chain and all the loops did, so a build step or script can rely
    // on the exit code.
    return ok && samples ? 0 : 1;
}
