#pragma once
// The door window's option lists as rule code: brands, door types, lift types, panels, colours,
// surfaces, motors and the fixed lists, the defaults of a new item, the default discounts, and
// the refresh chain that refills them in one fixed order. Every list keeps its selection when it
// offers the same text again, so running the chain twice changes nothing.
#include "garagedoors/GdControls.h"

#include <QStringList>

namespace gd {

class GdCatalogue;

inline const QString ChainFault = QStringLiteral("Помилка при підборі комплектації воріт!");
inline const QString DoorTypesFault = QStringLiteral("Помилка при підборі типу воріт!");
inline const QString PanelsFault = QStringLiteral("Помилка при підборі панелі воріт!");
inline const QString LiftTypesFault = QStringLiteral("Помилка при підборі типу підйому воріт!");

// The fixed lists.
const QStringList& bottomProfiles();
QStringList bottomSeals(const QString& brand, const QString& bottomProfile);
QStringList topProfiles(const QString& brand);
QStringList springTypes(const QString& brand, const QString& doorType, const QString& heightText);
QStringList torsionSpringTypes(const QString& brand);

// The brands a firm may offer: a dealer offers Quelmo only up to a height of 3500.
QStringList manufacturers(bool supplier, const QString& heightText);
// The lift types the industrial door's headroom HR, height H, width W and guide angle A allow.
bool industrialLiftAllowed(const QString& liftType, int headroomMm, int heightMm, int widthMm, int pitch);

// The list routines of the window; each refills its list in the form (keep-selection). The three
// with their own fault line add it and carry on with what they found.
void fillManufacturers(FormEditor& form);
void fillGdTypes(FormEditor& form, GdCatalogue& catalogue);
void fillHeadroomTypes(FormEditor& form, GdCatalogue& catalogue);
void fillPanels(FormEditor& form, GdCatalogue& catalogue);
void fillPanelColors(FormEditor& form, GdCatalogue& catalogue);
void fillPanelStructures(FormEditor& form, GdCatalogue& catalogue);
// Only once width and height have three characters each; also shows the door's area.
void fillMotors(FormEditor& form, GdCatalogue& catalogue);
// The drum list for the panel set in the form; nothing while width or height is too short.
void fillDrumList(FormEditor& form, GdCatalogue& catalogue);

// A new item's top profile and bottom seal, where the user picked none.
QString newItemTopProfile(const GdFormState& s);
QString newItemBottomSeal(const QString& brand);

// The seals the bottom profile takes; a new item's seal is the brand's default unless the user
// picked one that the list offers.
void fillBottomSeals(FormEditor& form, const ControlInputs& inputs);

// The per-user default discounts as the settings window stored them (percent; empty when absent).
struct DefaultDiscounts {
    QString brevask, quelmo, brevaskIndustrial, add, motor;
};
// The discounts of a new item; throws when a stored value is no number.
void loadDefaultDiscounts(FormEditor& form, const DefaultDiscounts& discounts);

// The chain runs only once width and height have four characters and the headroom two.
bool chainMayRun(const GdFormState& s);
// The refresh chain up to the panel set: every list in its order and the dependent rules after
// the panels; in mode "new" also the bottom profiles, seals and default discounts, and the
// defaults of a new item. The panel set is chosen next and the drum list (fillDrumList) refilled
// after it. Throws when a step fails: the form keeps what the steps before it set.
void refreshLists(FormEditor& form, GdCatalogue& catalogue, const ControlInputs& inputs,
                  const DefaultDiscounts& discounts);

} // namespace gd
