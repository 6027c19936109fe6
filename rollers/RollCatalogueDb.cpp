/*
 * Answers the roller calculator's catalogue questions with SQL, mostly as code texts in the order
 * the lists show them, and passes kit and waste lookups on to the kit reader. A method puts its
 * own statement on a query that others share, binds the parameters, opens it and copies the rows
 * out before it returns, so no result depends on the query staying open. Profile rows and the
 * bottom slats of a profile are kept after the first read and serve several methods: the profile
 * list and the profile figures come from one set of rows, the bottom slat kit and its width from
 * another. A row that is not found comes back as zero, an empty text or no value, not as an
 * exception.
 */
#include "rollers/RollCatalogueDb.h"

#include "calculators/KitReaderDb.h"
#include "platform/db/IBDatabase.h"
#include "platform/db/QueryRows.h"
#include "shell/KeyListLookups.h"
#include "shell/ReferenceLookups.h"

namespace roll {

namespace {

// Replaces the whole text, since the query still holds the statement of whichever method used it
// last. Parameters are bound after this call, because their names belong to the new text.
void setStatement(TIBQuery& query, const QString& sql) {
    query.SQL.Clear();
    query.SQL.Add(sql);
}

// Opens the prepared statement and reads its first column. No row and a null both give 0, so a
// caller cannot tell a missing record from one without a figure. Eof is tested first, so that no
// field is read from an empty result.
int firstInteger(TIBQuery& query) {
    query.Open();
    if (query.Eof() || query.Fields(0).IsNull())
        return 0;
    return int(query.Fields(0).AsInteger());
}

} // namespace

const std::vector<RollCatalogueDb::SlatRow>& RollCatalogueDb::slatRows() {
    // An optional rather than an empty vector marks the rows as unread, so a table without rows is
    // also read only once.
    if (m_slats)
        return *m_slats;
    setStatement(m_lists, QStringLiteral("select rsSlatCode, rsActive, rsActiveClient, rsID, rsSlatWidth,"
                                         " rsWeight, rsMaxWidth, rsMaxSquare from rollSlats"
                                         " order by rsSort, rsID"));
    m_lists.Open();
    std::vector<SlatRow> rows;
    for (; !m_lists.Eof(); m_lists.Next()) {
        SlatRow row;
        row.code = m_lists.Fields(0).AsString();
        // A null flag counts as not offered, and so does a number other than 1.
        row.active = !m_lists.Fields(1).IsNull() && m_lists.Fields(1).AsInteger() == 1;
        row.activeClient = !m_lists.Fields(2).IsNull() && m_lists.Fields(2).AsInteger() == 1;
        row.id = int(m_lists.Fields(3).AsInteger());
        row.profile.slatWidthMm = int(m_lists.Fields(4).AsInteger());
        row.profile.weightKgPerM2 = m_lists.Fields(5).AsFloat();
        row.profile.maxWidthM = m_lists.Fields(6).AsFloat();
        row.profile.maxSquareM2 = m_lists.Fields(7).AsFloat();
        rows.push_back(std::move(row));
    }
    // Stored only when the loop has finished: if the database throws halfway, m_slats stays unset
    // and the next call reads the table again instead of serving part of it.
    m_slats = std::move(rows);
    return *m_slats;
}

std::optional<SlatProfile> RollCatalogueDb::slatProfile(const QString& profile) {
    // The profile's row of the lowest id, as a lookup by code finds it.
    const SlatRow* first = nullptr;
    for (const SlatRow& row : slatRows()) {
        // The rows come in display order, so the first match need not have the lowest id. With
        // matching rows of ids 7 and 3 in that order, 7 is taken first and then replaced by 3.
        if (sameDatabaseText(row.code, profile) && (!first || row.id < first->id))
            first = &row;
    }
    if (!first)
        return std::nullopt;
    return first->profile;
}

// The reference points into m_bottomSlats, so finish with it before asking for another profile,
// which may insert into the hash. A profile without kits is stored as an empty vector and is not
// queried again.
const std::vector<RollCatalogueDb::BottomSlatRow>& RollCatalogueDb::bottomSlatRows(const QString& profile) {
    // The key is the text in the form used for comparison, so spellings the database treats as
    // equal share one entry.
    const QString key = comparedText(profile).toString();
    const auto found = m_bottomSlats.constFind(key);
    if (found != m_bottomSlats.cend())
        return *found;
    // Each kit's width is that of the first bottom slat row of its code, as bottomSlatWidth reads it.
    setStatement(m_lists, QStringLiteral("select k.kCode, c.colName, (select first 1 w.rbsWidth from"
                                         " rollBottomSlat w where w.rbsCode = k.kCode order by w.rbsID)"
                                         " from kits k"
                                         " join rollBottomSlat b on b.rbsCode = k.kCode"
                                         " join rollSlats s on s.rsBottomSlat = b.rbsID"
                                         " left join colors c on c.colId = k.kColor"
                                         " where s.rsSlatCode = :profile order by k.kId"));
    m_lists.ParamByName(QStringLiteral("profile")).AsString(profile);
    m_lists.Open();
    std::vector<BottomSlatRow> rows;
    // A kit without a colour keeps a null colorName; bottomSlatKit relies on that to leave it out
    // when a colour is asked for.
    for (; !m_lists.Eof(); m_lists.Next())
        rows.push_back({m_lists.Fields(0).AsString(),
                        m_lists.Fields(1).IsNull() ? QString() : m_lists.Fields(1).AsString(),
                        int(m_lists.Fields(2).AsInteger())});
    return *m_bottomSlats.insert(key, std::move(rows));
}

// Looks first through the bottom slats already read, for whatever profile, and queries only when
// the code is not among them. The order in which the hash is walked does not matter: rows of one
// code carry the same width, taken by the same lowest-id rule as the statement below.
int RollCatalogueDb::bottomSlatWidth(const QString& bottomSlat) {
    for (const auto& rows : std::as_const(m_bottomSlats)) {
        for (const BottomSlatRow& row : rows) {
            if (sameDatabaseText(row.code, bottomSlat))
                return row.widthMm;
        }
    }
    // Runs on m_lookups, so a caller in the middle of reading m_lists keeps its place.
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
    // The leading :: calls the free function; without it the name would find this method. No
    // matching row becomes 0.
    return ::secublockType(m_lookups, shaft, boxMm, distanceMm).value_or(0);
}

QStringList RollCatalogueDb::profiles(bool supplier) {
    QStringList codes;
    for (const SlatRow& row : slatRows()) {
        // The two flags are independent columns, so the supplier's list need not contain the
        // dealer's. The order is that of slatRows, which sorts by rsSort and then id.
        if (supplier ? row.active : row.activeClient)
            codes << row.code;
    }
    return codes;
}

QStringList RollCatalogueDb::slatColors(const QString& profile) {
    // The link row between profile and colour must be active as well; a colour that is merely
    // linked is not listed.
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
    // A colour is the kit's colour by name; none takes the profile's first kit of any colour.
    for (const BottomSlatRow& row : bottomSlatRows(profile)) {
        // Rows come in kit id order, so the lowest id wins among equals. A colour that no kit has
        // gives an empty text and does not fall back to a kit of another colour.
        if (boxColor.isEmpty() || (!row.colorName.isNull() && sameDatabaseText(row.colorName, boxColor)))
            return row.code;
    }
    return QString();
}

std::vector<BoxCapacity> RollCatalogueDb::boxCapacities(const QString& profile, const QString& shaft,
                                                        bool motorSchemes) {
    const QString joins = QStringLiteral(" from rollBoxQty q"
                                         " join rollSlats s on s.rsID = q.rbqSlat"
                                         " join rollShaft sh on sh.rshID = q.rbqShaft"
                                         " join rollBox b on b.rbID = q.rbqBox"
                                         " where s.rsSlatCode = :profile and sh.rshCode = :shaft"
                                         " and b.rbActive = 1");
    // Motor schemes 2 to 4 can repeat a box, and distinct folds equal pairs: a box with 12 slats
    // in two schemes and 14 in the third gives two rows, 12 before 14. The other branch reads
    // scheme 1 alone and needs no folding.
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
    // Box "165" becomes the prefix "SK 45/165" and also finds longer codes that begin so. An empty
    // box leaves the bare "SK 45/" and so takes the colours of every active kit of that series.
    m_lists.ParamByName(QStringLiteral("prefix")).AsString(QStringLiteral("SK 45/") + box);
    m_lists.Open();
    return firstColumnTexts(m_lists);
}

QStringList RollCatalogueDb::guides(const QString& profile, const QString& box, const QString& boxColor,
                                    bool cornerGuides) {
    // A guide is listed only when its links to the profile and to the box are both active. The
    // colour is matched by name through a subquery, so several colour records of one name all
    // count. The code prefix separates corner guides (PK) from the others (PP); a code with
    // neither prefix is in neither list.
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
    // The choice of emergency release reaches the motor search as a text, "NHK" or "0", not as a
    // flag.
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
    // The kit reader m_kits works on this same query, so the text is set anew for each lookup and
    // the value is copied out before returning.
    setStatement(m_query,
                 QStringLiteral("select first 1 mtTile from motors where mtCode = :code order by mtID"));
    m_query.ParamByName(QStringLiteral("code")).AsString(motor);
    m_query.Open();
    return m_query.Eof() ? QString() : m_query.Fields(0).AsString();
}

QString RollKitsDb::motorAdapter(const QString& motor, const QString& shaft) {
    // Unlike the end cap, the adapter depends on the shaft, so a motor known only for other shafts
    // gives an empty text.
    setStatement(m_query, QStringLiteral("select first 1 mtAdapter from motors where mtCode = :code"
                                         " and mtShaft = :shaft order by mtID"));
    m_query.ParamByName(QStringLiteral("code")).AsString(motor);
    m_query.ParamByName(QStringLiteral("shaft")).AsString(shaft);
    m_query.Open();
    return m_query.Eof() ? QString() : m_query.Fields(0).AsString();
}

} // namespace roll
