#pragma once
// The client list's reads and deletes on table clients, run on the query it is given.
// Every function throws EDatabaseError when a statement fails.
#include "catalogue/ClientsRules.h"

#include <QString>
#include <optional>
#include <vector>

class TIBQuery;
class TIBTransaction;

struct ClientRow {
    int code = 0; // cId
    QString name;
    QString address;
    QString phone;
    QString mobile;
    QString email;
    QString detail;
    bool isGroup = false;
    int group = 0; // the parent group's code, 0 at the top level
};

// One level of the tree in the list's order (see clientLevelCondition).
std::vector<ClientRow> readClientLevel(TIBQuery& query, ClientSort sort, int group);
std::optional<ClientRow> readClient(TIBQuery& query, int code);
std::optional<ClientRow> findClientByName(TIBQuery& query, const QString& name);

// What keeps a client or group from being deleted.
struct ClientDeleteGuards {
    bool hasMembers = false; // clients of the group
    bool hasOrders = false;  // orders of the client
};
ClientDeleteGuards readDeleteGuards(TIBQuery& query, int code);

// Deletes the client and its dated discounts together (a later client given the same code must
// not inherit them).
void deleteClient(TIBQuery& query, TIBTransaction& transaction, int code);
