#pragma once
// Lookups in the reference tables that the calculators share: a client's current discount,
// a component's waste allowance by length, the roller-shutter motor for a torque and the lock
// type by distance. Each runs one statement on the query it is given (replacing that query's
// result) and throws EDatabaseError when the statement fails; "nothing found" is a value.
// kitWaste, the motor and the lock-type lookups move to rollers/ with the roller-shutter calculator.
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

class TIBQuery;

// A row of motors.
struct RollerMotor {
    int id = 0;
    QString code;
    double momentNm = 0;
    QString shaft;
    QString nhk;
    QString tile;
    QString adapter;
};

// The client's current discount on the product in percent: the row with the latest cdDate
// and, among those, the largest cdID. None when the client has no discount on it.
std::optional<double> clientDiscount(TIBQuery& query, int clientId, int productId);

// The waste allowance in percent of a component cut to lengthMm: kwWaste of the first row at or
// above the length in ascending kwLength; 0 when no row covers it.
double kitWaste(TIBQuery& query, int kitId, double lengthMm);

// A kitWaste row: pieces up to lengthMm take wastePercent.
struct KitWasteRow {
    double lengthMm = 0;
    double wastePercent = 0;
};
// The waste rows of every kit, in one statement per MaxListKeys kits: each kit's rows in
// ascending kwLength, then kwId, rows without a length left out (no piece takes them). A kit
// without rows has an empty list.
QHash<int, std::vector<KitWasteRow>> kitWasteRows(TIBQuery& query, const QList<int>& kitIds);
// What kitWaste gives for a piece of lengthMm, from the kit's rows.
double wasteFromRows(const std::vector<KitWasteRow>& rows, double lengthMm);

// Active motors that give at least torqueNm on the shaft with the emergency-crank kind nhk
// ("NHK" or "0"), best fit first: ascending mtMoment, then mtID.
std::vector<RollerMotor> rollerMotorsFor(TIBQuery& query, double torqueNm, const QString& shaft,
                                         const QString& nhk);

// rsbType of the first row by rsbId for the shaft and box sizes whose distance range (mm,
// bounds included) holds distanceMm. None when no row does.
std::optional<int> secublockType(TIBQuery& query, int shaft, int box, double distanceMm);
