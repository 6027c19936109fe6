#pragma once
// The client card: one client of the client list, opened as "new", "edit", "view" or "copy" and
// stored when it closes with Yes. On the supplier's installation it also shows the client's
// current discount on every sellable product and opens the discount entry for a stored client.
#include "catalogue/CardMode.h"
#include "catalogue/NewClientStorage.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TStringGrid;
class TfrmNewDiscount;

class TfrmNewClient : public QWidget {
    Q_OBJECT
public:
    // `sourceCode` is the client selected in the list when the card opens (unused for "new").
    // Reads on `dm`; throws EDatabaseError. The card frees itself when it closes.
    TfrmNewClient(const QString& mode, int sourceCode, QWidget* parent = nullptr);
    ~TfrmNewClient() override;

    QTabWidget* pcClients = nullptr;
    QWidget* tsGeneral = nullptr;
    QWidget* pnlGeneral = nullptr;
    QWidget* pnlClientID = nullptr;
    QLineEdit* edtClientID = nullptr;
    QComboBox* cbClientGroup = nullptr;
    QLineEdit* edtName = nullptr;
    QLineEdit* edtAdress = nullptr;
    QLineEdit* edtPhone = nullptr;
    QLineEdit* edtMobile = nullptr;
    QLineEdit* edtEmail = nullptr;
    QPlainTextEdit* mmDetail = nullptr;
    QWidget* tsDiscounts = nullptr;
    QWidget* pnlDiscounts = nullptr;
    TStringGrid* sgClientsDiscount = nullptr;
    QWidget* tsDataSync = nullptr;
    QWidget* pnlDataSync = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbClose = nullptr;

    CardMode mode() const { return m_mode; }
    // The code the card shows: its client's, or a preview of the next code for a new row.
    int code() const { return m_code; }
    bool hasUnsavedEdits() const;
    // Refills the discount tab (the supplier's installation only).
    void FormActivate();
    // A double click on the current discount cell: the entry window it opens, or nullptr.
    TfrmNewDiscount* sgClientsDiscountDblClick();

Q_SIGNALS:
    // The card stored its client as a new row under `code`.
    void inserted(int code);

protected:
    // Asks "Зберегти нового контрагента?": Cancel keeps the card, No closes it, Yes checks and
    // stores (a missing name or a failed write keeps it open).
    void closeEvent(QCloseEvent* event) override;

private:
    void buildGeneralPage();
    void buildDiscountPage();
    void CreateWithMode(int sourceCode);
    QStringList fields() const;
    bool save();

    CardMode m_mode = CardMode::New;
    int m_code = 0;
    bool m_supplier = false;
    QStringList m_openedFields;
    std::optional<RecordStamp> m_loadedStamp; // of the stored row an edit may overwrite
    std::vector<DiscountProduct> m_products;  // the discount grid's rows, from row 1
};

// The client and group cards' save: runs store committed at once and tells the user why it wrote
// nothing (another seat changed or holds the row, or failedText). None when nothing was stored;
// the card then stays open with what was typed.
std::optional<StoredClient> storeClientCard(QWidget& card, const std::function<StoredClient()>& store,
                                            const QString& failedText);

// Lets the client lists open the client and group cards; the cards belong to the list.
void installClientCards();
