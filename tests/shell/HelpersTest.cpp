// The shared helper routines: key filters, arithmetic, text helpers, the open-child lookup, the
// settings values and the lookups on the data module.
#include "shell/helpers.h"
#include "platform/win/Formats.h"
#include "shell/dmProg.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

struct DecimalKeyCase {
    const char* name;
    QChar key;
    QString text;
    int selStart;
    bool noLeadingZero;
    bool accepted;
};

const QChar Backspace(8);

TEST(CheckDecimalKey, FollowsTheFieldLimitsOfSixAndTwo) {
    const DecimalKeyCase cases[] = {
        {"sixth whole digit", '6', "12345", 5, false, true},
        {"seventh whole digit", '7', "123456", 6, false, false},
        {"comma after six whole digits", ',', "123456", 6, false, true},
        {"point as the separator", '.', "12", 2, false, true},
        {"second comma", ',', "12,5", 4, false, false},
        {"point after a comma", '.', "12,5", 1, false, false},
        {"second decimal", '3', "12,3", 4, false, true},
        {"third decimal at the end", '5', "12,34", 5, false, false},
        {"digit into the whole part before two decimals", '9', "12,34", 1, false, true},
        {"digit into a full whole part", '9', "123456,1", 2, false, false},
        {"digit right after the comma with room", '1', "12,5", 3, false, true},
        {"backspace after the only digit before the comma", Backspace, "5,", 1, false, false},
        {"backspace after the only digit before decimals", Backspace, "5,25", 1, false, false},
        {"backspace in a longer whole part", Backspace, "15,2", 1, false, true},
        {"backspace of a trailing comma", Backspace, "123,", 4, false, true},
        {"backspace of a comma with decimals after it", Backspace, "12,5", 3, false, false},
        {"backspace in the fraction", Backspace, "12,5", 4, false, true},
        {"backspace without a comma", Backspace, "123", 3, false, true},
        {"leading zero when refused", '0', "", 0, true, false},
        {"leading zero when allowed", '0', "", 0, false, true},
        {"zero after the first digit", '0', "5", 1, true, true},
        {"letter", 'a', "1", 1, false, false},
        {"minus sign", '-', "", 0, false, false},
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

TEST(CheckIntegerKey, LimitsTheLengthToFour) {
    const IntegerKeyCase cases[] = {
        {"fourth digit", '4', "123", 3, true},
        {"fifth digit", '5', "1234", 4, false},
        {"backspace at the limit", Backspace, "1234", 4, true},
        {"backspace in an empty field", Backspace, "", 0, true},
        {"leading zero", '0', "12", 0, false},
        {"zero after a digit", '0', "1", 1, true},
        {"comma", ',', "1", 1, false},
        {"letter", 'x', "", 0, false},
    };
    for (const IntegerKeyCase& c : cases)
        EXPECT_EQ(CheckIntegerKey(c.key, c.text, 4, c.selStart, true), c.accepted) << c.name;
}

TEST(CountChar, CountsEveryOccurrence) {
    EXPECT_EQ(CountChar("1,2,,3", ','), 3);
    EXPECT_EQ(CountChar("", ','), 0);
}

struct PowerCase {
    const char* name;
    double base;
    double exponent;
    double result;
};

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
    for (const PowerCase& c : cases)
        EXPECT_NEAR(Power(c.base, c.exponent), c.result, 1e-12) << c.name;
}

struct PowerErrorCase {
    const char* name;
    double base;
    double exponent;
    QString message;
};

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
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EPowerException& e) {
            EXPECT_EQ(QString::fromStdString(e.what()), c.message) << c.name;
        }
    }
}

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
    EXPECT_EQ(MaxOfFive(-5, -3, -4, -9, -7), -3);
}

