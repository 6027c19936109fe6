#include "shell/helpers.h"

#include "platform/Assert.h"
#include "platform/win/CodePage.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/Shell.h"
#include "platform/win/window/Dialogs.h"
#include "resources/Pictures.h"
#include "shell/ItemSizes.h"
#include "shell/dmProg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIODevice>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iostream>
#include <stdexcept>

namespace {

QPointer<QMdiArea> g_mdiArea;

// Runs a lookup with one text parameter ":value" on the query: the first column of the first
// row, or nullptr when nothing was found. The field lives until the query's next statement.
const TField* lookUp(TIBQuery& query, const QString& sql, const QString& value) {
    query.SQL.Clear();
    query.SQL.Add(sql);
    query.ParamByName(QStringLiteral("value")).AsString(value);
    query.Open();
    return query.Eof() ? nullptr : &query.Fields(0);
}

TIBQuery& lookupQuery() {
    ORVENIX_ASSERT(dm != nullptr, throw std::logic_error("no data module for a lookup"));
    return dm->qFm;
}

// e raised to exponent * ln(base) for base > 0; a result too large or too small for a double
// is an error, not infinity or zero.
double positivePower(double base, double exponent) {
    const double result = std::exp(exponent * std::log(base));
    if (!std::isfinite(result) || result < DBL_MIN)
        throw EPowerException(QStringLiteral("Результат - переполнение или потеря значимости"));
    return result;
}

} // namespace

EPowerException::EPowerException(const QString& message) : std::runtime_error(message.toStdString()) {}

EPictureError::EPictureError(const QString& message) : std::runtime_error(message.toStdString()) {}

bool IsSupplierFirm() {
    TIBQuery& query = lookupQuery();
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral("select fCid, fName from firms"));
    query.Open();
    if (query.Eof())
        return false;
    return query.FieldByName(QStringLiteral("fCid")).AsString() == SupplierFirmCode &&
           query.FieldByName(QStringLiteral("fName")).AsString() == SupplierFirmName;
}

void setMdiArea(QMdiArea* area) {
    g_mdiArea = area;
}

QMdiArea* mdiArea() {
    return g_mdiArea.data();
}

QSize mdiChildSize(const QString& formName) {
    if (formName == QLatin1String("frmNewOrder"))
        return {730, 450};
    if (formName == QLatin1String("frmNewKit"))
        return {540, 260};
    return {750, 450};
}

