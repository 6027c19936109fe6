// The database reader of the roller-shutter catalogue on the demo catalogue, and the demo
// catalogue itself: every kind of roller shutter the calculator offers finds its components.
#include "rollers/RollCatalogueDb.h"

#include "calculators/KitLines.h"
#include "platform/db/StatementCounter.h"
#include "rollers/RollCatalogueCache.h"
#include "rollers/RollCost.h"
#include "rollers/RollSelection.h"
#include "shell/ReferenceLookups.h"
#include "tests/rollers/RollTestStates.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestText.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>
#include <iostream>

using namespace roll;

namespace {

// Gives each test four separate query components' worth of room: the reader under test works
// through q1 and q4, exec writes through q2 and kitPriced checks through q3. A helper called
// between two lookups therefore does not replace the SQL or the open result of the reader.
// GoogleTest builds a new fixture object for every test, so rows the reader keeps in memory do not
// reach the next test.
class RollCatalogueDbTest : public DataModuleTest {
protected:
    // The initialiser runs during construction, before SetUp, so dm must already be set by the
    // base class's constructor.
    RollCatalogueDb catalogue{dm->q1, dm->q4};

    // Runs one statement that returns no rows. The SQL is cleared first because Add appends a line
    // to what is already there. The text goes in as it stands, without parameters, so values must
    // be written as SQL literals.
    void exec(const QString& sql) {
        dm->q2.SQL.Clear();
        dm->q2.SQL.Add(sql);
        dm->q2.ExecSQL();
    }

    // Does the catalogue hold the kit in the colour (empty: uncoloured) with a price?
    bool kitPriced(const QString& code, const QString& color) {
        // Kit, price and unit are inner-joined, so a kit without a price in its own colour, or
        // without a unit row, counts as absent. A colour name not found in colors becomes 0
        // through coalesce, which is also how the empty name comes to mean an uncoloured kit.
        // count(*) returns a row even when nothing matches, so the first field can be read without
        // testing for the end of the result.
        TIBQuery& q = dm->q3;
        q.SQL.Clear();
        q.SQL.Add(QStringLiteral("select count(*) from kits k join prices p on p.prKitCode = k.kCode"
                                 " and p.prColor = k.kColor join units u on u.unitId = k.kUnit"
                                 " where k.kCode = :code and k.kActive = 1 and k.kColor = coalesce("
                                 "(select first 1 colId from colors where colName = :color), 0)"));
        q.ParamByName(QStringLiteral("code")).AsString(code);
        q.ParamByName(QStringLiteral("color")).AsString(color);
        q.Open();
        return q.Fields(0).AsInteger() > 0;
    }
};

// Builds the input of a new item as a user would type it: sizes and quantity are text, and the
// quantity is one. No component is chosen here; tests that want a particular profile set
// choices.slat before they run the selection chain.
RollState typed(const char* width, const char* height, const QString& control) {
    RollState s;
    s.newItem = true;
    s.width = u8(width);
    s.height = u8(height);
    s.quantity = u8("1");
    s.controlType = control;
    return s;
}

} // namespace

