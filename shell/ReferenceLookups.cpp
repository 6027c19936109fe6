/*
 * Each lookup puts its own statement on the caller's query, binds the named parameters, opens it
 * and turns the rows into plain values. Waste has two routes that must agree: kitWaste asks the
 * database about one piece, while kitWasteRows loads the rows of many kits at once and
 * wasteFromRows then picks from them in memory. Both routes use the same tolerance and the same
 * row order, so a change to one has to be made in the other.
 */
#include "shell/ReferenceLookups.h"

#include "platform/db/IBDatabase.h"
#include "shell/KeyListLookups.h"

namespace {

// SQL collects lines, so without the Clear the new statement would be appended to the one the
// query ran before.
void setStatement(TIBQuery& query, const QString& sql) {
    query.SQL.Clear();
    query.SQL.Add(sql);
}

// Lengths arrive as metres times 1000, which leaves binary noise (4.03 m gives 4030.0000000000005
// mm); a piece cut to a threshold must still take that threshold's row.
constexpr double LengthToleranceMm = 1e-6;

} // namespace

std::optional<double> clientDiscount(TIBQuery& query, int clientId, int productId) {
    setStatement(query, QStringLiteral("select first 1 cdDiscount from clientsDiscounts"
                                       " where cdCid = :client and cdPrId = :product"
                                       " order by cdDate desc, cdID desc"));
    query.ParamByName(QStringLiteral("client")).AsInteger(clientId);
    query.ParamByName(QStringLiteral("product")).AsInteger(productId);
    query.Open();
    // No row and a stored discount of 0 stay distinct: the first gives nullopt, the second 0.0.
    if (query.Eof())
        return std::nullopt;
    return query.FieldByName(QStringLiteral("cdDiscount")).AsFloat();
}

double kitWaste(TIBQuery& query, int kitId, double lengthMm) {
    // A null kwLength fails the comparison, so such rows drop out here just as the explicit
    // condition in kitWasteRows drops them.
    setStatement(query, QStringLiteral("select first 1 kwWaste from kitWaste"
                                       " where kwKit = :kit and kwLength >= :length"
                                       " order by kwLength, kwId"));
    query.ParamByName(QStringLiteral("kit")).AsInteger(kitId);
    // For 4030.0000000000005 the bound becomes about 4029.999999, so the row for 4030 still
    // matches; the raw value would skip to the next longer row, or to none.
    query.ParamByName(QStringLiteral("length")).AsFloat(lengthMm - LengthToleranceMm);
    query.Open();
    if (query.Eof())
        return 0;
    return query.FieldByName(QStringLiteral("kwWaste")).AsFloat();
}

QHash<int, std::vector<KitWasteRow>> kitWasteRows(TIBQuery& query, const QList<int>& kitIds) {
    QHash<int, std::vector<KitWasteRow>> rows;
    QList<QVariant> keys;
    for (const int kitId : kitIds) {
        // Indexing creates the empty list, which is what gives a kit without rows its entry in the
        // result.
        rows[kitId];
        keys.append(kitId);
    }
    selectByKeys(query,
                 QStringLiteral("select kwKit, kwLength, kwWaste from kitWaste where kwKit in (%1)"
                                " and kwLength is not null order by kwKit, kwLength, kwId"),
                 keys, [&rows](const TIBQuery& row) {
                     // Fields are read by position, so the select list and the member order of
                     // KitWasteRow must stay in step.
                     rows[int(row.Fields(0).AsInteger())].push_back(
                         {row.Fields(1).AsFloat(), row.Fields(2).AsFloat()});
                 });
    return rows;
}

// The first match is the tightest one only because the rows come in ascending length. With rows
// 1000 mm at 5 % and 2000 mm at 3 %, a piece of 1500 takes 3, one of 1000 takes 5 and one of 2500
// gets 0.
double wasteFromRows(const std::vector<KitWasteRow>& rows, double lengthMm) {
    for (const KitWasteRow& row : rows) {
        if (row.lengthMm >= lengthMm - LengthToleranceMm)
            return row.wastePercent;
    }
    return 0;
}

std::vector<RollerMotor> rollerMotorsFor(TIBQuery& query, double torqueNm, const QString& shaft,
                                         const QString& nhk) {
    // The torque is compared without a tolerance; a motor whose mtMoment equals it exactly
    // qualifies. When no motor fits, the list comes back empty.
    setStatement(query, QStringLiteral("select mtID, mtCode, mtMoment, mtShaft, mtNHK, mtTile, mtAdapter"
                                       " from motors"
                                       " where mtActive = 1 and mtMoment >= :moment"
                                       " and mtShaft = :shaft and mtNHK = :nhk"
                                       " order by mtMoment, mtID"));
    query.ParamByName(QStringLiteral("moment")).AsFloat(torqueNm);
    query.ParamByName(QStringLiteral("shaft")).AsString(shaft);
    query.ParamByName(QStringLiteral("nhk")).AsString(nhk);
    query.Open();
    std::vector<RollerMotor> motors;
    for (query.First(); !query.Eof(); query.Next()) {
        RollerMotor motor;
        motor.id = int(query.FieldByName(QStringLiteral("mtID")).AsInteger());
        motor.code = query.FieldByName(QStringLiteral("mtCode")).AsString();
        motor.momentNm = query.FieldByName(QStringLiteral("mtMoment")).AsFloat();
        motor.shaft = query.FieldByName(QStringLiteral("mtShaft")).AsString();
        motor.nhk = query.FieldByName(QStringLiteral("mtNHK")).AsString();
        motor.tile = query.FieldByName(QStringLiteral("mtTile")).AsString();
        motor.adapter = query.FieldByName(QStringLiteral("mtAdapter")).AsString();
        motors.push_back(std::move(motor));
    }
    return motors;
}

// Ranges that touch can both hold a distance: with 0 to 100 and 100 to 200, a distance of 100 fits
// both and the row with the lower rsbId decides.
std::optional<int> secublockType(TIBQuery& query, int shaft, int box, double distanceMm) {
    // The cast keeps a fractional distance from being rounded to the small-integer columns.
    setStatement(query, QStringLiteral("select first 1 rsbType from rollSecublock"
                                       " where rsbShaft = :shaft and rsbBox = :box"
                                       " and cast(:distance as double precision)"
                                       " between rsbMinDistance and rsbMaxDistance"
                                       " order by rsbId"));
    query.ParamByName(QStringLiteral("shaft")).AsInteger(shaft);
    query.ParamByName(QStringLiteral("box")).AsInteger(box);
    query.ParamByName(QStringLiteral("distance")).AsFloat(distanceMm);
    query.Open();
    if (query.Eof())
        return std::nullopt;
    return int(query.FieldByName(QStringLiteral("rsbType")).AsInteger());
}