namespace {

// The sub-window's limits are those of the window inside it plus the title bar and borders, so
// a window of fixed size keeps its size instead of being cut off or padded.
QSize boundedFrameSize(const QMdiSubWindow* frame, const QSize& wanted) {
    const QWidget* inner = frame->widget();
    if (inner == nullptr)
        return wanted;
    const QMargins margins = frame->contentsMargins();
    const QSize border(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize maximum = (inner->maximumSize() + border).boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    return wanted.boundedTo(maximum).expandedTo(inner->minimumSize() + border);
}

} // namespace

bool RestoreMdiChild(const QString& formName, const QString& caption) {
    if (g_mdiArea.isNull())
        return false;
    // The activation history lists the most recently active child last.
    const QList<QMdiSubWindow*> children = g_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    const auto found = std::find_if(children.rbegin(), children.rend(), [&](const QMdiSubWindow* child) {
        return child->windowTitle() == caption;
    });
    if (found == children.rend())
        return false;
    QMdiSubWindow* child = *found;

    // Activating first: the area maximises a newly activated child while the previous one is
    // maximised, and the restore below has to win.
    g_mdiArea->setActiveSubWindow(child);
    child->showNormal();
    child->setGeometry(QRect(QPoint(0, 0), boundedFrameSize(child, mdiChildSize(formName))));
    child->raise();
    child->show();
    return true;
}

QMdiSubWindow* ShowMdiChild(QWidget* child) {
    if (g_mdiArea.isNull()) {
        child->show();
        return nullptr;
    }
    const QSize size = child->size(); // the window's own outer size
    const QSize minimum = child->minimumSize();
    const QSize maximum = child->maximumSize();
    QMdiSubWindow* frame = g_mdiArea->addSubWindow(child);
    frame->setWindowIcon(child->windowIcon());
    const QMargins margins = frame->contentsMargins();
    const QSize border(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (minimum != maximum) {
        // A resizable window's limits are outer sizes too: the frame takes them and the window
        // inside gets what is left, so that its content never reaches beyond the frame's edge.
        const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        child->setMinimumSize((minimum - border).expandedTo(QSize(0, 0)));
        child->setMaximumSize((maximum - border).expandedTo(QSize(0, 0)).boundedTo(unlimited));
        frame->setMinimumSize(minimum);
        frame->setMaximumSize(maximum);
        frame->resize(size);
    } else {
        // A window of fixed size cannot give way: the frame fits round it, fixed as well.
        frame->setFixedSize(size + border);
    }
    frame->show();
    keepInsideMdiArea(frame);
    return frame;
}

void keepInsideMdiArea(QMdiSubWindow* frame) {
    const QMdiArea* area = frame->mdiArea();
    if (area == nullptr || frame->isMaximized() || frame->isMinimized())
        return;
    // The area places a new child by the size it had before the child was sized; one that then
    // reaches beyond the area's edge moves back in, or to the edge it starts from when it is
    // larger than the area.
    const QSize room = area->viewport()->size();
    const QRect place = frame->geometry();
    frame->move(std::clamp(place.x(), 0, std::max(0, room.width() - place.width())),
                std::clamp(place.y(), 0, std::max(0, room.height() - place.height())));
}

namespace {

// The desktop keeps a window above its owner only when it is marked as belonging to it, which
// the platform does for dialogs and tool windows, not for plain windows: an owned plain window
// becomes a dialog that keeps the buttons it had.
Qt::WindowFlags ownedWindowFlags(Qt::WindowFlags flags) {
    if ((flags & Qt::WindowType_Mask) != Qt::Window)
        return flags;
    Qt::WindowFlags owned = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
    if (flags & Qt::CustomizeWindowHint)
        return owned;
    // A window that names its buttons keeps those; one that names none, a plain window's.
    const Qt::WindowFlags buttons =
        flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    return owned | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           (buttons ? buttons
                    : Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

} // namespace

void ownByMainWindow(QWidget* window) {
    if (!window->isWindow() || g_mdiArea.isNull() || window == g_mdiArea->window())
        return;
    const Qt::WindowFlags flags = ownedWindowFlags(window->windowFlags());
    if (flags != window->windowFlags()) {
        // A new kind of window starts over: it keeps the place it was given and its size.
        const QRect place = window->geometry();
        const bool placed = window->testAttribute(Qt::WA_Moved);
        window->setWindowFlags(flags);
        if (placed)
            window->setGeometry(place);
        else
            window->resize(place.size());
    }
    if (window->parentWidget() != nullptr)
        return;
    // Whoever made it frees it: the main window only stands above it on the desktop.
    QWidget* main = g_mdiArea->window();
    window->winId();
    main->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(main->windowHandle());
}

void ShowOwnedWindow(QWidget* window) {
    if (!g_mdiArea.isNull() && window->parentWidget() == nullptr)
        window->setParent(g_mdiArea->window(), window->windowFlags() | Qt::Window);
    ownByMainWindow(window);
    // A window that has no place of its own opens in the middle of the main window.
    if (!window->testAttribute(Qt::WA_Moved))
        centerOnMainWindow(window);
    window->show();
}

bool CloseMdiChildren() {
    if (g_mdiArea.isNull())
        return true;
    const QList<QMdiSubWindow*> children = g_mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const QPointer<QMdiSubWindow> child = *it; // an earlier close may have freed it
        if (!child || child->isHidden())
            continue;
        if (!child->close())
            return false;
    }
    return true;
}

bool CheckDecimalKey(QChar key, const QString& text, int maxIntDigits, int maxFracDigits, int selStart,
                     bool noLeadingZero) {
    const int commaPos = int(text.indexOf(QLatin1Char(','))) + 1; // from 1, 0 without a comma
    const int length = int(text.length());

    if (key == QLatin1Char('0') && noLeadingZero && selStart == 0)
        return false;
    if (key >= QLatin1Char('0') && key <= QLatin1Char('9')) {
        if (commaPos > 0 && commaPos - 1 < maxIntDigits && selStart < commaPos)
            return true;
        if (commaPos == 0 && length < maxIntDigits)
            return true;
        return commaPos > 0 && length - commaPos < maxFracDigits && selStart >= commaPos;
    }
    if (key == QLatin1Char(',') || key == QLatin1Char('.'))
        return commaPos == 0;
    if (key == QChar(8)) {
        if (commaPos == 0)
            return true;
        // The only digit before the comma stays, and so does a comma with digits after it.
        if (selStart < commaPos && commaPos != 2)
            return true;
        if (selStart > commaPos)
            return true;
        return selStart == commaPos && commaPos == length;
    }
    return false;
}

bool CheckIntegerKey(QChar key, const QString& text, int maxLen, int selStart, bool noLeadingZero) {
    if (key == QLatin1Char('0') && noLeadingZero && selStart == 0)
        return false;
    if (key >= QLatin1Char('0') && key <= QLatin1Char('9'))
        return text.length() < maxLen;
    return key == QChar(8);
}

int CountChar(const QString& s, QChar c) {
    return int(s.count(c));
}

double StrToFloatClean(const QString& s) {
    // The left quote mark (code 145 in the old code page) comes along with some numbers, as
    // itself or spelt "#145".
    QString cleaned = s;
    cleaned.remove(QStringLiteral("#145"), Qt::CaseInsensitive);
    cleaned.remove(QChar(0x2018));
    return win::parseFloat(cleaned);
}

double GetProductMargin(const QString& productName) {
    const TField* found = lookUp(
        lookupQuery(), QStringLiteral("select prMargin from products where prName = :value"), productName);
    return found ? found->AsFloat() : 0;
}

double GetExchangeRate(const QString& productName, const QString& date) {
    TIBQuery& query = lookupQuery();
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral("select er.erValue from exchangeRates er"
                                 " join products p on er.erProduct = p.prId and er.erCurrency = p.prCurrency"
                                 " where p.prName = :name and er.erDate <= :onDate"
                                 " order by er.erDate desc, er.erId desc"));
    query.ParamByName(QStringLiteral("name")).AsString(productName);
    query.ParamByName(QStringLiteral("onDate")).AsString(date);
    query.Open();
    if (query.Eof())
        return 0;
    return query.FieldByName(QStringLiteral("erValue")).AsFloat();
}

double ReadRegFloat(const QString& valueName) {
    const QString text = ReadRegString(GeneralKey, valueName);
    return text.isEmpty() ? 0 : win::parseFloat(text);
}

QString GetProductCurrencyName(const QString& productItem) {
    const int productId = GetProductId(productItem);
    TIBQuery& query = lookupQuery();
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral("select c.crcShortName from products p"
                                 " join currency c on c.crcId = p.prCurrency where p.prId = :id"));
    query.ParamByName(QStringLiteral("id")).AsInteger(productId);
    query.Open();
    if (query.Eof())
        return QString();
    return query.FieldByName(QStringLiteral("crcShortName")).AsString();
}

void LoadJpegResource(const QString& resName, QImage& picture) {
    const QString path = resources::jpegPath(resName);
    if (path.isEmpty())
        throw EPictureError(QStringLiteral("The program has no picture \"%1\"").arg(resName));
    QImage decoded;
    if (!decoded.load(path, "JPEG"))
        throw EPictureError(QStringLiteral("The picture \"%1\" is not a readable JPEG image").arg(resName));
    picture = decoded;
}

QPixmap pictureCanvas(const QString& resName, const QSize& size) {
    if (resources::jpegPath(resName).isEmpty())
        return QPixmap();
    QImage picture;
    LoadJpegResource(resName, picture);
    QPixmap canvas(size);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.drawImage(QPoint(1, 1), picture);
    }
    return canvas;
}

