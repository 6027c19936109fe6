// The shared helper routines: key filters, arithmetic, text helpers, the open-child lookup, the
// settings values and the lookups on the data module.
#include "shell/helpers.h"
#include "orders/OrderItem.h"
#include "platform/win/Formats.h"
#include "shell/dmProg.h"
#include "shell/window/Windows.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/QueryValues.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Tests the free helper functions with tables of cases, the window routines on a real QMdiArea,
// the lookups on a fixture database and the settings readers on private settings. The window
// routines work on whatever area was last handed to setMdiArea(), so a test that swaps the area or
// takes it away decides what the calls after it see. The lookups take no connection: they go
// through the data module, and rows a test needs are inserted through dm->q2 first.
struct DecimalKeyCase {
    const char* name;
    QChar key;
    QString text;
    int selStart;
    // When set, a 0 typed at the start of the field is refused; a 0 after a digit is still taken.
    bool noLeadingZero;
    bool accepted;
};

const QChar Backspace(8);

// The caret position decides which part a digit falls in: in "12,34" a 9 at position 1 joins the
// whole part, which has room, while a 5 at position 5 would be a third decimal. Backspace removes
// the character before the caret. At position 3 of "12,5" that is the comma, and the digits would
// run together as 125, so it is refused; in "123," nothing follows the comma and it may go. The
// only digit before a comma may not go either.
TEST(CheckDecimalKey, FollowsTheFieldLimitsOfSixAndTwo) {
    const DecimalKeyCase cases[] = {
        {"sixth whole digit", u'6', u"12345"_s, 5, false, true},
        {"seventh whole digit", u'7', u"123456"_s, 6, false, false},
        {"comma after six whole digits", u',', u"123456"_s, 6, false, true},
        {"point as the separator", u'.', u"12"_s, 2, false, true},
        {"second comma", u',', u"12,5"_s, 4, false, false},
        {"point after a comma", u'.', u"12,5"_s, 1, false, false},
        {"second decimal", u'3', u"12,3"_s, 4, false, true},
        {"third decimal at the end", u'5', u"12,34"_s, 5, false, false},
        {"digit into the whole part before two decimals", u'9', u"12,34"_s, 1, false, true},
        {"digit into a full whole part", u'9', u"123456,1"_s, 2, false, false},
        {"digit right after the comma with room", u'1', u"12,5"_s, 3, false, true},
        {"backspace after the only digit before the comma", Backspace, u"5,"_s, 1, false, false},
        {"backspace after the only digit before decimals", Backspace, u"5,25"_s, 1, false, false},
        {"backspace in a longer whole part", Backspace, u"15,2"_s, 1, false, true},
        {"backspace of a trailing comma", Backspace, u"123,"_s, 4, false, true},
        {"backspace of a comma with decimals after it", Backspace, u"12,5"_s, 3, false, false},
        {"backspace in the fraction", Backspace, u"12,5"_s, 4, false, true},
        {"backspace without a comma", Backspace, u"123"_s, 3, false, true},
        {"leading zero when refused", u'0', u""_s, 0, true, false},
        {"leading zero when allowed", u'0', u""_s, 0, false, true},
        {"zero after the first digit", u'0', u"5"_s, 1, true, true},
        {"letter", u'a', u"1"_s, 1, false, false},
        {"minus sign", u'-', u""_s, 0, false, false},
    };
    for (const DecimalKeyCase& c : cases)
        EXPECT_EQ(CheckDecimalKey(c.key, c.text, 6, 2, c.selStart, c.noLeadingZero), c.accepted) << c.name;
}

struct IntegerKeyCase {
    const char* name;
    QChar key;
    QString text;
    int selStart;
    bool accepted;
};

// The length limit holds for digits only, so Backspace passes in a field that already has four
// characters. A zero is refused at position 0, where it would turn "12" into "012", and taken
// after a digit.
TEST(CheckIntegerKey, LimitsTheLengthToFour) {
    const IntegerKeyCase cases[] = {
        {"fourth digit", u'4', u"123"_s, 3, true},
        {"fifth digit", u'5', u"1234"_s, 4, false},
        {"backspace at the limit", Backspace, u"1234"_s, 4, true},
        {"backspace in an empty field", Backspace, u""_s, 0, true},
        {"leading zero", u'0', u"12"_s, 0, false},
        {"zero after a digit", u'0', u"1"_s, 1, true},
        {"comma", u',', u"1"_s, 1, false},
        {"letter", u'x', u""_s, 0, false},
    };
    for (const IntegerKeyCase& c : cases)
        EXPECT_EQ(CheckIntegerKey(c.key, c.text, 4, c.selStart, true), c.accepted) << c.name;
}

struct PowerCase {
    const char* name;
    double base;
    double exponent;
    double result;
};

// A negative base has a real power for whole exponents, and the sign follows their parity: -2 to
// the 3 is -8, to the 2 it is 4. Zero and negative bases are the ones that a formula built on the
// logarithm of the base cannot take.
TEST(Power, ComputesRealPowers) {
    const PowerCase cases[] = {
        {"positive base", 2, 10, 1024},
        {"square root", 4, 0.5, 2},
        {"negative base, odd exponent", -2, 3, -8},
        {"negative base, even exponent", -2, 2, 4},
        {"negative base, negative odd exponent", -2, -1, -0.5},
        {"zero base, positive exponent", 0, 5, 0},
        {"zero exponent", 5, 0, 1},
        {"zero to the zero", 0, 0, 1},
        {"base one, huge exponent", 1, 1e6, 1},
    };
    // The tolerance is absolute. Near 1024 neighbouring doubles are about 2.3e-13 apart, so 1e-12
    // leaves room for only a few rounding steps.
    for (const PowerCase& c : cases)
        EXPECT_NEAR(Power(c.base, c.exponent), c.result, 1e-12) << c.name;
}

struct PowerErrorCase {
    const char* name;
    double base;
    double exponent;
    QString message;
};

