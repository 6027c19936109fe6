#include "orders/RowBlocks.h"

#include "platform/db/IBDatabase.h"

#include <algorithm>

namespace orders {

namespace {

// Firebird 3 takes at most 64 KB of statement text and of parameter message; some room is left for
// the block's frame and for the alignment of the values.
constexpr int TextBudget = 60000;
constexpr int MessageBudget = 56000;
constexpr int MostRows = 250;
// Each table a statement names is a context, and a statement has at most 255 besides its own;
// an update or insert names its table three times.
constexpr int MostUpserts = 255 / 3;
// Most texts stored are short: a block whose rows hold none longer declares its text parameters
// this long, so that more rows fit its message.
constexpr int NarrowText = 100;

QString typeText(const BlockColumn& column) {
    switch (column.type) {
    case ColumnType::Integer:
        return QStringLiteral("integer");
    case ColumnType::Double:
        return QStringLiteral("double precision");
    case ColumnType::Text:
        return QStringLiteral("varchar(%1)").arg(column.length);
    }
    return {};
}

// The bytes a value takes in the parameter message, with its null flag and alignment.
int messageBytes(const BlockColumn& column) {
    switch (column.type) {
    case ColumnType::Integer:
        return 8;
    case ColumnType::Double:
        return 16;
    case ColumnType::Text:
        return column.length + 8;
    }
    return 0;
}

// Short names keep many rows within the text's limit: a0, a1, ... row after row.
QString paramName(int row, size_t column, size_t columns) {
    return QLatin1Char('a') + QString::number(size_t(row) * columns + column);
}

// The statement that writes a row into table, with %1, %2 ... for its values.
QString insertStatement(const QString& table, const std::vector<BlockColumn>& columns,
                        const QStringList& key) {
    QStringList names, values;
    for (size_t c = 0; c < columns.size(); ++c) {
        names << columns[c].name;
        values << QLatin1Char('%') + QString::number(c + 1);
    }
    QString statement =
        QStringLiteral("%1 into %2 (%3) values (%4)")
            .arg(key.isEmpty() ? QStringLiteral("insert") : QStringLiteral("update or insert"), table,
                 names.join(QLatin1Char(',')), values.join(QLatin1Char(',')));
    if (!key.isEmpty())
        statement += QStringLiteral(" matching (%1)").arg(key.join(QLatin1Char(',')));
    return statement;
}

// Parameter declarations and the statement of one row. The statement names the parameters as
// quoted identifiers (:"A1"), so the query's own :name parameters are only the declared ones.
struct RowText {
    QString declarations;
    QString statement;
};

RowText rowText(int row, const std::vector<BlockColumn>& columns, const QString& pattern) {
    QStringList declarations;
    QString statement = pattern;
    for (size_t c = columns.size(); c-- > 0;) { // %12 before %1
        const QString name = paramName(row, c, columns.size());
        declarations.prepend(name + QLatin1Char(' ') + typeText(columns[c]) + QStringLiteral("=:") + name);
        statement.replace(QLatin1Char('%') + QString::number(c + 1),
                          QStringLiteral(":\"") + name.toUpper() + QLatin1Char('"'));
    }
    return {declarations.join(QLatin1Char(',')), QStringLiteral("if (%1 is not null) then begin %2; end ")
                                                     .arg(paramName(row, 0, columns.size()), statement)};
}

void bind(TParam& param, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        param.AsInteger(value.toLongLong());
        break;
    case QMetaType::Double:
        param.AsFloat(value.toDouble());
        break;
    case QMetaType::QString:
        param.AsString(value.toString());
        break;
    default:
        param.Clear();
    }
}

} // namespace

RowBlocks::RowBlocks(TIBQuery& query, bool batched, const QString& table, std::vector<BlockColumn> columns,
                     const QStringList& key)
    : RowBlocks(query, batched, columns, insertStatement(table, columns, key),
                key.isEmpty() ? MostRows : MostUpserts) {}

