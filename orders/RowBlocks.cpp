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
        m_text = statement;
        for (size_t c = m_columns.size(); c-- > 0;) // %12 before %1
            m_text.replace(QLatin1Char('%') + QString::number(c + 1),
                           QLatin1Char(':') + paramName(0, c, m_columns.size()));
        return;
    }
    int rowMessage = 0;
    for (const BlockColumn& column : m_columns)
        rowMessage += messageBytes(column);
    const RowText widest = rowText(mostRows - 1, m_columns, statement);
    const int rowChars = int(widest.declarations.size() + widest.statement.size()) + 2;
    m_rowsPerBlock = std::clamp(std::min(MessageBudget / rowMessage, TextBudget / rowChars), 1, mostRows);

    QStringList declarations;
    QString body;
    for (int row = 0; row < m_rowsPerBlock; ++row) {
        const RowText text = rowText(row, m_columns, statement);
        declarations << text.declarations;
        body += text.statement;
    }
    m_text =
        QStringLiteral("execute block (%1) as begin %2 end").arg(declarations.join(QLatin1Char(',')), body);
}

void RowBlocks::add(std::vector<QVariant> values) {
    m_rows.push_back(std::move(values));
    if (int(m_rows.size()) == m_rowsPerBlock)
        flush();
}

void RowBlocks::flush() {
    if (m_rows.empty())
        return;
    if (m_query.SQL.Text() != m_text) {
        m_query.SQL.Clear();
        m_query.SQL.Add(m_text);
    }
    // Parameters are looked up in the order the text declares them, row by row.
    for (int row = 0; row < m_rowsPerBlock; ++row) {
        for (size_t c = 0; c < m_columns.size(); ++c) {
            TParam& param = m_query.ParamByName(paramName(row, c, m_columns.size()));
            if (row < int(m_rows.size()))
                bind(param, m_rows[size_t(row)][c]);
            else
                param.Clear();
        }
    }
    m_rows.clear();
    m_query.ExecSQL();
}

bool connectsToServer(const QString& databaseName) {
    const QString name = databaseName.trimmed();
    if (name.startsWith(QLatin1String("\\\\")) || name.contains(QLatin1String("://")))
        return true;
    // A colon after one letter is a drive; after a host name, the path on that host follows.
    return name.indexOf(QLatin1Char(':')) > 1;
}

} // namespace orders