// The double 1.0 / 3.0 is not a whole number, so the negative base counts as not computable
// although a real cube root exists. A double ends near 1.8e308: 10 to the 400 is too large and 10
// to the -400 too small, and both give the same message.
TEST(Power, RaisesItsOwnErrorsInRussian) {
    const QString overflow = QStringLiteral("Результат - переполнение или потеря значимости");
    const PowerErrorCase cases[] = {
        {"cube root of a negative base", -8, 1.0 / 3.0, QStringLiteral("Результат невычисляем")},
        {"zero base, negative exponent", 0, -1, QStringLiteral("Результат - бесконечность")},
        {"overflow", 10, 400, overflow},
        {"underflow", 10, -400, overflow},
        {"overflow of a negative base", -10, 401, overflow},
    };
    for (const PowerErrorCase& c : cases) {
        try {
            Power(c.base, c.exponent);
            // Reached only when Power returns; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EPowerException& e) {
            // fromStdString() decodes UTF-8, so the exception has to carry its Russian text in
            // that encoding.
            EXPECT_EQ(QString::fromStdString(e.what()), c.message) << c.name;
        }
    }
}

// Rounding goes towards positive infinity, not away from zero: 2.01 gives 3, but -1.5 gives -1 and
// -0.1 gives 0. Whole numbers stay as they are.
TEST(CeilToInt, RoundsUpToTheNextWholeNumber) {
    const struct {
        double x;
        int result;
    } cases[] = {{2.0, 2}, {2.01, 3}, {-1.5, -1}, {-2.0, -2}, {0.0, 0}, {0.1, 1}, {-0.1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CeilToInt(c.x), c.result) << c.x;
}

TEST(MaxOfFive, TakesTheLargestInAnyPlace) {
    EXPECT_EQ(MaxOfFive(9, 1, 2, 3, 4), 9);
    EXPECT_EQ(MaxOfFive(1, 2, 3, 4, 9), 9);
    // With negative values throughout, a search that started from zero would return 0 instead of
    // -3.
    EXPECT_EQ(MaxOfFive(-5, -3, -4, -9, -7), -3);
}

// Letters change only within a to z and the unbroken run а to я. The letters і, ї, є, ґ and also ё
// lie outside that run and keep their case, so "двері" becomes "ДВЕРі". QString::toUpper() would
// raise them too and is no replacement.
TEST(UpperCaseCyr, CapitalisesLatinAndRussianLettersOnly) {
    const struct {
        const char* name;
        QString text;
        QString result;
    } cases[] = {
        {"latin", u"abc xyz"_s, u"ABC XYZ"_s},
        {"cyrillic а to я", u"абвгдежзийклмнопрстуфхцчшщъыьэюя"_s, u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_s},
        {"ukrainian letters stay", u"іїєґё"_s, u"іїєґё"_s},
        {"mixed", u"Ab1-Жж, двері"_s, u"AB1-ЖЖ, ДВЕРі"_s},
        {"other latin letters stay", u"ÿé"_s, u"ÿé"_s},
        {"empty", u""_s, u""_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpperCaseCyr(c.text), c.result) << c.name;
}

// The last two digits decide before the last one: 11, 12 and 14 take the third form, and so do 111
// and 112. Otherwise a last digit of 1 takes the first form, as in 21 and 101, 2 to 4 the second,
// and the rest the third. The sign is shown but does not affect the choice, so -3 goes with 3.
TEST(CountWithNoun, TakesTheFormTheNumberAsks) {
    const struct {
        qint64 count;
        const char16_t* shown;
    } cases[] = {
        {0, u"0 листів"},     {1, u"1 лист"},      {2, u"2 листи"},        {4, u"4 листи"},
        {5, u"5 листів"},     {10, u"10 листів"},  {11, u"11 листів"},     {12, u"12 листів"},
        {14, u"14 листів"},   {15, u"15 листів"},  {20, u"20 листів"},     {21, u"21 лист"},
        {22, u"22 листи"},    {25, u"25 листів"},  {101, u"101 лист"},     {111, u"111 листів"},
        {112, u"112 листів"}, {122, u"122 листи"}, {1000, u"1000 листів"}, {-1, u"-1 лист"},
        {-3, u"-3 листи"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countWithNoun(c.count, u"лист"_s, u"листи"_s, u"листів"_s), QString::fromUtf16(c.shown))
            << c.count;
}

// Two marks are dropped wherever they stand: the four characters #145 and the character U+2018.
// Digits after #145 belong to the number, so "#14512,5" gives 12.5 and "1#1452" gives 12. A text
// with nothing left after that raises the conversion error, as letters do.
TEST(StrToFloatClean, DropsQuoteMarksBeforeConverting) {
    const struct {
        const char* name;
        QString text;
        double value;
    } cases[] = {
        {"decimal comma", u"12,5"_s, 12.5},        {"decimal point", u"12.5"_s, 12.5},
        {"escaped quote", u"#14512,5"_s, 12.5},    {"quote mark", QStringLiteral("\u201812,5"), 12.5},
        {"escaped quote inside", u"1#1452"_s, 12}, {"both", QStringLiteral("#145\u20187"), 7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(StrToFloatClean(c.text), c.value) << c.name;
    EXPECT_THROW(StrToFloatClean(u"x12"_s), win::EConvertError);
    EXPECT_THROW(StrToFloatClean(u"#145"_s), win::EConvertError);
}

TEST(BufferSizes, MatchTheOrderItemPlaces) {
    EXPECT_EQ(MaxCalcLines(), orders::MaxCalcLines);
    EXPECT_EQ(MaxFormDetails(), orders::MaxFormDetails);
    // An item's buffers take lines up to the last place and slots up to the last slot, no more.
    orders::ItemBuffers buffers;
    orders::TOrderCalcLine line;
    line.code = u"A"_s;
    int added = 0;
    // The bound keeps the loop finite should addLine accept everything. The count would then be
    // MaxCalcLines() and fail the check below, which allows one fewer.
    while (added < MaxCalcLines() && buffers.addLine(line))
        ++added;
    EXPECT_EQ(added, MaxCalcLines() - 1);
    // The highest slot number is MaxFormDetails() - 1; the size itself is already outside and has
    // to be refused.
    EXPECT_TRUE(buffers.setFormDetail(MaxFormDetails() - 1, u"1"_s));
    EXPECT_FALSE(buffers.setFormDetail(MaxFormDetails(), u"1"_s));
}

// A missing picture is reported in two ways. LoadJpegResource throws and leaves the caller's image
// at its 4 by 4 size, while pictureCanvas throws nothing and returns a null picture that its
// caller has to check for.
TEST(LoadJpegResource, MissingPictureRaisesAndLeavesTheImage) {
    QImage picture(4, 4, QImage::Format_RGB32);
    EXPECT_THROW(LoadJpegResource(u"no-such-picture"_s, picture), EPictureError);
    EXPECT_EQ(picture.size(), QSize(4, 4));
    EXPECT_TRUE(pictureCanvas(u"no-such-picture"_s, QSize(415, 290)).isNull());
}

TEST(DeleteFolder, RemovesReadOnlyFilesAndSubfolders) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString root = temp.filePath(u"Import"_s);
    ASSERT_TRUE(QDir().mkpath(root + u"/sub/deeper"_s));
    for (const QString& name : {root + u"/a.txt"_s, root + u"/sub/deeper/b.txt"_s}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        QFile::setPermissions(name, QFileDevice::ReadOwner);
    }
    // On Unix, removing a file needs write permission on its folder, not on the file. For a user
    // other than root this step therefore forces DeleteFolder to change a permission before it can
    // empty the folder. It comes last because b.txt could not be created in a folder without that
    // permission.
    QFile::setPermissions(root + u"/sub/deeper"_s, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    EXPECT_TRUE(DeleteFolder(root));
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(DeleteFolder(root)) << "a folder that is gone already";
}

TEST(DeleteFolder, EmptyNameDeletesNothing) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString keep = temp.filePath(u"keep.txt"_s);
    QFile file(keep);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString previous = QDir::currentPath();
    // Should an empty name be taken for the current folder, only this temporary folder is at
    // stake, and the loss of keep.txt shows it.
    QDir::setCurrent(temp.path());

    EXPECT_FALSE(DeleteFolder(u""_s)) << "no name is no folder named in full";
    EXPECT_FALSE(ShellDelete(u""_s));

    QDir::setCurrent(previous);
    EXPECT_TRUE(QFileInfo::exists(keep));
}

// lstat() reports on a link itself and not on its target; the mask 07777 drops the file type and
// keeps the permission bits. A failed call gives 0, which none of the expected modes equals, so a
// missing file fails the comparison.
mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The mode is set after the write, and by chmod() so that the umask has no say in it. A failed
// ASSERT leaves only this function: the failure is recorded, but the calling test goes on.
void makeFile(const QString& path, mode_t mode) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("keep");
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// Downloaded folders may hold links: the deletion never goes through one, and never changes the
// permissions of what one leads to.
TEST(DeleteFolder, NeverFollowsALinkNorChangesWhatItLeadsTo) {
    QTemporaryDir temp;
    const QString outside = temp.filePath(u"outside"_s);
    ASSERT_TRUE(QDir().mkpath(outside + u"/folder"_s));
    makeFile(outside + u"/file.txt"_s, 0444);
    makeFile(outside + u"/folder/inner.txt"_s, 0444);
    // With write permission gone from the outside folder, a deletion that went through a link
    // would have to change this mode to remove inner.txt, and the check of the modes would catch
    // it.
    ASSERT_EQ(::chmod(QFile::encodeName(outside + u"/folder"_s).constData(), 0555), 0);
    // Existence and mode are checked together, because a deletion could spare the files and still
    // make them writable on its way.
    const auto outsideIsUntouched = [&](const char* name) {
        EXPECT_TRUE(QFileInfo::exists(outside + u"/file.txt"_s)) << name;
        EXPECT_TRUE(QFileInfo::exists(outside + u"/folder/inner.txt"_s)) << name;
        EXPECT_EQ(modeOf(outside + u"/file.txt"_s), mode_t(0444)) << name;
        EXPECT_EQ(modeOf(outside + u"/folder"_s), mode_t(0555)) << name;
        EXPECT_EQ(modeOf(outside + u"/folder/inner.txt"_s), mode_t(0444)) << name;
    };

    const QString tree = temp.filePath(u"Import"_s);
    ASSERT_TRUE(QDir().mkpath(tree + u"/sub"_s));
    makeFile(tree + u"/own.txt"_s, 0444);
    ASSERT_TRUE(QFile::link(outside + u"/file.txt"_s, tree + u"/file-link"_s));
    ASSERT_TRUE(QFile::link(outside + u"/folder"_s, tree + u"/folder-link"_s));
    ASSERT_TRUE(QFile::link(outside, tree + u"/sub/outside-link"_s));
    // This follows the creation of the link, which needs write permission on sub. DeleteFolder has
    // to change the mode of this folder, which belongs to the tree, but not that of the folders
    // its links lead to.
    ASSERT_EQ(::chmod(QFile::encodeName(tree + u"/sub"_s).constData(), 0555), 0);
    EXPECT_TRUE(DeleteFolder(tree));
    EXPECT_FALSE(QFileInfo::exists(tree));
    outsideIsUntouched("links inside the folder");

    // A folder given as a link: only the link goes.
    const QString link = temp.filePath(u"ImportLink"_s);
    ASSERT_TRUE(QFile::link(outside + u"/folder"_s, link));
    EXPECT_TRUE(DeleteFolder(link));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    outsideIsUntouched("the folder given as a link");

    // Gives the folder its write permission back so that QTemporaryDir can remove inner.txt when
    // the test ends.
    ASSERT_EQ(::chmod(QFile::encodeName(outside + u"/folder"_s).constData(), 0755), 0);
}

TEST(DeleteFolder, RefusesWhatIsNotOneFolderNamedInFull) {
    QTemporaryDir temp;
    const QString home = temp.filePath(u"home"_s);
    ASSERT_TRUE(QDir().mkpath(home + u"/Import"_s));
    makeFile(home + u"/Import/file.txt"_s, 0644);
    const QByteArray savedHome = qgetenv("HOME");
    // Home now lies inside the temporary folder, so the cases that name it or the folder above it
    // put only throwaway files at risk.
    qputenv("HOME", QFile::encodeName(home));
    const QString previous = QDir::currentPath();
    // Makes the relative name Import lead to a folder that exists. The refusal is then due to the
    // form of the name; for a folder that is gone DeleteFolder returns true.
    QDir::setCurrent(home);
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"relative path", u"Import"_s},
        {"dot part", home + u"/./Import"_s},
        {"dot-dot part", home + u"/Import/../Import"_s},
        {"the home folder", home},
        {"the home folder with a slash", home + u"/"_s},
        {"a folder above home", temp.path()},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DeleteFolder(c.path)) << c.name;
    // The working folder and HOME belong to the whole process, so both are put back for later
    // tests. The last check then deletes the same folder by its plain full name.
    QDir::setCurrent(previous);
    qputenv("HOME", savedHome);
    EXPECT_TRUE(QFileInfo::exists(home + u"/Import/file.txt"_s));
    EXPECT_TRUE(DeleteFolder(home + u"/Import"_s)) << "once home is elsewhere";
}

// An MDI area with children whose inner widgets carry the captions.
class RestoreMdiChildTest : public ::testing::Test {
protected:
    // The area has to be shown, because children of a hidden area do not count as visible.
    // setMdiArea() gets a plain pointer, and the fixture keeps ownership.
    void SetUp() override {
        area = std::make_unique<QMdiArea>();
        area->resize(1200, 800);
        area->show();
        setMdiArea(area.get());
    }

    // The caption goes on the inner widget, from which the sub-window takes its title. The
    // geometry is that of the sub-window, frame included. Activation comes last, so the newest
    // child is the active one until a test changes that.
    QMdiSubWindow* addChild(const QString& caption, const QRect& geometry) {
        auto* inner = new QWidget;
        inner->setWindowTitle(caption);
        QMdiSubWindow* child = area->addSubWindow(inner);
        child->setGeometry(geometry);
        child->show();
        area->setActiveSubWindow(child);
        return child;
    }

    std::unique_ptr<QMdiArea> area;
};

TEST_F(RestoreMdiChildTest, UnknownCaptionMovesNothing) {
    const QRect where(100, 50, 300, 200);
    QMdiSubWindow* child = addChild(u"Клієнти"_s, where);

    EXPECT_FALSE(RestoreMdiChild(u"frmClients"_s, u"Замовлення"_s));
    EXPECT_EQ(child->geometry(), where);
    EXPECT_FALSE(RestoreMdiChild(u"frmClients"_s, u"клієнти"_s)) << "captions compare exactly";
}

TEST_F(RestoreMdiChildTest, NoAreaFindsNothing) {
    addChild(u"Клієнти"_s, QRect(100, 50, 300, 200));
    // The child with this caption still exists, so the false result comes from the missing area
    // alone.
    setMdiArea(nullptr);
    EXPECT_FALSE(RestoreMdiChild(u"frmClients"_s, u"Клієнти"_s));
}

// The caption finds the child, while the form name only chooses the size: 730 by 450 for
// frmNewOrder, 540 by 260 for frmNewKit and 750 by 450 for the other names here. Whatever state
// the child was in, it ends as a normal, active window at the top-left corner.
TEST_F(RestoreMdiChildTest, RestoresMovesAndSizesTheChild) {
    enum class Start { Normal, Minimised, Maximised };
    const struct {
        const char* name;
        QString formName;
        Start start;
        QSize size;
    } cases[] = {
        {"any window", u"frmClients"_s, Start::Normal, {750, 450}},
        {"minimised", u"frmKits"_s, Start::Minimised, {750, 450}},
        {"maximised", u"frmOrderList"_s, Start::Maximised, {750, 450}},
        {"order window", u"frmNewOrder"_s, Start::Maximised, {730, 450}},
        {"component card", u"frmNewKit"_s, Start::Minimised, {540, 260}},
    };
    for (const auto& c : cases) {
        // The children of the case before carry the same caption and could be found in place of
        // the new one.
        area->closeAllSubWindows();
        QMdiSubWindow* other = addChild(u"Інше вікно"_s, QRect(20, 20, 200, 100));
        QMdiSubWindow* child = addChild(u"Вікно"_s, QRect(100, 50, 300, 200));
        if (c.start == Start::Minimised)
            child->showMinimized();
        else if (c.start == Start::Maximised)
            child->showMaximized();
        // Takes the activation away from the child, so that the later check of activeSubWindow()
        // proves that the restore gave it back.
        area->setActiveSubWindow(other);

        ASSERT_TRUE(RestoreMdiChild(c.formName, u"Вікно"_s)) << c.name;
        EXPECT_FALSE(child->isMinimized()) << c.name;
        EXPECT_FALSE(child->isMaximized()) << c.name;
        EXPECT_TRUE(child->isVisible()) << c.name;
        EXPECT_EQ(child->geometry(), QRect(QPoint(0, 0), c.size)) << c.name;
        EXPECT_EQ(area->activeSubWindow(), child) << c.name;
        // QMdiArea by default maximises a window that is activated after a maximised one, so this
        // also shows that the other window ends at its normal size and place.
        EXPECT_EQ(other->geometry(), QRect(20, 20, 200, 100)) << c.name;
    }
}

TEST_F(RestoreMdiChildTest, TakesTheMostRecentlyActiveOfTwoAlike) {
    QMdiSubWindow* first = addChild(u"Замовлення"_s, QRect(100, 50, 300, 200));
    QMdiSubWindow* second = addChild(u"Замовлення"_s, QRect(150, 80, 300, 200));
    // addChild left the second child active. Now the first is the more recent one, and taking the
    // child added last would move the wrong window.
    area->setActiveSubWindow(first);

    ASSERT_TRUE(RestoreMdiChild(u"frmNewOrder"_s, u"Замовлення"_s));
    EXPECT_EQ(first->geometry(), QRect(0, 0, 730, 450));
    EXPECT_EQ(second->geometry(), QRect(150, 80, 300, 200));
}

// The caption is read at the time of the call and not remembered from when the child was added, so
// the old text finds nothing.
TEST_F(RestoreMdiChildTest, FollowsACaptionChangedLater) {
    QMdiSubWindow* child = addChild(u"Замовлення"_s, QRect(100, 50, 300, 200));
    child->widget()->setWindowTitle(u"Замовлення № 12"_s);

    EXPECT_FALSE(RestoreMdiChild(u"frmNewOrder"_s, u"Замовлення"_s));
    EXPECT_TRUE(RestoreMdiChild(u"frmNewOrder"_s, u"Замовлення № 12"_s));
}

// The limits belong to the inner window, but the restore sizes the frame, so the expected frame is
// the limit plus the border. A window fixed at 400 by 300 gets a frame that much larger instead of
// 750 by 450. Width and height are limited separately: the maximum width of 600 narrows
// frmNewOrder, whose height stays 450.
TEST_F(RestoreMdiChildTest, KeepsTheChildWithinItsOwnMinimumAndMaximumSize) {
    const struct {
        const char* name;
        QString formName;
        QSize minimum; // of the window inside the sub-window
        QSize maximum;
        QSize inner; // what the window inside gets
    } cases[] = {
        {"fixed size", u"frmOptions"_s, {400, 300}, {400, 300}, {400, 300}},
        {"larger minimum", u"frmClients"_s, {800, 500}, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, {800, 500}},
        {"narrow maximum", u"frmNewOrder"_s, {0, 0}, {600, QWIDGETSIZE_MAX}, {600, -1}},
        {"taller minimum of a card", u"frmNewKit"_s, {0, 400}, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, {-1, 400}},
    };
    for (const auto& c : cases) {
        area->closeAllSubWindows();
        QMdiSubWindow* child = addChild(u"Вікно"_s, QRect(100, 50, 300, 200));
        child->widget()->setMinimumSize(c.minimum);
        child->widget()->setMaximumSize(c.maximum);
        // The thickness of the frame depends on the style, so it is measured instead of written in
        // as a number.
        const QMargins frame = child->contentsMargins();
        const QSize border(frame.left() + frame.right(), frame.top() + frame.bottom());
        // -1: the lookup's own size in that direction
        const QSize wanted = mdiChildSize(c.formName);
        const QSize expected(c.inner.width() < 0 ? wanted.width() : c.inner.width() + border.width(),
                             c.inner.height() < 0 ? wanted.height() : c.inner.height() + border.height());

        ASSERT_TRUE(RestoreMdiChild(c.formName, u"Вікно"_s)) << c.name;
        EXPECT_EQ(child->geometry(), QRect(QPoint(0, 0), expected)) << c.name;
        // Where a case holds -1, the inner size simply follows from the frame and is not compared.
        if (c.inner.width() > 0) {
            EXPECT_EQ(child->widget()->width(), c.inner.width()) << c.name;
        }
        if (c.inner.height() > 0) {
            EXPECT_EQ(child->widget()->height(), c.inner.height()) << c.name;
        }
    }
}

// ShowMdiChild takes the window's own 400 by 350 as the size of the whole frame, border included.
// RestoreMdiChild later applies the size for the form name, so the same window grows to 750 by 450
// when it is found again.
TEST_F(RestoreMdiChildTest, ShownChildIsFoundAtItsOwnSizeWithItsIcon) {
    auto* window = new QWidget;
    window->setWindowTitle(u"Параметри"_s);
    window->setWindowIcon(window->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    window->resize(400, 350);

    QMdiSubWindow* frame = ShowMdiChild(window);

    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->widget(), window);
    EXPECT_EQ(frame->size(), QSize(400, 350));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(frame->windowIcon().isNull());
    EXPECT_TRUE(RestoreMdiChild(u"frmOptions"_s, u"Параметри"_s));
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 750, 450));
}