RowBlocks::RowBlocks(TIBQuery& query, bool batched, std::vector<BlockColumn> columns,
                     const QString& statement)
    : RowBlocks(query, batched, std::move(columns), statement, MostRows) {}

RowBlocks::RowBlocks(TIBQuery& query, bool batched, std::vector<BlockColumn> columns,
                     const QString& statement, int mostRows)
    : m_query(query), m_columns(std::move(columns)) {
    if (!batched) {
        QString text = statement;
        for (size_t c = m_columns.size(); c-- > 0;) // %12 before %1
            text.replace(QLatin1Char('%') + QString::number(c + 1),
                         QLatin1Char(':') + paramName(0, c, m_columns.size()));
        m_wide = {1, text};
        return;
    }
    m_wide = blockShape(m_columns, statement, mostRows);
    std::vector<BlockColumn> narrow = m_columns;
    for (BlockColumn& column : narrow) {
        if (column.type == ColumnType::Text && column.length > NarrowText) {
            column.length = NarrowText;
            m_narrowed = true;
        }
    }
    if (m_narrowed)
        m_narrow = blockShape(narrow, statement, mostRows);
}

RowBlocks::Shape RowBlocks::blockShape(const std::vector<BlockColumn>& columns, const QString& statement,
                                       int mostRows) {
    int rowMessage = 0;
    for (const BlockColumn& column : columns)
        rowMessage += messageBytes(column);
    const RowText widest = rowText(mostRows - 1, columns, statement);
    const int rowChars = int(widest.declarations.size() + widest.statement.size()) + 2;
    Shape shape;
    shape.rows = std::clamp(std::min(MessageBudget / rowMessage, TextBudget / rowChars), 1, mostRows);
    QStringList declarations;
    QString body;
    for (int row = 0; row < shape.rows; ++row) {
        const RowText text = rowText(row, columns, statement);
        declarations << text.declarations;
        body += text.statement;
    }
    shape.text =
        QStringLiteral("execute block (%1) as begin %2 end").arg(declarations.join(QLatin1Char(',')), body);
    return shape;
}

void RowBlocks::add(std::vector<QVariant> values) {
    m_rows.push_back(std::move(values));
}

bool RowBlocks::fitsNarrow(size_t first, size_t count) const {
    for (size_t row = first; row < first + count; ++row) {
        for (size_t c = 0; c < m_columns.size(); ++c) {
            if (m_columns[c].type == ColumnType::Text && m_rows[row][c].toString().size() > NarrowText)
                return false;
        }
    }
    return true;
}

void RowBlocks::flush() {
    // Rows whose texts are all short go in the narrow blocks, which hold more of them; a run of
    // rows with a long text takes the wide ones.
    size_t next = 0;
    while (next < m_rows.size()) {
        const size_t left = m_rows.size() - next;
        const bool narrow = m_narrowed && fitsNarrow(next, std::min(left, size_t(m_narrow.rows)));
        const Shape& shape = narrow ? m_narrow : m_wide;
        const size_t count = std::min(left, size_t(shape.rows));
        write(shape, next, count);
        next += count;
    }
    m_rows.clear();
}

void RowBlocks::write(const Shape& shape, size_t first, size_t count) {
    if (m_query.SQL.Text() != shape.text) {
        m_query.SQL.Clear();
        m_query.SQL.Add(shape.text);
    }
    // Parameters are looked up in the order the text declares them, row by row.
    for (int row = 0; row < shape.rows; ++row) {
        for (size_t c = 0; c < m_columns.size(); ++c) {
            TParam& param = m_query.ParamByName(paramName(row, c, m_columns.size()));
            if (size_t(row) < count)
                bind(param, m_rows[first + size_t(row)][c]);
            else
                param.Clear();
        }
    }
    m_query.ExecSQL();
}

} // namespace orders
