/*
 * Turns the stored profile and colour combinations into a grid of marks and turns the edited grid
 * back into updates. Laying out works by position in the key lists, while planning a save finds
 * the ids again from the header and the first column, so those texts must still match the keys.
 * The plan is all or nothing: it holds either a refusal or the updates. Nothing here touches the
 * database.
 */
#include "catalogue/SlatColorsRules.h"

namespace {

std::map<QString, int> idsByName(const std::vector<NamedId>& items) {
    std::map<QString, int> ids;
    for (const NamedId& item : items)
        ids.emplace(item.name, item.id); // the first of a repeated name wins
    return ids;
}

} // namespace

GridText layoutSlatColors(const SlatColorKeys& keys) {
    QStringList headers{QStringLiteral("Колір")};
    for (const NamedId& profile : keys.profiles)
        headers.append(profile.name);
    GridText grid = GridText::empty(headers, int(keys.colours.size()));
    for (int row = 0; row < int(keys.colours.size()); ++row) {
        grid.setCell(row, 0, keys.colours[row].name);
        for (int column = 1; column <= int(keys.profiles.size()); ++column) {
            // Column 0 holds the colour name, so grid column 1 belongs to profile 0. A combination
            // stored as not offered looks the same as one without a row; planSlatColorsSave tells
            // them apart.
            const auto found = keys.rows.find({keys.profiles[column - 1].id, keys.colours[row].id});
            if (found != keys.rows.end() && found->second)
                grid.setCell(row, column, OfferedMark);
        }
    }
    return grid;
}

SlatColorsPlan planSlatColorsSave(const GridText& grid, const SlatColorKeys& keys) {
    const std::map<QString, int> profiles = idsByName(keys.profiles);
    const std::map<QString, int> colours = idsByName(keys.colours);
    SlatColorsPlan plan;
    for (int row = 0; row < grid.rows.size(); ++row) {
        const QString colourName = grid.cell(row, 0);
        // An unknown colour is not refused by itself: its row passes as long as its profile cells
        // are empty.
        const auto colour = colours.find(colourName);
        for (int column = 1; column < grid.headers.size(); ++column) {
            const QString text = grid.cell(row, column);
            const QString& slatCode = grid.headers[column];
            if (!isMark(text)) {
                plan.refusal = markRefusal(row, column, text,
                                           QStringLiteral("колір %1, профіль %2").arg(colourName, slatCode));
                break;
            }
            const auto profile = profiles.find(slatCode);
            // The order matters: both iterators are compared with end() before they are
            // dereferenced for the count.
            const bool hasRow = colour != colours.end() && profile != profiles.end() &&
                                keys.rows.count({profile->second, colour->second});
            if (!hasRow) {
                if (text == OfferedMark) {
                    plan.refusal =
                        CellRefusal{row, column,
                                    QStringLiteral("Неможливо вибрати для профілю %1 колір %2!")
                                        .arg(slatCode, colourName),
                                    MarkComponents{QStringLiteral("профілю ") + slatCode, slatCode, false,
                                                   colour == colours.end() ? 0 : colour->second, colourName}};
                    break;
                }
                continue; // nothing stored, nothing asked for
            }
            // Written for unchanged cells too. With a stored row (5, 2), a "+" gives {5, 2, true}
            // and a cleared cell gives {5, 2, false}, which is how an offer is withdrawn.
            plan.writes.push_back({profile->second, colour->second, text == OfferedMark});
        }
        // The breaks above leave only the column loop, so the row loop has to stop here or a later
        // row could overwrite the first refusal.
        if (plan.refusal)
            break;
    }
    // Cells before the refused one have already queued updates, and these must not reach the
    // caller.
    if (plan.refusal)
        plan.writes.clear();
    return plan;
}
