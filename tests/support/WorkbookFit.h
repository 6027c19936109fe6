#pragma once
// Whether a written workbook shows every cell whole, as a spreadsheet shows and prints it: a text
// or a number wider than the room its cell has and not wrapped, or a text taller than its rows,
// is cut (a number the spreadsheet shows as "###").
//
// What is measured, with Qt's metrics of each cell's own font (name, size, bold, italic) at 96
// dots an inch, the sheet at 100 %:
// - A character of a column width is the advance of the digit "0" in the workbook's default font
//   (its first font, the one of format 0). A column of width W has W such digits of room for its
//   text; its 5 pixels of padding and grid line are not room. A merged range has the room of its
//   columns together, the padding between them included. A column without a width has 8.43.
// - A number is shown as its number format gives it, with the regional separators (a no-break
//   space between thousands, a decimal comma); "General" shows fewer decimals where the column
//   is narrow, so only its whole part must fit. A number never runs on into its neighbours.
// - A text that is not wrapped and not merged runs on into the empty cells beside it (to the
//   right, to the left when right-aligned, both ways when centred) up to the last column of the
//   print area, or of the sheet where it has none; only what is wider than all that is cut.
// - A wrapped text is broken at spaces as wide as its room allows (a word wider than the room at
//   its characters). A line of a font is as high as the default font's line of 15 points (the
//   default row height) scaled by the two fonts' line spacings. A row's height is its own one;
//   a row without one is 15 points or one line of the cell's font, whichever is higher, and
//   grows to the wrapped texts of its own cells, so only merged ranges and rows with a set
//   height can be too low.
#include "tests/support/XlsxReader.h"

#include <QString>
#include <QStringList>

// One line per cut cell: "C35 (C35:E37) «Всього по замовленню    № 101»: 251 px of text in
// 225 px of room, not wrapped"; empty when every cell fits.
QStringList cutCells(const XlsxContent& file);
