#pragma once
// The waste dialog: one waste allowance of a component (a length from which a percent is lost),
// added or changed and stored when the dialog closes with Yes.
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class WasteStore;

class TfrmNewWaste : public QWidget {
    Q_OBJECT
public:
    // A dialog of its own window, owned by `owner`, for the row `rowId` of `store` (0: a new row)
    // of the component named `kitName`. It frees itself when it closes.
    TfrmNewWaste(QWidget* owner, std::shared_ptr<WasteStore> store, const QString& kitName, int rowId);
    // The dialog for a stored row of the component `kitId` (0: a new row); reads on `dm`.
    // Throws EDatabaseError.
    static TfrmNewWaste* CreateForKit(QWidget* owner, int kitId, int rowId);

    QLabel* lblTitle = nullptr;
    QLineEdit* edtLength = nullptr;
    QLineEdit* edtWaste = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbClose = nullptr;

Q_SIGNALS:
    // The row went into its store.
    void stored();

protected:
    // Asks "Зберегти новий відхід?": Cancel keeps the dialog, No closes it, Yes checks and stores
    // (a refused value keeps it open with what was typed).
    void closeEvent(QCloseEvent* event) override;

private:
    // Whether the dialog may close.
    bool save();

    std::shared_ptr<WasteStore> m_store;
    int m_rowId;
};
