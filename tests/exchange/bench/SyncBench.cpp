// What our data layer, exchange session and FTP layer cost over the raw libraries: the supplier's
// publication of 100 marked messages and the newest rates of 100 active products (1 000 rates in
// the table) against a real FTP server on loopback (connect, the message and the rate packet
// written, packed, uploaded, confirmed and journalled, the marks cleared, the old rates purged),
// and side by side the same work on the raw libraries: every statement the publication ran,
// replayed with the same values through the Firebird client library's own prepared statements,
// the same packet bytes made by the program's format routines (records, scrambling, zlib level 9)
// and uploaded through libcurl's own interface on one connection, each upload confirmed by its
// listing and size as ours is. Then the dealer's import of those archives (the kind folders
// listed, the new files fetched, unpacked, read, inserted and journalled) beside the replay of its
// statements and, through libcurl's own interface, each kind folder listed and the same files
// downloaded, checked against their listed sizes, unpacked and read by the same format routines.
// Processor time of the whole process, since our transfers run on a thread of their own; the FTP
// server is another process and counts for neither side.
//
// Run in Release: orvenix_sync_bench [--benchmark_filter=...]. The last lines give our time as a
// multiple of the plain transfers'.
#include "exchange/ClientSyncRules.h"
#include "exchange/ExchangeSession.h"
#include "exchange/PacketFiles.h"
#include "exchange/PacketJournal.h"
#include "exchange/ServerSyncRules.h"
#include "shell/ExchangeServer.h"
#include "shell/dmProg.h"
#include "tests/bench/BenchSupport.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <curl/curl.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

constexpr int Products = 100;
constexpr int RatesPerProduct = 10;
constexpr int Messages = 100;

void exec(const QString& sql) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(sql);
    q.ExecSQL();
}

int count(const QString& sql) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(sql);
    q.Open();
    return int(q.Fields(0).AsInteger());
}

void setOption(const QString& name, const QString& value) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("UPDATE options SET optValue=:value WHERE optName=:name"));
    q.ParamByName(QStringLiteral("value")).AsString(value);
    q.ParamByName(QStringLiteral("name")).AsString(name);
    q.ExecSQL();
}

const exchange::SyncLog failOnLine = [](const QString& line) {
    throw std::runtime_error("unexpected log line: " + line.toStdString());
};

struct Archive {
    QString folder; // server folder
    QString name;
    QByteArray bytes;
    std::vector<QStringList> records; // what the packet holds, as the format routines read it
};

