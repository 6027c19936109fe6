#pragma once
// Accounting-export tests: stored orders in a chosen state and export mark, with items, their
// slots and their component lines, on a fresh database in a private test world; and a short
// picture of a value block's rows ("O I D Lx20 ...") to compare whole layouts at a glance.
#include "orders/AccountingExportRules.h"
#include "tests/orders/WorkbookFixture.h"

#include <functional>

// The items stored with the slots below.
inline const QString Roller = QStringLiteral("Ролета захисна, 1200x1500, ПД-45, білий, двигун");
inline const QString Door = QStringLiteral("Гаражні ворота Brevask, 2500x2125/гофра, автоматика");

class ExportTest : public WorkbookTest {
protected:
    // An order of 3 June 2025 in euros: cost 1234.5, installation sum 150, notes "Монтаж <id>",
    // no exchange rate; its client 9000 + id is named client.
    void storeExportOrder(int orderId, const QString& client, int state, int exported);
    void storeItem(int orderId, int number, const QString& name, double quantity, double cost);
    // count lines numbered 1.., code "L-<item>-<n>", quantity n, qunt 1.5, price 2.25, waste 3,
    // margin 10, group 1, calc 1.
    void storeGeneratedLines(int orderId, int item, int count);
    // A Roller item with rollerSlots() (47 to 52 stored empty) and a Door item (quantity 1) with
    // doorSlots(), each with count generated lines.
    void storeRollerItem(int orderId, int number, double quantity, double cost, int lines);
    void storeDoorItem(int orderId, int number, double cost, int lines);
    int exportMark(int orderId) const;
    QString programExport() const { return env.appDir() + QStringLiteral("/Export"); }

    // Slots of a roller shutter as its calculator stores them (47 to 52 empty) and of a Brevask
    // door with automation, pass door, windows and extra remotes.
    static const FormDetails& rollerSlots();
    static const FormDetails& doorSlots();
};

// Row kinds: O the order row, I an item row, D a detail row, L a line row, - an empty row; a run
// of one kind is written once with its count ("Lx20").
using CellAt = std::function<QVariant(int row, int column)>;
QString rowPicture(const CellAt& cell, int rows);
QString rowPicture(const sheet::VariantArray& block);
QString rowPicture(const XlsxContent& file, int rows);
