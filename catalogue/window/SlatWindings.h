#pragma once
// The slat-windings editor: for one roller-shutter profile, how many slats each box holds with
// each shaft and control scheme. A top-level window of its own; several may be open at once.
#include "catalogue/window/ProductionEditorWindow.h"

#include <QWidget>

class QCloseEvent;
class QComboBox;
class QLabel;
class QPushButton;
class QResizeEvent;
class QTableWidget;

class TfrmSlatWindings : public QWidget {
    Q_OBJECT
public:
    // Lists the active profiles on dm; throws EDatabaseError. Owned by `owner` (freed with it),
    // but a window of its own.
    explicit TfrmSlatWindings(QWidget* owner = nullptr);

    QLabel* lblSlat = nullptr;
    QComboBox* cbSlat = nullptr;
    QTableWidget* sgTechData = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbClose = nullptr;

    // Shows the windings of the profile chosen in cbSlat (unsaved counts are dropped).
    void cbSlatChange();

protected:
    // Asks "Зберегти показники намотки?": Yes checks and writes the counts and hides the window,
    // No frees it, Cancel, a refused count or a failed write keep it open.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RecordStamp m_loadedStamp; // what the grid was read from
    void FormCreate();
    bool save();
};

// Opens a new editor owned by `owner` and shows it, after checking that the installation is the
// supplier's and the logged-in user an administrator or production manager. Nullptr when the
// check refuses or the profiles cannot be read (the user is told of the latter).
TfrmSlatWindings* openSlatWindings(QWidget* owner);