// A window of fixed size keeps its whole size inside its frame, and a child the area placed where
// its size then reaches beyond the area's edge moves back in: beside the other children, and at
// the top-left corner when it is larger than the area.
TEST_F(RestoreMdiChildTest, ShownChildIsWholeAndInsideTheArea) {
    // Together these two cover the full width of 1200 down to 415, which leaves about 385 below.
    // The list of 610 cannot fit there and has to be moved up over them.
    addChild(u"Журнал"_s, QRect(0, 0, 700, 415));
    addChild(u"Замовлення"_s, QRect(700, 0, 500, 415));
    const struct {
        const char* name;
        QSize size;
        bool fixed;
    } cases[] = {
        {"fixed card", QSize(532, 216), true},
        {"list taller than the room left", QSize(850, 610), false},
        {"window larger than the area", QSize(1300, 900), false},
    };
    for (const auto& c : cases) {
        auto* window = new QWidget;
        window->setWindowTitle(QString::fromLatin1(c.name));
        if (c.fixed)
            window->setFixedSize(c.size);
        else
            window->resize(c.size);

        QMdiSubWindow* frame = ShowMdiChild(window);

        ASSERT_NE(frame, nullptr) << c.name;
        // A fixed size is that of the window, and the frame grows around it. For an ordinary
        // window the size is that of the frame, and the window gets what is left after the border:
        // frame size less contents size.
        EXPECT_EQ(window->size(), c.fixed ? c.size : c.size - (frame->size() - frame->contentsRect().size()))
            << c.name;
        EXPECT_TRUE(frame->contentsRect().contains(window->geometry())) << c.name;
        const QRect room = area->viewport()->rect();
        // A child larger than the area in either direction cannot lie wholly inside it, so then
        // only its corner is checked.
        if (c.size.width() <= room.width() && c.size.height() <= room.height())
            EXPECT_TRUE(room.contains(frame->geometry())) << c.name;
        else
            EXPECT_EQ(frame->pos(), QPoint(0, 0)) << c.name;
    }
}