// Pins single lookups and lists to known demo rows. An unknown code is an ordinary answer and not
// an error: slatProfile gives an empty optional, the width lookups give 0, and the kit lookup
// gives an empty string.
TEST_F(RollCatalogueDbTest, ReadsTheReferenceRows) {
    const std::optional<SlatProfile> pa39 = catalogue.slatProfile(u8("PA 39"));
    ASSERT_TRUE(pa39.has_value());
    EXPECT_EQ(pa39->slatWidthMm, 39);
    EXPECT_FALSE(catalogue.slatProfile(u8("PX 00")).has_value());
    EXPECT_EQ(catalogue.bottomSlatWidth(u8("ES 40")), 40);
    EXPECT_EQ(catalogue.bottomSlatWidth(u8("nothing")), 0);
    EXPECT_EQ(catalogue.guideWidth(u8("PP 53+")), 53);
    EXPECT_EQ(catalogue.guideWidth(u8("nothing")), 0);

    // The flag selects between two separate offers: true reads the supplier's list, false the
    // dealer's. PA 40 is in the first and not in the second.
    const QStringList supplier = catalogue.profiles(true);
    const QStringList dealer = catalogue.profiles(false);
    ASSERT_FALSE(supplier.isEmpty());
    EXPECT_EQ(supplier.first(), u8("PA 37"));
    EXPECT_TRUE(supplier.contains(u8("PA 40")));
    EXPECT_FALSE(dealer.contains(u8("PA 40"))) << "not offered on a dealer's installation";

    EXPECT_EQ(catalogue.slatColors(u8("PA 39")),
              u8s({"білий", "коричневий", "срібний", "антрацит", "золотий дуб"}));
    EXPECT_FALSE(catalogue.slatColors(u8("PA 37")).contains(u8("золотий дуб"))) << "inactive colour";
    // The colour narrows the search only when it is given. With brown or with no colour the
    // profile's bottom slat ES 40 is found; with black, in which it has no kit, the answer is
    // empty and not a kit in another colour.
    EXPECT_EQ(catalogue.bottomSlatKit(u8("PA 39"), u8("коричневий")), u8("ES 40"));
    EXPECT_EQ(catalogue.bottomSlatKit(u8("PA 39"), QString()), u8("ES 40"));
    EXPECT_EQ(catalogue.bottomSlatKit(u8("PA 39"), u8("чорний")), QString());
    EXPECT_EQ(catalogue.guides(u8("PA 77"), u8("300"), u8("білий"), false), u8s({"PP 75+", "PP 100+"}));
    EXPECT_TRUE(catalogue.guides(u8("PA 77"), u8("300"), u8("білий"), true).isEmpty());
    // The last argument exchanges the list and does not extend it: with false none of the NHK
    // motors appear, with true nothing else does.
    EXPECT_EQ(catalogue.motors(20, u8("60"), false),
              u8s({"Nero 45/20", "Nero 45/20 Radio", "FT 45/30", "FT 45/40"}));
    EXPECT_EQ(catalogue.motors(20, u8("60"), true), u8s({"Nero 45/20 NHK", "FT 45/40 NHK"}));
}

// Profiles and bottom slats of the test's own, with what a lookup leaves out or finds twice: a code
// held by two profile rows, inactive rows, a profile without a bottom slat, kits in and without a
// colour. The profile list with its figures comes in one statement, a profile's bottom slats with
// their colours and widths in another.
TEST_F(RollCatalogueDbTest, ProfilesAndBottomSlatsAreReadOnceAndFoundAsTheirLookupsFindThem) {
    // The demo profiles are removed so that the lists below can be compared whole. This has to
    // happen before the first lookup, because the reader keeps the profile rows it has once read.
    exec(QStringLiteral("delete from rollSlats"));
    // The row with id 99003 goes in before 99001, so a reader that relied on insertion order would
    // be caught. The two activity columns are independent: T2 is inactive for the supplier but
    // offered to the dealer, T1 with id 99001 is the reverse, and T3 has null for the dealer,
    // which must count as not offered.
    for (const char* row : {"99003, 'T1', 31, 1, 1, 2, 99101", "99001, 'T1', 30, 1, 0, 2, 99101",
                            "99002, 'T2', 40, 0, 1, 1, 99102", "99004, 'T3', 50, 1, null, 3, null"})
        exec(QStringLiteral("insert into rollSlats (rsID, rsSlatCode, rsSlatWidth, rsActive, rsActiveClient,"
                            " rsSort, rsBottomSlat) values (%1)")
                 .arg(QLatin1String(row)));
    // BS1 exists twice with different widths, 41 under id 99101 and 99 under id 99103, so the
    // width that comes back shows which row was used.
    for (const char* row : {"99101, 'BS1', 41", "99102, 'BS2', 42", "99103, 'BS1', 99"})
        exec(QStringLiteral("insert into rollBottomSlat (rbsID, rbsCode, rbsWidth) values (%1)")
                 .arg(QLatin1String(row)));
    exec(QStringLiteral("insert into colors (colId, colName) values (99301, 'x1')"));
    exec(QStringLiteral("insert into colors (colId, colName) values (99302, 'x2')"));
    // BS1 exists uncoloured and in both test colours, BS2 only in x1. That is why T2 finds its
    // bottom slat in x1 but not in x2.
    for (const char* row :
         {"99502, 'BS1', 99302", "99501, 'BS1', 0", "99503, 'BS1', 99301", "99504, 'BS2', 99301"})
        exec(QStringLiteral("insert into kits (kId, kCode, kColor) values (%1)").arg(QLatin1String(row)));

    // Counting starts after the inserts, so the figures below cover the reader's statements alone.
    const db::StatementCounter counter;
    // Both T1 rows have sort 2 and T3 has 3, which gives T1, T1, T3; a code held by two active
    // rows is listed twice. For the dealer T2 with sort 1 comes first, and only T1 with id 99003
    // is left.
    EXPECT_EQ(catalogue.profiles(true), u8s({"T1", "T1", "T3"})) << "by sort, then id";
    EXPECT_EQ(catalogue.profiles(false), u8s({"T2", "T1"}));
    // Turns a missing profile into -1, which no row here has as its width, so "not found" and a
    // wrong width look different in a failure message.
    const auto width = [this](const char* profile) {
        const std::optional<SlatProfile> found = catalogue.slatProfile(u8(profile));
        return found ? found->slatWidthMm : -1;
    };
    EXPECT_EQ(width("T1"), 30) << "the row of the lowest id";
    EXPECT_EQ(width("T1  "), 30) << "trailing blanks compare equal";
    EXPECT_EQ(width("T2"), 40) << "inactive profiles have their figures too";
    EXPECT_EQ(width("T9"), -1);
    // Two lists and four width lookups, including the one for the unknown T9, share the single
    // statement of the first call.
    EXPECT_EQ(counter.counts().executed, 1);

    // An empty kit is the expected answer in three different situations: a colour that does not
    // exist (x3), a colour the kit is not made in (T2 in x2), and a profile whose bottom slat is
    // null (T3).
    const struct {
        const char* profile;
        const char* color;
        const char* kit;
    } kits[] = {
        {"T1", "", "BS1"},   {"T1", "x1", "BS1"}, {"T1", "x2", "BS1"}, {"T1", "x3", ""},
        {"T2", "x1", "BS2"}, {"T2", "x2", ""},    {"T3", "", ""},
    };
    for (const auto& k : kits)
        EXPECT_EQ(catalogue.bottomSlatKit(u8(k.profile), u8(k.color)), u8(k.kit))
            << k.profile << " " << k.color;
    EXPECT_EQ(catalogue.bottomSlatWidth(u8("BS1")), 41) << "the row of the lowest id";
    EXPECT_EQ(catalogue.bottomSlatWidth(u8("BS2")), 42);
    // One statement for the profiles plus one each for T1, T2 and T3 makes four. Repeated colours
    // of a profile add none, and neither do the two widths, which came with the bottom slats. BS9
    // is asked for only after this check, so whatever that lookup costs does not disturb the
    // count.
    EXPECT_EQ(counter.counts().executed, 4) << "each profile's bottom slats in one statement";
    EXPECT_EQ(catalogue.bottomSlatWidth(u8("BS9")), 0);
}

