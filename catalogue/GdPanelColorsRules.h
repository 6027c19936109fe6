#pragma once
// The door-panel grids: which colours each panel type of a door brand is offered in, and which
// surface structures each panel type offers in each colour. Panels are shown by type: the first
// six characters of the panel's name ("S-Type").
#include "catalogue/ProductionEditors.h"

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

enum class DoorDataType { Colours, Structures };

QString panelType(const QString& panelName);
// "Виробник", "Колір" and the panel types; or "Виробник", "Панель", "Колір" and the structures.
QStringList doorHeaders(DoorDataType type);

// A stored mark, joined with its brand, panel, colour (and structure), in the order the grid
// lays them out: brand, colour, panel for colours; brand, panel, colour, structure for structures.
struct StoredDoorMark {
    QString manufacturer;
    int panelId = 0;
    QString panel;
    int colourId = 0;
    QString colour;
    QString structure; // structures only
    bool offered = false;
};

// Colours: a row per brand and colour. Structures: a row per brand, panel type and colour.
// The brand stands in the first row of each brand only, the panel type in the first row of
// each panel; "+" marks an offered combination.
GridText layoutDoorMarks(DoorDataType type, const std::vector<StoredDoorMark>& marks);

struct DoorPanel {
    int id = 0;
    QString name;
    QString manufacturer;
};

// What the checks and writes look up.
struct DoorKeys {
    std::vector<DoorPanel> panels;                     // in gdpId order
    std::map<QString, int> colours;                    // the editor's colours by name
    std::map<QString, int> structures;                 // gdsName -> gdsId
    std::set<std::pair<int, int>> colourRows;          // (panel, colour) with a gdPanelColor row
    std::set<std::tuple<int, int, int>> structureRows; // (panel, structure, colour) with a row
};

// The panels of `manufacturer` whose names begin with `type`, in gdpId order.
std::vector<DoorPanel> panelsOfType(const DoorKeys& keys, const QString& manufacturer, const QString& type);

struct DoorWrite {
    int panel = 0;
    int colour = 0;
    int structure = 0; // structures only
    bool offered = false;
    bool operator==(const DoorWrite&) const = default;
};

// One update per mark cell whose combination has a row. Refused, with nothing written: a cell
// holding anything but "+" or nothing; a "+" for a combination without a row; a changed cell of
// a panel type that names several panels of its brand (such a cell, left as it was loaded, is
// not written, so that one panel never takes over the marks of another).
struct DoorPlan {
    std::vector<DoorWrite> writes;
    std::optional<CellRefusal> refusal;
};
DoorPlan planDoorSave(DoorDataType type, const GridText& grid, const GridText& loaded, const DoorKeys& keys);

// The structures grid's check of a cell that already holds "+": the message when its panel,
// colour and structure have no row, none when they do.
std::optional<QString> structureMarkMissing(const GridText& grid, int row, int column, const DoorKeys& keys);
