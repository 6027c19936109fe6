#pragma once
// The supplier's list of dealers' registration requests that are not closed. A double click on a
// request opens its confirmation window; "Закрити" closes every listed request.
#include "exchange/window/FirmSync.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class TStringGrid;

class TfrmFirmRegList : public QWidget {
    Q_OBJECT
public:
    explicit TfrmFirmRegList(QWidget* owner = nullptr);

    QLabel* lblTitle = nullptr;
    TStringGrid* sgFirmList = nullptr;
    QPushButton* bbClose = nullptr;

    // Fills the grid: as many open requests as its rows hold below the header.
    void FormActivate();
    void sgFirmListSelectCell(int column, int row);
    // Opens the confirmation of the remembered request, if a data row with a number is remembered.
    void sgFirmListDblClick();
    // Closes every request the grid lists (state 2), then the window.
    void bbCloseClick();
    // Whether one of its confirmation windows sends now: the list, which owns them, stays open
    // and keeps its requests until that has ended.
    bool confirmationRuns() const;

    // The confirmation window the last double click opened; nullptr before.
    TfrmFirmSync* lastConfirmation() const { return m_confirmation; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int m_selectedColumn = -1;
    int m_selectedRow = -1;
    QString m_selectedNumber;
    QPointer<TfrmFirmSync> m_confirmation;
};

// The list the registration command opened last; the confirmation windows refresh it.
extern QPointer<TfrmFirmRegList> frmFirmRegList;

// The main window's registration command: a new list, owned by the main window, into
// frmFirmRegList.
QWidget* createFirmRegList();
