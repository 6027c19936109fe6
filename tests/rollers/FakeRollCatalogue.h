/*
 * Answers the roller-shutter rules' catalogue questions from public containers that a test fills
 * by hand. Keyed lookups give an empty value or zero for an unknown key, and the row searches keep
 * the rows that match their arguments. The searches for motors and secublocks also leave behind
 * what they were asked, so a test can check the figure a rule worked out as well as the answer it
 * chose.
 */
#pragma once
// A hand-built roller-shutter catalogue for the rule tests: each test fills only the rows it
// needs. A method named in failing throws, as the database reader does when a statement fails.
#include "rollers/RollCatalogue.h"

#include <QHash>
#include <QSet>
#include <stdexcept>

struct FakeBoxRow {
    QString profile, shaft;
    bool motor;
    QString box;
    int slatQty;
};

struct FakeGuideRow {
    QString profile, box, color, code;
};

// A motor fits when its moment is at least the one asked for; shaft and emergency release have to
// match exactly.
struct FakeMotorRow {
    QString code;
    double momentNm;
    QString shaft;
    bool emergencyRelease;
};

// The distance range in millimetres includes both ends.
struct FakeSecublockRow {
    int shaft, box;
    double min, max;
    int type;
};

class FakeRollCatalogue : public roll::RollCatalogue {
public:
    QHash<QString, roll::SlatProfile> slats;
    QHash<QString, int> bottomSlatWidths, guideWidths;
    QStringList supplierProfiles, dealerProfiles;
    QHash<QString, QStringList> slatColorLists;
    QHash<QString, QString> bottomSlatKits; // profile -> kit code
    // Looked at only when a box colour is passed; an empty colour skips the test.
    QSet<QString> bottomSlatColors;         // colours the bottom-slat kits exist in
    std::vector<FakeBoxRow> boxRows;
    QHash<QString, QStringList> boxColorLists; // box -> colours
    std::vector<FakeGuideRow> guideRows;
    std::vector<FakeMotorRow> motorRows;
    std::vector<FakeSecublockRow> secublockRows;
    QSet<QString> failing;

    // What the last calls asked for.
    double lastMotorMoment = -1;
    // Stays at -1 until the first lookup, which tells "never asked" from a distance of 0.
    double lastSecublockDistance = -1;
    int motorSearches = 0;

    std::optional<roll::SlatProfile> slatProfile(const QString& profile) override {
        check("slatProfile");
        // Tells a profile that is missing from one whose figures happen to be zero.
        if (!slats.contains(profile))
            return std::nullopt;
        return slats.value(profile);
    }
    // This lookup and the next two do not consult failing, so naming them there has no effect.
    int bottomSlatWidth(const QString& code) override { return bottomSlatWidths.value(code); }
    int guideWidth(const QString& code) override { return guideWidths.value(code); }
    int secublockType(int shaft, int box, double distanceMm) override {
        lastSecublockDistance = distanceMm;
        // The first matching row wins, so with overlapping ranges the order in which a test adds
        // them decides. No match gives 0.
        for (const FakeSecublockRow& row : secublockRows) {
            if (row.shaft == shaft && row.box == box && row.min <= distanceMm && distanceMm <= row.max)
                return row.type;
        }
        return 0;
    }
    QStringList profiles(bool supplier) override {
        check("profiles");
        return supplier ? supplierProfiles : dealerProfiles;
    }
    QStringList slatColors(const QString& profile) override {
        check("slatColors");
        return slatColorLists.value(profile);
    }
    QString bottomSlatKit(const QString& profile, const QString& boxColor) override {
        check("bottomSlatKit");
        if (!boxColor.isEmpty() && !bottomSlatColors.contains(boxColor))
            return {};
        return bottomSlatKits.value(profile);
    }
    std::vector<roll::BoxCapacity> boxCapacities(const QString& profile, const QString& shaft,
                                                 bool motor) override {
        check("boxCapacities");
        std::vector<roll::BoxCapacity> rows;
        for (const FakeBoxRow& row : boxRows) {
            if (row.profile == profile && row.shaft == shaft && row.motor == motor)
                rows.push_back({row.box, row.slatQty});
        }
        return rows;
    }
    QStringList boxColors(const QString& box) override {
        check("boxColors");
        return boxColorLists.value(box);
    }
    QStringList guides(const QString& profile, const QString& box, const QString& color,
                       bool corner) override {
        check("guides");
        QStringList codes;
        for (const FakeGuideRow& row : guideRows) {
            // The kind of guide is read from its code: PK for a corner guide, PP for the other. A
            // row with another prefix is never returned.
            if (row.profile == profile && row.box == box && row.color == color &&
                row.code.startsWith(corner ? QStringLiteral("PK") : QStringLiteral("PP")))
                codes << row.code;
        }
        return codes;
    }
    QStringList motors(double momentNm, const QString& shaft, bool emergencyRelease) override {
        check("motors");
        // Recorded after check(), so a search made to fail changes neither this figure nor the
        // count.
        lastMotorMoment = momentNm;
        ++motorSearches;
        std::vector<FakeMotorRow> fits;
        for (const FakeMotorRow& row : motorRows) {
            if (row.momentNm >= momentNm && row.shaft == shaft && row.emergencyRelease == emergencyRelease)
                fits.push_back(row);
        }
        // Weakest sufficient motor first, equal moments in the order they were added. For 15 Nm,
        // motors of 10, 40 and 20 give 20 and then 40.
        std::stable_sort(fits.begin(), fits.end(), [](const FakeMotorRow& a, const FakeMotorRow& b) {
            return a.momentNm < b.momentNm;
        });
        QStringList codes;
        for (const FakeMotorRow& row : fits)
            codes << row.code;
        return codes;
    }

private:
    // The text must be the method's name exactly as its caller passes it; a misspelt entry in
    // failing goes unnoticed.
    void check(const char* method) const {
        if (failing.contains(QString::fromLatin1(method)))
            throw std::runtime_error(method);
    }
};
