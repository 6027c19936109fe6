#include "rollers/RollCatalogueDb.h"

#include "calculators/KitReaderDb.h"
#include "platform/db/IBDatabase.h"
#include "platform/db/QueryRows.h"
#include "shell/ReferenceLookups.h"

namespace roll {

namespace {

void setStatement(TIBQuery& query, const QString& sql) {
    query.SQL.Clear();
    query.SQL.Add(sql);
}

int firstInteger(TIBQuery& query) {
    query.Open();
    if (query.Eof() || query.Fields(0).IsNull())
        return 0;
    return int(query.Fields(0).AsInteger());
}

} // namespace

QString escapeLike(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

std::optional<SlatProfile> RollCatalogueDb::slatProfile(const QString& profile) {
    setStatement(m_lookups, QStringLiteral("select first 1 rsSlatWidth, rsWeight, rsMaxWidth, rsMaxSquare"
                                           " from rollSlats where rsSlatCode = :code order by rsID"));
    m_lookups.ParamByName(QStringLiteral("code")).AsString(profile);
    m_lookups.Open();
    if (m_lookups.Eof())
        return std::nullopt;
    SlatProfile row;
    row.slatWidthMm = int(m_lookups.FieldByName(QStringLiteral("rsSlatWidth")).AsInteger());
    row.weightKgPerM2 = m_lookups.FieldByName(QStringLiteral("rsWeight")).AsFloat();
    row.maxWidthM = m_lookups.FieldByName(QStringLiteral("rsMaxWidth")).AsFloat();
    row.maxSquareM2 = m_lookups.FieldByName(QStringLiteral("rsMaxSquare")).AsFloat();
    return row;
}

int RollCatalogueDb::bottomSlatWidth(const QString& bottomSlat) {
    setStatement(
        m_lookups,
        QStringLiteral("select first 1 rbsWidth from rollBottomSlat where rbsCode = :code order by rbsID"));
    m_lookups.ParamByName(QStringLiteral("code")).AsString(bottomSlat);
    return firstInteger(m_lookups);
}

int RollCatalogueDb::guideWidth(const QString& guide) {
    setStatement(m_lookups,
                 QStringLiteral("select first 1 rgWidth from rollGuide where rgCode = :code order by rgID"));
    m_lookups.ParamByName(QStringLiteral("code")).AsString(guide);
    return firstInteger(m_lookups);
}

int RollCatalogueDb::secublockType(int shaft, int boxMm, double distanceMm) {
    return ::secublockType(m_lookups, shaft, boxMm, distanceMm).value_or(0);
}

QStringList RollCatalogueDb::profiles(bool supplier) {
    setStatement(m_lists, supplier
                              ? QStringLiteral("select rsSlatCode from rollSlats where rsActive = 1"
                                               " order by rsSort, rsID")
                              : QStringLiteral("select rsSlatCode from rollSlats where rsActiveClient = 1"
                                               " order by rsSort, rsID"));
    m_lists.Open();
    return firstColumnTexts(m_lists);
}

QStringList RollCatalogueDb::slatColors(const QString& profile) {
    setStatement(m_lists, QStringLiteral("select c.colName from colors c"
                                         " join rollSlatColor sc on sc.rscColor = c.colId"
                                         " join rollSlats s on s.rsID = sc.rscSlat"
                                         " where s.rsSlatCode = :profile and sc.rscActive = 1"
                                         " order by c.colPriority, c.colId"));
    m_lists.ParamByName(QStringLiteral("profile")).AsString(profile);
    m_lists.Open();
    return firstColumnTexts(m_lists);
}

QString RollCatalogueDb::bottomSlatKit(const QString& profile, const QString& boxColor) {
    const QString select = QStringLiteral("select k.kCode from kits k"
                                          " join rollBottomSlat b on b.rbsCode = k.kCode"
                                          " join rollSlats s on s.rsBottomSlat = b.rbsID"
                                          " where s.rsSlatCode = :profile");
    const QString inColor =
        QStringLiteral(" and k.kColor in (select colId from colors where colName = :color)");
    setStatement(m_lists,
                 select + (boxColor.isEmpty() ? QString() : inColor) + QStringLiteral(" order by k.kId"));
    m_lists.ParamByName(QStringLiteral("profile")).AsString(profile);
    if (!boxColor.isEmpty())
        m_lists.ParamByName(QStringLiteral("color")).AsString(boxColor);
    m_lists.Open();
    return m_lists.Eof() ? QString() : m_lists.Fields(0).AsString();
}

std::vector<BoxCapacity> RollCatalogueDb::boxCapacities(const QString& profile, const QString& shaft,
                                                        bool motorSchemes) {
    const QString joins = QStringLiteral(" from rollBoxQty q"
                                         " join rollSlats s on s.rsID = q.rbqSlat"
                                         " join rollShaft sh on sh.rshID = q.rbqShaft"
                                         " join rollBox b on b.rbID = q.rbqBox"
                                         " where s.rsSlatCode = :profile and sh.rshCode = :shaft"
                                         " and b.rbActive = 1");
    setStatement(m_lists, motorSchemes
                              ? QStringLiteral("select distinct b.rbCode, q.rbqSlatQty") + joins +
                                    QStringLiteral(" and q.rbqScheme between 2 and 4 order by 1, 2")
                              : QStringLiteral("select b.rbCode, q.rbqSlatQty") + joins +
                                    QStringLiteral(" and q.rbqScheme = 1 order by b.rbCode, b.rbID"));
    m_lists.ParamByName(QStringLiteral("profile")).AsString(profile);
    m_lists.ParamByName(QStringLiteral("shaft")).AsString(shaft);
    m_lists.Open();
    std::vector<BoxCapacity> rows;
    for (m_lists.First(); !m_lists.Eof(); m_lists.Next())
        rows.push_back({m_lists.Fields(0).AsString(), int(m_lists.Fields(1).AsInteger())});
    return rows;
}

QStringList RollCatalogueDb::boxColors(const QString& box) {
    // The box list is editable: the typed text is matched literally, never as a pattern. A prefix
    // ("starting with") runs on the kits' code index, where a LIKE parameter reads the whole table.
    setStatement(m_lists, QStringLiteral("select distinct c.colName, c.colPriority, c.colId from colors c"
                                         " join kits k on k.kColor = c.colId"
                                         " where k.kActive = 1 and k.kCode starting with :prefix"
                                         " order by c.colPriority, c.colId"));
    m_lists.ParamByName(QStringLiteral("prefix")).AsString(QStringLiteral("SK 45/") + box);
    m_lists.Open();
    return firstColumnTexts(m_lists);
}

QStringList RollCatalogueDb::guides(const QString& profile, const QString& box, const QString& boxColor,
                                    bool cornerGuides) {
    setStatement(m_lists,
                 QStringLiteral("select k.kCode from kits k"
                                " join rollGuide g on g.rgCode = k.kCode"
                                " join rollGuideSlat gs on gs.rgsGuide = g.rgID and gs.rgsActive = 1"
                                " join rollSlats s on s.rsID = gs.rgsSlat"
                                " join rollGuideBox gb on gb.rgbGuide = g.rgID and gb.rgbActive = 1"
                                " join rollBox b on b.rbID = gb.rgbBox"
                                " where s.rsSlatCode = :profile and b.rbCode = :box"
                                " and k.kColor in (select colId from colors where colName = :color)") +
                     (cornerGuides ? QStringLiteral(" and k.kCode like 'PK%'")
                                   : QStringLiteral(" and k.kCode like 'PP%'")) +
                     QStringLiteral(" order by g.rgID, k.kId"));
    m_lists.ParamByName(QStringLiteral("profile")).AsString(profile);
    m_lists.ParamByName(QStringLiteral("box")).AsString(box);
    m_lists.ParamByName(QStringLiteral("color")).AsString(boxColor);
    m_lists.Open();
    return firstColumnTexts(m_lists);
}

QStringList RollCatalogueDb::motors(double momentNm, const QString& shaft, bool emergencyRelease) {
    QStringList codes;
    const QString nhk = emergencyRelease ? QStringLiteral("NHK") : QStringLiteral("0");
    for (const RollerMotor& motor : rollerMotorsFor(m_lists, momentNm, shaft, nhk))
        codes << motor.code;
    return codes;
}

std::optional<KitRow> RollKitsDb::kit(const QString& code, const QString& colorName) {
    return m_kits.kit(code, colorName);
}

double RollKitsDb::waste(int kitId, double lengthMm) {
    return m_kits.waste(kitId, lengthMm);
}

void RollKitsDb::readAhead(const std::vector<calculators::KitKey>& keys) {
    m_kits.readAhead(keys);
}

QString RollKitsDb::motorTile(const QString& motor) {
    setStatement(m_query,
                 QStringLiteral("select first 1 mtTile from motors where mtCode = :code order by mtID"));
    m_query.ParamByName(QStringLiteral("code")).AsString(motor);
    m_query.Open();
    return m_query.Eof() ? QString() : m_query.Fields(0).AsString();
}

QString RollKitsDb::motorAdapter(const QString& motor, const QString& shaft) {
    setStatement(m_query, QStringLiteral("select first 1 mtAdapter from motors where mtCode = :code"
                                         " and mtShaft = :shaft order by mtID"));
    m_query.ParamByName(QStringLiteral("code")).AsString(motor);
    m_query.ParamByName(QStringLiteral("shaft")).AsString(shaft);
    m_query.Open();
    return m_query.Eof() ? QString() : m_query.Fields(0).AsString();
}

} // namespace roll
