#pragma once
// Values between the program and the client library: parameters converted to what each
// position of a statement expects, and fetched columns read back. Internal to platform/db.
#include "platform/db/FbClient.h"

#include <QByteArray>
#include <QVariant>
#include <array>
#include <vector>

namespace fb {

// Shortest text of a number with the program's decimal comma (15 significant digits).
QString floatText(double value);
// What a value reads as in text: numbers with the decimal comma, dates day first, a moment at
// midnight as its date alone, bytes as Windows-1251; NULL as empty text.
QString textOf(const QVariant& value);

// The input descriptor of a prepared statement, kept with it and filled anew for each execution:
// the types of its positions are fixed, so the descriptor and its buffers are made once. A value
// goes in the type the statement describes for its position wherever it converts there exactly,
// so that neither the client library nor the engine converts it again; otherwise it goes in its
// own type and the server converts it or reports why it cannot. Text given for a date or a number
// is converted with the program's formats; text that does not convert goes to the server as text,
// which then reports the conversion error. Text blobs are written here, so binding needs the
// connection and the transaction.
class InputBinding {
public:
    explicit InputBinding(std::vector<ParamType> types);
    int count() const { return int(m_types.size()); }
    // Sets position index for the next execution; throws EDatabaseError for a value that cannot go.
    void bind(int index, const QVariant& value, isc_db_handle* db, isc_tr_handle* transaction);
    XSQLDA* get() { return m_types.empty() ? nullptr : m_area.get(); }

private:
    // Points var at the position's own buffer, in the described type.
    char* describe(XSQLVAR& var, size_t index);
    void bindText(XSQLVAR& var, size_t index, const QByteArray& bytes, short charset);
    // Text for a text position: in the described VARCHAR when it fits, otherwise as text of its
    // own length (a CHAR position, or too long: the server pads or reports the truncation).
    void bindTextValue(XSQLVAR& var, size_t index, const QString& text);
    void bindBytes(XSQLVAR& var, size_t index, const QByteArray& bytes, short charset);
    // A whole number in the described numeric type when it holds it exactly.
    bool bindDescribedInteger(XSQLVAR& var, size_t index, qint64 value);
    template <typename T> void put(XSQLVAR& var, size_t index, short sqltype, const T& value);
    std::vector<ParamType> m_types;
    Sqlda m_area;
    std::vector<QByteArray> m_texts;            // per position: the bytes its text value points to
    std::vector<std::vector<char>> m_described; // per position: room for a value of the described type
    std::vector<std::array<char, 8>> m_values;  // per position: a number, date or blob id
    std::vector<short> m_indicators;
};

// The value of a fetched column; NULL gives an invalid QVariant. Blobs are read whole.
QVariant readColumn(const XSQLVAR& var, isc_db_handle* db, isc_tr_handle* transaction);

} // namespace fb