TEST(UpperCaseCyr, CapitalisesLatinAndRussianLettersOnly) {
    const struct {
        const char* name;
        QString text;
        QString result;
    } cases[] = {
        {"latin", "abc xyz", "ABC XYZ"},
        {"cyrillic а to я", "абвгдежзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
        {"ukrainian letters stay", "іїєґё", "іїєґё"},
        {"mixed", "Ab1-Жж, двері", "AB1-ЖЖ, ДВЕРі"},
        {"other latin letters stay", "ÿé", "ÿé"},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpperCaseCyr(c.text), c.result) << c.name;
}

TEST(StrToFloatClean, DropsQuoteMarksBeforeConverting) {
    const struct {
        const char* name;
        QString text;
        double value;
    } cases[] = {
        {"decimal comma", "12,5", 12.5},        {"decimal point", "12.5", 12.5},
        {"escaped quote", "#14512,5", 12.5},    {"quote mark", QStringLiteral("\u201812,5"), 12.5},
        {"escaped quote inside", "1#1452", 12}, {"both", QStringLiteral("#145\u20187"), 7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(StrToFloatClean(c.text), c.value) << c.name;
    EXPECT_THROW(StrToFloatClean("x12"), win::EConvertError);
    EXPECT_THROW(StrToFloatClean("#145"), win::EConvertError);
}

TEST(BufferSizes, MatchTheOrderItemPlaces) {
    EXPECT_EQ(MaxCalcLines(), 130);
    EXPECT_EQ(MaxFormDetails(), 117);
}

TEST(LoadJpegResource, MissingPictureRaisesAndLeavesTheImage) {
    QImage picture(4, 4, QImage::Format_RGB32);
    EXPECT_THROW(LoadJpegResource("no-such-picture", picture), EPictureError);
    EXPECT_EQ(picture.size(), QSize(4, 4));
    EXPECT_TRUE(pictureCanvas("no-such-picture", QSize(415, 290)).isNull());
}

TEST(DeleteFolder, RemovesReadOnlyFilesAndSubfolders) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString root = temp.filePath("Import");
    ASSERT_TRUE(QDir().mkpath(root + "/sub/deeper"));
    for (const QString& name : {root + "/a.txt", root + "/sub/deeper/b.txt"}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        QFile::setPermissions(name, QFileDevice::ReadOwner);
    }
    QFile::setPermissions(root + "/sub/deeper", QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    EXPECT_TRUE(DeleteFolder(root));
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(DeleteFolder(root)) << "a folder that is gone already";
}

TEST(DeleteFolder, EmptyNameDeletesNothing) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString keep = temp.filePath("keep.txt");
    QFile file(keep);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(temp.path());

    EXPECT_FALSE(DeleteFolder(u""_s)) << "no name is no folder named in full";
    EXPECT_FALSE(ShellDelete(""));

    QDir::setCurrent(previous);
    EXPECT_TRUE(QFileInfo::exists(keep));
}

mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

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
    ASSERT_EQ(::chmod(QFile::encodeName(outside + u"/folder"_s).constData(), 0555), 0);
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

    ASSERT_EQ(::chmod(QFile::encodeName(outside + u"/folder"_s).constData(), 0755), 0);
}

TEST(DeleteFolder, RefusesWhatIsNotOneFolderNamedInFull) {
    QTemporaryDir temp;
    const QString home = temp.filePath(u"home"_s);
    ASSERT_TRUE(QDir().mkpath(home + u"/Import"_s));
    makeFile(home + u"/Import/file.txt"_s, 0644);
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    const QString previous = QDir::currentPath();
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
    QDir::setCurrent(previous);
    qputenv("HOME", savedHome);
    EXPECT_TRUE(QFileInfo::exists(home + u"/Import/file.txt"_s));
    EXPECT_TRUE(DeleteFolder(home + u"/Import"_s)) << "once home is elsewhere";
}

// An MDI area with children whose inner widgets carry the captions.
class RestoreMdiChildTest : public ::testing::Test {
protected:
    void SetUp() override {
        area = std::make_unique<QMdiArea>();
        area->resize(1200, 800);
        area->show();
        setMdiArea(area.get());
    }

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
    QMdiSubWindow* child = addChild("Клієнти", where);

    EXPECT_FALSE(RestoreMdiChild("frmClients", "Замовлення"));
    EXPECT_EQ(child->geometry(), where);
    EXPECT_FALSE(RestoreMdiChild("frmClients", "клієнти")) << "captions compare exactly";
}

TEST_F(RestoreMdiChildTest, NoAreaFindsNothing) {
    addChild("Клієнти", QRect(100, 50, 300, 200));
    setMdiArea(nullptr);
    EXPECT_FALSE(RestoreMdiChild("frmClients", "Клієнти"));
}

TEST_F(RestoreMdiChildTest, RestoresMovesAndSizesTheChild) {
    enum class Start { Normal, Minimised, Maximised };
    const struct {
        const char* name;
        QString formName;
        Start start;
        QSize size;
    } cases[] = {
        {"any window", "frmClients", Start::Normal, {750, 450}},
        {"minimised", "frmKits", Start::Minimised, {750, 450}},
        {"maximised", "frmOrderList", Start::Maximised, {750, 450}},
        {"order window", "frmNewOrder", Start::Maximised, {730, 450}},
        {"component card", "frmNewKit", Start::Minimised, {540, 260}},
    };
    for (const auto& c : cases) {
        area->closeAllSubWindows();
        QMdiSubWindow* other = addChild("Інше вікно", QRect(20, 20, 200, 100));
        QMdiSubWindow* child = addChild("Вікно", QRect(100, 50, 300, 200));
        if (c.start == Start::Minimised)
            child->showMinimized();
        else if (c.start == Start::Maximised)
            child->showMaximized();
        area->setActiveSubWindow(other);

        ASSERT_TRUE(RestoreMdiChild(c.formName, "Вікно")) << c.name;
        EXPECT_FALSE(child->isMinimized()) << c.name;
        EXPECT_FALSE(child->isMaximized()) << c.name;
        EXPECT_TRUE(child->isVisible()) << c.name;
        EXPECT_EQ(child->geometry(), QRect(QPoint(0, 0), c.size)) << c.name;
        EXPECT_EQ(area->activeSubWindow(), child) << c.name;
        EXPECT_EQ(other->geometry(), QRect(20, 20, 200, 100)) << c.name;
    }
}

TEST_F(RestoreMdiChildTest, TakesTheMostRecentlyActiveOfTwoAlike) {
    QMdiSubWindow* first = addChild("Замовлення", QRect(100, 50, 300, 200));
    QMdiSubWindow* second = addChild("Замовлення", QRect(150, 80, 300, 200));
    area->setActiveSubWindow(first);

    ASSERT_TRUE(RestoreMdiChild("frmNewOrder", "Замовлення"));
    EXPECT_EQ(first->geometry(), QRect(0, 0, 730, 450));
    EXPECT_EQ(second->geometry(), QRect(150, 80, 300, 200));
}

TEST_F(RestoreMdiChildTest, FollowsACaptionChangedLater) {
    QMdiSubWindow* child = addChild("Замовлення", QRect(100, 50, 300, 200));
    child->widget()->setWindowTitle("Замовлення № 12");

    EXPECT_FALSE(RestoreMdiChild("frmNewOrder", "Замовлення"));
    EXPECT_TRUE(RestoreMdiChild("frmNewOrder", "Замовлення № 12"));
}

// Lookups on the fixture database with the demo rows (supplier's installation).
class HelperLookupTest : public DataModuleTest {
protected:
    // Extra rows go in on dm->q2 with bound values, in the same transaction as the lookups.
    void insert(const QString& sql, const QVariantList& values) {
        TIBQuery& query = dm->q2;
        query.SQL.Clear();
        query.SQL.Add(sql);
        for (int i = 0; i < values.size(); ++i) {
            TParam& param = query.ParamByName(QStringLiteral("p%1").arg(i));
            const QVariant& value = values[i];
            if (value.typeId() == QMetaType::Int)
                param.AsInteger(value.toInt());
            else if (value.typeId() == QMetaType::Double)
                param.AsFloat(value.toDouble());
            else
                param.AsString(value.toString());
        }
        query.ExecSQL();
    }

    void insertRate(const QString& date, int currency, int product, double value) {
        insert("insert into exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)"
               " values (:p0, :p1, :p2, :p3, :p3, :p3, 1)",
               {date, currency, product, value});
    }

    void replaceFirm(const QString& code, const QString& name) {
        insert("delete from firms", {});
        insert("insert into firms (fId, fCid, fName) values (1, :p0, :p1)", {code, name});
    }
};

TEST_F(HelperLookupTest, LookupsGiveTheirDefaultsWhenNothingMatches) {
    EXPECT_EQ(GetProductMargin("Невідомий виріб"), 0);
    EXPECT_EQ(GetExchangeRate("Невідомий виріб", "01.01.2026"), 0);
    EXPECT_EQ(GetExchangeRate("Ролета захисна", "31.12.2023"), 0) << "before the first rate";
    EXPECT_EQ(GetProductCurrencyName("Невідомий виріб, 1000x1000"), "");
    EXPECT_EQ(GetProductId("Ролета захисна"), 0) << "an item text without a comma";
    EXPECT_EQ(GetClientId("Нема такого"), 0);
    EXPECT_EQ(GetCurrencyId("XXX"), 0);
    EXPECT_EQ(GetUserId("nobody"), 0);
    EXPECT_EQ(GetMotorRemoteQuantity("NO-MOTOR"), 0);
    EXPECT_EQ(GetColorRal("Нема кольору"), "");
    EXPECT_EQ(GetUserRights("nobody"), "trainee");
    EXPECT_EQ(GetUserRights("trainee"), "trainee") << "a user whose right has no row";

    insert("delete from firms", {});
    EXPECT_EQ(GetFirmId(), 0);
    EXPECT_FALSE(IsSupplierFirm());
}

TEST_F(HelperLookupTest, LookupsFindTheirRows) {
    insert("insert into clients (cId, cName, cIsGroup, cGroup) values (900, :p0, 0, 0)", {"Клієнт Тест"});
    insert("insert into colors (colId, colName, colRal) values (900, :p0, :p1)", {"Антрацит", "RAL 7016"});
    insert("insert into gdMotors (gdMotors_Code, gdMotors_remoteQuantity) values (:p0, :p1)", {"SE-750", 2});

    EXPECT_DOUBLE_EQ(GetProductMargin("Ролета захисна"), 10);
    EXPECT_EQ(GetProductId("Ролета захисна, 1200x1500, білий"), 1);
    EXPECT_EQ(GetProductCurrencyName("Ролета захисна, 1200x1500"), "EUR");
    EXPECT_EQ(GetCurrencyId("EUR"), 978);
    EXPECT_EQ(GetUserId("manager"), 2);
    EXPECT_EQ(GetUserRights("admin"), "admin");
    EXPECT_EQ(GetUserRights("manager"), "production_manager");
    EXPECT_EQ(GetFirmId(), 11111111);
    EXPECT_EQ(GetClientId("Клієнт Тест"), 900);
    EXPECT_EQ(GetColorRal("Антрацит"), "RAL 7016");
    EXPECT_EQ(GetMotorRemoteQuantity("SE-750"), 2);
}

TEST_F(HelperLookupTest, ProductIdLooksUpTheNameBeforeTheCommaAndBeforeIndustrial) {
    insert("insert into products (prId, prName, prCurrency) values (90, :p0, 978)", {"Ворота"});

    const struct {
        const char* item;
        int productId;
    } cases[] = {
        {"Ворота, 3000x2500", 90},
        {"ВоротаIndustrial, 3000x2500", 90},
        {"Ворота Industrial, 3000x2500", 90}, // the server ignores trailing blanks
        {"Ворота, Industrial", 90},
        {" Ворота, 3000x2500", 0}, // nothing is trimmed
        {"Ворота", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetProductId(c.item), c.productId) << c.item;
}

TEST_F(HelperLookupTest, ExchangeRateTakesTheNewestRateOnOrBeforeTheDate) {
    insertRate("2026-01-01", 978, 1, 50);
    insertRate("2026-01-01", 978, 1, 51);  // same date, inserted last
    insertRate("2026-02-01", 840, 1, 99);  // not the product's currency
    insertRate("2026-02-01", 978, 13, 77); // another product

    const struct {
        const char* date;
        double rate;
    } cases[] = {
        {"15.06.2024", 42.0}, {"31.12.2024", 42.0}, {"01.01.2025", 45.5},
        {"01.01.2026", 51.0}, {"01.03.2026", 51.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(GetExchangeRate("Ролета захисна", c.date), c.rate) << c.date;
}

TEST_F(HelperLookupTest, LookupDuringAWalkOfQ1LeavesTheWalkAlone) {
    TIBQuery& walk = dm->q1;
    walk.SQL.Clear();
    walk.SQL.Add("select usId, usName from users order by usId");
    walk.Open();

    QStringList names;
    for (; !walk.Eof(); walk.Next()) {
        const QString name = walk.FieldByName("usName").AsString();
        EXPECT_EQ(GetUserId(name), walk.FieldByName("usId").AsInteger()) << name.toStdString();
        EXPECT_DOUBLE_EQ(GetProductMargin("Ролета захисна"), 10);
        names << name;
    }
    EXPECT_EQ(names, QStringList({"admin", "manager", "trainee"}));
}

TEST_F(HelperLookupTest, SupplierNeedsBothTheCodeAndTheName) {
    const struct {
        const char* name;
        QString code;
        QString firmName;
        bool supplier;
    } cases[] = {
        {"supplier", "11111111", SupplierFirmName, true},
        {"supplier's code, another name", "11111111", "ТОВ \"Інша фірма\"", false},
        {"supplier's code, name in capitals", "11111111", "ТОВ \"МЕРИВЕЙН\"", false},
        {"dealer's code, supplier's name", "25", SupplierFirmName, false},
        {"unregistered dealer", UnregisteredFirmCode, "ФОП \"Дилер\"", false},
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

TEST_F(RegistryHelperTest, ReadRegFloatReadsTheGeneralKey) {
    WriteRegString(GeneralKey, "Comma", "41,25");
    WriteRegString(GeneralKey, "Point", "41.25");
    WriteRegString("\\Software\\Orvenix\\General", "Backslash", "1,5");
    WriteRegString(GeneralKey, "Empty", "");
    WriteRegString(GeneralKey, "Text", "abc");

    EXPECT_DOUBLE_EQ(ReadRegFloat("Comma"), 41.25);
    EXPECT_DOUBLE_EQ(ReadRegFloat("Point"), 41.25);
    EXPECT_DOUBLE_EQ(ReadRegFloat("Backslash"), 1.5) << "a leading backslash names the same key";
    EXPECT_DOUBLE_EQ(ReadRegFloat("Empty"), 0);
    EXPECT_DOUBLE_EQ(ReadRegFloat("Absent"), 0);
    EXPECT_THROW(ReadRegFloat("Text"), win::EConvertError);
    EXPECT_EQ(ReadRegString("Software\\Orvenix\\Other", "Comma"), "") << "another key";
}

} // namespace
