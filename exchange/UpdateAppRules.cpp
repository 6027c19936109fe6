/*
 * Decides, from plain names and text, which update packages apply, in what order, and what a
 * script statement creates or changes. Package names are checked against one pattern, their
 * version text is cut out and compared number by number, and the filtering, sorting and offer
 * logic is built on that comparison. The statement functions match only the beginning of a
 * statement with regular expressions and return empty names for anything else. Nothing here keeps
 * state between calls apart from the compiled patterns and a constant word list.
 */
#include "exchange/UpdateAppRules.h"

#include "platform/win/CodePage.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace exchange {

namespace {

QList<qint64> versionParts(const QString& version) {
    QList<qint64> parts;
    // A part that is no number becomes 0, and an empty text gives the single part 0; "4.20.11"
    // gives 4, 20, 11.
    for (const QString& part : version.split(QLatin1Char('.')))
        parts.append(part.toLongLong());
    return parts;
}

// A name in a statement: quoted (kept as written) or plain (upper-cased, as the database keeps it).
QString namePattern() {
    // Adds three capture groups: the whole name, the text inside quotes, and the plain form.
    // Callers count group numbers from this, so another group here shifts all of them.
    return QStringLiteral("(\"([^\"]+)\"|([A-Za-z][A-Za-z0-9_$]*))");
}

// The name whose quoted form is captured at `quoted` and whose plain form follows it.
QString capturedName(const QRegularExpressionMatch& match, int quoted) {
    // The quoted form needs at least one character, so an empty capture means that the plain form
    // matched.
    return match.captured(quoted).isEmpty() ? match.captured(quoted + 1).toUpper() : match.captured(quoted);
}

} // namespace

bool isPackageName(const QString& name) {
    // At most nine digits a part, so each number fits easily in the qint64 used for comparing.
    static const QRegularExpression pattern(QStringLiteral("^orvenix_[0-9]{1,9}(\\.[0-9]{1,9}){0,3}\\.upd$"));
    return pattern.match(name).hasMatch();
}

QString getAppLastVersion(const QString& fileName) {
    const qsizetype underscore = fileName.indexOf(QLatin1Char('_'));
    const QString rest = fileName.mid(underscore + 1);
    // The max matters for short names: QString::left returns the whole text for a negative length,
    // so "a_bc" would give "bc" instead of an empty version.
    return rest.left(std::max<qsizetype>(0, rest.size() - 4));
}

int compareVersions(const QString& a, const QString& b) {
    const QList<qint64> left = versionParts(a);
    const QList<qint64> right = versionParts(b);
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        const qint64 l = i < left.size() ? left[i] : 0;
        const qint64 r = i < right.size() ? right[i] : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

int comparePackageNames(const QString& a, const QString& b) {
    const bool packageA = isPackageName(a);
    const bool packageB = isPackageName(b);
    if (packageA && packageB) {
        if (const int order = compareVersions(getAppLastVersion(a), getAppLastVersion(b)); order != 0)
            return order;
    } else if (packageA != packageB) {
        return packageA ? 1 : -1;
    }
    // Also reached by two packages of equal version: "orvenix_4.20.0.upd" then sorts before
    // "orvenix_4.20.upd", which keeps the order definite.
    return a.compare(b);
}

QString installedVersion(const QString& runningVersion, const QStringList& installedPackages) {
    // Starts from the running version: 4.20 with packages 4.19 and 4.21 gives 4.21, and with no
    // packages it stays 4.20.
    QString newest = runningVersion;
    for (const QString& package : installedPackages) {
        if (isPackageName(package) && compareVersions(getAppLastVersion(package), newest) > 0)
            newest = getAppLastVersion(package);
    }
    return newest;
}

QStringList waitingPackages(const QStringList& serverFiles, const QStringList& installedPackages,
                            const QString& installed) {
    QStringList waiting;
    for (const QString& name : serverFiles) {
        // A version equal to the installed one still waits as long as that package name is not in
        // the installed list. A name listed twice is taken once.
        if (isPackageName(name) && !installedPackages.contains(name) && !waiting.contains(name) &&
            compareVersions(getAppLastVersion(name), installed) >= 0)
            waiting.append(name);
    }
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const QString& a, const QString& b) { return comparePackageNames(a, b) < 0; });
    return waiting;
}