// Only a folder named in full, that is neither the root nor the home folder nor one above it.
bool mayDeleteFolder(const QString& dir) {
    if (!dir.startsWith(QLatin1Char('/')))
        return false;
    const QStringList parts = dir.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.contains(QStringLiteral(".")) || parts.contains(QStringLiteral("..")))
        return false;
    const auto above = [](const QString& folder, const QString& home) {
        return !folder.isEmpty() && !home.isEmpty() &&
               (home == folder || home.startsWith(folder + QLatin1Char('/')));
    };
    const QString cleaned = QDir::cleanPath(dir);
    if (above(cleaned, QDir::cleanPath(QDir::homePath())))
        return false;
    // The same through links on the way (a path whose last part is a link loses only the link).
    const QFileInfo info(cleaned);
    return info.isSymLink() || !above(info.canonicalFilePath(), QDir(QDir::homePath()).canonicalPath());
}

bool DeleteFolder(const QString& dir) {
    // Downloaded folders come here: a link in them never leads the deletion, or a change of
    // permissions, anywhere else.
    if (!mayDeleteFolder(dir))
        return false;
    return win::deleteTree(dir);
}

int CeilToInt(double x) {
    const int whole = int(x); // toward zero
    return x > whole ? whole + 1 : whole;
}

bool ShellDelete(const QString& path) {
    return win::shellDelete(path);
}

