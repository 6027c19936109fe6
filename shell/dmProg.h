#pragma once
// The shared data module: the program's one connection, its one transaction and the shared
// queries that every window runs its statements on.
#include "platform/db/IBDatabase.h"
#include <QObject>

class Tdm : public QObject {
    Q_OBJECT
public:
    explicit Tdm(QObject* parent = nullptr);
    ~Tdm() override; // closes the connection, which commits

    TIBDatabase db;
    TIBTransaction IBTransaction;
    TIBQuery q1, q2, q3, q4;
    TIBQuery qFm;
    TIBQuery qClients, qOrders, qKits, qKits2;
    TIBQuery qCurrency, qCurrency2, qMessages, qProducts, qProducts2;
};

// Created first by the start-up and freed last.
extern Tdm* dm;
