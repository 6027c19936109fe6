#pragma once
// The door options every builder lists the same way: the pass door, windows, ventilation grills,
// reinforcing struts and panoramic (aluminium) sections. Each writes its lines at the line
// writer's place, adds what it adds to the leaf weight (and the bottom section's parts to the
// bottom panel weight) and writes nothing when its option is not chosen. Option lines are not
// part of the door set (calc 0), the standard struts excepted.
#include "garagedoors/GdToolkit.h"

namespace gd {

inline const QString OneSizePanoramicFault =
    QStringLiteral("Панорамні ворота з секціями одинакової висоти - поки не працює!!!");

// The pass-door kit (pass door ticked): eleven lines with the open-door sensor.
void addPassdoorKit(DoorWork& work);
// The windows (windows ticked): one line of the window kind, its cut-out taken off the leaf.
void addWindows(DoorWork& work);
// The ventilation grills (grills ticked), like the windows.
void addVentilationGrills(DoorWork& work);
// What a garage door of either brand adds after its locks: the "1056-8" line by the height, the pass
// door, windows and grills, the chain hoist, the switch and the spring bumpers.
void addGarageOptions(DoorWork& work);
// The standard struts of a wide door, the pass door's struts and the optional struts; leaves
// work.struts for the screw rules (count: the total of the strut lines written).
void addStruts(DoorWork& work);
// The frames, beads, seals, glass panes and screws of the panoramic sections (call it only with
// panoramic sections ticked); a one-size panoramic set adds OneSizePanoramicFault to the faults.
void addAlumSections(DoorWork& work);

// The stock length in metres of a strut code: the number after "SC" / 1000 ("68SC5020" 5.02).
double strutStockLength(const QString& code);

} // namespace gd