const exchange::RecordLayout& layoutOf(const QString& archiveName) {
    return archiveName.endsWith(QStringLiteral(".msg.arc")) ? exchange::InfoMessageLayout()
                                                            : exchange::ExchangeRateLayout();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The records of a packet archive, read by the program's format routines in a folder of `scratch`.
std::vector<QStringList> readArchive(const QString& scratch, const QString& name, const QByteArray& bytes) {
    const QString path = scratch + QLatin1Char('/') + name;
    writeFile(path, bytes);
    const QString packet = exchange::UnpackPacketArchive(path, layoutOf(name));
    return exchange::readPacketRecords(readFile(packet), layoutOf(name), packetKey().toLatin1(), name);
}

// The server, and the supplier's database with the demo catalogue's products replaced by 100
// active ones, ten rates each, and 100 messages waiting to be sent; then the dealer's database.
struct World {
    TestEnvironment environment;
    FtpTestServer server;
    std::unique_ptr<DataModuleFixture> data;
    std::vector<Archive> archives;                                // what the supplier's publication uploaded
    std::vector<bench::ObservedStatement> publication, importing; // the statements each ran
    QTemporaryDir scratch;
    bool dealer = false;

    World() {
        for (const char* kind : {"info", "currency"})
            server.makeFolder(kindFolder(QString::fromLatin1(kind)));
        data = std::make_unique<DataModuleFixture>(FixtureRole::Supplier);
        login();
        exec(QStringLiteral("DELETE FROM messages"));
        // Every product number the rate record can carry (two digits), each active with ten rates:
        // the demo catalogue's products are among them and keep the rates they have.
        exec(QStringLiteral("UPDATE products SET prActive=0"));
        for (int product = 0; product < Products; ++product) {
            TIBQuery& q = dm->q4;
            if (count(QStringLiteral("SELECT COUNT(*) FROM products WHERE prId=%1").arg(product)) == 0) {
                q.SQL.Clear();
                q.SQL.Add(QStringLiteral("INSERT INTO products (prId, prName, prGroup, prActive, prMargin, "
                                         "prCurrency) VALUES (:id, :name, 1, 1, 10, 978)"));
                q.ParamByName(QStringLiteral("id")).AsInteger(product);
                q.ParamByName(QStringLiteral("name")).AsString(QStringLiteral("Виріб %1").arg(product));
                q.ExecSQL();
            }
            exec(QStringLiteral("UPDATE products SET prActive=1, prGroup=1 WHERE prId=%1").arg(product));
            const int held =
                count(QStringLiteral("SELECT COUNT(*) FROM exchangeRates WHERE erProduct=%1").arg(product));
            for (int day = held; day < RatesPerProduct; ++day) {
                q.SQL.Clear();
                q.SQL.Add(
                    QStringLiteral("INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue, "
                                   "erAsk, erBid, erNbu) VALUES (:date, 978, :product, :value, 1, 1, 1)"));
                q.ParamByName(QStringLiteral("date")).AsDate(QDate(2026, 1, 1).addDays(day));
                q.ParamByName(QStringLiteral("product")).AsInteger(product);
                q.ParamByName(QStringLiteral("value")).AsFloat(40.0 + product * 0.01 + day * 0.125);
                q.ExecSQL();
            }
        }
        if (count(QStringLiteral("SELECT COUNT(*) FROM exchangeRates r JOIN products p ON p.prId=r.erProduct "
                                 "WHERE p.prActive=1")) != Products * RatesPerProduct)
            throw std::runtime_error("the rates are not 1 000");
        for (int id = 1; id <= Messages; ++id) {
            TIBQuery& q = dm->q4;
            q.SQL.Clear();
            q.SQL.Add(
                QStringLiteral("INSERT INTO messages (msgID, msgDate, msgTitle, msgDetail, msgState, "
                               "msgNeedToSend, msgRecipient) VALUES (:id, :date, :title, :detail, 0, 1, 0)"));
            q.ParamByName(QStringLiteral("id")).AsInteger(id);
            q.ParamByName(QStringLiteral("date")).AsDate(QDate(2026, 12, 1));
            q.ParamByName(QStringLiteral("title")).AsString(QStringLiteral("Повідомлення номер %1").arg(id));
            q.ParamByName(QStringLiteral("detail"))
                .AsString(QStringLiteral("Текст повідомлення для дилерів, рядок %1. ").arg(id).repeated(12));
            q.ExecSQL();
        }
        dm->IBTransaction.Commit();
    }

    void login() {
        setOption(QStringLiteral("FTP server"), server.address());
        setOption(QStringLiteral("FTP user"), server.user());
        setOption(QStringLiteral("FTP password"), server.password());
    }

    void clearServer() {
        for (const char* kind : {"info", "currency"}) {
            const QString folder = kindFolder(QString::fromLatin1(kind));
            for (const QString& name : server.fileNames(folder))
                QFile::remove(server.localPath(folder + name));
        }
    }

    // Reads the tables a reset changed, so the engine collects the old record versions the reset
    // left while the clock stands; otherwise whichever side runs next pays for them.
    static void collectGarbage(std::initializer_list<const char*> tables) {
        for (const char* table : tables)
            count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table)));
        dm->IBTransaction.Commit();
    }

    // Back to the state before a publication: every message marked, nothing journalled, nothing
    // on the server.
    void resetSupplier() {
        exec(QStringLiteral("UPDATE messages SET msgNeedToSend=1"));
        exec(QStringLiteral("DELETE FROM packets"));
        dm->IBTransaction.Commit();
        collectGarbage({"messages", "packets"});
        clearServer();
    }

    void publish() {
        exchange::ExchangeSession session;
        if (!session.connectToServer())
            throw std::runtime_error("no connection to the FTP server");
        const QDate today = QDate::currentDate();
        const exchange::MessageSending messages = exchange::SendInfoMessages(session, today, failOnLine);
        const exchange::RateSending rates = exchange::SendExchangeRates(session, true, today, failOnLine);
        if (!messages.confirmed || messages.packed != Messages || !rates.confirmed ||
            rates.records != Products)
            throw std::runtime_error("the publication was not confirmed");
        session.disconnectFromServer();
    }

    // Keeps what the last publication uploaded, for the plain side and the dealer.
    void keepArchives() {
        archives.clear();
        for (const char* kind : {"info", "currency"}) {
            const QString folder = kindFolder(QString::fromLatin1(kind));
            for (const QString& name : server.fileNames(folder)) {
                const QByteArray bytes = server.fileContent(folder + name);
                archives.push_back({folder, name, bytes, readArchive(scratch.path(), name, bytes)});
            }
        }
        if (archives.size() != 2)
            throw std::runtime_error("the publication did not leave two archives");
    }

    // The dealer's database, and the server holding what the supplier published.
    void becomeDealer() {
        if (!dealer) {
            data.reset();
            data = std::make_unique<DataModuleFixture>(FixtureRole::Dealer);
            login();
            dm->IBTransaction.Commit();
            dealer = true;
        }
        clearServer();
        for (const Archive& archive : archives)
            server.putFile(archive.folder + archive.name, archive.bytes);
    }

    void resetDealer() {
        exec(QStringLiteral("DELETE FROM messages"));
        exec(QStringLiteral("DELETE FROM packets"));
        exec(QStringLiteral("DELETE FROM exchangeRates WHERE erAsk=1 AND erBid=1"));
        dm->IBTransaction.Commit();
        collectGarbage({"messages", "packets", "exchangeRates"});
    }

    void import() {
        exchange::ExchangeSession session;
        if (!session.connectToServer())
            throw std::runtime_error("no connection to the FTP server");
        const exchange::ImportResult messages = exchange::importMessages(session, failOnLine);
        const exchange::ImportResult rates = exchange::importExchangeRates(session, failOnLine);
        if (messages.inserted != Messages || rates.inserted != Products)
            throw std::runtime_error("the import did not bring every record");
        session.disconnectFromServer();
        QDir(exchange::importRoot()).removeRecursively();
    }

    QByteArray databasePath() const { return QFile::encodeName(data->database().path()); }
};

