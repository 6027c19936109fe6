#include "app/Tiling.h"

#include <algorithm>
#include <numeric>

namespace {

struct Span {
    int least;
    int most;
};

// The lengths along one side: the largest common share that the limits let add up to no more than
// `total`, each length that share within its limits; what is left goes to the last windows that
// can still grow.
QList<int> shareLengths(int total, const QList<Span>& spans) {
    const auto sumAt = [&spans](int share) {
        qint64 sum = 0;
        for (const Span& span : spans)
            sum += std::clamp(share, span.least, span.most);
        return sum;
    };
    int low = 0;
    int high = std::max(total, 0);
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (sumAt(middle) <= total)
            low = middle;
        else
            high = middle - 1;
    }
    QList<int> lengths;
    qint64 left = total;
    for (const Span& span : spans) {
        lengths.append(std::clamp(low, span.least, span.most));
        left -= lengths.last();
    }
    for (qsizetype i = spans.size() - 1; i >= 0 && left > 0; --i) {
        const int growth = int(std::min<qint64>(left, spans[i].most - lengths[i]));
        lengths[i] += growth;
        left -= growth;
    }
    return lengths;
}

// Where each length starts: one after the other, or, when they add up to more than `total`,
// spread so that each ends inside it (at 0 when it is longer than `total`).
QList<int> spanStarts(int total, const QList<int>& lengths) {
    QList<int> starts;
    int start = 0;
    for (const int length : lengths) {
        starts.append(start);
        start += length;
    }
    if (start <= total || starts.last() == 0)
        return starts;
    const qint64 lastStart = starts.last();
    const qint64 room = std::max(0, total - lengths.last());
    for (qsizetype i = 0; i < starts.size(); ++i)
        starts[i] = std::clamp(int(starts[i] * room / lastStart), 0, std::max(0, total - lengths[i]));
    return starts;
}

// Windows in lines: rows of windows side by side, or columns of windows one above the other. Each
// line holds the numbers of its windows in `windows`.
struct Arrangement {
    bool rows = true;
    QList<QList<qsizetype>> lines;
};

// The windows' limits seen along the lines of an arrangement and across them.
class Sides {
public:
    Sides(const QList<TileLimits>& windows, bool rows) : m_windows(windows), m_rows(rows) {}

    int along(const QSize& size) const { return m_rows ? size.width() : size.height(); }
    int across(const QSize& size) const { return m_rows ? size.height() : size.width(); }
    Span alongSpan(qsizetype window) const {
        return span(along(m_windows[window].minimum), along(m_windows[window].maximum));
    }
    Span acrossSpan(qsizetype window) const {
        return span(across(m_windows[window].minimum), across(m_windows[window].maximum));
    }
    // A line is as thick as its thickest window may be, and no less than any of them needs.
    Span thickness(const QList<qsizetype>& line) const {
        Span thickness{0, 0};
        for (const qsizetype window : line) {
            const Span own = acrossSpan(window);
            thickness = {std::max(thickness.least, own.least), std::max(thickness.most, own.most)};
        }
        return thickness;
    }
    qint64 leastLength(const QList<qsizetype>& line) const {
        qint64 sum = 0;
        for (const qsizetype window : line)
            sum += alongSpan(window).least;
        return sum;
    }

private:
    static Span span(int least, int most) { return {least, std::max(least, most)}; }

    const QList<TileLimits>& m_windows;
    bool m_rows;
};

// How far the least sizes of an arrangement run past the area: 0 when it fits.
qint64 excess(const QSize& area, const QList<TileLimits>& windows, const Arrangement& arrangement) {
    const Sides sides(windows, arrangement.rows);
    qint64 longest = 0;
    qint64 thick = 0;
    for (const QList<qsizetype>& line : arrangement.lines) {
        longest = std::max(longest, sides.leastLength(line));
        thick += sides.thickness(line).least;
    }
    return std::max<qint64>(0, longest - sides.along(area)) + std::max<qint64>(0, thick - sides.across(area));
}

