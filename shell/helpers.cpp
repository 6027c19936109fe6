/*
 * Gathers small functions for the rest of the program: database lookups, filters for typed
 * numbers, number reading and powers, pictures, guarded folder deletion and short passes to the
 * platform layer. Lookups by one text value go through lookUp, which returns a field of the query
 * itself, so its callers copy the value out at once. Except for GetUserRights, which uses q1, the
 * lookups share the data module's qFm, and running one replaces any result open there. A missing
 * row gives a default such as 0 or an empty text, not an exception.
 */
#include "shell/helpers.h"

#include "platform/Assert.h"
#include "platform/win/CodePage.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/Shell.h"
#include "resources/Pictures.h"
#include "shell/ItemSizes.h"
#include "shell/dmProg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iostream>
#include <stdexcept>

namespace {

// Runs a lookup with one text parameter ":value" on the query: the first column of the first
// row, or nullptr when nothing was found. The field lives until the query's next statement.
const TField* lookUp(TIBQuery& query, const QString& sql, const QString& value) {
    query.SQL.Clear();
    query.SQL.Add(sql);
    // Bound as a parameter, so a quote mark in a name cannot break the statement.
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
    // Going through exp and log rounds, so even whole powers can be off in the last digits. 10 to
    // the power 400 becomes infinity here and is refused below, as is a result under DBL_MIN,
    // where doubles lose precision.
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

bool CheckDecimalKey(QChar key, const QString& text, int maxIntDigits, int maxFracDigits, int selStart,
                     bool noLeadingZero) {
    // In "12,5" commaPos is 3: it equals the cursor position just after the comma, and length -
    // commaPos is the number of digits after it.
    const int commaPos = int(text.indexOf(QLatin1Char(','))) + 1; // from 1, 0 without a comma
    const int length = int(text.length());

    if (key == QLatin1Char('0') && noLeadingZero && selStart == 0)
        return false;
    if (key >= QLatin1Char('0') && key <= QLatin1Char('9')) {
        // Each side of the comma has its own limit. With limits 3 and 2, "12,5" takes a digit at
        // position 1 (2 before the comma, under 3) and at position 3 (1 after it, under 2);
        // "12,55" refuses one at position 3.
        if (commaPos > 0 && commaPos - 1 < maxIntDigits && selStart < commaPos)
            return true;
        if (commaPos == 0 && length < maxIntDigits)
            return true;
        return commaPos > 0 && length - commaPos < maxFracDigits && selStart >= commaPos;
    }
    if (key == QLatin1Char(',') || key == QLatin1Char('.'))
        return commaPos == 0;
    // Backspace removes the character before selStart. In "5,3" it is refused at 1, which would
    // leave ",3", and at 2, which would make 53; in "5," it may take the comma at 2.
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

double StrToFloatClean(const QString& s) {
    // The left quote mark (code 145 in the old code page) comes along with some numbers, as
    // itself or spelt "#145".
    QString cleaned = s;
    // Both forms go before parsing: "#14512" becomes "12".
    cleaned.remove(QStringLiteral("#145"), Qt::CaseInsensitive);
    cleaned.remove(QChar(0x2018));
    return win::parseFloat(cleaned);
}

double ReadRegFloat(const QString& valueName) {
    const QString text = ReadRegString(GeneralKey, valueName);
    return text.isEmpty() ? 0 : win::parseFloat(text);
}

void LoadJpegResource(const QString& resName, QImage& picture) {
    const QString path = resources::jpegPath(resName);
    if (path.isEmpty())
        throw EPictureError(QStringLiteral("The program has no picture \"%1\"").arg(resName));
    // Decoded aside, so picture keeps its old content when either throw leaves.
    QImage decoded;
    if (!decoded.load(path, "JPEG"))
        throw EPictureError(QStringLiteral("The picture \"%1\" is not a readable JPEG image").arg(resName));
    picture = decoded;
}

QPixmap pictureCanvas(const QString& resName, const QSize& size) {
    // A missing picture gives a null pixmap, but one that is there and cannot be decoded still
    // throws EPictureError.
    if (resources::jpegPath(resName).isEmpty())
        return QPixmap();
    QImage picture;
    LoadJpegResource(resName, picture);
    QPixmap canvas(size);
    canvas.fill(Qt::white);
    {
        // The inner block ends the painter before the canvas is returned. The picture is drawn
        // unscaled from (1, 1), which leaves a white line at the top and left, and what exceeds
        // size is cut off.
        QPainter painter(&canvas);
        painter.drawImage(QPoint(1, 1), picture);
    }
    return canvas;
}

// Only a folder named in full, that is neither the root nor the home folder nor one above it.
bool mayDeleteFolder(const QString& dir) {
    if (!dir.startsWith(QLatin1Char('/')))
        return false;
    // The root splits into no parts. "." and ".." are refused outright, not resolved.
    const QStringList parts = dir.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.contains(QStringLiteral(".")) || parts.contains(QStringLiteral("..")))
        return false;
    // The added slash keeps the comparison to whole names: with the home folder /home/user, both
    // /home and /home/user count as above, /home/us does not.
    const auto above = [](const QString& folder, const QString& home) {
        return !folder.isEmpty() && !home.isEmpty() &&
               (home == folder || home.startsWith(folder + QLatin1Char('/')));
    };
    const QString cleaned = QDir::cleanPath(dir);
    if (above(cleaned, QDir::cleanPath(QDir::homePath())))
        return false;
    // The same through links on the way (a path whose last part is a link loses only the link).
    const QFileInfo info(cleaned);
    // A path that does not exist has an empty canonical path, which above never matches, so it
    // passes here and is left to deleteTree.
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
    // 2.1 gives 2 and then 3; -2.7 gives -2, already the ceiling. x must fit an int, as the
    // conversion is undefined beyond its range.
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
    // Comes before the test for a zero base, so 0 to the power 0 is 1.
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
    // The sign follows the exponent's parity: -2 to the power 3 gives 8 and then -8. For a
    // negative odd exponent fmod gives -1, so the test is against 0, not 1.
    const double magnitude = positivePower(-base, exponent);
    return std::fmod(exponent, 2.0) != 0 ? -magnitude : magnitude;
}

QString GetAppVersion() {
    return win::appVersion();
}

// Runs on q1, not qFm, so a result open on q1 is lost. A user who is unknown or has no matching
// rights row counts as a trainee.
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
    // Reads from the start wherever the stream stood, and leaves it at its end.
    stream->seek(0);
    return win::fromCp1251(stream->readAll());
}

QString UpperCaseCyr(const QString& s) {
    QString result = s;
    for (QChar& c : result) {
        // In both ranges the capital lies 0x20 lower: а is U+0430, А is U+0410.
        const char16_t code = c.unicode();
        // Latin a-z and Cyrillic а-я only: і, ї, є, ґ and ё keep their case.
        if ((code >= u'a' && code <= u'z') || (code >= u'а' && code <= u'я'))
            c = QChar(char16_t(code - 0x20));
    }
    return result;
}

QString countWithNoun(qint64 count, const QString& one, const QString& few, const QString& many) {
    const qint64 size = count < 0 ? -count : count;
    // The teens are tested before the last digit: 12 and 112 take many, though 2 and 22 take few;
    // 21 takes one. The sign is dropped only for choosing the noun.
    const qint64 lastTwo = size % 100;
    const qint64 last = size % 10;
    const QString& noun = lastTwo >= 11 && lastTwo <= 14 ? many
                          : last == 1                    ? one
                          : last >= 2 && last <= 4       ? few
                                                         : many;
    return QString::number(count) + u' ' + noun;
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
    // The name is what precedes the first comma; without a comma it is empty. "Gate Industrial
    // Pro, 3 m" gives "Gate": everything from "Industrial" on is cut.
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
    // 0 stands for not found, in the id lookups below as well.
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
    // 0 covers both an unknown motor and one whose quantity is 0.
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
