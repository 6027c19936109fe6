#pragma once
// Writing an order: the header, one detail row per item, every component line and all 116
// form-detail slots of every item. The whole save runs in one savepoint of the shared transaction
// and is committed at its end, so a failure anywhere leaves the stored order as it was (or absent
// for a new one) and the same save can simply run again. Statements run on dm->q1..q4; the rows of
// the item tables go in blocks of many rows per statement (RowBlocks), so that a save over a
// network takes a few round trips to the server rather than one per row.
#include "shell/RecordSave.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace orders {

class ItemBuffers;
class OrderDocument;
struct TOrderCalcLine;

// The header values a save writes.
struct OrderHeaderToSave {
    int id = 0;
    int clientId = 0;
    double cost = 0;
    QDate date;
    double margin = 0;
    double discount = 0;
    double install = 0;
    double installSum = 0;
    QString detail;
    int currencyId = 0;
    int userId = 0;
    // What the window read of the stored order (loadOrderHeader, loadOrderItems): an edit writes only while
    // the stored order is still that. None for a save that read nothing first.
    std::optional<RecordStamp> loaded;
};

enum class SaveOutcome {
    Saved,             // written and committed
    NotEditable,       // an edit of an order whose stored state no longer allows editing: nothing written
    OtherInstallation, // an edit of an order another installation made: nothing written
    NotStored,         // an edit of an order that is not in the database: nothing written
    Changed,           // an edit of an order another seat has saved since the window read it: nothing written
};

// Inserts a new order ("new", "copy") or updates a stored one that this installation made ("edit":
// the header, and the items reconciled so that exactly the document's items, lines and slots stay
// stored). Once the items are written, each item of the document is
// stored under its grid row (OrderDocument::storedNumber). Throws EDatabaseError when a statement
// or the commit fails; nothing of the save is then left in the database, and the document keeps
// the stored numbers it had. With storedStamp, for a window that stays open on the order, the stamp
// of the order as saved (readOrderStamp) comes with the save, read before its commit: a save whose
// stamp cannot be read stores nothing.
SaveOutcome saveOrder(const OrderHeaderToSave& header, OrderDocument& items, bool asNew,
                      RecordStamp* storedStamp = nullptr);

// The lines an item stores: places 1, 2, 3 ... up to the first place with an empty code, each with
// its place as its number (an error line has the code "ERROR", so it never ends the lines).
std::vector<TOrderCalcLine> storedLines(const ItemBuffers& buffers);

// May an order in this state still be edited? States 1 to 3 on the supplier's installation, 1 and
// 2 on a dealer's.
bool isEditableState(int state, bool supplier);

// usRights of the user with that name; 0 when there is none.
int userRightId(const QString& userName);

} // namespace orders