World& world() {
    static World instance;
    return instance;
}

// libcurl's own interface: one easy handle, so one connection and login for all files.
class PlainFtp {
public:
    PlainFtp() : m_curl(curl_easy_init()) {
        if (!m_curl)
            throw std::runtime_error("curl_easy_init failed");
    }
    ~PlainFtp() { curl_easy_cleanup(m_curl); }

    void upload(const Archive& archive, const QByteArray& bytes) {
        if (bytes != archive.bytes)
            throw std::runtime_error("the plain packet differs");
        Reader reader{&bytes, 0};
        prepare(archive.folder, archive.name);
        curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, &read);
        curl_easy_setopt(m_curl, CURLOPT_READDATA, &reader);
        curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(bytes.size()));
        perform();
    }

    // Asks for the upload's listing and its size, as our confirmation does: "LIST -la NAME" in its
    // folder, "LIST NAME" when a server refuses the options (pyftpdlib answers 550), then
    // "SIZE NAME".
    void confirm(const Archive& archive, qint64 size) {
        if (!listed(archive, "LIST -la ") && !listed(archive, "LIST "))
            throw std::runtime_error("the plain upload is not listed");
        prepare(archive.folder, archive.name);
        curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L); // SIZE, answered as the content length
        perform();
        curl_off_t length = -1;
        curl_easy_getinfo(m_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length != size)
            throw std::runtime_error("the plain upload has another size on the server");
    }

    // Whether the listing command for the archive's name answers with its name.
    bool listed(const Archive& archive, const QByteArray& verb) {
        QByteArray listing;
        prepare(archive.folder, QString());
        const QByteArray command = verb + archive.name.toUtf8();
        curl_easy_setopt(m_curl, CURLOPT_CUSTOMREQUEST, command.constData());
        curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &write);
        curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &listing);
        return curl_easy_perform(m_curl) == CURLE_OK && listing.contains(archive.name.toUtf8());
    }

    // The files of a folder and their sizes, from its detailed listing read plainly: the fifth
    // field of a line is the size, the last one the name.
    std::map<QString, qint64> list(const QString& folder) {
        QByteArray listing;
        prepare(folder, QString());
        curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &write);
        curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &listing);
        perform();
        std::map<QString, qint64> files;
        for (const QByteArray& line : listing.split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 9 && fields[0].startsWith('-'))
                files[QString::fromUtf8(fields.last())] = fields[4].toLongLong();
        }
        return files;
    }

    QByteArray download(const Archive& archive) {
        QByteArray received;
        prepare(archive.folder, archive.name);
        curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &write);
        curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &received);
        perform();
        if (received != archive.bytes)
            throw std::runtime_error("the plain download differs");
        return received;
    }

