#pragma once
// Writing a workbook held in memory as an Office Open XML file.
#include "platform/sheet/CellFormat.h"
#include "platform/sheet/SheetTypes.h"

#include <QString>
#include <vector>

namespace sheet {

class Workbook;

// Writes book to fileName, whose folder must exist. The file is written complete under a
// temporary name in that folder (the writer's scratch files go to the user's private temp
// folder) and renamed over fileName only at the end, so an existing file is either kept or
// replaced by a whole new one. Throws ESheetError with the reason.
void writeXlsx(const Workbook& book, const QString& fileName);

// The merges a file can hold: one-cell merges dropped, overlapping ones united into their
// bounding rectangle (again and again, as a union may reach a further merge), ordered by
// their top left cell.
std::vector<CellRect> unitedMerges(const std::vector<CellRect>& merges);

// Maximum text of one cell; longer text is cut.
inline constexpr int maxCellText = 32767;
QString cellText(const QString& text);

} // namespace sheet
