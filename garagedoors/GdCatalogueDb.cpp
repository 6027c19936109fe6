/*
 * Answers catalogue lookups from the database through one shared query object. A lookup sets the
 * statement, binds its parameters, opens it and reads the rows out before returning, because the
 * next statement replaces the result. Kit lookups first try what readAhead has loaded. The springs
 * table and the lists of a brand or a panel are read whole on first use, kept in members, and
 * filtered in memory afterwards. Those filters have to repeat SQL's rule that a NULL meets no
 * condition.
 */
#include "garagedoors/GdCatalogueDb.h"

#include "platform/db/IBDatabase.h"
#include "shell/KeyListLookups.h"
#include "shell/ReferenceLookups.h"

namespace gd {

namespace {

// The query is reused, so the old text has to be cleared first; Add alone would append to it.
void setStatement(TIBQuery& query, const QString& sql) {
    query.SQL.Clear();
    query.SQL.Add(sql);
}

// The kit of a code in a colour: kColor 0 without a colour name, else the colour of that name.
const QString UncolouredKit = QStringLiteral(" where k.kCode = :code and k.kColor = 0");
// Holds both the join and the where, so it must come directly after the statement's own joins,
// with only the order by behind it. The inner join leaves out a kit whose colour id has no row in
// colors.
const QString ColouredKit =
    QStringLiteral(" join colors c on c.colId = k.kColor where k.kCode = :code and c.colName = :color");

// Tests the name exactly as the choice between the two clauses does. The parameter :color exists
// only in the coloured clause, so the two tests must stay the same.
void bindKit(TIBQuery& query, const QString& code, const QString& colorName) {
    query.ParamByName(QStringLiteral("code")).AsString(code);
    if (!colorName.isEmpty())
        query.ParamByName(QStringLiteral("color")).AsString(colorName);
}

// Reads by position: both kit statements must start with these six columns in this order.
// pricedKit adds its own two behind them, at 6 and 7.
void readKit(const TIBQuery& query, KitRow& row) {
    row.kitId = int(query.Fields(0).AsInteger());
    row.name = query.Fields(1).AsString();
    row.code = query.Fields(2).AsString();
    row.codeAl = query.Fields(3).AsString();
    row.weightKg = query.Fields(4).AsFloat();
    row.colorId = int(query.Fields(5).AsInteger());
}

} // namespace

// Loads the given codes into m_kits with the shared query. From then on pricedKit, kit and price
// look there first by code, and waste and margin by kit id.
void GdCatalogueDb::readAhead(const QStringList& codes) {
    m_kits.read(m_query, codes);
}

std::optional<PricedKit> GdCatalogueDb::pricedKit(const QString& code, const QString& colorName) {
    // For a held code the answer from memory is final: an empty result is returned as it is and
    // the database is not asked.
    if (m_kits.holds(code))
        return m_kits.pricedKit(code, colorName);
    // Units and prices are inner joins, so a kit without a unit or without a price in its own
    // colour gives no row here, though kit() can still find it. The order makes the pick
    // repeatable: lowest kit id, then lowest price code. A kit with price codes 3 and 9 gets the
    // price of 3.
    setStatement(m_query,
                 QStringLiteral("select first 1 k.kId, k.kName, k.kCode, k.kCodeAl, k.kWeight, k.kColor,"
                                " u.unitName, p.prPrice from kits k"
                                " join units u on u.unitId = k.kUnit"
                                " join prices p on p.prKitCode = k.kCode and p.prColor = k.kColor") +
                     (colorName.isEmpty() ? UncolouredKit : ColouredKit) +
                     QStringLiteral(" order by k.kId, p.prCode"));
    bindKit(m_query, code, colorName);
    m_query.Open();
    if (m_query.Eof())
        return std::nullopt;
    PricedKit row;
    readKit(m_query, row);
    row.unitName = m_query.Fields(6).AsString();
    row.price = m_query.Fields(7).AsFloat();
    return row;
}

// Same choice of kit clause as pricedKit, but without units and prices, so a kit that has no price
// is found as well.
std::optional<KitRow> GdCatalogueDb::kit(const QString& code, const QString& colorName) {
    if (m_kits.holds(code))
        return m_kits.kit(code, colorName);
    setStatement(
        m_query,
        QStringLiteral("select first 1 k.kId, k.kName, k.kCode, k.kCodeAl, k.kWeight, k.kColor from kits k") +
            (colorName.isEmpty() ? UncolouredKit : ColouredKit) + QStringLiteral(" order by k.kId"));
    bindKit(m_query, code, colorName);
    m_query.Open();
    if (m_query.Eof())
        return std::nullopt;
    KitRow row;
    readKit(m_query, row);
    return row;
}

// Takes the colour by id, not by name, and reads the prices table alone; no kit row is needed.
// With several prices for one code and colour, the lowest prCode wins.
std::optional<double> GdCatalogueDb::price(const QString& code, int colorId) {
    if (m_kits.holds(code))
        return m_kits.price(code, colorId);
    setStatement(m_query, QStringLiteral("select first 1 prPrice from prices"
                                         " where prKitCode = :code and prColor = :color order by prCode"));
    m_query.ParamByName(QStringLiteral("code")).AsString(code);
    m_query.ParamByName(QStringLiteral("color")).AsInteger(colorId);
    m_query.Open();
    if (m_query.Eof())
        return std::nullopt;
    return m_query.Fields(0).AsFloat();
}

double GdCatalogueDb::waste(int kitId, double lengthMm) {
    // The test is for presence, not for a value other than zero: a stored waste of 0 is returned
    // without asking the database.
    if (const std::optional<double> stored = m_kits.waste(kitId, lengthMm))
        return *stored;
    return kitWaste(m_query, kitId, lengthMm);
}

double GdCatalogueDb::margin(int kitId) {
    // As with waste, a stored margin of 0 counts as an answer.
    if (const std::optional<double> stored = m_kits.margin(kitId))
        return *stored;
    // "+ 0": the kit's few rows are sorted, rather than the whole table walked in key order.
    setStatement(m_query, QStringLiteral("select first 1 kmMargin from kitMargins where kmKit = :kit"
                                         " order by kmID + 0"));
    m_query.ParamByName(QStringLiteral("kit")).AsInteger(kitId);
    m_query.Open();
    // No row gives 0, so a caller cannot tell a kit without a margin row from one whose margin is
    // 0.
    return m_query.Eof() ? 0 : m_query.Fields(0).AsFloat();
}

// Finds the first price row, by gd_ID, whose maximum width and height both cover the door. It is
// neither the cheapest nor the closest size: for 2400 by 2100, row 2 with limits 3000 by 2200 wins
// over row 4 with limits 2500 by 2200.
std::optional<double> GdCatalogueDb::doorListCost(const QString& manufacturer, const QString& doorType,
                                                  const QString& panel, const QString& colorName, int widthMm,
                                                  int heightMm) {
    QString sql = QStringLiteral("select first 1 g.gd_Cost from gd g"
                                 " join gdManufacturers m on m.gdmId = g.gd_Manufacturer"
                                 " join gdTypes t on t.gdtId = g.gd_Type"
                                 " join gdPanels p on p.gdpId = g.gd_Panel");
    // Without a colour name the colour is not restricted at all, so a row of whichever colour may
    // answer.
    if (!colorName.isEmpty())
        sql += QStringLiteral(" join colors c on c.colId = g.gd_Color and c.colName = :color");
    sql += QStringLiteral(" where m.gdmName = :manufacturer and t.gdtName = :type and p.gdpName = :panel"
                          " and g.gd_MaxWidth >= :width and g.gd_MaxHeight >= :height order by g.gd_ID");
    setStatement(m_query, sql);
    m_query.ParamByName(QStringLiteral("manufacturer")).AsString(manufacturer);
    m_query.ParamByName(QStringLiteral("type")).AsString(doorType);
    m_query.ParamByName(QStringLiteral("panel")).AsString(panel);
    m_query.ParamByName(QStringLiteral("width")).AsInteger(widthMm);
    m_query.ParamByName(QStringLiteral("height")).AsInteger(heightMm);
    // The parameter exists only if the join above was added, so this condition must match that
    // one.
    if (!colorName.isEmpty())
        m_query.ParamByName(QStringLiteral("color")).AsString(colorName);
    m_query.Open();
    if (m_query.Eof())
        return std::nullopt;
    return m_query.Fields(0).AsFloat();
}

// --- Springs and drums -----------------------------------------------------------------------

namespace {

// readSpring depends on this order. There are twelve columns, 0 to 11, so a column added behind
// them by a statement has index 12.
const QString SpringColumns = QStringLiteral(
    "spr_ID, spr_Wire_Diam, spr_Inner_Diam, spr_Stress, spr_length, spr_full_length, spr_Cycles_10,"
    " spr_Cycles_15, spr_Cycles_20, spr_Cycles_25, spr_Cycles_50, spr_Cycles_100");

// Fills a row from the current record and does not move the query. NULLs are not recorded here;
// springTable notes them separately.
SpringRow readSpring(const TIBQuery& query) {
    SpringRow row;
    row.id = int(query.Fields(0).AsInteger());
    row.wireDiam = query.Fields(1).AsFloat();
    row.innerDiam = int(query.Fields(2).AsInteger());
    row.stress = query.Fields(3).AsFloat();
    row.length = query.Fields(4).AsFloat();
    row.fullLength = query.Fields(5).AsFloat();
    // The six cycle columns follow each other: i = 0 reads column 6, the 10 column, and i = 5
    // reads column 11, the 100 column.
    for (int i = 0; i < 6; ++i)
        row.cycles[size_t(i)] = query.Fields(6 + i).AsFloat();
    return row;
}

} // namespace

// Goes through all matching kits in order of id and keeps the last one, so the highest kId
// decides: weights 12.5 and then 13.1 give 13.1. With no match the weight is 0. The read-ahead
// kits are not used.
double GdCatalogueDb::panelWeightPerMetre(const QString& panelCode, const QString& colorName) {
    setStatement(m_query,
                 QStringLiteral("SELECT kWeight FROM kits,colors WHERE kCode=:panelCode AND kColor=colID"
                                " and colName=:panelColor order by kId"));
    m_query.ParamByName(QStringLiteral("panelCode")).AsString(panelCode);
    m_query.ParamByName(QStringLiteral("panelColor")).AsString(colorName);
    m_query.Open();
    double weight = 0;
    for (; !m_query.Eof(); m_query.Next())
        weight = m_query.Fields(0).AsFloat();
    return weight;
}

// The three columns are selected in the order in which DrumRow is filled below, so a change to one
// needs the same change in the other. An unknown name gives an empty optional.
std::optional<DrumRow> GdCatalogueDb::drum(const QString& name) {
    setStatement(m_query,
                 QStringLiteral("SELECT gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps"
                                " FROM gdDrums WHERE gdDrums_name=:drum"));
    m_query.ParamByName(QStringLiteral("drum")).AsString(name);
    m_query.Open();
    std::optional<DrumRow> found;
    for (; !m_query.Eof(); m_query.Next())
        found =
            DrumRow{m_query.Fields(0).AsFloat(), m_query.Fields(1).AsFloat(), m_query.Fields(2).AsFloat()};
    return found;
}

// The springs table is small and fixed in a catalogue's life, and the spring search asks it for
// every candidate's length: it is read whole once, by spr_ID, and every lookup picks its rows as
// its statement's conditions would (a NULL holds no condition).
const std::vector<GdCatalogueDb::StoredSpring>& GdCatalogueDb::springTable() {
    // The optional tells "read" from "not read yet", so a table without rows is also read only
    // once.
    if (m_springs)
        return *m_springs;
    setStatement(m_query, QStringLiteral("SELECT ") + SpringColumns +
                              QStringLiteral(", spr_active FROM gdSprings ORDER BY spr_ID"));
    m_query.Open();
    // Rows are gathered in a local list and moved to the member only after the loop. If reading
    // throws halfway, m_springs stays unset and the next call starts again instead of using part
    // of the table.
    std::vector<StoredSpring> springs;
    for (; !m_query.Eof(); m_query.Next()) {
        // Looks at the record the query stands on, so it has to be used before Next.
        const auto has = [this](int column) { return !m_query.Fields(column).IsNull(); };
        // The flags are given by position: wire diameter, inner diameter, stress, length, 10
        // cycles, active. Their column numbers skip 5, the full length, whose NULL is not
        // recorded. A spring counts as active only if the last column is exactly 1.
        StoredSpring spring{readSpring(m_query),
                            has(1),
                            has(2),
                            has(3),
                            has(4),
                            has(6),
                            has(12) && m_query.Fields(12).AsInteger() == 1};
        springs.push_back(spring);
    }
    m_springs = std::move(springs);
    // Callers get a reference into the member, not a copy.
    return *m_springs;
}

// Keeps the table's order by spr_ID. A spring with 12 in its 10-cycle column, stress 50 and inner
// diameter 95 passes for turns 10 and moment 40, but is left out once upTo67 is set.
std::vector<SpringRow> GdCatalogueDb::springCandidates(double turns, double moment, bool upTo67) {
    std::vector<SpringRow> rows;
    for (const StoredSpring& s : springTable()) {
        // Each value is compared only after its flag, since a row read from a NULL still has some
        // number in it. The inner diameter matters only with upTo67, so a spring without one can
        // pass when the flag is off.
        if (s.active && s.hasCycles10 && s.row.cycles[0] >= turns && s.hasStress && s.row.stress >= moment &&
            (!upTo67 || (s.hasInnerDiam && s.row.innerDiam <= 67)))
            rows.push_back(s.row);
    }
    return rows;
}

// Returns the first match by spr_ID, not the shortest: with lengths 900 at id 3 and 700 at id 5, a
// minimum of 600 gives the 900 spring.
std::optional<SpringRow> GdCatalogueDb::springOfLength(double wireDiam, int innerDiam, double minLength) {
    for (const StoredSpring& s : springTable()) {
        // The wire diameter is compared as an exact double, so the caller should pass a value
        // taken from the table and not one it has calculated or rounded.
        if (s.active && s.hasWireDiam && s.row.wireDiam == wireDiam && s.hasInnerDiam &&
            s.row.innerDiam == innerDiam && s.hasLength && s.row.length >= minLength)
            return s.row;
    }
    return std::nullopt;
}

// Does not look at the active flag, so a spring that is no longer active still gives its full
// length. Wire diameter and length must both be equal exactly.
std::optional<double> GdCatalogueDb::springFullLength(double wireDiam, int innerDiam, double length) {
    for (const StoredSpring& s : springTable()) {
        if (s.hasWireDiam && s.row.wireDiam == wireDiam && s.hasInnerDiam && s.row.innerDiam == innerDiam &&
            s.hasLength && s.row.length == length)
            return s.row.fullLength;
    }
    return std::nullopt;
}

// Both ranges include their ends, so a value on a shared limit can fit two rows, and the lowest
// gdtsId then decides: with 2000 to 2250 at id 1 and 2250 to 2500 at id 2, a height of 2250 takes
// id 1. No fit gives an empty string.
QString GdCatalogueDb::tensionSpring(int heightMm, double weightKg) {
    setStatement(m_query,
                 QStringLiteral("SELECT FIRST 1 gdtsSpringCode FROM gdTensionSprings WHERE"
                                " gdtsMinHeight<=:height AND gdtsMaxHeight>=:height AND"
                                " gdtsMinWeight<=:weight AND gdtsMaxWeight>=:weight AND gdtsActive = 1"
                                " ORDER BY gdtsId"));
    m_query.ParamByName(QStringLiteral("height")).AsInteger(heightMm);
    m_query.ParamByName(QStringLiteral("weight")).AsFloat(weightKg);
    m_query.Open();
    return m_query.Eof() ? QString() : m_query.Fields(0).AsString();
}

// --- Option kits and automation ------------------------------------------------------------

int GdCatalogueDb::strutQuantity(int panelQuantity, int widthMm) {
    // The lower width limit is excluded and the upper one included, so adjoining bands do not
    // overlap: with 0 to 3000 and 3000 to 5000, a width of 3000 belongs to the first band only.
    setStatement(m_query,
                 QStringLiteral("SELECT gdsStrutQuantity FROM gdStrut WHERE gdsPanelQuantity=:panelQuantity "
                                " AND gdsMinWidth<:width AND gdsMaxWidth>=:width ORDER BY gdsId"));
    m_query.ParamByName(QStringLiteral("panelQuantity")).AsInteger(panelQuantity);
    m_query.ParamByName(QStringLiteral("width")).AsInteger(widthMm);
    m_query.Open();
    // No band for this panel count and width means no struts, returned as 0.
    return m_query.Eof() ? 0 : int(m_query.Fields(0).AsInteger());
}

MotorRemote GdCatalogueDb::motorRemote(const QString& motor) {
    // An unknown motor returns this object as constructed.
    MotorRemote remote;
    // The motor's remote count and the code of its remote kit, each from the last row read.
    setStatement(m_query, QStringLiteral("SELECT m.gdmotors_RemoteQuantity, k.kCode FROM gdMotors m"
                                         " LEFT JOIN kits k ON k.kID = m.gdmotors_Remote"
                                         " WHERE m.gdMotors_Code=:motor"));
    m_query.ParamByName(QStringLiteral("motor")).AsString(motor);
    m_query.Open();
    for (; !m_query.Eof(); m_query.Next()) {
        remote.remoteQuantity = int(m_query.Fields(0).AsInteger());
        // The left join keeps a motor whose remote kit is missing, so its count is still read. The
        // code is then NULL and is skipped, which also leaves a code from an earlier row in place.
        if (!m_query.Fields(1).IsNull())
            remote.remoteCode = m_query.Fields(1).AsString();
    }
    return remote;
}

// --- Industrial doors ------------------------------------------------------------------------

DrumFigures GdCatalogueDb::drumFigures(const QString& drumName) {
    setStatement(m_query,
                 QStringLiteral("SELECT gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment,"
                                " gdDrums_add_cable FROM gdDrums WHERE gdDrums_Name=:drum"));
    m_query.ParamByName(QStringLiteral("drum")).AsString(drumName);
    m_query.Open();
    DrumFigures figures;
    // An unknown drum gives default figures and no error, so the caller cannot see the difference
    // from the return type.
    if (m_query.Eof())
        return figures;
    // Read by position, in the order of the select list above.
    figures.hoh = int(m_query.Fields(0).AsInteger());
    figures.hohLowHeadroom = int(m_query.Fields(1).AsInteger());
    figures.hoh150 = int(m_query.Fields(2).AsInteger());
    figures.highMoment = m_query.Fields(3).AsFloat();
    figures.addedCableMm = int(m_query.Fields(4).AsInteger());
    return figures;
}

// The drum centre must equal a stored value; nothing is rounded or interpolated. If the table has
// 340 for this lift type, 341 returns 0, as does an unknown lift type.
int GdCatalogueDb::shaftHeight(const QString& liftType, int drumCentreMm) {
    setStatement(m_query,
                 QStringLiteral("SELECT gdHoh_shaft_height FROM gdHoh, gdHeadroom\n"
                                "WHERE gdHoh_headroom=GDHID AND GDHNAME=:headroom AND gdHoh_hoh=:hoh"));
    m_query.ParamByName(QStringLiteral("headroom")).AsString(liftType);
    m_query.ParamByName(QStringLiteral("hoh")).AsInteger(drumCentreMm);
    m_query.Open();
    return m_query.Eof() ? 0 : int(m_query.Fields(0).AsInteger());
}

// --- Preview and drawing ---------------------------------------------------------------

namespace {

// Only the low eight bits are kept, which puts each part in 0 to 255: 300 becomes 44 and -1
// becomes 255.
Rgb readRgb(const TIBQuery& query) {
    return {int(query.Fields(0).AsInteger()) & 0xff, int(query.Fields(1).AsInteger()) & 0xff,
            int(query.Fields(2).AsInteger()) & 0xff};
}

} // namespace

std::optional<Rgb> GdCatalogueDb::colorRgb(const QString& colorName) {
    // A panel colour read with its panel's lists has its RGB with it.
    for (const PanelLists& lists : std::as_const(m_panels)) {
        // Only panels already asked for through panelLists are here, so this saves a query but is
        // not a full colour table. The first name that matches ends the search.
        for (const PanelColourRow& row : lists.colors) {
            if (sameDatabaseText(row.name, colorName))
                return row.rgb;
        }
    }
    setStatement(m_query,
                 QStringLiteral("SELECT colR, colG, colB FROM colors WHERE colName=:color ORDER BY colId"));
    m_query.ParamByName(QStringLiteral("color")).AsString(colorName);
    m_query.Open();
    // The last row by colId wins when a name occurs more than once. panelLists picks the highest
    // colId for the same reason, so both ways give the same colour.
    std::optional<Rgb> colour;
    for (; !m_query.Eof(); m_query.Next())
        colour = readRgb(m_query);
    return colour;
}

// Unlike colorRgb, this takes the first row, by priority and then id, and considers active rows
// only.
std::optional<Rgb> GdCatalogueDb::ralRgb(const QString& ralName) {
    setStatement(m_query, QStringLiteral("SELECT FIRST 1 ralR, ralG, ralB FROM ral WHERE ralActive=1 AND"
                                         " ralName=:name ORDER BY ralPriority, ralId"));
    m_query.ParamByName(QStringLiteral("name")).AsString(ralName);
    m_query.Open();
    if (m_query.Eof())
        return std::nullopt;
    return readRgb(m_query);
}

// --- Panel sets ------------------------------------------------------------------------------

std::vector<PanelKitRow> GdCatalogueDb::panelKits(const QString& namePattern, const QString& colorName) {
    // The pattern goes to LIKE as given, so wildcards are up to the caller. DISTINCT is needed:
    // colors stands in the from list without a join condition, so each kit would otherwise come
    // back once per colour row. A kit with two different prices still gives two rows.
    setStatement(m_query,
                 QStringLiteral("SELECT DISTINCT prPrice,kID,kName,kWeight FROM kits,prices,colors"
                                " WHERE prKitCode=kCode AND prColor=kColor AND kName LIKE:name AND"
                                " kActive=1 AND kColor=(SELECT colId FROM colors WHERE colName=:color)"
                                " ORDER BY kCode"));
    m_query.ParamByName(QStringLiteral("name")).AsString(namePattern);
    m_query.ParamByName(QStringLiteral("color")).AsString(colorName);
    m_query.Open();
    std::vector<PanelKitRow> rows;
    for (; !m_query.Eof(); m_query.Next()) {
        PanelKitRow row;
        // The price comes first in the select list, so these positions differ from those readKit
        // uses.
        row.price = m_query.Fields(0).AsFloat();
        row.kitId = int(m_query.Fields(1).AsInteger());
        row.name = m_query.Fields(2).AsString();
        row.weightKg = m_query.Fields(3).AsFloat();
        rows.push_back(row);
    }
    return rows;
}

} // namespace gd

