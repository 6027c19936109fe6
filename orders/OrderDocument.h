#pragma once
// The items of one order window: its grid rows and each item's buffers. Every order window owns
// one document, so two open orders never share or empty each other's items. A calculator works
// for the document of the window that opened it through an OrderItemLink, and hands its item
// over in one step:
//
//     // created by the calculator registry with the link of its item
//     orders::ItemDraft draft = link.startDraft();       // slots of the item (edit, view, copy)
//     ... restore the inputs from draft.formDetail(1..)  // loadFormDetails
//     draft.clearLines();
//     draft.addLine(line);                               // places 1, 2, 3 ...
//     draft.setFormDetail(1, edtWidth->text());          // saveFormDetails
//     draft.row[orders::colName] = ...;                  // the ten cells, in the product's currency
//     draft.row[orders::colRate] = formatFloat(terms.rate, 2);        // read with the draft's quote
//     switch (link.handOver(draft, orders::HandOverOptions::rollerShutters())) {
//     case orders::HandOverStatus::Done: close(); break;
//     default: break;                                    // nothing was written; stay open
//     }
//
// The hand-over checks the order currency and finds the conversion factor before it writes
// anything; a refusal (its message already shown) leaves the order exactly as it was.
#include "orders/OrderItem.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <optional>
#include <vector>

namespace orders {

// Names one item of one document. It stays valid while the item exists, whatever other items are
// added or deleted; a handle of a new item names the place the item takes when handed over.
struct ItemHandle {
    quint64 id = 0;
    bool isNull() const { return id == 0; }
    friend bool operator==(ItemHandle, ItemHandle) = default;
};

enum class HandOverStatus {
    Done,
    OrderClosed, // the order window that opened the calculator is gone
    ItemGone,    // the edited item was deleted from the order meanwhile
    OrderFull,   // a new item has no free grid row (99 items)
    Refused,     // the currency check or the conversion refused; its message was shown
};

struct HandOverOptions {
    enum class Recalc {
        KeepRowValues,    // the row keeps the discount and price with margin the calculator wrote
        ApplyOrderValues, // the row takes the order's discount and margin
        WholeOrder,       // every row takes the order's discount and margin
    };
    bool convertPrices = true; // into the order currency, as far as the item's product needs
    Recalc recalc = Recalc::KeepRowValues;

    static HandOverOptions rollerShutters() { return {true, Recalc::KeepRowValues}; }
    static HandOverOptions garageDoors() { return {true, Recalc::ApplyOrderValues}; }
    static HandOverOptions blinds() { return {true, Recalc::WholeOrder}; }
};

// What a document needs of its order window while an item is handed over.
class OrderWindowHooks {
public:
    virtual ~OrderWindowHooks() = default;
    virtual QDate orderDate() const = 0;
    // The factor that converts the item's prices (its row) into the order currency (1 when none
    // is needed), after the currency check over the order with the item in it at itemNumber; the
    // item's quote, when it has one, stands for its product's currency and rate. nullopt, with the
    // message shown, when the check or the rate refuses. Must not change the order.
    virtual std::optional<double> handOverFactor(const ItemDraft& item, int itemNumber) = 0;
    // Recalculates a row (0: every row) and the totals, as after an edit of column col.
    virtual void recalcRows(int col, int itemNumber, bool applyOrderDiscount) = 0;
    // The grid shows the document anew.
    virtual void documentChanged() = 0;
};

class OrderItemLink;

class OrderDocument : public QObject {
    Q_OBJECT
public:
    // What the items hold at one moment as a save stores them: their rows, component lines and
    // slots, and the numbers they are stored under. A window keeps one from its last reading or
    // save to tell whether it still holds what is stored.
    class Snapshot {
    public:
        bool operator==(const Snapshot&) const = default;
        // The same items with these rows, in the items' order (as a load read them before it moved
        // any to meet the order's stored total).
        Snapshot withRows(const std::vector<OrderGridRow>& rows) const;

    private:
        friend class OrderDocument;
        struct Item {
            OrderGridRow row;
            std::vector<TOrderCalcLine> lines;
            std::vector<QString> formDetails;
            std::optional<int> storedNumber;
            bool operator==(const Item&) const = default;
        };
        std::vector<Item> m_items;
    };

