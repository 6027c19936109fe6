#pragma once
// Rows of one table written many at a time on a server, where each statement costs a round trip:
// each statement is an EXECUTE BLOCK that takes up to a block's worth of rows, every value a
// parameter of it, and writes them in the order they were added. The block's text is the same
// however many of its rows are used (a row left unused passes NULL in its first column and is
// skipped), so the connection prepares it once. A block holds as many rows as keep its text, its
// parameters and its tables within what Firebird 3 takes of one statement; rows whose texts are
// all short go in blocks of their own that declare them short and so hold more rows (two texts to
// prepare at most). The rows are written at flush(). On the embedded engine
// a prepared statement run row after row costs no more, and each row is its own statement.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class TIBQuery;

namespace orders {

enum class ColumnType { Integer, Double, Text };

struct BlockColumn {
    QString name;
    ColumnType type = ColumnType::Integer;
    int length = 0; // the characters of a Text column
};

class RowBlocks {
public:
    // Each row inserted into table (key: the columns an update or insert matches on; empty for
    // plain inserts). The first column must never be NULL in a row. batched: many rows to a
    // statement (a server connection, connectsToServer).
    RowBlocks(TIBQuery& query, bool batched, const QString& table, std::vector<BlockColumn> columns,
              const QStringList& key = {});
    // Each row runs statement, one SQL statement that names one table, with %1, %2 ... for the
    // row's values in column order.
    RowBlocks(TIBQuery& query, bool batched, std::vector<BlockColumn> columns, const QString& statement);

    // One row, its values in column order (int, qint64, double or QString).
    void add(std::vector<QVariant> values);
    // Writes the rows added since the last flush; throws EDatabaseError.
    void flush();

private:
    // A block's text and the rows it takes.
    struct Shape {
        int rows = 1;
        QString text;
    };
    RowBlocks(TIBQuery& query, bool batched, std::vector<BlockColumn> columns, const QString& statement,
              int mostRows);
    static Shape blockShape(const std::vector<BlockColumn>& columns, const QString& statement, int mostRows);
    bool fitsNarrow(size_t first, size_t count) const;
    void write(const Shape& shape, size_t first, size_t count);

    TIBQuery& m_query;
    std::vector<BlockColumn> m_columns;
    Shape m_wide;
    Shape m_narrow; // with every long text column declared short, when there is one
    bool m_narrowed = false;
    std::vector<std::vector<QVariant>> m_rows;
};

} // namespace orders