int MaxOfFive(int a, int b, int c, int d, int e) {
    return std::max({a, b, c, d, e});
}

double Power(double base, double exponent) {
    if (exponent == 0 || base == 1)
        return 1;
    if (base == 0) {
        if (exponent > 0)
            return 0;
        throw EPowerException(QStringLiteral("Результат - бесконечность"));
    }
    if (base > 0)
        return positivePower(base, exponent);
    if (exponent != std::trunc(exponent))
        throw EPowerException(QStringLiteral("Результат невычисляем"));
    const double magnitude = positivePower(-base, exponent);
    return std::fmod(exponent, 2.0) != 0 ? -magnitude : magnitude;
}

QString GetAppVersion() {
    return win::appVersion();
}

QString GetUserRights(const QString& userName) {
    ORVENIX_ASSERT(dm != nullptr, return QStringLiteral("trainee"));
    const TField* found =
        lookUp(dm->q1,
               QStringLiteral("select ur.urName from users u join userRights ur on u.usRights = ur.urid"
                              " where u.usName = :value"),
               userName);
    return found ? found->AsString() : QStringLiteral("trainee");
}

QString StreamToString(QIODevice* stream) {
    if (stream == nullptr)
        return QString();
    stream->seek(0);
    return win::fromCp1251(stream->readAll());
}

QString UpperCaseCyr(const QString& s) {
    QString result = s;
    for (QChar& c : result) {
        const char16_t code = c.unicode();
        // Latin a-z and Cyrillic а-я only: і, ї, є, ґ and ё keep their case.
        if ((code >= u'a' && code <= u'z') || (code >= u'а' && code <= u'я'))
            c = QChar(char16_t(code - 0x20));
    }
    return result;
}

QString GetColorRal(const QString& colorName) {
    const TField* found =
        lookUp(lookupQuery(), QStringLiteral("select colRal from colors where colName = :value"), colorName);
    return found ? found->AsString() : QString();
}

int MaxCalcLines() {
    return ItemLinePlaces;
}

int MaxFormDetails() {
    return ItemFormDetailSlots;
}

void WriteRegString(const QString& key, const QString& valueName, const QString& value) {
    win::writeRegistryString(key, valueName, value);
}

QString ReadRegString(const QString& key, const QString& valueName) {
    return win::readRegistryString(key, valueName);
}

QString productNameOf(const QString& productItem) {
    const qsizetype comma = productItem.indexOf(QLatin1Char(','));
    QString name = comma < 0 ? QStringLiteral("") : productItem.left(comma);
    const qsizetype industrial = name.indexOf(QLatin1String("Industrial"));
    if (industrial >= 0) {
        // "Гаражні ворота Brevask Industrial, ..." names the brand's product: the blank before
        // "Industrial" goes too.
        name.truncate(industrial);
        if (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
    }
    return name;
}

int GetProductId(const QString& productItem) {
    const TField* found =
        lookUp(lookupQuery(), QStringLiteral("select prId from products where prName = :value"),
               productNameOf(productItem));
    return found ? int(found->AsInteger()) : 0;
}

int GetClientId(const QString& clientName) {
    const TField* found =
        lookUp(lookupQuery(), QStringLiteral("select cId from clients where cName = :value"), clientName);
    return found ? int(found->AsInteger()) : 0;
}

int GetFirmId() {
    TIBQuery& query = lookupQuery();
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral("select fCid from firms"));
    query.Open();
    if (query.Eof())
        return 0;
    return int(query.FieldByName(QStringLiteral("fCid")).AsInteger());
}

