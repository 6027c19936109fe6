// Makes the catalogue of a database ten times its size, as the benchmarks do in their own copy of
// the demo database, so that the program can be run by hand on a large catalogue. Test tooling:
// run it on a copy, never on a database in use.
//
// Usage: orvenix_multiply_catalogue DATABASE [USER PASSWORD]
//   DATABASE  a file the embedded engine opens, or "host:path" on a server
//   USER, PASSWORD  for a server (the embedded engine needs neither)
#include "platform/db/IBDatabase.h"
#include "tests/bench/CatalogueCosts.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: orvenix_multiply_catalogue DATABASE [USER PASSWORD]\n");
        return 2;
    }
    const QStringList args = app.arguments();
    TIBDatabase database;
    TIBTransaction transaction;
    database.DatabaseName = args[1];
    database.Params = {QStringLiteral("user_name=") + (argc == 4 ? args[2] : QStringLiteral("SYSDBA")),
                       QStringLiteral("lc_ctype=WIN1251")};
    if (argc == 4)
        database.Params.append(QStringLiteral("PASSWORD=") + args[3]);
    database.DefaultTransaction = &transaction;
    transaction.DefaultDatabase = &database;
    try {
        database.Open();
        TIBQuery query(&database, &transaction);
        bench::multiplyCatalogue(query, 10);
        database.Close();
    } catch (const EDatabaseError& error) {
        std::fprintf(stderr, "orvenix_multiply_catalogue: %s\n", error.what());
        return 1;
    }
    return 0;
}
