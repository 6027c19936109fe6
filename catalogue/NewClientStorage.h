#pragma once
// The statements of the client and group cards and of the discount windows: the next client code,
// the groups a client may belong to, storing a card's row, the sellable products with a client's
// current discounts, and adding a dated discount. Each runs on the query it is given (replacing
// its result) and throws EDatabaseError when a statement fails.
#include "catalogue/CardMode.h"
#include "catalogue/ClientsStorage.h"
#include "shell/RecordSave.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class TIBQuery;
class TIBTransaction;

// The highest cId plus 1; 1 for an empty table.
int nextClientCode(TIBQuery& query);

// Every group as (cId, cName), by cId.
std::vector<std::pair<int, QString>> readClientGroups(TIBQuery& query);
// The first group (by cId) of that name; 0 when no group has it. Clients of the name do not count.
int findGroupCode(TIBQuery& query, const QString& name);

// What a card stores: the row's fields (code and isGroup are set by the save) and, for a client,
// the text of its group box.
struct ClientCardSave {
    CardMode mode = CardMode::New;
    int code = 0; // the row an edited or viewed card opened; unused for a new or copied one
    ClientRow row;
    QString groupName;
    // What the card read of its stored row (readClientStamp); an update writes only while the row
    // is still that. None for a card that read nothing.
    std::optional<RecordStamp> loaded;
};
struct StoredClient {
    int code = 0;
    bool inserted = false;
    bool changed = false; // another seat changed the row since the card read it: nothing written
};
// The stored values a card may overwrite of the row with code.
RecordStamp readClientStamp(TIBQuery& query, int code);
// Stores a client card in one savepoint. A new or copied card inserts a row under a code taken
// here (so two cards opened together get two codes); an edited or viewed one updates its row, or
// inserts it under its own code when it has gone meanwhile. An update locks the row and writes
// nothing when it differs from save.loaded.
StoredClient saveClientCard(TIBQuery& query, TIBTransaction& transaction, const ClientCardSave& save);
// The same for a group card: only the name is stored, a new group sits at the top level.
StoredClient saveGroupCard(TIBQuery& query, TIBTransaction& transaction, const ClientCardSave& save);

// A sellable, active product as the discount grids list them.
struct DiscountProduct {
    int id = 0;
    QString name;
};
// Products with prGroup <> 0 and prActive = 1, by name.
std::vector<DiscountProduct> readDiscountProducts(TIBQuery& query);

// One grid row of the discount grids: the product and the client's current discount as shown.
struct DiscountLine {
    DiscountProduct product;
    QString discount; // "0" without a discount
};
// Every listed product with the current discount of the client on it.
std::vector<DiscountLine> readClientDiscountLines(TIBQuery& query, int clientCode);

QString readProductName(TIBQuery& query, int productId);
// Adds the client's discount on the product from `at` on.
void insertClientDiscount(TIBQuery& query, const QDateTime& at, int clientCode, int productId, int percent);
