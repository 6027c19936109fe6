/*
 * Fills the form's drop-down lists and the defaults of a new item from brand, door type, sizes and
 * catalogue. The first half holds plain rules that turn such values into lists or a yes or no; the
 * fill functions read the form, apply those rules or ask the catalogue, and write the result back.
 * refreshLists runs them in order, since a later list depends on what an earlier one left chosen.
 * Some steps turn an exception into a fault on the form, while the others let it pass to the
 * caller.
 */
#include "garagedoors/GdLists.h"

#include "calculators/FormModel.h"
#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdDrums.h"
#include "platform/win/Formats.h"

#include <cmath>
#include <exception>
#include <iostream>
#include <stdexcept>

namespace gd {

namespace {

using calculators::texts;

// These texts are both shown and compared with what the form holds, so a changed spelling would
// make the comparisons below fail without an error.
const QString Torsion = QStringLiteral("торсіон");
const QString LowLift = QStringLiteral("низький");
const QString StandardLift = QStringLiteral("стандартний");
const QString TopProfileBl = QStringLiteral("1038BL");

// Throws on text that is not a whole number. Inside fillOrFault that becomes a fault on the form;
// fillManufacturers and fillMotors call it outside, so there it reaches their caller.
int whole(const QString& text) {
    const std::optional<int> value = calculators::toInt(text);
    if (!value)
        throw std::invalid_argument("not a whole number: " + text.toStdString());
    return *value;
}

// A list step that reports its own failure and carries on with an empty list.
template <typename Read>
void fillOrFault(FormEditor& form, const char* control, const QString& fault, Read read, int fallback = 0) {
    QStringList items;
    try {
        // items is assigned only when read succeeds, so after an exception it is still empty.
        items = read();
    } catch (const std::exception& error) {
        std::cerr << "garage-door lists: " << error.what() << '\n';
        form.addFault(fault);
    }
    // Runs after a failure too, so that entries from an earlier state do not stay in the list.
    form.refill(control, items, fallback);
}

// Taller doors need more headroom: at h 5570 a headroom of 436 is enough, at 5571 it takes 518.
// Above 10000 nothing passes.
bool standardRule(int hr, int h) {
    return (hr > 435 && h <= 5570) || (hr > 517 && h > 5570 && h <= 10000);
}

// The first bound includes its limit and the second does not: h 4002 passes with 200, h 4003 needs
// 225. Above 5570 nothing passes.
bool lowRule(int hr, int h) {
    return (hr >= 200 && h <= 4002) || (hr > 224 && h > 4002 && h <= 5570);
}

// A new item's default sets the list unless it shows the entry the user picked himself.
void setDefault(FormEditor& form, const ControlInputs& inputs, const char* control, const QString& text) {
    if (inputs.mode == u"new" && !form.showsUserChoice(control, inputs.user))
        form.setText(control, text);
}

// Accepts a decimal comma or point and gives a whole number: "12,5" becomes 12 and "13,5" becomes
// 14. Empty text stays empty, which differs from a discount of 0; other text throws.
QString discountText(const QString& stored) {
    if (stored.isEmpty())
        return QString();
    bool ok = false;
    const double value = QString(stored).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (!ok)
        throw std::invalid_argument("not a discount: " + stored.toStdString());
    return QString::number(std::nearbyint(value), 'f', 0); // an exact half goes to the even neighbour
}

} // namespace

const QStringList& bottomProfiles() {
    static const QStringList list = texts({u"1031RES", u"1038", u"1030L", u"1038BL"});
    return list;
}

// Both brands offer the same five seals, in a different order. The two extra seals are added at
// the end for the listed bottom profiles only, so 1031RES does not get them. An unknown brand gets
// an empty list.
QStringList bottomSeals(const QString& brand, const QString& bottomProfile) {
    QStringList seals;
    if (brand == Brevask)
        seals = texts({u"1035", u"1035F", u"1035SR", u"1035RES", u"1039-52"});
    else if (brand == Quelmo)
        seals = texts({u"1035RES", u"1035SR", u"1035", u"1035F", u"1039-52"});
    else
        return seals;
    if (calculators::isOneOf(bottomProfile, {u"1030L", u"1038", u"1038H", u"1038BL"}))
        seals << QStringLiteral("1039") << QStringLiteral("3103");
    return seals;
}

QStringList topProfiles(const QString& brand) {
    if (!isDoorBrand(brand))
        return {};
    return texts({u"1038", u"1038H", u"1030L", u"1038BL"});
}

QStringList springTypes(const QString& brand, const QString& doorType, const QString& heightText) {
    // Text that is not a number gives no height, which leaves only the torsion type instead of
    // failing.
    const std::optional<int> height = calculators::toInt(heightText);
    // Tension springs only where the door's cable sets reach: above 1750 mm up to 2500 mm.
    if (brand == Quelmo && doorType == GarageDoor && height && *height > 1750 && *height <= 2500)
        return {Torsion, QStringLiteral("розтяг")};
    return {Torsion};
}

QStringList torsionSpringTypes(const QString& brand) {
    if (!isDoorBrand(brand))
        return {};
    return texts({u"15 тис. циклів", u"20 тис. циклів", u"25 тис. циклів", u"35 тис. циклів",
                  u"50 тис. циклів", u"100 тис. циклів"});
}

QStringList manufacturers(bool supplier, const QString& heightText) {
    // The supplier test comes first, so a supplier's height text is never parsed. For others a
    // height of 3500 still gives both brands, and text that is not a number throws.
    if (supplier || whole(heightText) <= 3500)
        return {Brevask, Quelmo};
    return {Brevask};
}

// Tells whether an industrial door of height h and width w fits a lift, given headroom hr and
// pitch a in degrees. The lift is matched by its full name, so a name not listed here is refused.
bool industrialLiftAllowed(const QString& lift, int hr, int h, int w, int a) {
    const auto is = [&lift](const char16_t* name) { return lift == QStringView(name); };
    if (is(u"стандартний"))
        return standardRule(hr, h);
    if (is(u"стандартний понижений"))
        return hr >= 300 && h <= 5000 && w <= 4500;
    if (is(u"похилий")) {
        // A pitch of 40 or more needs extra headroom and lowers the height limit. At h 4000 a
        // pitch of 35 passes with 436, a pitch of 40 only from 568.
        if (a < 40)
            return standardRule(hr, h);
        return (hr > 517 && h <= 3300) || (hr > 567 && h > 3300 && h <= 6000);
    }
    if (is(u"низький"))
        return lowRule(hr, h);
    if (is(u"похилий низький"))
        return a <= 35 && lowRule(hr, h);
    if (is(u"високий з верхнім розміщенням валу") || is(u"високий з нижнім розміщенням валу"))
        return hr >= 600 && h <= 6645;
    // The same limits as the high lifts below 40 degrees; from 40 on the height limit drops from
    // 6645 to 6000.
    if (is(u"похилий високий з верхнім розміщенням валу") || is(u"похилий високий з нижнім розміщенням валу"))
        return hr >= 600 && h <= (a < 40 ? 6645 : 6000);
    // The door rises straight up, so the headroom must exceed its own height by a margin that
    // grows in steps: h 3000 needs 3554, h 3500 needs 4104 and h 6500 needs 7200.
    if (is(u"вертикальний з верхнім розміщенням валу"))
        return (hr >= h + 554 && h <= 3300) || (hr >= h + 604 && h > 3300 && h <= 6000) ||
               (hr >= h + 700 && h > 6000 && h <= 7000);
    if (is(u"вертикальний з нижнім розміщенням валу"))
        return hr >= h + 300 && h <= 7000;
    return false;
}

void fillManufacturers(FormEditor& form) {
    form.refill("cbManufacturer", manufacturers(form.state().supplier, form.text("edtHeight")));
}

void fillGdTypes(FormEditor& form, GdCatalogue& catalogue) {
    const QString brand = form.state().brand();
    fillOrFault(form, "cbGdType", DoorTypesFault, [&] {
        // The height is parsed inside the guarded step, so bad text is reported as DoorTypesFault.
        // For an unknown brand it is not parsed at all, and the catalogue is asked without a
        // height.
        const std::optional<int> height =
            isDoorBrand(brand) ? std::optional<int>(whole(form.text("edtHeight"))) : std::nullopt;
        return catalogue.doorTypes(brand, height);
    });
}

void fillHeadroomTypes(FormEditor& form, GdCatalogue& catalogue) {
    const GdFormState& s = form.state();
    fillOrFault(form, "cbHeadroomType", LiftTypesFault, [&] {
        const QString control = s.text(DoorSlot::ControlType);
        // Chooses which headroom limit the catalogue applies: manual and automatic control each
        // have their own, and any other text, an empty one included, applies none.
        const GdCatalogue::HeadroomBound bound =
            control == u"ручний"   ? GdCatalogue::HeadroomBound::ManualMinimum
            : control == Automatic ? GdCatalogue::HeadroomBound::AutomaticMinimum
                                   : GdCatalogue::HeadroomBound::None;
        const int hr = sizeOrZero(s.text(DoorSlot::Headroom));
        const int h = sizeOrZero(s.text(DoorSlot::Height));
        const int w = sizeOrZero(s.text(DoorSlot::Width));
        const int a = sizeOrZero(s.text(DoorSlot::Pitch));
        const QStringList rows = catalogue.liftTypes(s.doorType(), s.brand(), hr, bound);
        QStringList names;
        // An unknown brand ends with an empty list whatever rows the catalogue gave.
        if (!isDoorBrand(s.brand()))
            return names;
        for (const QString& name : rows) {
            // The industrial doors' tracks are made for every lift but the inclined low one.
            if (s.isIndustrial() && name == u"похилий низький")
                continue;
            // Other doors take the catalogue's rows as they are; only industrial ones must also
            // pass the size rules.
            if (!s.isIndustrial() || industrialLiftAllowed(name, hr, h, w, a))
                names << name;
        }
        return names;
    });
}

void fillPanels(FormEditor& form, GdCatalogue& catalogue) {
    fillOrFault(form, "cbPanel", PanelsFault,
                [&] { return catalogue.panels(form.state().doorType(), form.state().brand()); });
}

void fillPanelColors(FormEditor& form, GdCatalogue& catalogue) {
    form.refill("cbPanelColor", catalogue.panelColors(form.text("cbPanel"), form.state().brand()));
}

void fillPanelStructures(FormEditor& form, GdCatalogue& catalogue) {
    form.refill("cbPanelStructure", catalogue.panelStructures(form.text("cbPanel"), form.state().brand(),
                                                              form.text("cbPanelColor")));
}

void fillMotors(FormEditor& form, GdCatalogue& catalogue) {
    const GdFormState& s = form.state();
    // Sizes of one or two characters are taken as still being typed: the area and the motor list
    // then stay as they were.
    if (s.text(DoorSlot::Width).size() <= 2 || s.text(DoorSlot::Height).size() <= 2)
        return;
    const int height = whole(s.text(DoorSlot::Height));
    // The conversion to double comes before the product, which could pass the int range: 50000 by
    // 50000 is 2.5 billion. A door of 3000 by 2500 gives 7.5.
    const double areaM2 = double(whole(s.text(DoorSlot::Width))) * height / 1e6;
    form.setText("edtGdSquare", win::formatFloat(areaM2, 3));
    const QString lift = s.text(DoorSlot::HeadroomType);
    // Needs both a lift other than standard or low and a headroom above 1000; exactly 1000 does
    // not count.
    const bool typeTwoOnly =
        lift != StandardLift && lift != LowLift && sizeOrZero(s.text(DoorSlot::Headroom)) > 1000;
    form.refill("cbMotor", catalogue.motors(areaM2, height, typeTwoOnly));
}

void fillDrumList(FormEditor& form, GdCatalogue& catalogue) {
    const GdFormState& s = form.state();
    std::vector<int> panelSet;
    for (int slot = DoorSlot::Panel1; slot <= DoorSlot::Panel9; ++slot) {
        if (const std::optional<int> height = calculators::toInt(s.text(slot)))
            panelSet.push_back(*height);
    }
    // Listed one by one, so nothing rests on these slots being numbered on from Panel9. Slots that
    // hold no number are skipped, and the panel order is kept.
    for (const int slot : {DoorSlot::Panel10, DoorSlot::Panel11, DoorSlot::Panel12, DoorSlot::Panel13,
                           DoorSlot::Panel14, DoorSlot::Panel15}) {
        if (const std::optional<int> height = calculators::toInt(s.text(slot)))
            panelSet.push_back(*height);
    }
    // When fillDrums gives no result at all, the drum list is left untouched. That differs from a
    // result without drums, which refills the list and, if there are panels, adds a fault.
    if (const std::optional<DrumChoice> drums = fillDrums(catalogue, s, panelSet, 0)) {
        form.refill("cbDrum", drums->drums);
        // Without a drum OK has a field left empty: say why it is.
        if (!drums->offered() && !panelSet.empty())
            form.addFault(noDrumFault(s, drums->leafWeightKg));
    }
}

// The BL profile goes to every Quelmo door and every industrial door, and to a garage door that is
// higher than 3000 or has the low lift. At exactly 3000 with another lift a Brevask garage door
// gets 1038.
QString newItemTopProfile(const GdFormState& s) {
    const bool bl = s.brand() == Quelmo || s.isIndustrial() ||
                    (s.doorType() == GarageDoor && (sizeOrZero(s.text(DoorSlot::Height)) > 3000 ||
                                                    s.text(DoorSlot::HeadroomType) == LowLift));
    return bl ? TopProfileBl : QStringLiteral("1038");
}

QString newItemBottomSeal(const QString& brand) {
    return brand == Brevask ? QStringLiteral("1035") : brand == Quelmo ? QStringLiteral("1035F") : QString();
}

void fillBottomSeals(FormEditor& form, const ControlInputs& inputs) {
    const QString brand = form.state().brand();
    // The list is refilled before the default is set, so the default is chosen against the seals
    // of the current brand and bottom profile.
    form.refill("cbBottomSeal", bottomSeals(brand, form.text("cbBottomProfile")));
    if (isDoorBrand(brand))
        setDefault(form, inputs, "cbBottomSeal", newItemBottomSeal(brand));
}

void loadDefaultDiscounts(FormEditor& form, const DefaultDiscounts& discounts) {
    const GdFormState& s = form.state();
    // The panel discount depends on brand, and for Brevask on door type as well. Where no case
    // fits, the box gets its own text back and so does not change.
    const QString panel =
        s.brand() == Quelmo                                  ? discountText(discounts.quelmo)
        : s.brand() == Brevask && s.doorType() == GarageDoor ? discountText(discounts.brevask)
        : s.brand() == Brevask && s.isIndustrial()           ? discountText(discounts.brevaskIndustrial)
                                                             : s.text(DoorSlot::PanelDiscount);
    form.setText("edtPanelDiscount", panel);
    form.setText("edtMotorDiscount", discountText(discounts.motor));
    form.setText("edtDiscountAdd", discountText(discounts.add));
}

// Counts characters, not values: a width of 999 is too short and 1000 is enough, while the
// headroom needs two characters.
bool chainMayRun(const GdFormState& s) {
    return s.text(DoorSlot::Width).size() > 3 && s.text(DoorSlot::Height).size() > 3 &&
           s.text(DoorSlot::Headroom).size() > 1;
}

void refreshLists(FormEditor& form, GdCatalogue& catalogue, const ControlInputs& inputs,
                  const DefaultDiscounts& discounts) {
    // The order follows what the steps read: the brand decides the door types, brand and type
    // decide lifts and panels, the panel decides the colours, and panel and colour decide the
    // structures. Moving a step up would fill its list from the previous choice.
    fillManufacturers(form);
    fillGdTypes(form, catalogue);
    fillHeadroomTypes(form, catalogue);
    fillPanels(form, catalogue);
    updateControls(form, catalogue, inputs);
    fillPanelColors(form, catalogue);
    fillPanelStructures(form, catalogue);
    fillMotors(form, catalogue);

    const GdFormState& s = form.state();
    // Taken only now, since the refills above may have changed the chosen brand.
    const QString brand = s.brand();
    form.refill("cbSpringType", springTypes(brand, s.doorType(), s.text(DoorSlot::Height)));
    form.refill("cbTorsionSpringType", torsionSpringTypes(brand), 1);
    // For an unknown brand the text already in the box is passed back, so nothing changes.
    setDefault(form, inputs, "cbTorsionSpringType",
               brand == Brevask  ? QStringLiteral("20 тис. циклів")
               : brand == Quelmo ? QStringLiteral("15 тис. циклів")
                                 : form.text("cbTorsionSpringType"));
    showTorsionClass(form); // standard springs keep the standard class
    form.refill("cbTopProfile", topProfiles(brand));
    if (isDoorBrand(brand))
        setDefault(form, inputs, "cbTopProfile", newItemTopProfile(s));
    // A stored item stops here, which leaves its bottom seal list and its discounts as they were.
    if (inputs.mode != u"new")
        return;
    fillBottomSeals(form, inputs);
    // A discount the user typed stays; the others take the stored defaults.
    std::vector<std::pair<const char*, QString>> typed;
    for (const char* box : {"edtPanelDiscount", "edtMotorDiscount", "edtDiscountAdd"}) {
        if (inputs.user.setByHand.contains(QString::fromLatin1(box)))
            typed.emplace_back(box, form.text(box));
    }
    // Writes all three discount boxes, so the typed texts have to be set aside before it and put
    // back after it.
    loadDefaultDiscounts(form, discounts);
    for (const auto& [box, text] : typed)
        form.setText(box, text);
}

} // namespace gd
