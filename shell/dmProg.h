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

    // What happens when the server drops the connection: one question whether to connect again
    // with the same login; Yes attaches anew (asking again while that fails). The statement that
    // met the loss fails all the same; the windows' next statements run on the new attachment.
    void offerReconnect();

private:
    bool m_reconnecting = false;
};

inline const QString ConnectionLostText =
    QStringLiteral("Зв'язок із базою даних втрачено. Підключитися знову з тим самим користувачем?");
inline const QString ReconnectFailedText =
    QStringLiteral("Не вдалося знову підключитися до бази даних:\n\n%1\n\nСпробувати ще раз?");

// Created first by the start-up and freed last.
extern Tdm* dm;
