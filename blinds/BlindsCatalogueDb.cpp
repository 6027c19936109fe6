/*
 * Answers the blinds calculator's list and price questions with SQL on one query object borrowed
 * from the caller. Each method passes its statement and values to open, copies the result out of
 * m_query and returns it, so nothing handed back depends on the query staying open. A new
 * statement replaces the previous one, so calls must not overlap on the same query.
 */
#include "blinds/BlindsCatalogueDb.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/QueryRows.h"

namespace blinds {

namespace {

// Runs the statement with :type, :subtype and :color bound as far as it names them.
void open(TIBQuery& query, const QString& sql, const QStringList& values) {
    // Values bind by position, so callers pass type, then subtype, then color, and at most three:
    // {type, subtype} fills :type and :subtype.
    static const char* const Names[] = {"type", "subtype", "color"};
    query.SQL.Clear();
    query.SQL.Add(sql);
    for (qsizetype i = 0; i < values.size(); ++i)
        query.ParamByName(QString::fromLatin1(Names[i])).AsString(values[i]);
    query.Open();
}

} // namespace

QStringList BlindsCatalogueDb::types() {
    open(m_query, QStringLiteral("select bltName from blTypes where bltActive = 1 order by bltId"), {});
    return firstColumnTexts(m_query);
}

QStringList BlindsCatalogueDb::subtypes(const QString& type) {
    open(m_query,
         QStringLiteral("select s.blsName from blSubTypes s join blTypes t on s.blsType = t.bltId"
                        " where t.bltName = :type and s.blsActive = 1 order by s.blsId"),
         {type});
    return firstColumnTexts(m_query);
}

// The type is matched as well as the subtype, so a subtype name that occurs under two kinds does
// not mix their colours.
QStringList BlindsCatalogueDb::colors(const QString& type, const QString& subtype) {
    open(m_query,
         QStringLiteral("select c.blcName from blColors c join blTypes t on c.blcType = t.bltId"
                        " join blSubTypes s on c.blcSubType = s.blsId"
                        " where t.bltName = :type and s.blsName = :subtype and c.blcActive = 1"
                        " order by c.blcID"),
         {type, subtype});
    return firstColumnTexts(m_query);
}

QStringList BlindsCatalogueDb::colorCodes(const QString& type, const QString& subtype, const QString& color) {
    open(m_query,
         QStringLiteral("select cc.blccName from blColorCodes cc join blColors c on cc.blccColor = c.blcID"
                        " join blTypes t on c.blcType = t.bltId join blSubTypes s on c.blcSubType = s.blsId"
                        " where t.bltName = :type and s.blsName = :subtype and c.blcName = :color"
                        " and cc.blccActive = 1"),
         {type, subtype, color});
    return firstColumnTexts(m_query);
}

std::vector<PriceRow> BlindsCatalogueDb::priceRows(const QString& type, const QString& subtype,
                                                   const QString& color) {
    // The loop below reads these columns by index, so the select order has to stay: 0 option, 1
    // option2, 2 price.
    open(m_query,
         QStringLiteral("select p.blpOption, p.blpOption2, p.blpPrice from blPrices p"
                        " join blTypes t on p.blpType = t.bltID join blSubTypes s on p.blpSubType = s.blsID"
                        " join blColors c on p.blpColor = c.blcID"
                        " where t.bltName = :type and s.blsName = :subtype and c.blcName = :color"
                        " and p.blpActive = 1"),
         {type, subtype, color});
    std::vector<PriceRow> rows;
    for (m_query.First(); !m_query.Eof(); m_query.Next()) {
        PriceRow row;
        row.option = m_query.Fields(0).AsString();
        row.option2 = m_query.Fields(1).AsString();
        // A NULL price stays empty instead of becoming 0, which lowestPrice would otherwise take
        // as the lowest.
        if (!m_query.Fields(2).IsNull())
            row.price = m_query.Fields(2).AsFloat();
        rows.push_back(row);
    }
    return rows;
}

} // namespace blinds