TEST_F(RollCatalogueDbTest, BoxesBySchemeInBoxOrder) {
    const std::vector<BoxCapacity> spring = catalogue.boxCapacities(u8("PA 39"), u8("40"), false);
    const std::vector<BoxCapacity> motor = catalogue.boxCapacities(u8("PA 39"), u8("40"), true);
    ASSERT_FALSE(spring.empty());
    ASSERT_FALSE(motor.empty());
    EXPECT_EQ(spring.front().boxCode, u8("137")) << "spring and manual control fit the smallest box";
    EXPECT_EQ(motor.front().boxCode, u8("150"));
    // Codes are compared as numbers, since as text "90" would sort after "137". The strict
    // comparison also rules out the same box twice in a row.
    for (size_t i = 1; i < spring.size(); ++i)
        EXPECT_LT(spring[i - 1].boxCode.toInt(), spring[i].boxCode.toInt());
    // The same question is asked again after the update and must show the change, so box rows,
    // unlike the profiles, may not be answered from an earlier read. With 137 gone the spring list
    // starts at 150.
    exec(QStringLiteral("update rollBox set rbActive = 0 where rbCode = '137'"));
    EXPECT_EQ(catalogue.boxCapacities(u8("PA 39"), u8("40"), false).front().boxCode, u8("150"));
}