private:
    struct Reader {
        const QByteArray* bytes;
        qsizetype at;
    };
    static size_t read(char* buffer, size_t size, size_t count, void* data) {
        auto* reader = static_cast<Reader*>(data);
        const qsizetype n = std::min<qsizetype>(qsizetype(size * count), reader->bytes->size() - reader->at);
        std::memcpy(buffer, reader->bytes->constData() + reader->at, size_t(n));
        reader->at += n;
        return size_t(n);
    }
    static size_t write(char* data, size_t size, size_t count, void* target) {
        static_cast<QByteArray*>(target)->append(data, qsizetype(size * count));
        return size * count;
    }
    void prepare(const QString& folder, const QString& name) {
        curl_easy_reset(m_curl);
        const QByteArray url =
            QStringLiteral("ftp://127.0.0.1:%1%2%3").arg(world().server.port()).arg(folder, name).toUtf8();
        curl_easy_setopt(m_curl, CURLOPT_URL, url.constData());
        curl_easy_setopt(m_curl, CURLOPT_USERNAME, world().server.user().toUtf8().constData());
        curl_easy_setopt(m_curl, CURLOPT_PASSWORD, world().server.password().toUtf8().constData());
        curl_easy_setopt(m_curl, CURLOPT_FTP_USE_EPSV, 1L);
        curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    }
    void perform() {
        const CURLcode code = curl_easy_perform(m_curl);
        if (code != CURLE_OK)
            throw std::runtime_error(std::string("plain transfer: ") + curl_easy_strerror(code));
    }
    CURL* m_curl;
};

void SupplierSync_Ours(benchmark::State& state) {
    World& w = world();
    if (w.dealer)
        throw std::runtime_error("the supplier's benchmarks run first");
    for (auto _ : state) {
        bench::untimed(state, [&w] { w.resetSupplier(); });
        w.publish();
    }
}

