#pragma once
// The door calculator's form state and the rules that need no catalogue: the item's text and grid
// row, the checks before a calculation, and the door size limits of the brands.
#include "calculators/DoorSlots.h"
#include "calculators/FormModel.h"
#include "orders/OrderItem.h"

#include <QString>
#include <array>
#include <optional>

namespace gd {

inline const QString Brevask = QStringLiteral("Brevask");
inline const QString Quelmo = QStringLiteral("Quelmo");
// Whether the door is of a brand the calculator builds.
inline bool isDoorBrand(const QString& brand) {
    return brand == Brevask || brand == Quelmo;
}
inline const QString GarageDoor = QStringLiteral("гаражні");
inline const QString IndustrialDoor = QStringLiteral("промислові");
inline const QString Automatic = QStringLiteral("автоматика");
inline const QString RalOfChoice = QStringLiteral("RAL на вибір");
inline const QString AlumPanelType = QStringLiteral("алю");

inline const QString CostingFault = QStringLiteral("Помилка при підрахунку вартості воріт!");
inline const QString SizeNotAllowedWarning =
    QStringLiteral("Неможливо виготовити ворота таких розмірів у вибраній комплектації!");
inline const QString LeafWeightWarning = QStringLiteral(
    "Неможливо виготовити ворота таких розмірів у вибраній комплектації. Вага полотна не відповідає висоті!");

// The slots of the panel places from the top panel down, and of their kinds.
inline constexpr int PanelPlaces = 15;
inline constexpr int PanelPlaceSlots[PanelPlaces] = {
    DoorSlot::Panel1,  DoorSlot::Panel2,  DoorSlot::Panel3,  DoorSlot::Panel4,  DoorSlot::Panel5,
    DoorSlot::Panel6,  DoorSlot::Panel7,  DoorSlot::Panel8,  DoorSlot::Panel9,  DoorSlot::Panel10,
    DoorSlot::Panel11, DoorSlot::Panel12, DoorSlot::Panel13, DoorSlot::Panel14, DoorSlot::Panel15,
};
inline constexpr int PanelTypeSlots[PanelPlaces] = {
    DoorSlot::PanelType1,  DoorSlot::PanelType2,  DoorSlot::PanelType3,  DoorSlot::PanelType4,
    DoorSlot::PanelType5,  DoorSlot::PanelType6,  DoorSlot::PanelType7,  DoorSlot::PanelType8,
    DoorSlot::PanelType9,  DoorSlot::PanelType10, DoorSlot::PanelType11, DoorSlot::PanelType12,
    DoorSlot::PanelType13, DoorSlot::PanelType14, DoorSlot::PanelType15,
};

// What the window shows, as the item's slots hold it (DoorSlot names): edit and list texts as
// shown, ticks "true" or "false"; and what the window knows besides.
struct GdFormState {
    std::array<QString, orders::MaxFormDetails> slots; // slot 0 unused
    bool supplier = true;      // the supplier's installation (dealers may not order every door)
    bool hlOutOfRange = false; // edtHL is marked red: the high-lift value is outside its range

    const QString& text(int slot) const { return slots.at(size_t(slot)); }
    bool ticked(int slot) const { return text(slot) == orders::SlotTrue; }
    void setText(int slot, const QString& value) { slots.at(size_t(slot)) = value; }
    void setTicked(int slot, bool ticked) { setText(slot, ticked ? orders::SlotTrue : orders::SlotFalse); }

    // The slots of an item (1 to 116), and back into an item.
    static GdFormState fromItem(const orders::ItemBuffers& item);
    void writeTo(orders::ItemBuffers& item) const;

    const QString& brand() const { return text(DoorSlot::Manufacturer); }
    const QString& doorType() const { return text(DoorSlot::DoorType); }
    bool isIndustrial() const { return doorType() == IndustrialDoor; }
};

// The product a door item belongs to, for both door types of the brand: "Гаражні ворота Brevask".
QString productName(const QString& brand);
// "Гаражні ворота Brevask, 3000x2500/S-Type: вузька вагонка, ручний", with " Industrial" after the
// brand for an industrial door and ", дверцята праві" for a pass door.
QString itemText(const GdFormState& s);

// A size the lists and rules compute with: an empty box counts as 0; other text that is no whole
// number (a damaged stored value) throws std::invalid_argument.
int sizeOrZero(const QString& text);

// Every input the calculation needs is there.
bool checkRequiredFields(const GdFormState& s);
// A high lift whose distance from the lintel to the track is out of its range or not set yet.
bool highLiftUnset(const GdFormState& s);
// The door can be made in the chosen configuration; leafWeightKg 0 before the lines exist. None
// when the width or height is no number (a stored value).
std::optional<bool> isDoorSizeAllowed(const GdFormState& s, double leafWeightKg);

// OK's checks before anything is built: the first warning that stops it, none when the item may
// be calculated. Beyond the required fields and the size: at least one door, and no discount
// above 100 %.
std::optional<QString> okRefusal(const GdFormState& s);

// The sum that the item's priced lines (group 0) come to for the whole quantity: quantity × the
// sum over the lines of qunt × quantity × price × (1 + waste / 100) × (1 + margin / 100).
double itemTotal(const orders::ItemBuffers& item, int quantity);
// The ten cells of the item's row in its product's currency (column 0 is the order's). None for a
// quantity below 1.
std::optional<orders::OrderGridRow> itemRow(const GdFormState& s, double total, double rate);

} // namespace gd