// A product's terms in one statement: its margin and currency, the newest rate on or before the
// order date in its own currency for the row, and the newest in any currency for the conversion.
TEST_F(RollCatalogueDbTest, ProductTermsTakeTheNewestRatesOnOrBeforeTheOrderDate) {
    for (const char* rate : {"('2026-01-01', 978, 1, 50)", "('2026-01-01', 978, 1, 51)", // the later id wins
                             "('2026-02-01', 840, 1, 99)",   // not the product's currency
                             "('2026-02-01', 978, 13, 77)"}) // another product
        exec(QStringLiteral("insert into exchangeRates (erDate, erCurrency, erProduct, erValue) values ") +
             QString::fromLatin1(rate));
    // The dates sit on both sides of each change of rate: the last day of 2024 still has 42, the
    // next day already 45.5. On 2026-03-01 the two rates part: the row keeps 51 in the product's
    // currency, while the quote takes the newer 99 in USD. The 77 of the other product must not
    // turn up in either.
    const struct {
        QDate date;
        double rowRate;
        double quoteRate;
        const char* quoteCurrency;
    } cases[] = {
        {QDate(2024, 6, 15), 42, 42, "EUR"},    {QDate(2024, 12, 31), 42, 42, "EUR"},
        {QDate(2025, 1, 1), 45.5, 45.5, "EUR"}, {QDate(2026, 1, 1), 51, 51, "EUR"},
        {QDate(2026, 3, 1), 51, 99, "USD"},
    };
    for (const auto& c : cases) {
        const std::string what = c.date.toString(Qt::ISODate).toStdString();
        const calculators::ProductTerms terms =
            calculators::readProductTerms(ProductName, QStringLiteral("rollerShutterDiscount"), c.date);
        EXPECT_DOUBLE_EQ(terms.marginPercent, 10) << what;
        EXPECT_DOUBLE_EQ(terms.rate, c.rowRate) << what;
        EXPECT_EQ(terms.quote.currency, u8("EUR")) << what;
        // Stops the test here if there is no rate, because the next lines dereference it.
        ASSERT_TRUE(terms.quote.rate) << what;
        EXPECT_DOUBLE_EQ(terms.quote.rate->value, c.quoteRate) << what;
        EXPECT_EQ(terms.quote.rate->currency, u8(c.quoteCurrency)) << what;
    }

    // An order older than the first rate gets a row rate of 0 and no quote rate; it does not
    // borrow the earliest one.
    const calculators::ProductTerms before =
        calculators::readProductTerms(ProductName, QString(), QDate(2023, 12, 31));
    EXPECT_DOUBLE_EQ(before.rate, 0) << "before the first rate";
    EXPECT_FALSE(before.quote.rate);
    // For an unknown product the terms stay empty even on a date for which the known product has
    // rates, so a caller can tell the case by the empty currency.
    const calculators::ProductTerms unknown =
        calculators::readProductTerms(u8("Невідомий виріб"), QString(), QDate(2026, 1, 1));
    EXPECT_DOUBLE_EQ(unknown.marginPercent, 0);
    EXPECT_DOUBLE_EQ(unknown.rate, 0);
    EXPECT_TRUE(unknown.quote.currency.isEmpty());
    EXPECT_FALSE(unknown.quote.rate);
}

TEST_F(RollCatalogueDbTest, BoxColourPatternMatchesTheTypedBoxLiterally) {
    // A box's colours come from kits whose code is "SK 45/" followed by the box code. The new kit
    // resembles box 165 in all but the middle character, so one wildcard would catch both. It has
    // no price row, which shows that the colour list does not depend on a price.
    exec(QStringLiteral("insert into kits (kId, kName, kCode, kUnit, kColor, kActive) values"
                        " (9001, 'x', 'SK 45/1x5', 2, 7, 1)"));
    const struct {
        const char* box;
        QStringList colors;
    } cases[] = {
        {"165", u8s({"білий", "коричневий", "срібний", "антрацит", "золотий дуб"})},
        {"1x5", u8s({"чорний"})},
        {"1_5", {}}, // "_" would match "165", "1x5" as a pattern
        {"%", {}},
        {"\\", {}},
        {"999", {}},
    };
    // The odd inputs must give an empty list: "%" as a pattern would match every box, the escaped
    // literal is a single backslash, and 999 is an ordinary code without a kit.
    for (const auto& c : cases)
        EXPECT_EQ(catalogue.boxColors(u8(c.box)), c.colors) << c.box;
}

