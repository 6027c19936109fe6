#pragma once
// Shared routines of every window: the installation-role test, the open-window lookup, the
// numeric key filters, registry values, catalogue and rate lookups, file helpers and small
// utilities. The lookups run on dm->qFm (GetUserRights on dm->q1) and replace its result.
#include "platform/win/RegistryKeys.h"
#include "shell/ExchangeServer.h" // UploadToServer and the exchange folders

#include <QDate>
#include <QString>
#include <functional>
#include <stdexcept>

class QIODevice;
class QImage;
class QMdiArea;
class QMdiSubWindow;
class QPixmap;
class QSize;
class QWidget;

inline const QString SupplierFirmCode = QStringLiteral("11111111");
inline const QString UnregisteredFirmCode = QStringLiteral("22222222");
inline const QString SupplierFirmName = QStringLiteral("ТОВ \"Меривейн\"");

class EPowerException : public std::runtime_error {
public:
    explicit EPowerException(const QString& message);
};

bool IsSupplierFirm();

// The main window's child windows. The main window sets its MDI area at creation; a subsystem
// window shows itself through these routines without knowing the main window, and a window that
// must ask every child to close (the synchronisation windows) reaches them through mdiArea().
void setMdiArea(QMdiArea* area);
QMdiArea* mdiArea(); // nullptr while there is no main window
// The size RestoreMdiChild gives a found child: 730 by 450 for "frmNewOrder", 540 by 260 for
// "frmNewKit", 750 by 450 for every other form.
QSize mdiChildSize(const QString& formName);
// The open MDI child with exactly this caption (the most recently active first), moved to 0,0 at
// mdiChildSize(formName) within the child's own minimum and maximum size, restored and brought to
// the top. False, and nothing moves, when there is none.
bool RestoreMdiChild(const QString& formName, const QString& caption);
// Shows `child` as an MDI child at its own size (the sub-window takes the child's icon) and returns
// its sub-window, wholly inside the MDI area where it fits there. A resizable child's size and
// minimum and maximum sizes are the frame's, title bar and borders included; a child of fixed size
// keeps that size inside a frame that fits round it. Without an MDI area it shows the child on its
// own and returns nullptr.
QMdiSubWindow* ShowMdiChild(QWidget* child);
// Moves an MDI child's frame back into the visible MDI area where it reaches beyond its edge; a
// frame larger than the area lies at its top or left edge.
void keepInsideMdiArea(QMdiSubWindow* frame);
// Makes a window of its own that the desktop keeps above its owner: one that has no owner yet (a
// long-lived dialog made before the main window) gets the main window; a plain window becomes a
// dialog with the buttons it had, which the desktop keeps above its owner. Without an owner and a
// main window nothing changes.
void ownByMainWindow(QWidget* window);
// Shows an ordinary window owned by the main window (or by the window that owns it already), so
// that it is freed with its owner at the latest and stays above it (ownByMainWindow); a window that
// stays on top keeps doing so. A window that
// has not been placed opens in the middle of the main window. Without a main window it is shown
// on its own.
void ShowOwnedWindow(QWidget* window);
// Asks every visible MDI child to close, the topmost first, so each runs its own closing step.
// False as soon as one stays open; the ones after it are not asked.
bool CloseMdiChildren();

bool CheckDecimalKey(QChar key, const QString& text, int maxIntDigits, int maxFracDigits, int selStart,
                     bool noLeadingZero);
bool CheckIntegerKey(QChar key, const QString& text, int maxLen, int selStart, bool noLeadingZero);
int CountChar(const QString& s, QChar c);
// Throws win::EConvertError for text that is not a number.
double StrToFloatClean(const QString& s);

double GetProductMargin(const QString& productName);
double GetExchangeRate(const QString& productName, const QString& date);
double ReadRegFloat(const QString& valueName);
QString GetProductCurrencyName(const QString& productItem);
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
QString GetColorRal(const QString& colorName);
int MaxCalcLines();
int MaxFormDetails();
void WriteRegString(const QString& key, const QString& valueName, const QString& value);
QString ReadRegString(const QString& key, const QString& valueName);
// The product an item's text names (the text before its first comma, a brand's "Industrial" left
// out), and its id in products (0 for none).
QString productNameOf(const QString& productItem);
int GetProductId(const QString& productItem);
int GetClientId(const QString& clientName);
int GetFirmId();
int GetCurrencyId(const QString& shortName);
int GetUserId(const QString& userName);
int GetMotorRemoteQuantity(const QString& motorCode);
QString GetLocalAppDataDir();
QString GetComputerNameStr();
QString GetWindowsUserName();

// Runs the work of a slot or an event handler so that no exception leaves it: a failure (a
// database, settings or file error) is shown in an error box over `parent` and written to
// standard error. False when the work failed.
bool runGuarded(QWidget* parent, const std::function<void()>& work);

// Puts a top-level window in the middle of the desktop's work area; its title bar stays on the
// screen.
void centerOnDesktop(QWidget* window);
// Puts a top-level window in the middle of the main window (of the desktop while there is none),
// wholly on the screen where it fits there.
void centerOnMainWindow(QWidget* window);
