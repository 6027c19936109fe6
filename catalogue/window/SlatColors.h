#pragma once
// The slat-colour editor: which colours each active roller-shutter profile is offered in.
// A top-level window of its own; several may be open at once.
#include "catalogue/window/ProductionEditorWindow.h"

#include <QWidget>

class QCloseEvent;
class QPushButton;
class QResizeEvent;
class QTableWidget;

class TfrmSlatColors : public QWidget {
    Q_OBJECT
public:
    // Reads the grid on dm; throws EDatabaseError. Owned by `owner`, but a window of its own.
    explicit TfrmSlatColors(QWidget* owner = nullptr);

    QTableWidget* sgSlatColors = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbClose = nullptr;

protected:
    // Asks "Зберегти кольори ролетних профілів?": Yes checks and writes the marks and hides the
    // window, No frees it, Cancel, a refused cell or a failed write keep it open.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RecordStamp m_loadedStamp; // what the grid was read from
    void FormCreate();
    bool save();
};

// Opens a new editor owned by `owner` after the supplier and right check (see openSlatWindings).
TfrmSlatColors* openSlatColors(QWidget* owner);