// The publication on the raw libraries: its statements replayed, the same packets made by the
// format routines, packed and uploaded.
void SupplierSync_ClientLibrary(benchmark::State& state) {
    World& w = world();
    bench::RawConnection connection(w.databasePath());
    bench::StatementReplay replay(connection, w.publication);
    state.counters["statements"] = double(replay.size());
    const QByteArray key = packetKey().toLatin1();
    const QString folder = w.scratch.path() + QStringLiteral("/out/");
    QDir().mkpath(folder);
    for (auto _ : state) {
        bench::untimed(state, [&] {
            connection.commit();
            w.resetSupplier();
        });
        replay.run();
        PlainFtp ftp;
        for (const Archive& archive : w.archives) {
            exchange::PacketFileWriter writer(layoutOf(archive.name), key);
            for (const QStringList& record : archive.records)
                writer.add(record);
            QString path = folder + archive.name;
            path.chop(4); // ".arc"
            writeFile(path, writer.bytes());
            exchange::PackPacketFile(path);
            const QByteArray packed = readFile(path + QStringLiteral(".arc"));
            ftp.upload(archive, packed);
            ftp.confirm(archive, packed.size());
        }
    }
    connection.commit();
    w.resetSupplier();
}

void DealerSync_Ours(benchmark::State& state) {
    World& w = world();
    w.becomeDealer();
    for (auto _ : state) {
        bench::untimed(state, [&w] { w.resetDealer(); });
        w.import();
    }
}

// The import on the raw libraries: its statements replayed, the same archives downloaded,
// unpacked and read by the format routines.
void DealerSync_ClientLibrary(benchmark::State& state) {
    World& w = world();
    w.becomeDealer();
    w.resetDealer();
    w.importing = bench::recordStatements(dm->db, [&w] { w.import(); });
    w.resetDealer();
    bench::RawConnection connection(w.databasePath());
    bench::StatementReplay replay(connection, w.importing);
    state.counters["statements"] = double(replay.size());
    const QString folder = w.scratch.path() + QStringLiteral("/in");
    for (auto _ : state) {
        bench::untimed(state, [&] {
            connection.commit();
            w.resetDealer();
        });
        replay.run();
        PlainFtp ftp;
        QDir().mkpath(folder);
        // Each kind's folder is listed before its new files are fetched, as any import must.
        for (const char* kind : {"info", "currency"}) {
            const QString kindPath = kindFolder(QString::fromLatin1(kind));
            const std::map<QString, qint64> listed = ftp.list(kindPath);
            for (const Archive& archive : w.archives) {
                if (archive.folder != kindPath)
                    continue;
                const auto entry = listed.find(archive.name);
                if (entry == listed.end())
                    throw std::runtime_error("the plain listing misses an archive");
                const QByteArray bytes = ftp.download(archive);
                if (bytes.size() != entry->second)
                    throw std::runtime_error("the plain download has another size than listed");
                const std::vector<QStringList> records = readArchive(folder, archive.name, bytes);
                if (records.size() != archive.records.size())
                    throw std::runtime_error("the plain import read other records");
            }
        }
        QDir(folder).removeRecursively();
    }
    connection.commit();
    w.resetDealer();
}

void settings(benchmark::internal::Benchmark* b) {
    bench::repeatedRuns(b, benchmark::kMillisecond);
    b->MeasureProcessCPUTime();
}

BENCHMARK(SupplierSync_Ours)->Apply(settings);
BENCHMARK(SupplierSync_ClientLibrary)->Apply(settings);
BENCHMARK(DealerSync_Ours)->Apply(settings);
BENCHMARK(DealerSync_ClientLibrary)->Apply(settings);

// The supplier's side runs first; the dealer's needs the archives it published on the server.
void prepare() {
    World& w = world();
    w.resetSupplier();
    w.publication = bench::recordStatements(dm->db, [&w] { w.publish(); });
    w.keepArchives();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return bench::runWithRatios(
        argc, argv, prepare,
        {.pairs = {{"SupplierSync", 1.20, 3}, {"DealerSync", 1.20, 3}}, .goal = 1.20, .nameWidth = 14});
}
