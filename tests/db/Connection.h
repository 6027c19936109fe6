#pragma once
// One attachment to a fixture database with its own transaction, as the program's data module
// holds one, plus a few shortcuts for the tests of the data layer.
#include "platform/db/IBDatabase.h"
#include "tests/support/FixtureDatabase.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

struct Connection {
    explicit Connection(const FixtureDatabase& fixture) {
        transaction.DefaultDatabase = &db;
        db.DefaultTransaction = &transaction;
        fixture.connect(db);
    }

    // Runs a statement without parameters and returns the query holding its result.
    TIBQuery& run(const QString& sql) {
        query.SQL.Clear();
        query.SQL.Add(sql);
        query.ExecSQL();
        return query;
    }

    // A statement that changes the structure, committed so that the next statements see it.
    void ddl(const QString& sql) {
        run(sql);
        transaction.Commit();
    }

    qint64 count(const QString& table) {
        return run(QStringLiteral("select count(*) from ") + table).Fields(0).AsInteger();
    }

    TIBDatabase db;
    TIBTransaction transaction;
    TIBQuery query{&db, &transaction};
};

// Lets timers (the idle commit among them) run for ms milliseconds.
inline void spinEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Spins the event loop until condition holds or timeoutMs pass; returns the milliseconds it
// took, or -1 on timeout.
inline qint64 spinUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() <= timeoutMs) {
        if (condition())
            return clock.elapsed();
        spinEventLoop(20);
    }
    return -1;
}