// A window of fixed size cannot be maximised: its frame has no maximise button or menu entry, a
// double click on its title leaves it as it is, and so does the area when it is activated after a
// maximised child.
TEST_F(RestoreMdiChildTest, AWindowOfFixedSizeCannotBeMaximised) {
    QMdiSubWindow* list = addChild(u"Журнал"_s, QRect(0, 0, 700, 415));
    auto* order = new QWidget;
    order->setWindowTitle(u"Нове замовлення"_s);
    order->setFixedSize(900, 490);
    QMdiSubWindow* frame = ShowMdiChild(order);
    ASSERT_NE(frame, nullptr);
    const QSize size = frame->size();
    const QPoint place = frame->pos();
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowCloseButtonHint);
    for (const QAction* entry : frame->systemMenu()->actions()) {
        if (entry->text().contains(u"Maximize"_s)) {
            EXPECT_FALSE(entry->isVisible() && entry->isEnabled());
        }
    }

    // The top margin of the frame holds the title bar, so half its height in the middle of the
    // width is a point on the title.
    const QPoint title(frame->width() / 2, frame->contentsMargins().top() / 2);
    QTest::mouseDClick(frame, Qt::LeftButton, {}, title);
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->size(), size);

    area->setActiveSubWindow(list);
    // Brings about the situation in which QMdiArea by default maximises the next window activated;
    // the window of fixed size takes over right after this.
    list->showMaximized();
    area->setActiveSubWindow(frame);
    // Lets posted events run, so that a change of state that arrives late is still seen by the
    // checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->size(), size);
    EXPECT_EQ(frame->pos(), place);
}

