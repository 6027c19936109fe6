#pragma once
// The client-group card: the name of one group of the client list, opened as "new", "edit",
// "view" or "copy" and stored when it closes with Yes.
#include "catalogue/CardMode.h"
#include "shell/RecordSave.h"

#include <QString>
#include <QWidget>
#include <optional>

class QLineEdit;
class QPushButton;

class TfrmNewClientGroup : public QWidget {
    Q_OBJECT
public:
    // `sourceCode` is the group selected in the list when the card opens (unused for "new").
    // Reads on `dm`; throws EDatabaseError. The card frees itself when it closes.
    TfrmNewClientGroup(const QString& mode, int sourceCode, QWidget* parent = nullptr);

    QLineEdit* edtClientID = nullptr;
    QLineEdit* edtName = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbClose = nullptr;

    CardMode mode() const { return m_mode; }
    int code() const { return m_code; }
    bool hasUnsavedEdits() const;

Q_SIGNALS:
    // The card stored its group as a new row under `code`.
    void inserted(int code);

protected:
    // Asks "Зберегти нову групу контрагентів?": Cancel keeps the card, No closes it, Yes checks
    // and stores (a missing name or a failed write keeps it open).
    void closeEvent(QCloseEvent* event) override;

private:
    bool save();

    CardMode m_mode = CardMode::New;
    int m_code = 0;
    QString m_openedName;
    std::optional<RecordStamp> m_loadedStamp; // of the stored row an edit may overwrite
};
