#pragma once
// The door-panel editor: which colours each panel type of a door brand is offered in, or which
// surface structures each panel type offers in each colour. A top-level window of its own;
// several may be open at once.
#include "catalogue/GdPanelColorsRules.h"

#include "catalogue/window/ProductionEditorWindow.h"

#include <QWidget>

class QCloseEvent;
class QComboBox;
class QLabel;
class QPushButton;
class QResizeEvent;
class QTableWidget;

class TfrmGdPanelColors : public QWidget {
    Q_OBJECT
public:
    // Reads the colours grid on dm; throws EDatabaseError. Owned by `owner`, but a window of its own.
    explicit TfrmGdPanelColors(QWidget* owner = nullptr);

    QLabel* lblDataType = nullptr;
    QComboBox* cbDataType = nullptr; // "кольори", "структури"
    QTableWidget* sgTechData = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbClose = nullptr;

    // Shows the data type chosen in cbDataType (unsaved marks are dropped).
    void cbDataTypeChange();

protected:
    // Asks "Зберегти кольори панелей?" or "Зберегти структури панелей?": Yes checks and writes
    // the marks shown and hides the window, No frees it, Cancel, a refused cell or a failed write
    // keep it open.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // In the structures grid a key on a cell that holds "+" checks that its panel, colour and
    // structure exist together, and empties the cell when they do not.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RecordStamp m_loadedStamp; // what the grid was read from
    DoorDataType dataType() const;
    void load();
    bool save();

    GridText m_loaded; // the grid as read, to tell the user's changes
};

// Opens a new editor owned by `owner` after the supplier and right check (see openSlatWindings).
TfrmGdPanelColors* openGdPanelColors(QWidget* owner);
