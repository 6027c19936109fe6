#pragma once
// Keeps a second copy of the program from running: the running copy holds a lock file in a folder
// of the user's own for the whole run and listens on a local socket beside it, through which a
// second copy asks it to bring its window forward.
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // folder: where the lock file and the socket live; empty means the user's runtime folder.
    explicit SingleInstance(const QString& folder = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // False when another running copy holds the lock. Otherwise this copy holds it until it is
    // destroyed and answers raise requests; a lock left behind by a copy that crashed is taken
    // over, and a folder where no lock can be made lets the program run without one.
    bool claim();
    // Asks the running copy to bring its window forward; false when no copy answered.
    bool askRunningCopyToRaise();

    QString lockFileName() const;
    QString socketName() const;

Q_SIGNALS:
    // Another copy asked this one to bring its window forward.
    void raiseRequested();

private:
    void listen();
    void acceptRequests();

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
