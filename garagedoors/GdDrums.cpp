/*
 * Turns a door's typed sizes, lift type and leaf weight into the drums whose limits it meets, and
 * works out the admissible HL of a high-lift door. fillDrums waits for the sizes, settles the
 * weight, asks allowedDrums for the list and picks the entry to select; hlRange works apart from
 * it with the same headroom margins. Nothing is kept between calls. Numbers go through whole(), so
 * text that is no number ends a call with SpringError.
 */
#include "garagedoors/GdDrums.h"

#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdSprings.h"
#include "platform/win/Formats.h"

namespace gd {

namespace {

const QString NotANumber = QStringLiteral("Неправильне значення \"%1\" для вибору барабана!");

int whole(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw SpringError(NotANumber.arg(text));
    return value;
}

// allowedDrums fills this by position: height, width, headroom, HL and pitch as whole numbers,
// then the weight in kg. With five fields of one type in a row, a swapped order would still
// compile.
struct Figures {
    int h, w, r, hl, p;
    double g;
};

struct Rule {
    const char* drum;
    bool holds;
};

// Rules keep their order in the list, and fillDrums falls back to the first entry, so the order
// decides the default. A drum with several rules needs conditions that exclude each other, or it
// would be listed twice.
void add(QStringList& drums, std::initializer_list<Rule> rules) {
    for (const Rule& rule : rules) {
        if (rule.holds)
            drums.append(QString::fromLatin1(rule.drum));
    }
}

// The seven high-lift rules; reach is what the track and drum need above HL in the headroom.
void addHighLift(QStringList& drums, const Figures& f, int reach120, int reach164) {
    const bool fits120 = f.hl + reach120 <= f.r, fits164 = f.hl + reach164 <= f.r;
    // The second row of a drum takes over above HL 2500 with a lower weight limit: FFHL120 carries
    // 500 kg at HL 2500 but 450 kg at 2501.
    add(drums, {{"FFHL54", f.h <= 4800 && fits120 && f.hl <= 1370 && f.g <= 500},
                {"FFHL120", f.h <= 5020 && fits120 && f.hl <= 2500 && f.g <= 500},
                {"FFHL120", f.h <= 5020 && fits120 && f.hl > 2500 && f.hl <= 3010 && f.g <= 450},
                {"FFHL164", f.h <= 6000 && fits164 && f.hl <= 2500 && f.g <= 650},
                {"FFHL164", f.h <= 6000 && fits164 && f.hl > 2500 && f.hl <= 4100 && f.g <= 575},
                {"FFHL164-125", f.h <= 6000 && fits164 && f.hl <= 2500 && f.g <= 650},
                {"FFHL164-125", f.h <= 6000 && fits164 && f.hl > 2500 && f.hl <= 4100 && f.g <= 575}});
}

const QString TopShaft = QStringLiteral("високий з верхнім розміщенням валу");
const QString BottomShaft = QStringLiteral("високий з нижнім розміщенням валу");
const QString SlopedTopShaft = QStringLiteral("похилий високий з верхнім розміщенням валу");
const QString SlopedBottomShaft = QStringLiteral("похилий високий з нижнім розміщенням валу");

const QString NoDrum =
    QStringLiteral("Неможливо підібрати барабан для воріт висотою %1 мм з полотном вагою %2 кг!");

} // namespace

QString noDrumFault(const GdFormState& s, double leafWeightKg) {
    return NoDrum.arg(s.text(DoorSlot::Height), win::formatFloat(leafWeightKg, 1));
}

// Recognises the line by the fixed text before the first placeholder and by its ending, so a
// change of wording in NoDrum has to keep the ending here in step.
bool isNoDrumFault(const QString& line) {
    return line.startsWith(NoDrum.section(QLatin1Char('%'), 0, 0)) && line.endsWith(QStringLiteral(" кг!"));
}

QStringList allowedDrums(const GdFormState& s, double leafWeightKg) {
    QStringList drums;
    if (!isDoorBrand(s.brand()))
        return drums;
    // All five fields are parsed before the lift type is looked at, so even a door with standard
    // lift throws when its HL or pitch is empty.
    const Figures f{whole(s.text(DoorSlot::Height)),   whole(s.text(DoorSlot::Width)),
                    whole(s.text(DoorSlot::Headroom)), whole(s.text(DoorSlot::LintelToTrack)),
                    whole(s.text(DoorSlot::Pitch)),    leafWeightKg};
    const QString& lift = s.text(DoorSlot::HeadroomType);
    if (s.doorType() == GarageDoor) {
        const bool lowered = lift == QStringLiteral("стандартний понижений");
        if (lift == QStringLiteral("стандартний") || lift == QStringLiteral("низький") || lowered) {
            add(drums, {{"FF05NL8", f.h <= 2440 && f.w <= 5000 && f.g <= 163 && !lowered},
                        {"FF05NL12", f.h <= 3700 && f.g <= 300 && !lowered},
                        {"FFNL10", f.h <= 3000 && f.g <= 192}});
        } else if (lift.startsWith(QStringLiteral("високий"))) {
            add(drums, {{"FFHL54", f.h <= 4800 && f.hl <= 1678 && f.g <= 450},
                        {"FFHL120", f.h <= 5020 && f.hl <= 3318 && f.g <= 450}});
        }
        return drums;
    }
    if (s.doorType() != IndustrialDoor)
        return drums;
    // From a pitch of 40 on, the inclined lifts leave the tables they share with other lifts and
    // take the last one, which tests height and weight but no headroom.
    const bool steep = f.p >= 40;
    if (lift == QStringLiteral("стандартний") || lift == QStringLiteral("низький") ||
        lift == QStringLiteral("похилий низький") || (lift == QStringLiteral("похилий") && !steep)) {
        add(drums, {{"FFNL13", f.h <= 4000 && f.g <= 341},
                    {"FFNL18", f.h <= 5500 && f.g <= 500},
                    {"FFNL32", f.h <= 10000 && f.g <= 700},
                    {"FFNL32-125", f.h <= 10000 && f.g <= 700}});
    } else if (lift == QStringLiteral("стандартний понижений")) {
        add(drums, {{"FFNL13", f.h <= 4000 && f.g <= 341}, {"FFNL18", f.h <= 5500 && f.g <= 500}});
    } else if (lift == TopShaft || (lift == SlopedTopShaft && !steep)) {
        addHighLift(drums, f, 308, 358);
    } else if (lift == BottomShaft || (lift == SlopedBottomShaft && !steep)) {
        addHighLift(drums, f, 230, 230);
    } else if (lift.startsWith(QStringLiteral("вертикальний"))) {
        // The full door height plus the drum's margin has to fit the headroom: height 3000 needs
        // 3254 for FFVL11 and 3304 for FFVL18.
        add(drums, {{"FFVL11", f.h <= 3300 && f.h + 254 <= f.r && f.g <= 500},
                    {"FFVL18", f.h <= 4000 && f.h + 304 <= f.r && f.g <= 600},
                    {"FFVL18", f.h > 4000 && f.h <= 6000 && f.h + 304 <= f.r && f.g <= 500},
                    {"FFVL18-125", f.h <= 4000 && f.h + 304 <= f.r && f.g <= 600},
                    {"FFVL18-125", f.h > 4000 && f.h <= 6000 && f.h + 304 <= f.r && f.g <= 500},
                    {"FFVL28", f.h <= 7000 && f.h + 500 <= f.r && f.g <= 825},
                    {"FFVL28", f.h > 7000 && f.h <= 8500 && f.h + 500 <= f.r && f.g <= 750},
                    {"FFVL28-125", f.h <= 7000 && f.h + 500 <= f.r && f.g <= 825},
                    {"FFVL28-125", f.h > 7000 && f.h <= 8500 && f.h + 500 <= f.r && f.g <= 750}});
    } else if (steep &&
               (lift == QStringLiteral("похилий") || lift.startsWith(QStringLiteral("похилий високий")))) {
        add(drums, {{"FFVL11", f.h <= 3300 && f.g <= 500},
                    {"FFVL18", f.h <= 6000 && f.g <= 500},
                    {"FFVL18-125", f.h <= 6000 && f.g <= 500},
                    {"FFVL28", f.h <= 8500 && f.g <= 750},
                    {"FFVL28-125", f.h <= 8500 && f.g <= 750}});
    }
    return drums;
}

std::optional<DrumChoice> fillDrums(GdCatalogue& catalogue, const GdFormState& s,
                                    const std::vector<int>& panelSet, double leafWeightKg) {
    // Nothing to choose for until the sizes are typed: the headroom too, which no rule reads as 0.
    if (s.text(DoorSlot::Width).size() < 3 || s.text(DoorSlot::Height).size() < 3 ||
        s.text(DoorSlot::Headroom).isEmpty())
        return std::nullopt;
    const double g = leafWeightKg > 0 ? leafWeightKg : leafWeight(catalogue, s, panelSet);
    DrumChoice choice;
    choice.leafWeightKg = g;
    choice.drums = allowedDrums(s, g);
    if (choice.offered()) {
        const QString& current = s.text(DoorSlot::Drum);
        // The current drum is kept while it still fits, so a recalculation does not undo an
        // earlier choice.
        choice.selected = choice.drums.contains(current) ? current : choice.drums.first();
    }
    return choice;
}

TensionSpring tensionSpring(GdCatalogue& catalogue, int heightMm, double weightKg) {
    return {catalogue.tensionSpring(heightMm, weightKg), win::formatFloat(weightKg, 1)};
}

std::optional<HlRange> hlRange(const GdFormState& s) {
    if (!isDoorBrand(s.brand()) || s.text(DoorSlot::Headroom).isEmpty())
        return std::nullopt;
    const QString hlText =
        s.text(DoorSlot::LintelToTrack).isEmpty() ? QStringLiteral("0") : s.text(DoorSlot::LintelToTrack);
    const int r = whole(s.text(DoorSlot::Headroom));
    const int hl = whole(hlText);
    const int p = whole(s.text(DoorSlot::Pitch));
    // Only the check counts here: a height that is no number throws, though the range does not
    // depend on it.
    whole(s.text(DoorSlot::Height));
    const QString& lift = s.text(DoorSlot::HeadroomType);
    const bool shallow = p < 40;
    if (!lift.startsWith(QStringLiteral("високий з")) &&
        !(lift.startsWith(QStringLiteral("похилий високий")) && shallow))
        return std::nullopt;
    HlRange range;
    if (lift == TopShaft || lift == SlopedTopShaft) {
        // The margins are those addHighLift gets for the top shaft. Headroom 3318 gives 3010, 3319
        // gives 2961, and 5000 gives 4642, which the cap cuts to 4100.
        range.maximum = r <= 3318 ? r - 308 : r <= 6000 ? r - 358 : r;
        if (range.maximum >= 4100)
            range.maximum = 4100;
        // The lower bound moves with the typed HL: for headroom 3500, HL 1000 leaves 2500 above it
        // and the minimum becomes 1700, while HL 1700 leaves 1800 and the minimum is 300.
        range.minimum = r - hl <= 1800 ? 300 : std::max(r - 1800, 300);
    } else if (lift == BottomShaft || lift == SlopedBottomShaft) {
        range.maximum = r - 230;
        range.minimum = 1500;
    }
    range.comment = QStringLiteral("Допустимі розміри HL: %1-%2 мм").arg(range.minimum).arg(range.maximum);
    // The 1800 limit is tested on its own, as the bottom-shaft minimum does not reflect it:
    // headroom 4000 with HL 2000 lies within 1500-3770 and is still out of range.
    range.outOfRange = hl < range.minimum || hl > range.maximum || r - hl > 1800;
    return range;
}

} // namespace gd