    // hooks: the order window (not owned; a document without hooks converts nothing).
    explicit OrderDocument(OrderWindowHooks* hooks = nullptr, QObject* parent = nullptr);
    ~OrderDocument() override;

    int itemCount() const { return int(m_items.size()); }
    // The number of the next free item: item count + 1.
    int nextNum() const { return itemCount() + 1; }

    // The item at a grid row 1..itemCount(), or a null handle.
    ItemHandle itemAt(int itemNumber) const;
    // The grid row the item has now (1..), its place when handed over for a new item, 0 when gone.
    int itemNumber(ItemHandle item) const;
    bool contains(ItemHandle item) const;
    // A handle for an item that is not in the order yet.
    ItemHandle newItemHandle();

    // Rows and buffers by item number 1..itemCount() (asserted).
    const OrderGridRow& row(int itemNumber) const;
    OrderGridRow& row(int itemNumber);
    const ItemBuffers& buffers(int itemNumber) const;
    ItemBuffers& buffers(int itemNumber);

    // Every row in grid order.
    std::vector<OrderGridRow> rows() const;
    // Adds an item at the end (loading a stored order) with the number it is stored under; false
    // when the grid is full.
    bool appendItem(const OrderGridRow& row, const ItemBuffers& buffers,
                    std::optional<int> storedNumber = std::nullopt);
    // Removes an item; the later items move up one row and take their new numbers (column 0), but
    // keep the numbers they are stored under.
    void deleteItem(ItemHandle item);
    void clear();

    // The number the item at grid row 1..itemCount() is stored under in the database: none for an
    // item handed over as new (or not yet stored at all). An edited item keeps its number, since
    // its stored rows stay under it until the order is saved again.
    std::optional<int> storedNumber(int itemNumber) const;
    // After a save that wrote every item under its grid row: item i is stored as i.
    void markItemsStored();
    // No item is stored (a copy of an order, which is stored under a number of its own).
    void forgetStoredNumbers();
    Snapshot snapshot() const;

    // The link a calculator of the given mode gets: "new" a new item; "edit" and "view" the
    // selected item; "copy" a new item that starts from the selected item's slots.
    OrderItemLink linkFor(const QString& mode, int selectedItemNumber);

    QDate orderDate() const;

private:
    friend class OrderItemLink;
    HandOverStatus handOver(ItemHandle item, ItemDraft& draft, const HandOverOptions& options);
    int indexOf(ItemHandle item) const;

    struct Item {
        ItemHandle handle;
        OrderGridRow row;
        ItemBuffers buffers;
        std::optional<int> storedNumber;
    };
    OrderWindowHooks* m_hooks;
    std::vector<Item> m_items;
    QSet<quint64> m_pending; // handles given out for new items not handed over yet
    quint64 m_lastId = 0;
};

// A calculator's hold on its item: which order, which item, in which mode. It never keeps the
// order window alive; once that window is closed every call refuses or returns empty values.
class OrderItemLink {
public:
    OrderItemLink() = default;
    OrderItemLink(OrderDocument* order, ItemHandle item, ItemHandle source, const QString& mode);

    OrderDocument* order() const { return m_order.data(); } // nullptr once the window is closed
    bool isOrderOpen() const { return !m_order.isNull(); }
    const QString& mode() const { return m_mode; }
    ItemHandle item() const { return m_item; }
    // The grid row of the item (for a new item the next free row); 0 when order or item are gone.
    int itemNumber() const;
    // The order date (invalid once the order is gone).
    QDate orderDate() const;

    // A draft holding the form-detail slots and spring choices of the item the calculator opens
    // ("edit", "view": the item; "copy": its source), empty for a new item; no lines.
    ItemDraft startDraft() const;

    // Puts the draft's row, lines and slots into the order together, then converts and
    // recalculates as the options say. Column 0 gets the item's number. Nothing is written unless
    // the status is Done; after Done the link names the handed-over item.
    HandOverStatus handOver(ItemDraft& draft, const HandOverOptions& options);

private:
    QPointer<OrderDocument> m_order;
    ItemHandle m_item;
    ItemHandle m_source;
    QString m_mode;
};

} // namespace orders
