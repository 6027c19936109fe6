#pragma once
// The component card: one component with its price, margin and waste allowances, opened by the
// component list as "new", "edit", "view" or "copy" and stored when it closes with Yes. A new or
// copied component keeps its waste rows in the card until it is stored; an edited one's waste
// rows are written at once by the waste dialog and the Delete key.
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "catalogue/NewKitRules.h"
#include "shell/RecordSave.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TStringGrid;
class TfrmNewWaste;

class TfrmNewKit : public QWidget {
    Q_OBJECT
public:
    // `sourceKitId` is the component selected in the list when the card opens (0: none). Reads
    // on `dm`; throws EDatabaseError. The card frees itself when it closes.
    TfrmNewKit(const QString& mode, int sourceKitId, QWidget* parent = nullptr);
    ~TfrmNewKit() override;

    QTabWidget* pcKits = nullptr;
    QWidget* pnlGeneral = nullptr;
    QWidget* pnlKitID = nullptr;
    QLineEdit* edtKitID = nullptr;
    QLineEdit* edtCodeDrevix = nullptr;
    QComboBox* cbKitGroup = nullptr;
    QComboBox* cbKitSubGroup = nullptr;
    QLineEdit* edtName = nullptr;
    QLineEdit* edtCode = nullptr;
    QComboBox* cbColor = nullptr;
    QComboBox* cbUnit = nullptr;
    QLineEdit* edtWeight = nullptr;
    QLineEdit* edtPrice = nullptr;
    QWidget* pnlWaste = nullptr;
    TStringGrid* sgWaste = nullptr;
    QLineEdit* edtMargin = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbClose = nullptr;

    CardMode mode() const { return m_mode; }
    // One more than the number of the last consecutively numbered waste row (1 when none).
    int nextNum() const;
    // Refills the waste tab.
    void FormActivate();
    // A double click on the current waste cell: the waste dialog it opens, or nullptr.
    TfrmNewWaste* sgWasteDblClick();
    // The Delete key on the current waste row.
    void sgWasteDeleteKey();

protected:
    // Asks "Зберегти товар?": Cancel keeps the card, No closes it, Yes checks and stores (a
    // refused or failed save keeps it open).
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGeneralPage();
    void buildWastePage();
    void CreateWithMode(int sourceKitId);
    void cbKitGroupChange();
    void fillSubGroups(const QString& selected);
    bool save();
    bool saveFailed(const QString& text); // shows text, keeps the card
    // The waste row shown in a grid row (from 1), if any.
    const WasteRow* wasteRowAt(int row) const;

    CardMode m_mode = CardMode::New;
    int m_kitId = 0;   // the component edited or viewed; 0 for a new or copied one
    QString m_oldCode; // its article and colour when the card opened
    int m_oldColor = 0;
    QString m_sourceName; // the component whose waste rows the card opened with
    std::shared_ptr<WasteStore> m_waste;
    std::vector<WasteRow> m_shownWaste;
    std::optional<RecordStamp> m_loadedStamp; // of the stored component an edit may overwrite
};