TEST_F(RollCatalogueDbTest, DemoCatalogueCarriesEveryKindOfRollerShutter) {
    // Every profile with every control type, in a small and a large size: the chain finds
    // every component, and every code and colour it chose is a priced kit.
    const QStringList controls{Spring, Manual, Motor};
    const QStringList profiles = catalogue.profiles(true);
    ASSERT_FALSE(profiles.isEmpty()) << "the demo catalogue offers no profile";
    for (const QString& profile : profiles) {
        for (const QString& control : controls) {
            for (const auto& [width, height] : {std::pair{"1200", "1500"}, std::pair{"2400", "2400"}}) {
                RollState s = typed(width, height, control);
                s.choices.slat = profile;
                // The second run starts from the components the first one filled in, so the checks
                // below look at the outcome of both.
                selectComponents(s, catalogue, true);
                selectComponents(s, catalogue, true);
                const std::string what =
                    (profile + QLatin1Char(' ') + control + QLatin1Char(' ') + QString::fromLatin1(width) +
                     QLatin1Char('x') + QString::fromLatin1(height))
                        .toStdString();
                // Without the requested profile the remaining checks would describe some other
                // shutter, so this one ends the test.
                ASSERT_EQ(s.slat.text, profile) << what;
                EXPECT_TRUE(requiredFilled(s)) << what << ": " << s.faults.join(u8("; ")).toStdString();
                EXPECT_FALSE(s.slatColor.text.isEmpty()) << what;
                EXPECT_FALSE(s.boxColor.text.isEmpty()) << what;
                // Only the slat is looked up in the slat colour. Box, guide, bottom slat and the
                // bottom slat's "+" kit are all looked up in the box colour, and the motor without
                // a colour.
                EXPECT_TRUE(kitPriced(profile, s.slatColor.text)) << what;
                EXPECT_TRUE(kitPriced(QStringLiteral("SK 45/") + s.box.text, s.boxColor.text)) << what;
                EXPECT_TRUE(kitPriced(s.guide.text, s.boxColor.text)) << what;
                EXPECT_TRUE(kitPriced(s.bottomSlat.text, s.boxColor.text)) << what;
                EXPECT_TRUE(kitPriced(s.bottomSlat.text + QLatin1Char('+'), s.boxColor.text)) << what;
                if (control == Motor) {
                    EXPECT_FALSE(s.motor.text.isEmpty())
                        << what << " on shaft " << s.shaft.text.toStdString();
                    EXPECT_TRUE(kitPriced(s.motor.text, QString())) << what;
                }
            }
        }
    }
}

TEST_F(RollCatalogueDbTest, EveryBoxTheBoxListCanOfferFindsAGuideInEveryBoxColour) {
    // A low curtain fits every box row of a shaft the shaft list can hold for the profile.
    const std::pair<int, int> nextShaft[] = {{40, 60}, {60, 70}, {70, 102}, {102, 125}};
    const QStringList profiles = catalogue.profiles(true);
    ASSERT_FALSE(profiles.isEmpty()) << "the demo catalogue offers no profile";
    for (const QString& profile : profiles) {
        QSet<int> shafts;
        // Sweeps three widths and weights from 0 to 400 kg in steps of 5 to collect the shafts the
        // profile can get. The set keeps each shaft once, so the database is not asked again for
        // every weight that leads to the same one.
        for (int width : {1000, 3300, 4000}) {
            for (double weightKg = 0; weightKg <= 400; weightKg += 5) {
                const std::optional<int> base = baseShaft(profile, width, weightKg);
                ASSERT_TRUE(base) << profile.toStdString();
                shafts << *base;
                for (const auto& [shaft, next] : nextShaft) {
                    if (shaft == *base)
                        shafts << next;
                }
            }
        }
        for (int shaft : shafts) {
            for (bool motorSchemes : {false, true}) {
                for (const BoxCapacity& box :
                     catalogue.boxCapacities(profile, QString::number(shaft), motorSchemes)) {
                    // The guide is taken in the colour of the box, so a colour offered for a box
                    // without a guide in it would lead the user to a choice that cannot be
                    // completed. Hence every colour is tried, for the motor schemes and the
                    // others.
                    const QStringList colors = catalogue.boxColors(box.boxCode);
                    EXPECT_FALSE(colors.isEmpty()) << box.boxCode.toStdString();
                    for (const QString& color : colors)
                        EXPECT_FALSE(catalogue.guides(profile, box.boxCode, color, false).isEmpty())
                            << profile.toStdString() << " on shaft " << shaft << " in box "
                            << box.boxCode.toStdString() << ", " << color.toStdString()
                            << (motorSchemes ? ", motor" : "");
                }
            }
        }
    }
}

