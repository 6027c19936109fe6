#pragma once
// The client list: clients and client groups, one level of the tree at a time, with sorting,
// incremental search, deletion and the client cards. The same window serves as the client picker
// of another window, which it hands the chosen client and closes.
#include "catalogue/ClientsStorage.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QLineEdit;
class QMenu;
class QTableWidget;
class QTimer;

// The client a picker hands its opener.
struct PickedClient {
    int code = 0;
    QString name;
    QString address;
    QString phone;
    QString mobile;
};
using ClientPickHandler = std::function<void(const PickedClient&)>;

// Who a picker chooses for; it names the picker in its caption.
enum class ClientPickPurpose { Order, DefaultClient, JournalFilter, Registration };

enum class ClientCardKind { Client, Group };

// The group the lists show: one for the whole run (0, the top level, at start), so a list opened
// later starts where the last one left.
int currentClientGroup();
void setCurrentClientGroup(int group);

class TfrmClients : public QWidget {
    Q_OBJECT
public:
    // A client list reading dm->qClients; it reloads every second while it is open.
    explicit TfrmClients(QWidget* parent = nullptr);
    ~TfrmClients() override;

    // Makes the window a picker: the caption names the purpose, Enter or a double click on a
    // client hands it to `handler` and closes the window. `preselect` is the client name to show
    // first; without one the list shows the client of the open order window, if any.
    void setPicker(ClientPickPurpose purpose, ClientPickHandler handler, std::optional<QString> preselect);
    bool isPicker() const { return bool(m_pick); }

    // Opens a client or group card for the list's selected row in the given mode ("new", "edit",
    // "view", "copy"); set by installClientCards. Without it the card commands only bring an open
    // card forward.
    static std::function<void(TfrmClients& list, ClientCardKind kind, const QString& mode)> openClientCard;
    // The client name in the client box of the most recently opened order window still open;
    // empty when there is none. Set by the order windows.
    static std::function<QString()> openOrderClientName;

    QTableWidget* sgClients = nullptr;
    QLineEdit* edtSearch = nullptr;
    QMenu* pmClients = nullptr;
    QAction* paNew = nullptr;
    QAction* paNewGroup = nullptr;
    QAction* paEdit = nullptr;
    QAction* paView = nullptr;
    QAction* paCopy = nullptr;
    QAction* paDelete = nullptr;
    QMenu* paSort = nullptr;
    QAction* paSortByName = nullptr;
    QAction* paSortByCode = nullptr;
    QAction* paSortByAdress = nullptr;
    QTimer* Timer1 = nullptr;

    // Takes a card the list opened: it goes with the list, without its closing question, unless
    // `hasUnsavedEdits` says it holds edits, in which case closing the list first asks the card.
    void adoptCard(QWidget* card, std::function<bool()> hasUnsavedEdits);
    QList<QWidget*> cards() const;
    // A card stored a new row: the list's selected code becomes it, its remembered column the code.
    void noteStoredCard(int code);

    // The code of the last selected row (as the grid shows it).
    QString selectedCode() const { return m_selectedCode; }
    // The code of the last row with a code, plus 1; 1 for an empty list.
    int nextNum() const;

    // Reads the current level again in the stored sort; the current cell stays where it was.
    void FormActivate();
    // Enter or a double click on the current row: into or out of a group, or the client chosen.
    void chooseCurrentRow();
    void paNewClick();
    void paNewGroupClick();
    void paEditClick();
    void paViewClick();
    void paCopyClick();
    void paDeleteClick();
    void sortBy(int sort); // a ClientSort, stored for the user, then a reload

protected:
    // Closes the cards with unsaved edits first, each with its own question; one that stays open
    // keeps the list open.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    // The columns' shares of the grid's client width, taken whenever that width changes.
    void applyColumnWidths();
    void FormShow();
    void openCard(const QString& mode);
    void search(QChar key);
    void closeWindow();
    QString currentRowCode() const;
    // The row of selectedCode(); none when it is gone or cannot be read (the user is told).
    std::optional<ClientRow> readSelectedClient();

    struct OpenCard {
        QPointer<QWidget> window;
        std::function<bool()> hasUnsavedEdits;
    };
    std::vector<OpenCard> m_cards;
    ClientPickHandler m_pick;
    std::optional<QString> m_preselect;
    QString m_selectedCode;
    int m_searchColumn = 2; // the column under the mouse at its last release
    bool m_shown = false;
};

// The client list of the main menu: a new list in the main window's child area (the caller first
// looks for an open one captioned "Контрагенти").
TfrmClients* createClientList();
// A picker for `opener`, freed with it, that hands the chosen client to `handler`.
TfrmClients* openClientPicker(QWidget* opener, ClientPickPurpose purpose, ClientPickHandler handler,
                              std::optional<QString> preselect = std::nullopt);
// Lets the settings window choose its default client through a picker.
void installClientPickers();
