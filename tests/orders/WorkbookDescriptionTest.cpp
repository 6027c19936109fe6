// Roller-shutter descriptions of both workbooks for the control types the file tests do not
// reach: spring with lock slat and handle, manual with cassette, manual with cardan.
#include "orders/OrderConfirmation.h"
#include "orders/ProductionSheet.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace orders;

namespace {

// Slots 1 to 41 are all present, empty unless given, like a form stored with most fields blank.
// That is why expected lines such as "Профіль: , колір - " have gaps instead of failing on a
// missing slot.
StoredItemDetails itemOf(std::initializer_list<std::pair<int, const char*>> given) {
    StoredItemDetails item;
    for (int slot = 1; slot <= 41; ++slot)
        item.formDetails[slot] = QString();
    // Runs after the blanks are laid down, otherwise they would wipe the given texts.
    for (const auto& [slot, text] : given)
        item.formDetails[slot] = u8(text);
    return item;
}

// Empty strings are kept as lines, since a blank row in the workbook counts as a row.
QStringList linesOf(std::initializer_list<const char*> lines) {
    QStringList list;
    for (const char* line : lines)
        list << u8(line);
    return list;
}

// The control type is handed over apart from the item's slot 8. Where a case leaves slot 8 out,
// the confirmation prints "Управління: " with nothing after it, though the type still steers the
// other lines.
struct Case {
    const char* name;
    const char* type;
    StoredItemDetails item;
    QStringList confirmation;
    QStringList production;
};

} // namespace

TEST(RollerDescriptions, FollowTheControlType) {
    // Slot 32 places the lock: "1" reads as the bottom slat, "3" as slat 3. In the manual cases
    // slots 12 and 13 are both filled and slot 11 decides: a cassette prints slot 13, a cardan
    // prints slot 12 with the side from slot 17. An empty slot 20 gives no corner line, an
    // unlisted text such as "направляючі" an empty one. The production sheet puts the manual
    // control before the lock, the confirmation after it.
    const Case cases[] = {
        {"spring, lock in the bottom slat, handle", "пружина",
         itemOf({{4, "ПД-45"},
                 {5, "білий"},
                 {6, "сірий"},
                 {8, "пружина"},
                 {9, "справа"},
                 {10, "ригельний"},
                 {20, "заглушки"},
                 {24, "137"},
                 {32, "1"},
                 {35, "true"},
                 {36, "false"}}),
         linesOf({"Профіль: ПД-45, колір - білий", "Короб: 137 мм, колір - сірий", "Управління: пружина",
                  "Замок: ригельний, розміщення замка - нижня планка", "Ручка для підняття ролети",
                  "Нижній кутик: на ширину направляючих", "Направляючі під загин"}),
         linesOf({"Короб: 137 мм, колір - сірий", "Замок: ригельний, розміщення замка - нижня планка",
                  "Нижній кутик: на ширину направляючих", "Ручка для підняття ролети"})},
        {"spring, lock in slat 3, a typed corner value", "пружина",
         itemOf({{10, "ригельний"}, {20, "направляючі"}, {32, "3"}}),
         linesOf({"Профіль: , колір - ", "Короб:  мм, колір - ",
                  "Управління: ", "Замок: ригельний, розміщення замка - 3 ламель", "", ""}),
         linesOf({"Короб:  мм, колір - ", "Замок: ригельний, розміщення замка - 3 ламель", ""})},
        {"manual with a cassette", "ручний",
         itemOf({{7, "перфорований"},
                 {9, "зліва"},
                 {10, "без замка"},
                 {11, "касета 5 м"},
                 {12, "кардан"},
                 {13, "касета біла"},
                 {20, "ні"},
                 {30, "коричневий"}}),
         linesOf({"Профіль: , колір - , перфорований", "Короб:  мм, колір - ",
                  "Управління: ", "Замок: без замка",
                  "Тип управління: касета 5 м, колір касети - коричневий, розміщення - зсередини зліва",
                  "касета біла", "Нижній кутик: немає", ""}),
         linesOf({"Короб:  мм, колір - ",
                  "Тип управління: касета 5 м, колір касети - коричневий, розміщення - зсередини зліва",
                  "Замок: без замка", "касета біла", "Нижній кутик: немає"})},
        {"manual with a cardan", "ручний",
         itemOf({{10, "без замка"},
                 {11, "кардан"},
                 {12, "кардан 1,5 м"},
                 {13, "касета біла"},
                 {17, "справа"},
                 {29, "1000"}}),
         linesOf({"Профіль: , колір - ", "Короб:  мм, колір - ", "Управління: ", "Замок: без замка",
                  "Тип управління: кардан", "кардан 1,5 м, справа", ""}),
         linesOf(
             {"Короб:  мм, колір - ", "Тип управління: кардан", "Замок: без замка", "кардан 1,5 м, справа"})},
    };
    for (const Case& c : cases) {
        // Whole lists are compared, so order and blank lines matter as much as the texts.
        EXPECT_EQ(confirmation::rollerDescription(c.item, u8(c.type)).lines, c.confirmation) << c.name;
        EXPECT_EQ(production::rollerDescription(c.item, u8(c.type), 1).lines, c.production) << c.name;
    }
}

// With a lock chosen, slot 32 must be numeric. The manual cases above leave it empty without an
// error because they have no lock.
TEST(RollerDescriptions, LockSlatThatIsNoNumberNamesTheItemOnTheProductionSheet) {
    const StoredItemDetails item = itemOf({{10, "ригельний"}, {32, "нижня"}});
    try {
        // The 4 is the item's number, which returns in the error text.
        production::rollerDescription(item, u8("пружина"), 4);
        // Without this line the test would pass when nothing is thrown.
        ADD_FAILURE() << "no error";
    } catch (const EWorkbookError& error) {
        // detail() is compared because it leaves out the general failure text that message() puts
        // in front.
        EXPECT_EQ(error.detail(), u8("Товар № 4: поле 32 \"нижня\" не є числом"));
    }
}
