#pragma once
// Conversion between the program's text and the Windows-1251 code page used by the
// database columns and the exchange files.
#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace win {

class ECodePageError : public std::runtime_error {
public:
    explicit ECodePageError(const QString& message);
};

// Throws ECodePageError naming the first character that Windows-1251 cannot hold.
QByteArray toCp1251(const QString& text);
QString fromCp1251(const QByteArray& bytes);

} // namespace win
