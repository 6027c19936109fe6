#include "shell/dmProg.h"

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
}

Tdm::~Tdm() {
    // Closing commits whatever the idle timer has not committed yet; the queries go after.
    db.Close();
    if (dm == this)
        dm = nullptr;
}