TEST_F(RollCatalogueDbTest, EveryOfferedRollerShutterIsCompleteAndTheSameOnASecondRun) {
    // Every profile with every control type in every box its list offers, small and large, as the
    // user picks the box: the chain settles in one run, OK refuses only what cannot be built, and
    // what OK lets through is priced with its drive and no missing kit.
    RollCatalogueCache cache(std::make_unique<RollCatalogueDb>(dm->q1, dm->q4),
                             std::make_unique<RollKitsDb>(dm->q1));
    // Counts refusals by control type and reason. QMap keeps its keys sorted, so the summary is
    // printed in a steady order.
    QMap<QString, int> refusals;
    int priced = 0;
    const QStringList profiles = cache.profiles(true);
    ASSERT_FALSE(profiles.isEmpty()) << "the demo catalogue offers no profile";
    for (const auto& [width, height] : {std::pair{"800", "1000"}, std::pair{"2800", "2600"}}) {
        for (const QString& profile : profiles) {
            for (const QString& control : {Spring, Manual, Motor}) {
                RollState typedIn = typed(width, height, control);
                typedIn.choices.slat = profile;
                // This first run has no box choice; its purpose is to obtain the list of boxes.
                // The list can name a box more than once, and since a choice is made by code,
                // duplicates would only repeat a case.
                selectComponents(typedIn, cache, true);
                QStringList boxes = typedIn.box.items;
                boxes.removeDuplicates();
                EXPECT_FALSE(boxes.isEmpty()) << profile.toStdString() << " " << control.toStdString();
                for (const QString& box : boxes) {
                    // Each box starts from a fresh copy, so components selected for the previous
                    // box cannot influence this one.
                    RollState s = typedIn;
                    s.choices.box = box; // the user picks the box
                    selectComponents(s, cache, true);
                    const std::string what =
                        (profile + u8(", ") + control + u8(", ") + QString::fromLatin1(width) + u8("x") +
                         QString::fromLatin1(height) + u8(", box ") + box)
                            .toStdString();
                    ASSERT_EQ(s.box.text, box) << what;
                    EXPECT_TRUE(requiredFilled(s)) << what << ": " << s.faults.join(u8("; ")).toStdString();
                    // Running the chain on its own result must change nothing. The comparison is
                    // made on the text of the whole chain, so a difference shows up in full.
                    RollState again = s;
                    selectComponents(again, cache, true);
                    EXPECT_EQ(chainText(again).toStdString(), chainText(s).toStdString()) << what;

                    const QString refusal = okRefusal(s, cache);
                    if (!refusal.isEmpty()) {
                        ++refusals[control + u8(": ") + refusal];
                        // Missing required fields are accepted as a refusal in one case only: a
                        // motor drive for which no motor was found. The text must then go on after
                        // the standard warning, so that the user learns the reason.
                        if (refusal.startsWith(calculators::RequiredFieldsWarning)) {
                            EXPECT_EQ(control, Motor) << what;
                            EXPECT_TRUE(s.motor.text.isEmpty()) << what;
                            EXPECT_NE(refusal, calculators::RequiredFieldsWarning)
                                << what << ": no reason given";
                        }
                        continue;
                    }
                    const CostedItem item = costItem(s, cache, cache, BomSwitches{}, true);
                    ASSERT_FALSE(item.failed) << what;
                    EXPECT_TRUE(item.weightStop.isEmpty()) << what;
                    // A shaft length warning is the one warning that may accompany an item that OK
                    // lets through.
                    for (const QString& warning : item.warnings)
                        EXPECT_EQ(warning, ShaftLengthWarning) << what;
                    // Manual control counts as driven from the outset, as no particular line is
                    // required for it. A motor needs a line with the chosen motor's code, a spring
                    // drive one whose code starts with "SPR ".
                    bool driven = control == Manual;
                    for (const orders::TOrderCalcLine& line : item.lines) {
                        driven = driven || (control == Motor && line.code == s.motor.text) ||
                                 (control == Spring && line.code.startsWith(u8("SPR ")));
                    }
                    EXPECT_TRUE(driven) << what << " is handed over without its drive";
                    ++priced;
                }
            }
        }
    }
    // The tally goes to the test log, where a shift between priced and refused items can be
    // noticed.
    std::cout << priced << " priced";
    for (auto refused = refusals.cbegin(); refused != refusals.cend(); ++refused)
        std::cout << "; " << refused.value() << " refused, " << refused.key().toStdString();
    std::cout << '\n';
}

