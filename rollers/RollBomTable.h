#pragma once
// The rule table of the roller-shutter bill of materials and what its rows read: the build in
// progress and the routines the line loop shares with the table. Only RollBom uses it.
#include "rollers/RollBom.h"

#include <QStringView>
#include <cstddef>
#include <initializer_list>

namespace roll::bom {

inline const QString KeyLockBlack = QStringLiteral("замок на ключ чорний");
inline const QString KeyLock3Yellow = QStringLiteral("замок на 3 ключі жовтий");
inline const QString Brown = QStringLiteral("коричневий");
inline const QString BlackColour = QStringLiteral("чорний");

// The build: the inputs, the lines so far and the places some later rules read or change.
struct Bom {
    Bom(const RollState& state, const BomValues& values, RollCatalogue& cat, RollKits& kitReader,
        const BomSwitches& sw)
        : s(state), v(values), catalogue(cat), kits(kitReader), switches(sw) {}
    const RollState& s;
    const BomValues& v;
    RollCatalogue& catalogue;
    RollKits& kits;
    const BomSwitches& switches;
    std::vector<BomLine> lines;
    int profileLine = -1, shaftLine = -1, guideLine = -1, endPieceLine = -1;
    int endPieces = 0;         // e2
    int secondBearings = 0;    // nb
    int shaftLengthMm = 0;     // Ls
    int blockCount = 0;        // k
    bool blockWritten = false; // rule 47 wrote its line
    QString adapter;
    bool failed = false;

    const QString& control() const { return s.controlType; }
    const QString& manual() const { return s.manualControl.text; }
    const QString& profile() const { return s.slat.text; }
    const QString& shaft() const { return s.shaft.text; }
    const QString& lock() const { return s.lock.text; }
    bool manualIs(std::initializer_list<QStringView> kinds) const {
        return control() == Manual && calculators::isOneOf(manual(), kinds);
    }
    bool cassette() const { return manualIs({Cassette, CassetteMignon}); }
    bool profile77() const { return calculators::isOneOf(profile(), {u"PA 77", u"PD 77", u"PH 77"}); }
    bool keyLock() const { return calculators::isOneOf(lock(), {KeyLockBlack, KeyLockYellow}); }
    bool cardan() const { return manualIs({Gear}) || (control() == Motor && s.manualOverride); }
    bool boxColor() const { return !s.boxColor.text.isEmpty(); }
    bool lockSlatRaised() const { return s.lockSlatTicked && s.lockSlat != u"1"; }
    bool bottomSealWanted() const {
        return !(control() == Manual && lock() == AutoLock && !switches.autoLockBottomSeal) &&
               !(control() == Motor && !switches.motorBottomSeal);
    }
    bool cordGuide(QStringView lengthMm) const {
        return cassette() && s.cassette == QStringLiteral("направляюча для шнура ") + lengthMm.toString() +
                                               QStringLiteral(" мм");
    }
    bool motorSwitch(QStringView text) const { return control() == Motor && s.switches.text == text; }
    bool transmission(QStringView text) const { return cardan() && s.cardanTransmission.text == text; }
    bool transmissionWith(QStringView word) const {
        return cardan() && s.cardanTransmission.text.contains(word);
    }
    bool boxIn(int from, int to) const { return v.boxMm >= from && v.boxMm <= to; }
    int slats() const { return profileLine >= 0 ? lines[size_t(profileLine)].quantity : 0; }
    void addSlats(int count) {
        if (profileLine >= 0)
            lines[size_t(profileLine)].quantity += count;
    }
    QString profileEnd() const { return profile().right(2); }
};

enum class Colour { None, Box, BoxWood, Corner, Profile, Black, Cassette, CassetteBrown };
enum class Length { One, BoxWidth, Slat, Guide, GuideSeal, LockBar, Width, GuideWidth, Cord, ShaftLine };
enum class Qty {
    One,
    Two,
    Four,
    Slats,
    BottomSlats,
    EndPieces2,
    EndPieces1,
    Clips,
    Bearings1,
    Bearings2,
    Windings,
    Bolts,
    Remotes,
    Blocks,
    BlockPins,
};
enum class Mark { None, Profile, Shaft, Guide, EndPieces, SecondBearing, Block };
// Rows that write no line.
enum class Act { Line, ShaftLength, EndPieceCount, CordStop, GearStop };

using When = bool (*)(const Bom&);
using Code = QString (*)(Bom&);

struct Rule {
    int number;
    When when;
    QStringView code; // a fixed code, or
    Code codeOf;      // the routine that finds it (an empty code writes no line)
    Colour colour = Colour::None;
    Length length = Length::One;
    Qty qty = Qty::One;
    Mark mark = Mark::None;
    bool skipZeroQty = false;
    bool skipZeroLength = false;
    Act act = Act::Line;
};

extern const Rule Rules[];
extern const std::size_t RuleCount;

// Pieces of the first bearing; the second bearing's code and pieces.
int bearingCount(const Bom& b);
QString bearing2(const Bom& b, int* count);
// Ls in mm, 0 when the shaft, guide and control give none.
int shaftLength(const Bom& b);

} // namespace roll::bom
