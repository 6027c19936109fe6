#pragma once
// Description texts that the order confirmation and the production sheet both write for an item,
// built in one place so the two workbooks say the same.
#include <QString>

namespace orders::descriptions {

// "Нижній кутик: …" for a roller shutter's bottom-corner choice (RollerSlot::Corner); empty for a
// choice other than the three known ones.
QString cornerText(const QString& corner);

// "Комплектація: …" for a door of the brand and type (DoorSlot::Manufacturer, DoorSlot::DoorType)
// with its handle on the given side; empty for a make and type that comes with none.
QString fittingsText(const QString& manufacturer, const QString& doorType, const QString& controlSide);

// The pass door's line: its hinge side ("праві" or "ліві"; another side names none) and the colour
// of its profile, grey unless the profile has a colour of its own.
QString passDoorText(const QString& side, bool ownProfileColor, const QString& profileColor);

} // namespace orders::descriptions
