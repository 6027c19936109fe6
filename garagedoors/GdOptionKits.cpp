/*
 * Turns the ticked door options into order lines on one shared DoorWork and keeps its leaf weight
 * and bottom panel weight in step with what was written. Each routine reads the form through work,
 * calls writeLine, and changes a weight only when a line comes back. The garage options call the
 * pass door, window and grill routines in a fixed order. Struts and panoramic sections also read
 * the panel counts in work.panels, so those must be settled first. The struts routine leaves its
 * result in work.struts, which it rebuilds from empty on each call.
 */
#include "garagedoors/GdOptionKits.h"

#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdLines.h"
#include "shell/helpers.h"

#include <algorithm>

namespace gd {

namespace {

const QString Silver = QStringLiteral("срібний");
const QString White = QStringLiteral("білий");

constexpr LineFlags OptionFlags{4, 0, 1, 0};

// A kind of window or grill: the text the list shows, its kit, colour and the panel area cut out.
struct CutOutKind {
    // Compared with the form's text character for character, so a change of wording here must be
    // made in the offered list as well.
    const char16_t* text;
    const char16_t* code;
    // Points at a string constant that has to outlive the table; it is dereferenced only when a
    // line is written.
    const QString* color;
    // Square metres from the size in the text: 663 x 343 mm gives 0.227409. The round window uses
    // 3.14 x 0.165 x 0.165 = 0.0854865.
    double areaM2;
};

const CutOutKind WindowKinds[] = {
    {u"Вікно прямокутне із заокругленими кутами 610х203, чорне", u"2375", &Black, 0.12383},
    {u"Вікно прямокутне із заокругленими кутами 663х343, чорне", u"2397SN", &Black, 0.227409},
    {u"Вікно прямокутне 633х334, чорне", u"2415NA", &Black, 0.211422},
    {u"Вікно кругле діаметр 330, срібний металік", u"2430", &Silver, 0.0854865},
    {u"Вікно квадратне 310х310, срібний металік", u"2435R2", &Silver, 0.0961},
};
const CutOutKind GrillKinds[] = {
    {u"Решітка регульована 344x138, біла", u"717FN", &White, 0.047472},
    {u"Решітка регульована 344x138, чорна", u"717FN-BLACK", &Black, 0.047472},
};

// One line of a window or grill kind; the panel cut out weighs kgPerM2.
void addCutOuts(DoorWork& work, int tick, int typeSlot, int quantitySlot, std::span<const CutOutKind> kinds,
                double kgPerM2) {
    if (!work.ticked(tick))
        return;
    const int n = slotInt(work.s, quantitySlot);
    for (const CutOutKind& kind : kinds) {
        if (work.text(typeSlot) != QStringView(kind.text))
            continue;
        // The kit's own weight goes onto the leaf and the panel it replaces comes off. Two 663x343
        // windows at 7.5 kg per square metre take off 0.227409 x 7.5 x 2 = 3.41 kg. Without a
        // written line neither happens.
        if (const std::optional<orders::TOrderCalcLine> line =
                work.writeLine(kind.code, *kind.color, 1.0, n, OptionFlags)) {
            work.addLeaf(*line);
            work.leafWeight -= kind.areaM2 * kgPerM2 * n;
        }
        // A form holds one kind per option, so the search ends at the first match even when no
        // line was written.
        return;
    }
}

constexpr Band StandardStruts[] = {{5020, u"68SC5020"},
                                   {6020, u"68SC6020"},
                                   {6520, u"68SC6520"},
                                   {8020, u"120SC8020"},
                                   {10020, u"120SC10020"}};
// The bars do not grow steadily with the width: the two narrow bands use bars from which two
// shorter pieces can be cut, so 2700 and 5020 share a code.
constexpr Band PassdoorStruts[] = {
    {2700, u"68SC5020"}, {4000, u"68SC6020"}, {5020, u"68SC5020"}, {7000, u"120SC8020"}};
// Bars per door, kept as text because a Band carries text; addStruts converts it, and a width
// outside the bands becomes 0, which writes nothing.
constexpr Band PassdoorStrutCounts[] = {{4000, u"1"}, {4500, u"2"}, {7000, u"1"}};

} // namespace

// Returns 0 for a code without "SC" or without a number after it, and addStruts reads 0 as no
// strut. "120SC10020" has "SC" at 3, so the text from 5 on gives 10.02.
double strutStockLength(const QString& code) {
    const qsizetype at = code.indexOf(QStringLiteral("SC"));
    return at < 0 ? 0 : code.mid(at + 2).toInt() / 1000.0;
}

void addPassdoorKit(DoorWork& work) {
    if (!work.ticked(DoorSlot::PassDoor))
        return;
    const QString& side = work.text(DoorSlot::PassDoorSide);
    // A single 610 steel panel is enough to switch the kit. Right-hand without such panels gives
    // "M-KIT1RA", left-hand with them "M-KIT4LA".
    const QString kit = work.panels.steelPanels610 == 0 ? QStringLiteral("M-KIT1") : QStringLiteral("M-KIT4");
    // Stays empty when the side is neither of the two texts; the row is then passed on with an
    // empty code, as the sensor row is when its box is not ticked.
    QString frame;
    if (side == u"праві")
        frame = kit + QStringLiteral("RA");
    else if (side == u"ліві")
        frame = kit + QStringLiteral("LA");
    struct Row {
        QString code;
        QString color;
        int quantity;
        // True when the part's weight counts in the leaf; the two 1033 rows and the sensor are
        // listed without it.
        bool leaf;
    };
    const Row rows[] = {
        {frame, {}, 1, true},
        {QStringLiteral("1034CLM"), {}, 1, true},
        {QStringLiteral("1034MCAPS"), Black, 3, true},
        {QStringLiteral("1034BSN"), {}, 1, true},
        {QStringLiteral("1034FLN"), {}, 1, true},
        {QStringLiteral("C60-2525-2"), {}, 1, true},
        {QStringLiteral("1033A1"), {}, 4, false},
        {QStringLiteral("1033A2"), {}, 2, false},
        {QStringLiteral("1034HS"), {}, 8, true},
        {QStringLiteral("450HLS"), {}, 12, true},
        {work.ticked(DoorSlot::OpenPassDoorSensor) ? QStringLiteral("OSE-MPDS") : QString(), {}, 1, false},
    };
    for (const Row& row : rows) {
        const std::optional<orders::TOrderCalcLine> line =
            work.writeLine(row.code, row.color, 1.0, row.quantity, OptionFlags);
        if (line && row.leaf)
            work.addLeaf(*line);
    }
}

void addWindows(DoorWork& work) {
    addCutOuts(work, DoorSlot::Window, DoorSlot::WindowType, DoorSlot::WindowQuantity, WindowKinds, 7.5);
}

void addVentilationGrills(DoorWork& work) {
    addCutOuts(work, DoorSlot::VentilationGrill, DoorSlot::VentilationGrillType,
               DoorSlot::VentilationGrillQuantity, GrillKinds, 10);
}

void addGarageOptions(DoorWork& work) {
    // Length in metres is the door height plus 200 mm: 2100 gives 2.3. Unlike the options below,
    // this line carries calc 1.
    work.writeLine(u"1056-8", {}, (work.height + 200) / 1000.0, 1, {4, 1, 0, 0});
    addPassdoorKit(work);
    addWindows(work);
    addVentilationGrills(work);
    if (work.ticked(DoorSlot::Winch))
        work.writeLine(u"CH-5013", {}, 1.0, 1, {4, 0, 0, 0});
    if (work.ticked(DoorSlot::Switch))
        work.writeLine(u"OSE-KIT-BS", {}, 1.0, 1, {4, 0, 1, 0});
    if (work.ticked(DoorSlot::SpringBumper))
        work.writeLine(u"719C", {}, 1.0, 2, {4, 0, 1, 0});
}

// The three steps build on each other: the standard struts open the book, the pass door's struts
// join or follow that line, and the optional struts add to the count. Changing the order would
// change which line the book names.
void addStruts(DoorWork& work) {
    StrutBook& book = work.struts;
    book = StrutBook{};
    const double lp = work.lengthM();
    const int w = work.width;
    const bool passdoor = work.ticked(DoorSlot::PassDoor);
    const auto strutLine = [&](const QString& code, int quantity, int calc) {
        // The line is charged by the whole bar, while the callers weigh only the length that is
        // fitted. An empty code has length 0 and ends here without a line.
        const double ls = strutStockLength(code);
        if (ls <= 0)
            return std::optional<orders::TOrderCalcLine>();
        return work.writeLine(code, {}, ls, quantity, {1, calc, 1, 1});
    };

    // Standard struts of a wide door, by the gdStrut table.
    if (w > 4500) {
        const QString code = pickBand(w, StandardStruts);
        int panels = work.panels.steelPanels500 + work.panels.steelPanels610;
        // With a pass door, 5 steel panels count as 3 in the table lookup, while 6 stay 6.
        if (passdoor && panels <= 5)
            panels -= 2;
        const int count = code.isEmpty() ? 0 : work.catalogue().strutQuantity(panels, w);
        if (const std::optional<orders::TOrderCalcLine> line = strutLine(code, count, 1)) {
            // All struts load the leaf but just one sits on the bottom panel: with count 3, lp 5
            // and a weight of 2 per metre, the leaf gains 30 and the bottom panel 10.
            work.leafWeight += count * lp * line->weight;
            work.bottomPanelWeight += lp * line->weight;
            book.line = line->number;
            book.code = code;
            book.count = count;
        }
    }

    // The pass door's struts.
    if (passdoor) {
        const QString code = pickBand(w, PassdoorStruts);
        const int c = pickBand(w, PassdoorStrutCounts).toInt();
        const double ls = strutStockLength(code);
        // Two pieces are cut from one bar when a bar holds two.
        const double piece = w <= 4000 && 2 * lp > ls ? ls / 2 : lp;
        if (!code.isEmpty() && c > 0) {
            if (book.line == 0) {
                if (const std::optional<orders::TOrderCalcLine> line = strutLine(code, c, 0)) {
                    // Two pieces in either case up to 4500: one bar cut in two up to 4000, or two
                    // bars giving one piece each above it.
                    work.leafWeight += 2 * piece * line->weight;
                    work.bottomPanelWeight += piece * line->weight;
                    book.line = line->number;
                    book.passdoorCode = code;
                    book.count = c;
                }
            } else if (code == book.code) {
                book.count = work.addToLine(book.line, c);
                work.leafWeight += c * piece * work.item().line(book.line).weight;
            } else if (const std::optional<orders::TOrderCalcLine> line = strutLine(code, c, 0)) {
                work.leafWeight += piece * line->weight;
                work.bottomPanelWeight += piece * line->weight;
                book.passdoorCode = code;
                book.count += c;
            }
        }
    }

    // Optional struts.
    if (work.ticked(DoorSlot::Struts)) {
        // Taken from the standard table at any width, so a door of 4500 or less, which has no
        // standard struts, can still get optional ones.
        const QString code = pickBand(w, StandardStruts);
        const int q = slotInt(work.s, DoorSlot::StrutQuantity);
        if (const std::optional<orders::TOrderCalcLine> line = strutLine(code, q, 0)) {
            work.leafWeight += q * lp * line->weight;
            work.bottomPanelWeight += lp * line->weight;
            // The screws follow every strut the lines list.
            book.count += q;
            // The book keeps the number of the first strut line written, so a standard or pass
            // door line is not displaced.
            if (book.line == 0)
                book.line = line->number;
        }
    }

    // Moves a lone pass door code into the main field, so passdoorCode stays filled only when two
    // different bars are in use.
    if (book.code.isEmpty() && !book.passdoorCode.isEmpty()) {
        book.code = book.passdoorCode;
        book.passdoorCode.clear();
    }
}

// Works in order through the profiles, glazing beads, seals, glass and screws. Later lines take
// their lengths and quantities from sums gathered on the way, so a line that was not written adds
// nothing to them.
void addAlumSections(DoorWork& work) {
    const PanelCounts& p = work.panels;
    const int s = p.alumPanels500 + p.alumPanels610;
    // Records the fault and carries on; the lines are still written.
    if (work.ticked(DoorSlot::OneSizePanelSet) && s == work.sectionCount)
        work.context.faults << OneSizePanoramicFault;

    // Both are used as numbers as well as conditions: s - t is the sections without the top one.
    const int t = p.topPanelIsAlum ? 1 : 0;
    const int b = p.bottomPanelIsAlum ? 1 : 0;
    const int w = work.width;
    const double l = work.panelLength;
    // Clear height of the top section in mm: 500 with no cut gives 420, or 396 when the bottom
    // section is aluminium too.
    const double ht = p.topAlumPanelHeight - 80 - work.topPanelCut - (b ? 24 : 0);
    // Clear height of the bottom section, 80 mm less than its panel; any other height gives 0. The
    // cut counts only when manual selection and its own box are both ticked.
    double hb = p.bottomAlumPanelHeight == 500 ? 420 : p.bottomAlumPanelHeight == 610 ? 530 : 0;
    if (work.ticked(DoorSlot::ManualSelection) && work.ticked(DoorSlot::BottomPanelCutTicked))
        hb -= work.bottomPanelCut;
    // Width taken by the frame at each side; the 5000 limit must match the one that picks
    // frameCode below.
    const int f = w <= 5000 ? 80 : 160;
    // Enough panes that none spans more than 1200 mm: l 3000 gives 3. With f 80 and two 12 mm
    // gaps, wo is (3000 - 160 - 24) / 3 = 938.67, and the glass, 10 mm smaller, rounds to gw 929.
    const int panes = CeilToInt(l / 1200);
    const double wo = (l - 2 * f - (panes - 1) * 12) / panes;
    const int gw = roundHalfEven(wo - 10);
    const int gt = roundHalfEven(ht - 10);
    const int gb = roundHalfEven(hb - 10);
    const QString& glassType = work.text(DoorSlot::AlumSectionGlassType);
    // An unlisted glass type leaves seal and glass empty, and both kinds of line are then left
    // out.
    const QString seal = glassType == u"3-15-3"   ? QStringLiteral("2513")
                         : glassType == u"2-17-2" ? QStringLiteral("2515")
                                                  : QString();
    const QString glass = glassType == u"3-15-3"   ? QStringLiteral("2303")
                          : glassType == u"2-17-2" ? QStringLiteral("2302")
                                                   : QString();

    // sumA counts side frame pieces and sumB mullions, both for the screws. The others are running
    // lengths in metres, for the seal lines and the bottom section's share of them.
    int sumA = 0, sumB = 0;
    double beads = 0, bottomBeads = 0, bottomRail = 0;
    // Every line counts in the leaf; "bottom" lines are marked for the bottom section.
    const auto line = [&](const QString& code, const QString& color, double qunt, int quantity,
                          bool bottom = false, LineFlags flags = OptionFlags) {
        if (bottom)
            flags.calcBPW = 1;
        // Quantities are clamped at 0 because the subtractions in middle and s - t can go below
        // it.
        const std::optional<orders::TOrderCalcLine> written =
            work.writeLine(code, color, qunt, std::max(quantity, 0), flags);
        if (written)
            work.addLeaf(*written);
        return written;
    };
    // The middle sections of a height, less the top and the bottom section of that height.
    const auto middle = [&](int count, int height, int per) {
        return per * count - (p.topAlumPanelHeight == height ? per : 0) -
               (p.bottomAlumPanelHeight == height ? per : 0);
    };
    const double lm = l / 1000;
    const QString frameCode = w <= 5000 ? QStringLiteral("A1E7200") : QStringLiteral("A1D7200");

    if (w <= 7000) { // A1
        if (const auto a1 =
                line(w <= 4500 ? QStringLiteral("A4MT7200") : QStringLiteral("A4MT-H7200"), {}, lm, s - t);
            a1 && b)
            work.bottomPanelWeight += a1->qunt * a1->weight;
    }
    if (const auto a2 = line(QStringLiteral("A3MB7200"), {}, lm, s - b)) // A2
        bottomRail = a2->quantity * a2->qunt;
    if (t || b) { // A3
        if (const auto a3 = line(QStringLiteral("A1E7200"), {}, lm, t + b); a3 && b)
            work.bottomPanelWeight += a3->qunt * a3->weight;
    }
    // Kept outside the condition because the next step may add to this line rather than write its
    // own.
    std::optional<orders::TOrderCalcLine> a4;
    const double railLength = (l - 2 * f) / 1000;
    if (t && w > 4500 && w <= 7000 && railLength > 0) // A4
        a4 = line(QStringLiteral("A5R7200"), {}, railLength, 1);
    if (w > 6000 && w <= 7000) { // A5
        const int quantity = s - t;
        if (t) {
            if (a4 && quantity > 0) {
                // Addition to a written line does not pass through addLeaf, so the weight is added
                // by hand. With s 3 and a top section, A4 wrote 1 and 2 more are added.
                work.addToLine(a4->number, quantity);
                work.leafWeight += quantity * a4->qunt * a4->weight;
                if (b) {
                    work.bottomPanelWeight += a4->qunt * a4->weight;
                    // The line was written without the bottom mark, so a copy is changed and
                    // stored back; changing the copy alone would have no effect.
                    orders::TOrderCalcLine marked = work.item().line(a4->number);
                    marked.calcBPW = 1;
                    work.item().setLine(a4->number, marked);
                }
            }
        } else if (const auto a5 = line(QStringLiteral("A5R7200"), {}, railLength, quantity); a5 && b) {
            work.bottomPanelWeight += a5->qunt * a5->weight;
        }
    }
    // Side frames.
    if (t && line(frameCode, {}, ht / 1000, 2)) // A6
        sumA += 2;
    if (p.alumPanels500 > 0) { // A7
        // 0.42 and, for 610 panels, 0.53 are the panel height less 80 mm, in metres.
        if (const auto a7 = line(frameCode, {}, 0.42, middle(p.alumPanels500, 500, 2)))
            sumA += a7->quantity;
    }
    if (p.alumPanels610 > 0) { // A8
        if (const auto a8 = line(frameCode, {}, 0.53, middle(p.alumPanels610, 610, 2)))
            sumA += a8->quantity;
    }
    if (b) { // A9
        if (const auto a9 = line(frameCode, {}, hb / 1000, 2, true)) {
            work.bottomPanelWeight += a9->quantity * a9->qunt * a9->weight;
            sumA += 2;
        }
    }
    // Mullions between the panes.
    const QString mullion = QStringLiteral("A2M7200");
    if (t) { // A10
        // One mullion fewer than panes, so a single pane gives a quantity of 0.
        if (const auto a10 = line(mullion, {}, ht / 1000, panes - 1))
            sumB += a10->quantity;
    }
    if (p.alumPanels500 > 0) { // A11
        if (const auto a11 = line(mullion, {}, 0.42, middle(p.alumPanels500, 500, panes - 1)))
            sumB += a11->quantity;
    }
    if (p.alumPanels610 > 0) { // A12
        if (const auto a12 = line(mullion, {}, 0.53, middle(p.alumPanels610, 610, panes - 1)))
            sumB += a12->quantity;
    }
    if (b) { // A13
        if (const auto a13 = line(mullion, {}, hb / 1000, panes - 1, true)) {
            work.bottomPanelWeight += a13->quantity * a13->qunt * a13->weight;
            sumB += a13->quantity;
        }
    }
    // Glazing beads.
    const QString bead = QStringLiteral("ALD6000");
    // Beads along the pane width, two per pane in all s sections. The bottom panel receives just
    // its own section's share, 2 x panes.
    if (const auto a14 = line(bead, {}, wo / 1000, 2 * panes * s, b)) { // A14
        beads += a14->quantity * a14->qunt;
        if (b) {
            work.bottomPanelWeight += a14->qunt * a14->weight * panes * 2;
            bottomBeads = panes * a14->qunt * 2;
        }
    }
    if (t) { // A15
        // Upright beads are 48 mm shorter than the clear height; 0.372 and 0.482 below are 0.42
        // and 0.53 less the same 48 mm.
        if (const auto a15 = line(bead, {}, (ht - 48) / 1000, 2 * panes))
            beads += a15->quantity * a15->qunt;
    }
    if (p.alumPanels500 > 0) { // A16
        if (const auto a16 = line(bead, {}, 0.372, middle(p.alumPanels500, 500, 2 * panes)))
            beads += a16->quantity * a16->qunt;
    }
    if (p.alumPanels610 > 0) { // A17
        if (const auto a17 = line(bead, {}, 0.482, middle(p.alumPanels610, 610, 2 * panes)))
            beads += a17->quantity * a17->qunt;
    }
    if (b) { // A18
        if (const auto a18 = line(bead, {}, (hb - 48) / 1000, 2 * panes, true)) {
            beads += a18->quantity * a18->qunt;
            bottomBeads += panes * a18->qunt * 2;
            work.bottomPanelWeight += a18->quantity * a18->qunt * a18->weight;
        }
    }
    // One line for the whole bead length; the bottom panel is charged for bottomBeads only, so
    // this has to follow A14 to A18.
    if (const auto a19 = line(QStringLiteral("ARD"), Black, beads, 1, b); a19 && b) // A19
        work.bottomPanelWeight += bottomBeads * a19->weight;
    line(QStringLiteral("ARS"), Black, bottomRail, 1); // A20
    if (!seal.isEmpty()) {                             // A21
        if (const auto a21 = line(seal, {}, beads, 1, b); a21 && b)
            work.bottomPanelWeight += bottomBeads * a21->weight;
    }
    // Glass panes, their size in their name.
    const auto pane = [&](int height, int quantity, bool bottom) {
        // Sold by area in square metres: 929 x 410 mm gives 0.38089.
        const auto written = line(glass, {}, double(gw) * height / 1000000, quantity, bottom);
        if (!written)
            return;
        // The size joins the name after writing, since the kit name comes from the written line;
        // the result reads like "name, 929x410".
        orders::TOrderCalcLine named = work.item().line(written->number);
        named.kitName = written->kitName + QStringLiteral(", ") + QString::number(gw) + QLatin1Char('x') +
                        QString::number(height);
        work.item().setLine(written->number, named);
        if (bottom)
            work.bottomPanelWeight += written->quantity * written->qunt * written->weight;
    };
    if (!glass.isEmpty()) {
        if (t) // A22
            pane(gt, 2 * panes, false);
        if (p.alumPanels500 > 0) // A23
            pane(410, middle(p.alumPanels500, 500, 2 * panes), false);
        if (p.alumPanels610 > 0) // A24
            pane(520, middle(p.alumPanels610, 610, 2 * panes), false);
        if (b) // A25
            pane(gb, 2 * panes, true);
    }
    // Four screws for each side frame piece and two for each mullion: sumA 6 and sumB 4 give 32.
    // It comes last because both sums must be complete.
    line(QStringLiteral("A1054"), {}, 1.0, 4 * sumA + 2 * sumB, false, {5, 0, 1, 0}); // A26
}

} // namespace gd