UpdateOffer updateOffer(const QStringList& serverFiles, const QStringList& installedPackages,
                        const QString& runningVersion) {
    // The database version comes from the installed packages alone, whereas the waiting packages
    // are measured against the newer of that and the running version.
    UpdateOffer offer;
    for (const QString& package : installedPackages) {
        if (isPackageName(package) &&
            (offer.databaseVersion.isEmpty() ||
             compareVersions(getAppLastVersion(package), offer.databaseVersion) > 0))
            offer.databaseVersion = getAppLastVersion(package);
    }
    offer.packages =
        waitingPackages(serverFiles, installedPackages, installedVersion(runningVersion, installedPackages));
    offer.programBehind =
        !offer.databaseVersion.isEmpty() && compareVersions(runningVersion, offer.databaseVersion) < 0;
    // The program alone is offered only when no package waits. Running 4.19 with orvenix_4.20.upd
    // installed gives programBehind, and the loop below then looks for that package on the server.
    if (!offer.packages.isEmpty() || !offer.programBehind)
        return offer;
    for (const QString& name : serverFiles) {
        if (installedPackages.contains(name) && isPackageName(name) &&
            compareVersions(getAppLastVersion(name), offer.databaseVersion) == 0) {
            offer.programPackage = name;
            break;
        }
    }
    return offer;
}

QStringList scriptStatements(const QByteArray& script) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(script);
    // The decoder reports errors only after it has run, so the test follows the conversion; on an
    // error the original bytes are read again as Windows-1251.
    if (utf8.hasError())
        text = win::fromCp1251(script);
    QStringList statements;
    qsizetype start = 0;
    // The split looks at characters alone, so a ";" within quoted text ends a statement too. "A;
    // ;B" gives just "A;": the second piece is blank and "B" has no end mark.
    for (qsizetype end = text.indexOf(QLatin1Char(';')); end >= 0;
         end = text.indexOf(QLatin1Char(';'), start)) {
        const QString statement = text.mid(start, end + 1 - start);
        if (!statement.chopped(1).trimmed().isEmpty())
            statements.append(statement);
        start = end + 1;
    }
    return statements;
}

QString createdTable(const QString& statement) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+") + namePattern(),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(statement);
    if (!match.hasMatch())
        return {};
    // Group 2 is the quoted form, as no group precedes the name: orders gives ORDERS, "Orders"
    // stays Orders.
    return capturedName(match, 2);
}

QString createdIndex(const QString& statement) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*CREATE\\s+(UNIQUE\\s+)?((ASC|ASCENDING|DESC|DESCENDING)\\s+)?INDEX\\s+") +
            namePattern(),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(statement);
    if (!match.hasMatch())
        return {};
    // UNIQUE and the sort direction take groups 1 to 3, so the name's groups are 4 to 6 and its
    // quoted form is 5.
    return capturedName(match, 5);
}

AddedColumn addedColumn(const QString& statement) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*ALTER\\s+TABLE\\s+") + namePattern() +
                                                QStringLiteral("\\s+ADD\\s+") + namePattern() +
                                                QStringLiteral("\\s"),
                                            QRegularExpression::CaseInsensitiveOption);
    // A statement that adds several columns is left to run as written.
    static const QRegularExpression another(QStringLiteral(",\\s*ADD\\s"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Groups 1 to 3 belong to the table and 4 to 6 to the column. "ALTER TABLE T ADD A INTEGER"
    // gives T and A; with ", ADD B INTEGER" behind it the result is empty, the search for a second
    // ADD starting where the first match ended.
    const QRegularExpressionMatch match = pattern.match(statement);
    if (!match.hasMatch() || another.match(statement, match.capturedEnd()).hasMatch())
        return {};
    // An added constraint is no column.
    static const QStringList constraints{QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                         QStringLiteral("UNIQUE"), QStringLiteral("FOREIGN"),
                                         QStringLiteral("CHECK")};
    // Only the unquoted word marks a constraint; a quoted "CHECK" is an ordinary column name.
    if (match.captured(5).isEmpty() && constraints.contains(match.captured(6).toUpper()))
        return {};
    return {capturedName(match, 2), capturedName(match, 5)};
}

QString changedTable(const QString& statement) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(CREATE|RECREATE|ALTER)\\s+TABLE\\s+(\"([^\"]+)\"|([A-Za-z][A-Za-z0-9_$]*))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(statement);
    if (!match.hasMatch())
        return {};
    // The verb is group 1 here, which puts the quoted name in group 3 and the plain one in group
    // 4.
    return match.captured(3).isEmpty() ? match.captured(4).toUpper() : match.captured(3);
}

} // namespace exchange
