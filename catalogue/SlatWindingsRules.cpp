/*
 * Lays a profile's stored slat counts out by shaft, scheme and box size, and plans the updates
 * from the edited grid. Rows and columns are identified by their texts: the save looks up the
 * shaft code, scheme description and box header in WindingKeys to get the ids back. The first cell
 * that fails ends the planning with a refusal and no updates.
 */
#include "catalogue/SlatWindingsRules.h"

#include <QRegularExpression>

namespace {

// The order here is the column order: "137" lands in column 2 and "405" in column 10. The same
// texts are the keys looked up in WindingKeys::boxes, so they must match the stored codes.
const char* const BoxSizes[] = {"137", "150", "165", "180", "205", "250", "300", "360", "405"};

// A count of slats: digits only, small enough for the integer column.
std::optional<int> slatCount(const QString& text) {
    // Nine digits give at most 999999999, which fits an int, so toInt cannot overflow. " 12 "
    // counts as 12, while "-1" and "1.5" give no value.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return std::nullopt;
    return trimmed.toInt();
}

template <typename Map> std::optional<int> find(const Map& map, const QString& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional<int>(found->second);
}

} // namespace

QStringList windingsHeaders() {
    QStringList headers{QStringLiteral("Вал"), QStringLiteral("Схема комплектації/короб")};
    for (const char* size : BoxSizes)
        headers.append(QString::fromLatin1(size));
    return headers;
}

// Grouping compares each winding with the one before it, so the input must be sorted. Shaft and
// scheme pairs (1, 1), (1, 2), (2, 1) fill rows 0 to 2, with shaft codes in rows 0 and 2.
GridText layoutWindings(const std::vector<StoredWinding>& windings) {
    GridText grid = GridText::empty(windingsHeaders(), WindingsRowLimit);
    int row = -1;
    const StoredWinding* previous = nullptr;
    for (const StoredWinding& winding : windings) {
        const bool newShaft = !previous || previous->shaftId != winding.shaftId;
        if (newShaft || previous->schemeId != winding.schemeId) {
            // The row starts at -1, so the first group opens row 0 and the fifteenth ends the
            // layout.
            if (++row >= WindingsRowLimit)
                break;
            if (newShaft)
                grid.setCell(row, 0, winding.shaftCode);
            grid.setCell(row, 1, winding.schemeDesc);
        }
        previous = &winding;
        // The search starts after the two text columns and gives -1 for a box size without a
        // column. Its count is then skipped, though its shaft and scheme row has already been
        // opened.
        const qsizetype column = grid.headers.indexOf(winding.boxCode, WindingsFirstBoxColumn);
        if (column >= WindingsFirstBoxColumn)
            grid.setCell(row, int(column), winding.slatQty);
    }
    return grid;
}

WindingsPlan planWindingsSave(const GridText& grid, const QString& slatCode, const WindingKeys& keys) {
    WindingsPlan plan;
    const auto refuse = [&plan](int row, int column, const QString& message) {
        plan.refusal = CellRefusal{row, column, message};
        plan.writes.clear();
        return plan;
    };
    for (int row = 0; row < grid.rows.size(); ++row) {
        // Only the first row of a shaft shows its code, so the rows below it take the code from
        // above.
        const QString shaftCode = cellOrAbove(grid, row, 0);
        const QString schemeDesc = grid.cell(row, 1);
        for (int column = WindingsFirstBoxColumn; column < grid.headers.size(); ++column) {
            const QString text = grid.cell(row, column);
            // An empty cell is skipped but "0" is stored, so clearing a cell does not clear the
            // stored count. A cell of blanks is not empty and is refused as a bad count.
            if (text.isEmpty())
                continue;
            const QString box = grid.headers[column];
            const std::optional<int> count = slatCount(text);
            if (!count)
                return refuse(row, column,
                              QStringLiteral("Кількість ламелей «%1» (вал %2, %3, короб %4) має бути цілим "
                                             "числом від 0!")
                                  .arg(text, shaftCode, schemeDesc, box));
            const std::optional<int> shaft = find(keys.shafts, shaftCode);
            const std::optional<int> scheme = find(keys.schemes, schemeDesc);
            const std::optional<int> boxId = find(keys.boxes, box);
            // The row lookup comes last because it dereferences the ids checked before it.
            if (!keys.slatId || !shaft || !scheme || !boxId || !keys.rows.count({*shaft, *scheme, *boxId}))
                return refuse(
                    row, column,
                    QStringLiteral("Для профілю %1 немає намотки на вал «%2», схему «%3» і короб %4: "
                                   "кількість %5 записати неможливо!")
                        .arg(slatCode, shaftCode, schemeDesc, box, text));
            plan.writes.push_back({*keys.slatId, *shaft, *scheme, *boxId, *count});
        }
    }
    return plan;
}