TEST_F(RollCatalogueDbTest, KitReaderFindsActiveKitsWithUnitPriceAndMarginInTheirColour) {
    // Kits of the test's own, apart from the demo rows.
    exec(QStringLiteral("insert into colors (colId, colName, colPriority) values (901, 'тестовий', 90)"));
    // TK 1 exists twice, coloured by the piece and uncoloured by the metre, so only the colour
    // decides which is found. TK 2 below gets a price although it is inactive, and TK 3 is active
    // without one, so each has a single reason for not being found.
    const char* kits[] = {
        "(9001, 'Тест пофарбований', 'TK 1', 'A-1', 1, 901, 1)",
        "(9002, 'Тест без кольору', 'TK 1', '', 2, 0, 1)",
        "(9003, 'Тест неактивний', 'TK 2', '', 1, 0, 0)",
        "(9004, 'Тест без ціни', 'TK 3', '', 1, 0, 1)",
    };
    for (const char* kit : kits)
        exec(QStringLiteral("insert into kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kActive) values ") +
             u8(kit));
    exec(QStringLiteral("insert into prices (prCode, prKitId, prKitCode, prColor, prPrice) values "
                        "(9001, 9001, 'TK 1', 901, 12.5)"));
    exec(QStringLiteral("insert into prices (prCode, prKitId, prKitCode, prColor, prPrice) values "
                        "(9002, 9002, 'TK 1', 0, 7.25)"));
    exec(QStringLiteral("insert into prices (prCode, prKitId, prKitCode, prColor, prPrice) values "
                        "(9003, 9003, 'TK 2', 0, 3)"));
    exec(QStringLiteral("insert into kitMargins (kmID, kmKit, kmMargin) values (9001, 9001, 15)"));
    exec(
        QStringLiteral("insert into kitWaste (kwId, kwKit, kwLength, kwWaste) values (9001, 9001, 1000, 5)"));
    exec(
        QStringLiteral("insert into kitWaste (kwId, kwKit, kwLength, kwWaste) values (9002, 9001, 1500, 3)"));

    RollKitsDb reader(dm->q1);
    const std::optional<KitRow> colored = reader.kit(u8("TK 1"), u8("тестовий"));
    ASSERT_TRUE(colored);
    EXPECT_EQ(colored->kitId, 9001);
    EXPECT_EQ(colored->name, u8("Тест пофарбований"));
    EXPECT_EQ(colored->codeAl, u8("A-1"));
    EXPECT_EQ(colored->unitName, u8("шт"));
    EXPECT_DOUBLE_EQ(colored->price, 12.5);
    EXPECT_EQ(colored->colorId, 901);
    EXPECT_DOUBLE_EQ(colored->marginPercent, 15);
    // A waste row applies up to its length: 1200 is past the 1000 row and takes the 3 of the 1500
    // row, while 1600 is beyond both and gives 0.
    EXPECT_DOUBLE_EQ(reader.waste(9001, 1200), 3);
    EXPECT_DOUBLE_EQ(reader.waste(9001, 1600), 0);

    const std::optional<KitRow> plain = reader.kit(u8("TK 1"), QString());
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->kitId, 9002);
    EXPECT_EQ(plain->unitName, u8("м"));
    // Kit 9002 has no margin row; that yields 0 and does not make the kit unfindable.
    EXPECT_DOUBLE_EQ(plain->marginPercent, 0);

    EXPECT_FALSE(reader.kit(u8("TK 1"), u8("білий")));          // not in that colour
    EXPECT_FALSE(reader.kit(u8("TK 2"), QString()));            // inactive
    EXPECT_FALSE(reader.kit(u8("TK 3"), QString()));            // no price
    EXPECT_FALSE(reader.kit(u8("TK 1' or '1'='1"), QString())); // a typed code is only ever a value
}