int GetCurrencyId(const QString& shortName) {
    const TField* found = lookUp(
        lookupQuery(), QStringLiteral("select crcId from currency where crcShortName = :value"), shortName);
    return found ? int(found->AsInteger()) : 0;
}

int GetUserId(const QString& userName) {
    const TField* found =
        lookUp(lookupQuery(), QStringLiteral("select usId from users where usName = :value"), userName);
    return found ? int(found->AsInteger()) : 0;
}

int GetMotorRemoteQuantity(const QString& motorCode) {
    const TField* found =
        lookUp(lookupQuery(),
               QStringLiteral("select gdMotors_remoteQuantity from gdMotors where gdMotors_Code = :value"),
               motorCode);
    return found ? int(found->AsInteger()) : 0;
}

QString GetLocalAppDataDir() {
    return win::localAppDataDir();
}

QString GetComputerNameStr() {
    return win::computerName();
}

QString GetWindowsUserName() {
    return win::userName();
}

bool runGuarded(QWidget* parent, const std::function<void()>& work) {
    QString message;
    try {
        work();
        return true;
    } catch (const EDatabaseError& e) {
        message = e.message();
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Невідома помилка");
    }
    std::cerr << message.toStdString() << '\n';
    win::showError(message, parent);
    return false;
}

namespace {

// The window's outer rectangle with the frame the window system puts round it. A window not shown
// yet has no frame: it is given the frame of a window on the screen that has one (as a dialog
// centred by the toolkit is), none when it is frameless.
QRect outerGeometry(const QWidget* window) {
    if (window->frameGeometry() != window->geometry() || (window->windowFlags() & Qt::FramelessWindowHint))
        return window->frameGeometry();
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown != window && shown->isVisible() && shown->frameGeometry() != shown->geometry()) {
            const QRect frame = shown->frameGeometry();
            const QRect inside = shown->geometry();
            return window->geometry().marginsAdded(
                QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                         frame.right() - inside.right(), frame.bottom() - inside.bottom()));
        }
    }
    return window->frameGeometry();
}

// Moves the window, frame included, to the middle of `area`, but never beyond the area's top or
// left edge: a window larger than the area shows its title bar.
void centerIn(QWidget* window, const QRect& area) {
    const QRect outer = outerGeometry(window);
    QRect moved = outer;
    moved.moveCenter(area.center());
    moved.moveTopLeft(QPoint(std::max(moved.left(), area.left()), std::max(moved.top(), area.top())));
    window->move(window->pos() + moved.topLeft() - outer.topLeft());
}

} // namespace

void centerOnDesktop(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        centerIn(window, screen->availableGeometry());
}

void centerOnMainWindow(QWidget* window) {
    const QWidget* main = g_mdiArea.isNull() ? nullptr : g_mdiArea->window();
    if (main == nullptr || !main->isVisible()) {
        centerOnDesktop(window);
        return;
    }
    const QScreen* screen = main->screen();
    const QRect screenArea = screen ? screen->availableGeometry() : main->frameGeometry();
    // The main window's middle, with the whole window on its screen where it fits.
    centerIn(window, main->frameGeometry().intersected(screenArea));
    const QRect outer = outerGeometry(window);
    if (!screenArea.contains(outer)) {
        QRect inside = outer;
        inside.moveRight(std::min(inside.right(), screenArea.right()));
        inside.moveBottom(std::min(inside.bottom(), screenArea.bottom()));
        inside.moveTopLeft(
            QPoint(std::max(inside.left(), screenArea.left()), std::max(inside.top(), screenArea.top())));
        window->move(window->pos() + inside.topLeft() - outer.topLeft());
    }
}