// --- Option lists -----------------------------------------------------------------------------

namespace gd {

namespace {

// Opens the query itself, so the caller must have set the statement and bound its parameters.
// Further columns are ignored.
QStringList firstColumn(TIBQuery& query) {
    query.Open();
    QStringList names;
    for (; !query.Eof(); query.Next())
        names << query.Fields(0).AsString();
    return names;
}

// Keeps NULL apart from 0, which matters for the bounds below: a limit of 0 is a real limit, a
// NULL one is not.
std::optional<int> optionalInteger(const TField& field) {
    return field.IsNull() ? std::nullopt : std::optional<int>(int(field.AsInteger()));
}

// A NULL bound holds no row, as in a statement's condition.
bool atLeast(const std::optional<int>& bound, int value) {
    return bound && *bound >= value;
}

// The counterpart for minimums: a bound of 250 admits 250 and 300 but not 249, and a missing bound
// admits nothing.
bool atMost(const std::optional<int>& bound, int value) {
    return bound && *bound <= value;
}

// The separator keeps the two parts apart, so "ab" with "c" and "a" with "bc" give different keys.
// Both parts pass through comparedText, so spellings it treats as equal share an entry.
QString listKey(const QString& first, const QString& second) {
    return comparedText(first).toString() + QChar(0x1f) + comparedText(second).toString();
}

} // namespace

// Reads both lists of a brand with one statement and keeps them under the brand's compared name.
// doorTypes and liftTypes then filter them without a query.
const GdCatalogueDb::BrandLists& GdCatalogueDb::brandLists(const QString& manufacturer) {
    const QString key = comparedText(manufacturer).toString();
    const auto found = m_brands.constFind(key);
    if (found != m_brands.cend())
        return *found;
    // The door types first, in list order (then by id), then the lift types by priority (then by
    // id), each with the name of a door type it is linked to, of whichever brand.
    setStatement(m_query,
                 QStringLiteral("SELECT 0, t.gdtName, t.gdtName, t.gdtMaxHeight, t.gdtOrder, t.gdtId,"
                                " CAST(NULL AS INTEGER), CAST(NULL AS INTEGER) FROM gdTypes t"
                                " WHERE t.gdtManufacturer = :manufacturer AND t.gdtActive = 1"
                                " UNION ALL"
                                " SELECT 1, t.gdtName, h.gdhName, h.gdhHeadroomMax, h.gdhPriority, h.gdhId,"
                                " h.gdhHeadroomMin, h.gdhHeadroomAuto FROM gdHeadroom h"
                                " JOIN gdTypeHeadroom th ON th.gdthHeadroom = h.gdhId"
                                " JOIN gdTypes t ON t.gdtId = th.gdthType"
                                " WHERE h.gdhManufacturer = :manufacturer AND h.gdhActive = 1"
                                " ORDER BY 1, 5, 6"));
    // Both halves of the union use this one parameter name.
    m_query.ParamByName(QStringLiteral("manufacturer")).AsString(manufacturer);
    m_query.Open();
    BrandLists lists;
    for (; !m_query.Eof(); m_query.Next()) {
        // The first column says which half a row comes from. Sorting on it first puts all door
        // types before the lifts.
        if (m_query.Fields(0).AsInteger() == 0) {
            lists.doorTypes.push_back({m_query.Fields(1).AsString(), optionalInteger(m_query.Fields(3))});
        } else {
            // A lift linked to three door types comes as three rows here; liftTypes picks the one
            // for its door type. The columns are the upper headroom limit at 3, then the manual
            // minimum at 6 and the automatic one at 7.
            lists.lifts.push_back({m_query.Fields(1).AsString(), m_query.Fields(2).AsString(),
                                   optionalInteger(m_query.Fields(3)), optionalInteger(m_query.Fields(6)),
                                   optionalInteger(m_query.Fields(7))});
        }
    }
    // Stored only after all rows are read, and also when empty, so an unknown brand is not queried
    // again. The reference points into the map, and a later insert may move it: use it before
    // asking for another brand.
    return *m_brands.insert(key, std::move(lists));
}

// Loads the colours and structures of one panel together. Besides panelColors and panelStructures,
// colorRgb also gains from it, as it searches the panels kept here. Inactive links are left out.
const GdCatalogueDb::PanelLists& GdCatalogueDb::panelLists(const QString& panel,
                                                           const QString& manufacturer) {
    const QString key = listKey(panel, manufacturer);
    const auto found = m_panels.constFind(key);
    if (found != m_panels.cend())
        return *found;
    // The colours first, by id, each with the RGB of the last colour row of its name; then the
    // structures by id, each with the name of the colour it is offered in.
    setStatement(m_query, QStringLiteral("SELECT 0, c.colName, c.colId, l.colR, l.colG, l.colB,"
                                         " CAST(NULL AS VARCHAR(100)), l.colId FROM colors c"
                                         " JOIN gdPanelColor pc ON pc.gdpcColor = c.colId"
                                         " JOIN gdPanels p ON p.gdpId = pc.gdpcPanel"
                                         " LEFT JOIN colors l ON l.colId ="
                                         " (SELECT MAX(x.colId) FROM colors x WHERE x.colName = c.colName)"
                                         " WHERE p.gdpName = :panel AND p.gdpManufacturer = :manufacturer"
                                         " AND pc.gdpcActive = 1"
                                         " UNION ALL"
                                         " SELECT 1, s.gdsName, s.gdsId, NULL, NULL, NULL, c.colName, NULL"
                                         " FROM gdPanels p JOIN gdPanelStructure ps ON ps.gdpsPanel = p.gdpId"
                                         " JOIN gdStructure s ON s.gdsId = ps.gdpsStructure"
                                         " JOIN colors c ON c.colId = ps.gdpsColor"
                                         " WHERE p.gdpName = :panel AND p.gdpManufacturer = :manufacturer"
                                         " AND ps.gdpsActive = 1"
                                         " ORDER BY 1, 3"));
    m_query.ParamByName(QStringLiteral("panel")).AsString(panel);
    m_query.ParamByName(QStringLiteral("manufacturer")).AsString(manufacturer);
    m_query.Open();
    PanelLists lists;
    for (; !m_query.Eof(); m_query.Next()) {
        if (m_query.Fields(0).AsInteger() == 0) {
            PanelColourRow row{m_query.Fields(1).AsString(), std::nullopt};
            // Column 7 is the id of the joined colour row, so NULL there means no such row was
            // found. Testing a colour part instead would confuse that with a row whose part is
            // empty.
            if (!m_query.Fields(7).IsNull())
                row.rgb =
                    Rgb{int(m_query.Fields(3).AsInteger()) & 0xff, int(m_query.Fields(4).AsInteger()) & 0xff,
                        int(m_query.Fields(5).AsInteger()) & 0xff};
            lists.colors.push_back(std::move(row));
        } else if (!m_query.Fields(6).IsNull()) {
            // Column 6 is the colour name of a structure. Without one the row could not match a
            // colour in panelStructures, so it is not kept.
            lists.structures.push_back({m_query.Fields(1).AsString(), m_query.Fields(6).AsString()});
        }
    }
    return *m_panels.insert(key, std::move(lists));
}

QStringList GdCatalogueDb::doorTypes(const QString& manufacturer, std::optional<int> heightMm) {
    QStringList names;
    for (const DoorTypeRow& row : brandLists(manufacturer).doorTypes) {
        // Without a height all types are listed, also those with no stored maximum. With one, a
        // type lacking a maximum drops out; for 2500, a maximum of 2500 stays and 2400 goes.
        if (!heightMm || atLeast(row.maxHeight, *heightMm))
            names << row.name;
    }
    return names;
}

QStringList GdCatalogueDb::panels(const QString& doorType, const QString& manufacturer) {
    // Asked from the database on each call, since a brand's kept lists do not include panels.
    setStatement(m_query, QStringLiteral("SELECT gdpName FROM gdPanels, gdTypes, gdTypePanel\n"
                                         "WHERE gdpId=gdtpPanel AND gdtId=gdtpType AND gdtName=:type AND"
                                         " gdtManufacturer=:manufacturer AND gdpActive=1"));
    m_query.ParamByName(QStringLiteral("type")).AsString(doorType);
    m_query.ParamByName(QStringLiteral("manufacturer")).AsString(manufacturer);
    return firstColumn(m_query);
}

QStringList GdCatalogueDb::liftTypes(const QString& doorType, const QString& manufacturer, int headroomMm,
                                     HeadroomBound bound) {
    QStringList names;
    for (const LiftRow& row : brandLists(manufacturer).lifts) {
        // The lift must be linked to this door type and its upper limit must reach the headroom; a
        // lift without an upper limit is skipped.
        if (!sameDatabaseText(row.doorType, doorType) || !atLeast(row.headroomMax, headroomMm))
            continue;
        // The bound selects which minimum counts, and another value checks neither. With headroom
        // 300, a manual minimum of 250 and an automatic one of 350, the lift is listed under
        // ManualMinimum and dropped under AutomaticMinimum. A missing minimum drops the lift only
        // when it is the one asked for.
        if ((bound == HeadroomBound::ManualMinimum && !atMost(row.manualMin, headroomMm)) ||
            (bound == HeadroomBound::AutomaticMinimum && !atMost(row.automaticMin, headroomMm)))
            continue;
        names << row.name;
    }
    return names;
}

QStringList GdCatalogueDb::panelColors(const QString& panel, const QString& manufacturer) {
    QStringList names;
    for (const PanelColourRow& row : panelLists(panel, manufacturer).colors)
        names << row.name;
    return names;
}

QStringList GdCatalogueDb::panelStructures(const QString& panel, const QString& manufacturer,
                                           const QString& colorName) {
    QStringList names;
    for (const PanelStructureRow& row : panelLists(panel, manufacturer).structures) {
        // A structure offered in several colours has one row per colour, so this test also keeps
        // its name from being listed once for each.
        if (sameDatabaseText(row.colorName, colorName))
            names << row.name;
    }
    return names;
}

// Each entry is the RAL name, a space and the colour name. ralRgb compares the RAL name alone, so
// a full entry is not what it expects.
QStringList GdCatalogueDb::ralColors() {
    setStatement(m_query, QStringLiteral("SELECT ralName, ralColorName FROM ral WHERE ralActive=1"
                                         " ORDER BY ralPriority, ralId"));
    m_query.Open();
    QStringList names;
    for (; !m_query.Eof(); m_query.Next())
        names << m_query.Fields(0).AsString() + QLatin1Char(' ') + m_query.Fields(1).AsString();
    return names;
}

QStringList GdCatalogueDb::motors(double squareM2, int heightMm, bool typeTwoOnly) {
    // Height and guide are added before the comparison: 2500 with a guide of 300 covers a height
    // of 2700. The join to prices drops a motor without a price and repeats one with several.
    // Within a priority the order is by price plus a fiftieth of the guide, so a price of 100 with
    // a guide of 300 sorts as 106.
    setStatement(m_query,
                 QStringLiteral("SELECT gdMotors_Code, gdMotors_MaxHeight,gdMotors_guide FROM gdMotors,prices"
                                " WHERE gdMotors_MaxSquare>=:square\n"
                                "AND (gdMotors_MaxHeight+gdMotors_Guide)>=:height\n") +
                     (typeTwoOnly ? QStringLiteral("AND gdMotors_type=2\n") : QString()) +
                     QStringLiteral("AND prKitCode=gdMotors_code AND gdMotors_Active = 1"
                                    " ORDER BY gdMotors_priority, prPrice+gdMotors_Guide*2/100"));
    m_query.ParamByName(QStringLiteral("square")).AsFloat(squareM2);
    m_query.ParamByName(QStringLiteral("height")).AsInteger(heightMm);
    // Only the motor code is returned; the other selected columns are not used.
    return firstColumn(m_query);
}

std::optional<int> GdCatalogueDb::motorType(const QString& code) {
    setStatement(m_query, QStringLiteral("SELECT gdMotors_Type, gdMotors_Code FROM gdMotors"
                                         " WHERE gdMotors_Code=:motorCode"));
    m_query.ParamByName(QStringLiteral("motorCode")).AsString(code);
    m_query.Open();
    // An unknown code gives an empty optional, so it cannot be mistaken for a type number.
    if (m_query.Eof())
        return std::nullopt;
    return int(m_query.Fields(0).AsInteger());
}

} // namespace gd
