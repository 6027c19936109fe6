/*
 * Wraps a catalogue behind the same interface, so that a door build can run against it as it would
 * against the real one. Kit lookups split on whether the wrapped catalogue holds the code; the
 * remaining lookups go through with their arguments and results unchanged. The noted codes build
 * up while the run goes on, so they are complete only once it has ended.
 */
#pragma once
// A dry run's catalogue: finds the kit codes a door's build asks for. Kits its catalogue already
// holds come from there; any other kit is taken as there, with nothing known of it (no weight,
// price, waste or margin), and its code is noted. Every other lookup goes to the catalogue.
#include "garagedoors/GdCatalogue.h"

namespace gd {

// Does not own the wrapped catalogue, which must outlive it. The list of codes is never emptied,
// so an object used for a second run would still report the codes of the first.
class GdKitSurvey : public GdCatalogue {
public:
    explicit GdKitSurvey(GdCatalogue& catalogue) : m_catalogue(catalogue) {}

    // The codes noted, in the order the build asked for them.
    const QStringList& codes() const { return m_codes; }

    // A code that is held but has no kit in the asked colour still answers none. Only codes not
    // yet held are assumed, so a real gap shows in the dry run as well.
    std::optional<PricedKit> pricedKit(const QString& code, const QString& colorName) override;
    std::optional<KitRow> kit(const QString& code, const QString& colorName) override;
    // For a code not held this gives 0.0 and notes the code, even when no kit lookup came before
    // it.
    std::optional<double> price(const QString& code, int colorId) override;
    // Tells an assumed kit by its id, so the id must be passed on just as the kit lookup returned
    // it. Other ids, 0 for a line without a kit included, go to the catalogue.
    double waste(int kitId, double lengthMm) override;
    double margin(int kitId) override;
    // From here on the answers are the catalogue's own, so the choices that rest on them, such as
    // drum, spring or motor, come out as they would without the survey. A lookup added to
    // GdCatalogue needs a forwarder here as well.
    std::optional<double> doorListCost(const QString& manufacturer, const QString& doorType,
                                       const QString& panel, const QString& colorName, int widthMm,
                                       int heightMm) override {
        return m_catalogue.doorListCost(manufacturer, doorType, panel, colorName, widthMm, heightMm);
    }

    double panelWeightPerMetre(const QString& panelCode, const QString& colorName) override {
        return m_catalogue.panelWeightPerMetre(panelCode, colorName);
    }
    std::optional<DrumRow> drum(const QString& name) override { return m_catalogue.drum(name); }
    std::vector<SpringRow> springCandidates(double turns, double moment, bool upTo67) override {
        return m_catalogue.springCandidates(turns, moment, upTo67);
    }
    std::optional<SpringRow> springOfLength(double wireDiam, int innerDiam, double minLength) override {
        return m_catalogue.springOfLength(wireDiam, innerDiam, minLength);
    }
    std::optional<double> springFullLength(double wireDiam, int innerDiam, double length) override {
        return m_catalogue.springFullLength(wireDiam, innerDiam, length);
    }
    QString tensionSpring(int heightMm, double weightKg) override {
        return m_catalogue.tensionSpring(heightMm, weightKg);
    }
    int strutQuantity(int panelQuantity, int widthMm) override {
        return m_catalogue.strutQuantity(panelQuantity, widthMm);
    }
    MotorRemote motorRemote(const QString& motor) override { return m_catalogue.motorRemote(motor); }
    DrumFigures drumFigures(const QString& drumName) override { return m_catalogue.drumFigures(drumName); }
    int shaftHeight(const QString& liftType, int drumCentreMm) override {
        return m_catalogue.shaftHeight(liftType, drumCentreMm);
    }
    std::optional<Rgb> colorRgb(const QString& colorName) override { return m_catalogue.colorRgb(colorName); }
    std::optional<Rgb> ralRgb(const QString& ralName) override { return m_catalogue.ralRgb(ralName); }
    std::vector<PanelKitRow> panelKits(const QString& namePattern, const QString& colorName) override {
        return m_catalogue.panelKits(namePattern, colorName);
    }
    QStringList doorTypes(const QString& manufacturer, std::optional<int> heightMm) override {
        return m_catalogue.doorTypes(manufacturer, heightMm);
    }
    QStringList panels(const QString& doorType, const QString& manufacturer) override {
        return m_catalogue.panels(doorType, manufacturer);
    }
    QStringList liftTypes(const QString& doorType, const QString& manufacturer, int headroomMm,
                          HeadroomBound bound) override {
        return m_catalogue.liftTypes(doorType, manufacturer, headroomMm, bound);
    }
    QStringList panelColors(const QString& panel, const QString& manufacturer) override {
        return m_catalogue.panelColors(panel, manufacturer);
    }
    QStringList panelStructures(const QString& panel, const QString& manufacturer,
                                const QString& colorName) override {
        return m_catalogue.panelStructures(panel, manufacturer, colorName);
    }
    QStringList ralColors() override { return m_catalogue.ralColors(); }
    QStringList motors(double squareM2, int heightMm, bool typeTwoOnly) override {
        return m_catalogue.motors(squareM2, heightMm, typeTwoOnly);
    }
    std::optional<int> motorType(const QString& code) override { return m_catalogue.motorType(code); }

private:
    // The kit taken for one the catalogue does not hold yet.
    KitRow assumedKit(const QString& code);

    GdCatalogue& m_catalogue;
    // In order of first request, without repeats. The comparison is on the exact text, so two
    // spellings of a code are both kept.
    QStringList m_codes;
};

} // namespace gd
