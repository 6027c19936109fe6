#pragma once
// Shared routines of the program: the installation-role test, the numeric key checks, registry
// values, catalogue and rate lookups, file helpers and small utilities. The lookups run on dm->qFm
// (GetUserRights on dm->q1) and replace its result.
#include "platform/win/RegistryKeys.h"
#include "shell/ExchangeServer.h" // the exchange folders

#include <QDate>
#include <QString>
#include <stdexcept>

class QIODevice;
class QImage;
class QPixmap;
class QSize;

inline const QString SupplierFirmCode = QStringLiteral("11111111");
inline const QString UnregisteredFirmCode = QStringLiteral("22222222");
inline const QString SupplierFirmName = QStringLiteral("ТОВ \"Меривейн\"");

class EPowerException : public std::runtime_error {
public:
    explicit EPowerException(const QString& message);
};

bool IsSupplierFirm();

bool CheckDecimalKey(QChar key, const QString& text, int maxIntDigits, int maxFracDigits, int selStart,
                     bool noLeadingZero);
bool CheckIntegerKey(QChar key, const QString& text, int maxLen, int selStart, bool noLeadingZero);
// Throws win::EConvertError for text that is not a number.
double StrToFloatClean(const QString& s);

double ReadRegFloat(const QString& valueName);
// A program picture that is missing or cannot be decoded.
class EPictureError : public std::runtime_error {
public:
    explicit EPictureError(const QString& message);
};

// Throws EPictureError when the picture is missing or cannot be decoded.
void LoadJpegResource(const QString& resName, QImage& picture);
// A canvas of the given size with the named picture drawn at 1,1, as the splash and About
// windows show theirs; a null pixmap when the program has no such picture.
QPixmap pictureCanvas(const QString& resName, const QSize& size);
// Deletes the folder dir with everything in it, never following a link (platform deleteTree).
// Refuses, with false, a relative path, one with "." or ".." parts, "/", the home folder and any
// folder above it. True when nothing of dir remains (also when there was nothing).
bool DeleteFolder(const QString& dir);
int CeilToInt(double x);
bool ShellDelete(const QString& path);
int MaxOfFive(int a, int b, int c, int d, int e);
double Power(double base, double exponent);
QString GetAppVersion();
QString GetUserRights(const QString& userName);
QString StreamToString(QIODevice* stream);
QString UpperCaseCyr(const QString& s);
// The count followed by its noun in the form Ukrainian takes after it: `one` after 1, 21, 31, ...
// (not 11), `few` after 2-4, 22-24, ... (not 12-14), `many` after the rest ("1 лист", "3 листи",
// "11 листів"). Negative counts take the form of their size.
QString countWithNoun(qint64 count, const QString& one, const QString& few, const QString& many);
QString GetColorRal(const QString& colorName);
int MaxCalcLines();
int MaxFormDetails();
void WriteRegString(const QString& key, const QString& valueName, const QString& value);
QString ReadRegString(const QString& key, const QString& valueName);
// The product an item's text names (the text before its first comma, a brand's "Industrial" left
// out), and its id in products (0 for none).
QString productNameOf(const QString& productItem);
int GetProductId(const QString& productItem);
int GetFirmId();
int GetCurrencyId(const QString& shortName);
int GetUserId(const QString& userName);
int GetMotorRemoteQuantity(const QString& motorCode);
QString GetLocalAppDataDir();
QString GetComputerNameStr();
QString GetWindowsUserName();