// The windows in their order in `lines` lines, the first lines taking the fewer windows, so that
// the first window, the one the user works in, gets the most room.
Arrangement inOrder(qsizetype windows, qsizetype lines, bool rows) {
    Arrangement arrangement{rows, {}};
    qsizetype next = 0;
    for (qsizetype line = 0; line < lines; ++line) {
        const qsizetype count = windows / lines + (line >= lines - windows % lines ? 1 : 0);
        QList<qsizetype> members;
        for (qsizetype i = 0; i < count; ++i)
            members.append(next++);
        arrangement.lines.append(members);
    }
    return arrangement;
}

// The windows packed thickest first, each into the first line it still fits along, a new line when
// it fits none; each line then keeps the windows' order, and the lines the order of their first
// windows.
Arrangement packed(const QSize& area, const QList<TileLimits>& windows, bool rows) {
    const Sides sides(windows, rows);
    QList<qsizetype> thickestFirst(windows.size());
    std::iota(thickestFirst.begin(), thickestFirst.end(), 0);
    std::stable_sort(thickestFirst.begin(), thickestFirst.end(), [&sides](qsizetype a, qsizetype b) {
        return sides.acrossSpan(a).least > sides.acrossSpan(b).least;
    });
    Arrangement arrangement{rows, {}};
    for (const qsizetype window : thickestFirst) {
        auto line =
            std::find_if(arrangement.lines.begin(), arrangement.lines.end(), [&](const QList<qsizetype>& l) {
                return sides.leastLength(l) + sides.alongSpan(window).least <= sides.along(area);
            });
        if (line == arrangement.lines.end())
            arrangement.lines.append(QList<qsizetype>{window});
        else
            line->append(window);
    }
    for (QList<qsizetype>& line : arrangement.lines)
        std::sort(line.begin(), line.end());
    std::sort(arrangement.lines.begin(), arrangement.lines.end(),
              [](const QList<qsizetype>& a, const QList<qsizetype>& b) { return a.first() < b.first(); });
    return arrangement;
}

// The arrangement the mode asks for: the first that fits in the order of preference, or else the
// one that runs least past the area.
Arrangement chooseArrangement(const QSize& area, const QList<TileLimits>& windows, TileMode mode) {
    const bool rows = mode == TileMode::SideBySide;
    QList<Arrangement> candidates;
    for (qsizetype lines = 1; lines <= windows.size(); ++lines)
        candidates.append(inOrder(windows.size(), lines, rows));
    candidates.append(packed(area, windows, rows));
    for (qsizetype lines = 2; lines < windows.size(); ++lines)
        candidates.append(inOrder(windows.size(), lines, !rows));
    candidates.append(packed(area, windows, !rows));

    const Arrangement* best = nullptr;
    qint64 bestExcess = 0;
    for (const Arrangement& candidate : candidates) {
        const qint64 over = excess(area, windows, candidate);
        if (best == nullptr || over < bestExcess) {
            best = &candidate;
            bestExcess = over;
        }
        if (over == 0)
            break;
    }
    return *best;
}

} // namespace

QList<QRect> tileRects(const QSize& area, const QList<TileLimits>& windows, TileMode mode) {
    if (windows.isEmpty())
        return {};
    const Arrangement arrangement = chooseArrangement(area, windows, mode);
    const Sides sides(windows, arrangement.rows);
    QList<Span> thicknesses;
    for (const QList<qsizetype>& line : arrangement.lines)
        thicknesses.append(sides.thickness(line));
    const QList<int> lineLengths = shareLengths(sides.across(area), thicknesses);
    const QList<int> lineStarts = spanStarts(sides.across(area), lineLengths);

    QList<QRect> rects(windows.size());
    for (qsizetype line = 0; line < arrangement.lines.size(); ++line) {
        QList<Span> spans;
        for (const qsizetype window : arrangement.lines[line])
            spans.append(sides.alongSpan(window));
        const QList<int> lengths = shareLengths(sides.along(area), spans);
        const QList<int> starts = spanStarts(sides.along(area), lengths);
        for (qsizetype i = 0; i < lengths.size(); ++i) {
            const qsizetype window = arrangement.lines[line][i];
            const Span own = sides.acrossSpan(window);
            const int thickness = std::clamp(lineLengths[line], own.least, own.most);
            rects[window] = arrangement.rows ? QRect(starts[i], lineStarts[line], lengths[i], thickness)
                                             : QRect(lineStarts[line], starts[i], thickness, lengths[i]);
        }
    }
    return rects;
}
