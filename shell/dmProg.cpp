#include "shell/dmProg.h"

#include "platform/win/Prompts.h"

#include <iostream>

Tdm* dm = nullptr;

Tdm::Tdm(QObject* parent)
    : QObject(parent), q1(&db, &IBTransaction), q2(&db, &IBTransaction), q3(&db, &IBTransaction),
      q4(&db, &IBTransaction), qFm(&db, &IBTransaction), qClients(&db, &IBTransaction),
      qOrders(&db, &IBTransaction), qKits(&db, &IBTransaction), qKits2(&db, &IBTransaction),
      qCurrency(&db, &IBTransaction), qCurrency2(&db, &IBTransaction), qMessages(&db, &IBTransaction),
      qProducts(&db, &IBTransaction), qProducts2(&db, &IBTransaction) {
    setObjectName(QStringLiteral("dm"));
    db.setObjectName(QStringLiteral("db"));
    IBTransaction.setObjectName(QStringLiteral("IBTransaction"));

    // The login step fills in the connection string and the parameters.
    db.LoginPrompt = false;
    db.SQLDialect = 3;
    db.DefaultTransaction = &IBTransaction;

    IBTransaction.DefaultDatabase = &db;
    IBTransaction.Params = QStringList{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                                       QStringLiteral("nowait")};
    IBTransaction.IdleTimer = 1000;
    db.onConnectionLost = [this] { offerReconnect(); };
}

void Tdm::offerReconnect() {
    if (m_reconnecting)
        return; // the question is up already
    m_reconnecting = true;
    QString question = ConnectionLostText;
    while (win::promptQuestion(QStringLiteral("Підключення"), question)) {
        try {
            db.Open(); // the same connection string and login as before
            break;
        } catch (const EDatabaseError& error) {
            std::cerr << "Connecting again failed: " << error.what() << '\n';
            question = ReconnectFailedText.arg(error.message());
        }
    }
    m_reconnecting = false;
}

Tdm::~Tdm() {
    db.onConnectionLost = nullptr; // nobody to ask any more
    // Closing commits whatever the idle timer has not committed yet; the queries go after.
    db.Close();
    if (dm == this)
        dm = nullptr;
}