// An ordinary window that has no place of its own opens in the middle of the main window; one
// placed by its own rules stays where they put it.
TEST_F(RestoreMdiChildTest, OwnedWindowOpensInTheMiddleOfTheMainWindow) {
    QMainWindow main;
    auto* mainArea = new QMdiArea;
    main.setCentralWidget(mainArea);
    main.setGeometry(100, 50, 600, 500);
    main.show();
    setMdiArea(mainArea);
    // This window gets a size but no position, the other one both; the position is what marks a
    // window as placed. Neither needs a delete: ShowOwnedWindow makes them children of the main
    // window, which frees them.
    auto* unplaced = new QWidget(nullptr, Qt::Window);
    unplaced->resize(240, 160);
    auto* placed = new QWidget(nullptr, Qt::Window);
    placed->setGeometry(20, 30, 300, 200);

    ShowOwnedWindow(unplaced);
    ShowOwnedWindow(placed);

    // The offsets in both directions together may reach 4 pixels, since halving odd sizes shifts a
    // centre a little.
    EXPECT_LE((unplaced->frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 4);
    EXPECT_EQ(placed->geometry().topLeft(), QPoint(20, 30));
    // The local main window is about to go with its area, so the routines are pointed back at the
    // fixture's.
    setMdiArea(area.get());
}

TEST_F(RestoreMdiChildTest, WithoutAnAreaAWindowShowsOnItsOwn) {
    setMdiArea(nullptr);
    // The pointer owns the widget, because without an area no parent takes it over; the same goes
    // for the owned window below.
    const auto child = std::make_unique<QWidget>();
    EXPECT_EQ(ShowMdiChild(child.get()), nullptr);
    EXPECT_TRUE(child->isVisible() && child->isWindow());
    const auto owned = std::make_unique<QWidget>();
    ShowOwnedWindow(owned.get());
    EXPECT_TRUE(owned->isVisible());
    EXPECT_EQ(owned->parentWidget(), nullptr);
    // With no area there is nothing to ask, and that counts as everything closed.
    EXPECT_TRUE(CloseMdiChildren());
}

TEST_F(RestoreMdiChildTest, OwnedWindowStaysAWindowOfItsOwnAndGoesWithItsOwner) {
    QPointer<QWidget> owned = new QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    owned->setWindowTitle(u"Оновлення програми"_s);

    ShowOwnedWindow(owned);

    // The owner is the top-level window that holds the area. The area has no parent here, so it is
    // its own top-level window, and resetting it below frees the owned window.
    EXPECT_EQ(owned->parentWidget(), area->window());
    // QWidget::setParent() given only a parent clears the window type and would turn this into a
    // plain child inside its owner; isWindow() shows that the type was kept.
    EXPECT_TRUE(owned->isWindow());
    EXPECT_TRUE(owned->isVisible());
    EXPECT_TRUE(owned->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_FALSE(RestoreMdiChild(u"frmUpdateApp"_s, u"Оновлення програми"_s))
        << "only MDI children are found";
    area.reset();
    EXPECT_TRUE(owned.isNull()) << "freed with the main window";
}

// A child that records when it is asked to close and stays open while it refuses.
class ClosingChild : public QWidget {
public:
    // Both arguments are kept as references. The test can change the answer through its own
    // variable after the child exists, and both variables have to outlive the closing.
    ClosingChild(QStringList& asked, const bool& refuses) : m_asked(asked), m_refuses(refuses) {}

protected:
    // A close event that is not accepted leaves the widget open, and a sub-window around it stays
    // open as well.
    void closeEvent(QCloseEvent* event) override {
        m_asked.append(windowTitle());
        event->setAccepted(!m_refuses);
    }

private:
    QStringList& m_asked;
    const bool& m_refuses;
};

TEST_F(RestoreMdiChildTest, ClosingChildrenAsksTheTopmostFirstAndStopsAtOneThatStays) {
    QStringList asked;
    // A named variable is needed because the child keeps a reference; a literal false would be
    // gone once the constructor returned.
    const bool never = false;
    bool unsaved = true;
    const auto add = [&](const QString& caption, const bool& refuses) {
        auto* child = new ClosingChild(asked, refuses);
        child->setWindowTitle(caption);
        QMdiSubWindow* frame = area->addSubWindow(child);
        frame->show();
        return frame;
    };
    QMdiSubWindow* top = add(u"Верхнє"_s, never);
    add(u"Незбережене"_s, unsaved);
    QMdiSubWindow* bottom = add(u"Нижнє"_s, never);
    add(u"Приховане"_s, never)->hide();
    // Changes the stacking against the order of creation: the first child goes to the top and the
    // third to the bottom, so the expected list can come only from the stack.
    bottom->lower();
    top->raise();

    EXPECT_FALSE(CloseMdiChildren());
    EXPECT_EQ(asked, QStringList({u"Верхнє"_s, u"Незбережене"_s}));

    asked.clear();
    // The child reads this variable by reference and will now close. The second round asks two
    // children, since Верхнє closed in the first.
    unsaved = false;
    EXPECT_TRUE(CloseMdiChildren());
    EXPECT_EQ(asked, QStringList({u"Незбережене"_s, u"Нижнє"_s})) << "a hidden child is not asked";
}

// A window of its own that records when it is asked to close, refuses while told to, and may open
// another window as its closing step.
class ClosingWindow : public QWidget {
public:
    ClosingWindow(QWidget* owner, const QString& caption, QStringList& asked)
        : QWidget(owner, Qt::Window), m_asked(asked) {
        setWindowTitle(caption);
        // A closed window is freed by a deferred delete, so pointers to it end once that event has
        // run; a window that refuses stays valid.
        setAttribute(Qt::WA_DeleteOnClose);
    }
    bool refuses = false;
    // Runs inside closeEvent after the event was accepted, so a window it opens appears while the
    // closing round is still under way.
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent* event) override {
        m_asked.append(windowTitle());
        event->setAccepted(!refuses);
        if (!refuses && onClose)
            onClose();
    }

private:
    QStringList& m_asked;
};

TEST_F(RestoreMdiChildTest, ClosingOpenWindowsAsksOwnedWindowsBeforeTheirOwnersAndTheChildrenLast) {
    QStringList asked;
    bool unsaved = false;
    // A card in the MDI area owning an entry window, a list of its own owning a rate window, the
    // window whose work ends the program with a window it owns, and a hidden one.
    auto* card = new ClosingChild(asked, unsaved);
    card->setWindowTitle(u"Картка"_s);
    area->addSubWindow(card)->show();
    auto* entry = new ClosingWindow(card, u"Знижка"_s, asked);
    auto* list = new ClosingWindow(area.get(), u"Товари"_s, asked);
    auto* rate = new ClosingWindow(list, u"Курс"_s, asked);
    auto* ending = new ClosingWindow(area.get(), u"Оновлення"_s, asked);
    auto* endingsOwn = new ClosingWindow(ending, u"Повідомлення оновлення"_s, asked);
    auto* hidden = new ClosingWindow(area.get(), u"Приховане"_s, asked);
    for (QWidget* window :
         {static_cast<QWidget*>(entry), static_cast<QWidget*>(list), static_cast<QWidget*>(rate),
          static_cast<QWidget*>(ending), static_cast<QWidget*>(endingsOwn)})
        window->show();

    rate->refuses = true;
    // The argument is left out of the round together with the window it owns, and the return value
    // is the window that stayed open. Here Знижка closes and Курс refuses, so neither its owner
    // Товари nor the card is asked. In the second round Курс, Товари and Картка close in that
    // order, and null tells that nothing stayed.
    EXPECT_EQ(CloseOpenWindows(ending), rate);
    EXPECT_EQ(asked, (QStringList{u"Знижка"_s, u"Курс"_s}))
        << "the entry before the card that would free it; none after the rate that stays";

    asked.clear();
    rate->refuses = false;
    EXPECT_EQ(CloseOpenWindows(ending), nullptr);
    EXPECT_EQ(asked, (QStringList{u"Курс"_s, u"Товари"_s, u"Картка"_s}));
    EXPECT_TRUE(ending->isVisible());
    EXPECT_TRUE(endingsOwn->isVisible());
    // The deferred deletes need an event loop, and none runs here, so they are carried out by
    // hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // This window and the next were not closed, so no deferred delete waits for them; both go
    // while the list they refer to still exists.
    delete hidden;
    delete ending;
}

TEST_F(RestoreMdiChildTest, AWindowThatAClosingStepOpensKeepsTheProgramOpen) {
    QStringList asked;
    auto* sync = new ClosingWindow(area.get(), u"Процес синхронізації"_s, asked);
    // A QPointer turns null when its widget is deleted, so the checks below cannot touch a message
    // that was freed.
    QPointer<QWidget> message;
    sync->onClose = [&] {
        message = new ClosingWindow(area.get(), u"Повідомлення"_s, asked);
        message->show();
    };
    sync->show();
    // The message that opens during the round is not asked to close but returned as the window
    // that stays, so the caller knows that the program has to remain open. The second call finds
    // it as an ordinary open window, closes it and returns null.
    const QWidget* left = CloseOpenWindows(nullptr);
    ASSERT_FALSE(message.isNull());
    EXPECT_EQ(left, message.data());
    EXPECT_EQ(asked, QStringList{u"Процес синхронізації"_s}) << "the message is left to be read";
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(CloseOpenWindows(nullptr), nullptr);
}

// Lookups on the fixture database with the demo rows (supplier's installation).
class HelperLookupTest : public DataModuleTest {
protected:
    // Extra rows go in on dm->q2 with bound values, in the same transaction as the lookups.
    void insert(const QString& sql, const QVariantList& values) { execWithValues(dm->q2, sql, values); }

    // The old rows go first so that the new one stands alone: IsSupplierFirm() has no argument to
    // choose between several firms.
    void replaceFirm(const QString& code, const QString& name) {
        insert(u"delete from firms"_s, {});
        insert(u"insert into firms (fId, fCid, fName) values (1, :p0, :p1)"_s, {code, name});
    }
};

// A miss is no error: lookups of numbers give 0, the colour gives an empty text and the rights
// fall back to trainee. The rights alone therefore do not tell an unknown name from the existing
// user trainee.
TEST_F(HelperLookupTest, LookupsGiveTheirDefaultsWhenNothingMatches) {
    EXPECT_EQ(GetProductId(u"Ролета захисна"_s), 0) << "an item text without a comma";
    EXPECT_EQ(GetCurrencyId(u"XXX"_s), 0);
    EXPECT_EQ(GetUserId(u"nobody"_s), 0);
    EXPECT_EQ(GetMotorRemoteQuantity(u"NO-MOTOR"_s), 0);
    EXPECT_EQ(GetColorRal(u"Нема кольору"_s), u""_s);
    EXPECT_EQ(GetUserRights(u"nobody"_s), u"trainee"_s);
    EXPECT_EQ(GetUserRights(u"trainee"_s), u"trainee"_s) << "a user whose right has no row";

    insert(u"delete from firms"_s, {});
    EXPECT_EQ(GetFirmId(), 0);
    EXPECT_FALSE(IsSupplierFirm());
}

TEST_F(HelperLookupTest, LookupsFindTheirRows) {
    insert(u"insert into colors (colId, colName, colRal) values (900, :p0, :p1)"_s,
           {u"Антрацит"_s, u"RAL 7016"_s});
    insert(u"insert into gdMotors (gdMotors_Code, gdMotors_remoteQuantity) values (:p0, :p1)"_s,
           {u"SE-750"_s, 2});

    EXPECT_EQ(GetProductId(u"Ролета захисна, 1200x1500, білий"_s), 1);
    EXPECT_EQ(GetCurrencyId(u"EUR"_s), 978);
    EXPECT_EQ(GetUserId(u"manager"_s), 2);
    EXPECT_EQ(GetUserRights(u"admin"_s), u"admin"_s);
    // User and right bear different names here. A lookup that merely returned its argument would
    // pass for admin but fail for this user.
    EXPECT_EQ(GetUserRights(u"manager"_s), u"production_manager"_s);
    EXPECT_EQ(GetFirmId(), 11111111);
    EXPECT_EQ(GetColorRal(u"Антрацит"_s), u"RAL 7016"_s);
    EXPECT_EQ(GetMotorRemoteQuantity(u"SE-750"_s), 2);
}

// The name ends at the comma, and "Industrial" with the blank before it is cut off: "Ворота
// Industrial, 3000x2500" is looked up as "Ворота" and gives 90. Without a comma the result is 0
// even for the exact product name, and a blank in front is kept, so that text matches no product.
TEST_F(HelperLookupTest, ProductIdLooksUpTheNameBeforeTheCommaAndBeforeIndustrial) {
    insert(u"insert into products (prId, prName, prCurrency) values (90, :p0, 978)"_s, {u"Ворота"_s});

    const struct {
        const char* item;
        int productId;
    } cases[] = {
        {"Ворота, 3000x2500", 90},
        {"ВоротаIndustrial, 3000x2500", 90},
        {"Ворота Industrial, 3000x2500", 90}, // the blank before "Industrial" goes too
        {"Ворота, Industrial", 90},
        {" Ворота, 3000x2500", 0}, // nothing is trimmed
        {"Ворота", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetProductId(QString::fromUtf8(c.item)), c.productId) << c.item;
}

// The query stays open on q1 while the helpers run. A helper that used q1 itself would replace the
// query under the loop; three names in order of usId show that the walk neither stopped early nor
// skipped a row.
TEST_F(HelperLookupTest, LookupDuringAWalkOfQ1LeavesTheWalkAlone) {
    TIBQuery& walk = dm->q1;
    walk.SQL.Clear();
    walk.SQL.Add(u"select usId, usName from users order by usId"_s);
    walk.Open();

    QStringList names;
    for (; !walk.Eof(); walk.Next()) {
        const QString name = walk.FieldByName(u"usName"_s).AsString();
        EXPECT_EQ(GetUserId(name), walk.FieldByName(u"usId"_s).AsInteger()) << name.toStdString();
        EXPECT_EQ(GetCurrencyId(u"EUR"_s), 978);
        names << name;
    }
    EXPECT_EQ(names, QStringList({u"admin"_s, u"manager"_s, u"trainee"_s}));
}

// The name is compared with its letter case, so the capitals are refused. The second, third and
// fourth cases change one part each, so neither comparison can stand in for the other.
TEST_F(HelperLookupTest, SupplierNeedsBothTheCodeAndTheName) {
    const struct {
        const char* name;
        QString code;
        QString firmName;
        bool supplier;
    } cases[] = {
        {"supplier", u"11111111"_s, SupplierFirmName, true},
        {"supplier's code, another name", u"11111111"_s, u"ТОВ \"Інша фірма\""_s, false},
        {"supplier's code, name in capitals", u"11111111"_s, u"ТОВ \"МЕРИВЕЙН\""_s, false},
        {"dealer's code, supplier's name", u"25"_s, SupplierFirmName, false},
        {"unregistered dealer", UnregisteredFirmCode, u"ФОП \"Дилер\""_s, false},
    };
    for (const auto& c : cases) {
        replaceFirm(c.code, c.firmName);
        EXPECT_EQ(IsSupplierFirm(), c.supplier) << c.name;
    }
}

class RegistryHelperTest : public ::testing::Test {
protected:
    TestEnvironment environment;
};

// ReadRegFloat takes only a value name, because its key is fixed to the general one. Comma and
// point both give 41.25. An empty or absent value reads as 0, while a text that is no number
// raises the conversion error, so a caller cannot tell a missing value from a stored zero.
TEST_F(RegistryHelperTest, ReadRegFloatReadsTheGeneralKey) {
    WriteRegString(GeneralKey, u"Comma"_s, u"41,25"_s);
    WriteRegString(GeneralKey, u"Point"_s, u"41.25"_s);
    WriteRegString(u"\\Software\\Orvenix\\General"_s, u"Backslash"_s, u"1,5"_s);
    WriteRegString(GeneralKey, u"Empty"_s, u""_s);
    WriteRegString(GeneralKey, u"Text"_s, u"abc"_s);

    EXPECT_DOUBLE_EQ(ReadRegFloat(u"Comma"_s), 41.25);
    EXPECT_DOUBLE_EQ(ReadRegFloat(u"Point"_s), 41.25);
    EXPECT_DOUBLE_EQ(ReadRegFloat(u"Backslash"_s), 1.5) << "a leading backslash names the same key";
    EXPECT_DOUBLE_EQ(ReadRegFloat(u"Empty"_s), 0);
    EXPECT_DOUBLE_EQ(ReadRegFloat(u"Absent"_s), 0);
    EXPECT_THROW(ReadRegFloat(u"Text"_s), win::EConvertError);
    EXPECT_EQ(ReadRegString(u"Software\\Orvenix\\Other"_s, u"Comma"_s), u""_s) << "another key";
}

} // namespace
