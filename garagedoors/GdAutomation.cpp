/*
 * Turns the form state of a motor-driven door into priced order lines. addAutomation reads the
 * motor code, sizes, discounts and ticks, then passes each candidate code through its local add,
 * which drops empty codes; the helpers above it can therefore answer "nothing fits" with an empty
 * string. They recognise motors by fixed character positions or by the start and end of the code,
 * so the exact spelling and spacing of a motor code decide which kits the door gets.
 */
#include "garagedoors/GdAutomation.h"

#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdLines.h"
#include "garagedoors/GdToolkit.h"
#include "shell/helpers.h"

namespace gd {

namespace {

// The n characters of the motor code from character p on (counted from 1).
class MotorCode {
public:
    explicit MotorCode(const QString& code) : m_code(code) {}
    // A code too short for the asked part gives a shorter or empty slice, which compares unequal,
    // so callers need no length check. The comparison is case-sensitive: "SP" does not match
    // "Spin". In "Nice Spin 6041" the model starts at position 6.
    bool part(int p, int n, const char16_t* text) const {
        return QStringView(m_code).mid(p - 1, n) == QStringView(text);
    }
    bool startsWith(const char16_t* text) const { return m_code.startsWith(QStringView(text)); }
    bool endsWith(const char16_t* text) const { return m_code.endsWith(QStringView(text)); }
    bool is(const char16_t* text) const { return m_code == QStringView(text); }
    const QString& text() const { return m_code; }

private:
    QString m_code;
};

// The limits are exclusive: a Shel motor at height 2300 gets no extension, at 2301 it gets ALT
// SH1. The "SP" test does not catch the Spido codes, whose second letter is small, so each Spido
// variant keeps its own limit, 2250 or 2600.
QString extension(const MotorCode& m, int h) {
    if (m.part(6, 4, u"Shel") && h > 2300)
        return QStringLiteral("ALT SH1");
    if (m.part(6, 2, u"SP") && h > 2250)
        return QStringLiteral("ALT SPA 21");
    if (m.part(6, 9, u"Spido KCE") && h > 2250)
        return QStringLiteral("ALT SPA 21");
    if (m.part(11, 7, u"MBOX750") && h > 2300)
        return QStringLiteral("ALT SH1");
    if (m.part(6, 12, u"Spido 32 KCE") && h > 2600)
        return QStringLiteral("ALT SR08C");
    return QString();
}

// The two Drevix tables share their height limits and differ by the last letter of the motor code,
// B or C. A motor that passes none of the tests gets no rail.
QString rail(const MotorCode& m, int h) {
    if (m.part(6, 9, u"Spin 6031"))
        return QStringLiteral("ALT SNA 5");
    if (m.part(6, 9, u"Spin 6041"))
        return QStringLiteral("ALT SNA 6");
    if (m.part(10, 11, u"Comfort 270") || m.part(10, 11, u"Comfort 280")) {
        static constexpr Band Comfort[] = {
            {2280, u"ALT SZ-11SL"}, {2700, u"ALT SZ-12SL"}, {3085, u"ALT SZ-13SL"}};
        return pickBand(h, Comfort);
    }
    if (m.startsWith(u"Drevix") && m.endsWith(u"C")) {
        static constexpr Band DrevixC[] = {
            {2400, u"ALT LGR-3300 C"}, {2700, u"ALT LGR-3600 C"}, {3300, u"ALT LGR-4200 C"}};
        return pickBand(h, DrevixC);
    }
    if (m.startsWith(u"Drevix") && m.endsWith(u"B")) {
        static constexpr Band DrevixB[] = {
            {2400, u"ALT LGR-3300 B"}, {2700, u"ALT LGR-3600 B"}, {3300, u"ALT LGR-4200 B"}};
        return pickBand(h, DrevixB);
    }
    return QString();
}

// Without a lock the exceptions are tested first and whatever is left, even an empty motor code,
// gets ALT RM 0104-4500. With a lock it is the reverse: a motor not listed gets nothing. AN-Motors
// ASI is excluded by name there, because the "AN-Motors" test would take it too.
QString firstReleaseKit(const MotorCode& m, bool lock) {
    const QString release = QStringLiteral("ALT RM 0104-4500");
    if (!lock) {
        if (m.startsWith(u"Nice SU"))
            return QStringLiteral("ALT KIO");
        if (m.part(6, 4, u"Spin"))
            return release;
        if (m.startsWith(u"AN-Motors ASI") || m.startsWith(u"Nice SO") || m.startsWith(u"Marantec STA"))
            return QString();
        return release;
    }
    if (m.part(6, 4, u"Spin") || m.part(6, 5, u"Spido") || m.part(6, 2, u"SP"))
        return QStringLiteral("ALT SPA 2");
    if (m.part(6, 4, u"Shel") || m.startsWith(u"KingGates"))
        return QStringLiteral("ALT MU");
    if ((m.startsWith(u"AN-Motors") && !m.startsWith(u"AN-Motors ASI")) || m.startsWith(u"Marantec") ||
        m.startsWith(u"GM") || m.startsWith(u"Comunello"))
        return release;
    return QString();
}

QString remoteSuffix(int remotes) {
    switch (remotes) {
    case 0:
        return QStringLiteral(" (без пультів в комплекті)");
    case 1:
        return QStringLiteral(" (1 пульт в комлекті)");
    case 2:
        return QStringLiteral(" (2 пульти в комплекті)");
    default:
        return QString();
    }
}

} // namespace

void addAutomation(const GdFormState& s, GdLineWriter& lines, GdCatalogue& catalogue) {
    // Leaves before any size or discount is parsed, so a door of another control type cannot fail
    // on them.
    if (s.text(DoorSlot::ControlType) != Automatic)
        return;
    const MotorCode m(s.text(DoorSlot::Motor));
    const int h = slotInt(s, DoorSlot::Height);
    const int w = slotInt(s, DoorSlot::Width);
    // A discount becomes a negative margin: 10 on the form gives -10 on the line.
    const double motorMargin = -slotInt(s, DoorSlot::MotorDiscount, true);
    const double panelMargin = -slotInt(s, DoorSlot::PanelDiscount, true);
    const bool motorDiscount = !s.text(DoorSlot::MotorDiscount).isEmpty();
    const bool panelDiscount = !s.text(DoorSlot::PanelDiscount).isEmpty();
    const bool override = s.ticked(DoorSlot::ManualOverride);
    const bool lock = s.ticked(DoorSlot::Lock);
    const MotorRemote remote = catalogue.motorRemote(m.text());

    // One priced line; the name gets the suffix. The line as written, or none.
    const auto add = [&](const QString& code, double margin, double qunt = 1.0, int quantity = 1,
                         const QString& suffix = QString()) {
        // A full writer drops the line silently, and a remote count of zero or less ends here too.
        if (code.isEmpty() || quantity <= 0 || lines.isFull())
            return;
        orders::TOrderCalcLine& line = lines.line();
        line.qunt = qunt;
        line.quantity = quantity;
        line.group = 0;
        lines.addCalcLine(code, QString(), qunt);
        line.margin = margin;
        line.calc = 1;
        line.kitName += suffix;
        lines.next();
    };

    if (!m.text().isEmpty())
        add(m.text(), motorMargin, 1.0, 1, remoteSuffix(remote.remoteQuantity));
    add(extension(m, h), motorMargin);
    if (m.part(6, 9, u"Spin 6031") || m.part(6, 9, u"Spin 6041") || m.part(6, 7, u"SO 2000") ||
        m.part(6, 7, u"SU 2000") || m.part(6, 7, u"SU 2010"))
        add(QStringLiteral("ALT OXI BD"), motorMargin);
    add(rail(m, h), motorMargin);
    if (m.part(6, 7, u"SU 2000") || m.part(6, 7, u"SU 2010"))
        add(QStringLiteral("ALT A924"), motorMargin);
    // This motor gets a remote as a line of its own only when the catalogue reports none in its
    // set.
    if (m.is(u"Nice Spin 6041") && remote.remoteQuantity == 0)
        add(remote.remoteCode, motorMargin);
    const QString& extra = s.text(DoorSlot::RemoteQuantity);
    // The count goes into quantity while qunt stays 1: three extra remotes make one line with
    // quantity 3.
    if (!extra.isEmpty() && extra != u"0")
        add(remote.remoteCode, motorMargin, 1.0, slotInt(s, DoorSlot::RemoteQuantity),
            QStringLiteral(" (додатковий)"));

    if (override) {
        const QString first = firstReleaseKit(m, lock);
        // The margin follows the kit chosen: ALT SPA 2 and ALT MU take the motor discount, ALT RM
        // 0104-4500 the panel discount. ALT KIO matches neither test and stays at 0.
        double margin = 0;
        if (motorDiscount && (first == u"ALT SPA 2" || first == u"ALT MU"))
            margin = motorMargin;
        else if (panelDiscount &&
                 (first == u"BRV RM 2" || first == u"ALT RK-4500" || first == u"ALT RM 0104-4500"))
            margin = panelMargin;
        add(first, margin);
        if (!lock && (m.part(6, 4, u"Shel") || m.startsWith(u"KingGates")))
            add(QStringLiteral("ALT MU"), motorMargin);
        if (!lock && (m.part(6, 5, u"Spido") || m.part(6, 2, u"SP")))
            add(QStringLiteral("ALT PPD 0150"), 0);
        if (lock) {
            add(QStringLiteral("ZM-07"), panelMargin);
            add(QStringLiteral("ZM-11"), panelMargin);
        }
        // The release kit by size carries the panel discount, as the first release kit does.
        if (lock && (h > 2500 || w > 3500)) {
            if (m.part(6, 4, u"Spin") || m.part(6, 5, u"Spido") || m.part(6, 2, u"SP") ||
                m.part(6, 4, u"Shel") || m.startsWith(u"KingGates"))
                add(QStringLiteral("ALT RK-4500"), panelMargin);
        } else if (m.startsWith(u"Nice SU")) {
            add(QStringLiteral("ALT KA1"), panelMargin);
        }
    }

    const LiftType lift(s.text(DoorSlot::HeadroomType));
    if (lift.highOrVerticalTopShaft()) {
        // Motors other than these three leave the code empty, and add then writes nothing.
        const QString chain = m.is(u"GM-D-40") || m.is(u"GM-D-100") ? QStringLiteral("GM CH-1")
                              : m.is(u"GM-D-70DC")                  ? QStringLiteral("GM CH-2")
                                                                    : QString();
        const int length = 2 * (h + slotInt(s, DoorSlot::Headroom));
        // Only the part beyond 10000 is charged, rounded up to whole units of 1000: height 3000
        // with headroom 2600 gives 11200, and the remaining 1.2 becomes a qunt of 2.
        if (length > 10000)
            add(chain, panelMargin, CeilToInt(length / 1000.0 - 10));
    }
}

} // namespace gd