TEST_F(RollCatalogueDbTest, ReadingAheadFindsEveryKitAsItsOwnLookupDoesInAStatementPerTable) {
    // Demo kits and the test's own: a kit in two colours, one whose code ends in a space, an
    // inactive one, one without a price and one whose colour row is missing.
    exec(QStringLiteral("insert into colors (colId, colName, colPriority) values (901, 'тестовий', 90)"));
    const char* kits[] = {
        "(9001, 'Тест пофарбований', 'TK 1', 'A-1', 1, 901, 1)",
        "(9002, 'Тест без кольору', 'TK 1', '', 2, 0, 1)",
        "(9003, 'Тест неактивний', 'TK 2', '', 1, 0, 0)",
        "(9004, 'Тест без ціни', 'TK 3', '', 1, 0, 1)",
        "(9005, 'Тест з пробілом', 'TK 4 ', '', 1, 0, 1)",
        "(9006, 'Тест без кольору в colors', 'TK 5', '', 1, 902, 1)",
    };
    for (const char* kit : kits)
        exec(QStringLiteral("insert into kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kActive) values ") +
             u8(kit));
    for (const char* price :
         {"(9001, 9001, 'TK 1', 901, 12.5)", "(9002, 9002, 'TK 1', 0, 7.25)", "(9003, 9003, 'TK 2', 0, 3)",
          "(9005, 9005, 'TK 4', 0, 4)", "(9006, 9006, 'TK 5', 902, 6)"})
        exec(QStringLiteral("insert into prices (prCode, prKitId, prKitCode, prColor, prPrice) values ") +
             u8(price));
    exec(QStringLiteral("insert into kitMargins (kmID, kmKit, kmMargin) values (9001, 9001, 15)"));
    exec(
        QStringLiteral("insert into kitWaste (kwId, kwKit, kwLength, kwWaste) values (9001, 9001, 1000, 5)"));
    exec(
        QStringLiteral("insert into kitWaste (kwId, kwKit, kwLength, kwWaste) values (9002, 9001, 1500, 3)"));
    // A waste row without a length must be treated alike by the read-ahead and by the single
    // lookup.
    exec(
        QStringLiteral("insert into kitWaste (kwId, kwKit, kwLength, kwWaste) values (9003, 9001, null, 9)"));

    // Some keys are meant to find nothing, such as TK 6, because a miss has to be remembered as
    // well. The check at the end refers to positions 0 and 5, so further keys belong after these.
    std::vector<calculators::KitKey> keys = {
        {u8("TK 1"), u8("тестовий")}, {u8("TK 1"), QString()}, {u8("TK 1"), u8("білий")},
        {u8("TK 2"), QString()},      {u8("TK 3"), QString()}, {u8("TK 4"), QString()},
        {u8("TK 5"), QString()},      {u8("TK 6"), QString()},
    };
    for (const QString& code : {u8("PA 45"), u8("PA 39"), u8("BF 40")}) {
        for (const QString& color : {QString(), u8("білий"), u8("коричневий")})
            keys.push_back({code, color});
    }
    calculators::KitReaderDb ahead(dm->q1);
    const db::StatementCounter reading;
    ahead.readAhead(keys);
    // The 17 keys, eight listed and nine from three demo codes in three colours, must not raise
    // the number of statements.
    EXPECT_EQ(reading.counts().executed, 2) << "the kits, then their waste rows";

    const db::StatementCounter lookups;
    // Results are collected first and compared later, because the single lookups used for
    // comparison run statements of their own and would spoil the count of zero.
    std::vector<std::optional<KitRow>> found;
    std::vector<double> wastes;
    for (const calculators::KitKey& key : keys) {
        found.push_back(ahead.kit(key.code, key.colorName));
        // The lengths lie below both waste rows, exactly on the first, between the two and beyond
        // them. A missing kit still adds four zeros, which keeps the positions in wastes in step
        // with the keys.
        for (const double lengthMm : {500.0, 1000.0, 1200.0, 1600.0})
            wastes.push_back(found.back() ? ahead.waste(found.back()->kitId, lengthMm) : 0);
    }
    EXPECT_EQ(lookups.counts().executed, 0);

    size_t waste = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string what = (keys[i].code + u8(" / ") + keys[i].colorName).toStdString();
        // The expected values come from the single lookup and not from literals, so the test
        // demands that both ways agree, whatever the answer is for odd rows such as the missing
        // colour.
        const std::optional<KitRow> alone = calculators::readKit(dm->q1, keys[i].code, keys[i].colorName);
        ASSERT_EQ(found[i].has_value(), alone.has_value()) << what;
        for (const double lengthMm : {500.0, 1000.0, 1200.0, 1600.0}) {
            EXPECT_DOUBLE_EQ(wastes[waste++], alone ? kitWaste(dm->q1, alone->kitId, lengthMm) : 0)
                << what << " " << lengthMm;
        }
        // Skipping comes after the waste loop, since the running index must advance by four for
        // missing kits too.
        if (!alone)
            continue;
        EXPECT_EQ(found[i]->kitId, alone->kitId) << what;
        EXPECT_EQ(found[i]->code, alone->code) << what;
        EXPECT_EQ(found[i]->codeAl, alone->codeAl) << what;
        EXPECT_EQ(found[i]->name, alone->name) << what;
        EXPECT_EQ(found[i]->unitName, alone->unitName) << what;
        EXPECT_DOUBLE_EQ(found[i]->price, alone->price) << what;
        EXPECT_EQ(found[i]->colorId, alone->colorId) << what;
        EXPECT_DOUBLE_EQ(found[i]->marginPercent, alone->marginPercent) << what;
    }
    // Agreement alone would also hold if both ways found nothing, so two keys are required to be
    // found.
    EXPECT_TRUE(found[0] && found[5]) << "a coloured kit and a code the database matches despite its space";
}
