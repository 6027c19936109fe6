#pragma once
// Reading what an order window starts from: the settings table, the currencies, a new order number,
// the default client, and a stored order's header, items, component lines and form details.
// Everything runs on the data module's queries and throws EDatabaseError when a statement fails.
#include "orders/NewOrderRules.h"
#include "shell/RecordSave.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace orders {

class ItemBuffers;
class OrderDocument;

// optName -> optValue of table options.
QMap<QString, QString> readOptions();

struct CurrencyEntry {
    int id = 0;
    QString shortName;
};
// Every currency in table order.
std::vector<CurrencyEntry> readCurrencies();

// The next value of the order-number generator; a drawn number is never given out again.
int drawOrderNumber();

struct ClientChoice {
    int id = 0;
    QString name;
};
// The client a new order starts with: on the supplier's installation the one named by the
// per-user value NewOrderDefaultClient, on a dealer's the client with code 1; none when missing.
std::optional<ClientChoice> defaultClient(bool supplier);

struct StoredOrderHeader {
    int id = 0;
    QDate date;
    ClientChoice client;
    int currencyId = 0;
    double margin = 0;
    double discount = 0;
    double install = 0;
    double installSum = 0;
    std::optional<double> cost; // "Всього" as stored, what the journal shows
    QString detail;
    QString idImport;
    QDateTime dateImport;
    QDateTime dateInWork;
    QDateTime dateToStorage;
    QString author;                    // "Автор: ..." as the window shows it
    bool madeHere = false;             // orAuthor is this installation's firm code
    bool supplierInstallation = false; // as IsSupplierFirm() said at the reading
};
// Names the lines of a loaded item that no kit of the catalogue names, from the item's own slots
// (lines a calculator names itself, as the blinds calculator does). Each calculator that writes
// such lines adds one at start-up; every loaded item goes through each of them.
using StoredLineTexts = std::function<void(ItemBuffers& item)>;
void addStoredLineTexts(StoredLineTexts restore);

// The header of a stored order with its client and author; none when the order is not stored.
// With a stamp, the header values the save writes are added to it, as the save's lock of the row
// reads them (lockOrderForSave).
std::optional<StoredOrderHeader> loadOrderHeader(int orderId, RecordStamp* stamp = nullptr);
// "Замовлення № 12 від 14.03.2025 Клієнт"
QString storedOrderCaption(const StoredOrderHeader& header);
// The same of the order as stored; none when it is not.
std::optional<QString> storedOrderCaption(int orderId);

// Fills the document with the order's items in item-number order, each with its component lines
// (texts re-read from the catalogue), its form-detail slots and the number it is stored under.
// shown: the header values the window shows, whose margin reads the rows of an order stored
// without their prices with margin, and storedTotal the order's stored "Всього", which such rows
// are read to add up to (loadedOrderRows). Lines and slots of item numbers the order has no item
// for, and places outside the buffers, are left out.
// With a stamp, the rows read are added to it, as LockedOrder::addItemsStamp reads them. With
// storedRows, the rows as stored go there in the document's order: a row moved to meet the stored
// total differs from its stored one until the order is saved again.
void loadOrderItems(int orderId, const OrderHeaderValues& shown, OrderDocument& document,
                    RecordStamp* stamp = nullptr, std::optional<double> storedTotal = std::nullopt,
                    std::vector<OrderGridRow>* storedRows = nullptr);

// A stored form-detail slot of an item.
struct StoredSlot {
    int item = 0, slot = 0;
    QString value;
    bool null = false; // the row holds no value (value is empty)
};
// Every form-detail slot of the order in item and slot order, read in one statement as one text
// (some hundred slots an item would otherwise come in many fetches, each a round trip to a
// server), for the workbooks.
std::vector<StoredSlot> readStoredSlots(int orderId);
// The slots of that text, "item slot length value" each with a blank between (a slot without a
// value has the length -1), in its order; none of a text cut short.
std::vector<StoredSlot> storedSlotsOf(const QString& text);

// What an edit of the order may overwrite, read afresh: the header values the save writes, then
// the item, line and slot rows as loadOrderItems reads them. A window that has just stored an order
// takes it so that its next save finds the order as it left it.
RecordStamp readOrderStamp(int orderId);

// The stored order's row as an edit's save finds it, locked until the transaction ends so that
// nobody moves the order on meanwhile, read in one statement: its state, whether this
// installation made it, whether this installation is the supplier's, and the stamp of its
// header as loadOrderHeader reads it, to which addItemsStamp adds the item, line and slot rows as
// loadOrderItems reads them: what an edit may overwrite is what the window read.
struct LockedOrder {
    int state = 0;
    bool madeHere = false;
    bool supplierInstallation = false;
    RecordStamp stamp;
    void addItemsStamp(int orderId);
};
// None when the order is not stored.
std::optional<LockedOrder> lockOrderForSave(int orderId);

} // namespace orders

namespace orders {

// The newest rate of the product on or before the date, with the rate's currency; none without.
std::optional<ProductRate> readProductRate(const QString& productName, const QDate& onDate);

// The currency (crcShortName) of each product named, in one statement, by the name as the
// database compares it (comparedText): for a name, that of its first product, as GetProductId
// finds it; empty for a product without a currency. A name no product has is left out.
QHash<QString, QString> readProductCurrencies(const QStringList& productNames);

} // namespace orders
