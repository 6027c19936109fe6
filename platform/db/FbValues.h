#pragma once
// Values between the program and the client library: parameters converted to what each
// position of a statement expects, and fetched columns read back. Internal to platform/db.
#include "platform/db/FbClient.h"

#include <QByteArray>
#include <QVariant>
#include <array>
#include <deque>
#include <vector>

namespace fb {

// Shortest text of a number with the program's decimal comma (15 significant digits).
QString floatText(double value);
// What a value reads as in text: numbers with the decimal comma, dates day first, a moment at
// midnight as its date alone, bytes as Windows-1251; NULL as empty text.
QString textOf(const QVariant& value);

// The input descriptor for one execution. Text given for a date or a number is converted with
// the program's formats; text that does not convert goes to the server as text, which then
// reports the conversion error. Text blobs are written here, so the binding needs the
// connection and the transaction.
class InputBinding {
public:
    InputBinding(const std::vector<ParamType>& types, const std::vector<const QVariant*>& values,
                 isc_db_handle* db, isc_tr_handle* transaction);
    XSQLDA* get() { return m_area.count() > 0 ? m_area.get() : nullptr; }

private:
    void bind(XSQLVAR& var, const ParamType& type, const QVariant& value);
    void bindText(XSQLVAR& var, const QByteArray& bytes, short charset);
    template <typename T> void put(XSQLVAR& var, short sqltype, const T& value);
    Sqlda m_area;
    std::deque<QByteArray> m_texts; // the bytes each text value points to
    std::vector<std::array<char, 8>> m_values;
    std::vector<short> m_indicators;
    isc_db_handle* m_db;
    isc_tr_handle* m_transaction;
};

// The value of a fetched column; NULL gives an invalid QVariant. Blobs are read whole.
QVariant readColumn(const XSQLVAR& var, isc_db_handle* db, isc_tr_handle* transaction);

} // namespace fb
