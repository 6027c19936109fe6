/*
 * Fills a grid with the marks of rollSlatColor and writes the edited marks back. The constructor
 * reads a stamp of the table and then its rows. Closing runs save on Yes: it reads the keys
 * afresh, has planSlatColorsSave turn the grid into a refusal or a list of writes, and hands those
 * writes over together with the stamp. The storage functions share the query dm->q1, so each
 * result is copied out before the next statement replaces it.
 */
#include "catalogue/window/SlatColors.h"

#include "catalogue/SlatColorsRules.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QCloseEvent>
#include <QTableWidget>
#include <iostream>

namespace {

const QString SaveFailedText = QStringLiteral("Помилка при записі кольорів ролетних профілів в базу даних!");

// Storage of the slat colours, on dm->q1.

const QString SlatColorsStampSql = QStringLiteral("SELECT rscSlat, rscColor, rscActive FROM rollSlatColor");

// Expects the id as the first selected field and the text as the second; the order of the result
// is that of the statement.
std::vector<NamedId> readNamedIds(const QString& statement) {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(statement);
    q.Open();
    std::vector<NamedId> items;
    for (q.First(); !q.Eof(); q.Next())
        items.push_back({int(q.Fields(0).AsInteger()), q.Fields(1).AsString()});
    return items;
}

SlatColorKeys readSlatColorKeys() {
    SlatColorKeys keys;
    keys.profiles = readNamedIds(
        QStringLiteral("SELECT rsID, rsSlatCode FROM rollSlats WHERE rsActive = 1 ORDER BY rsSort"));
    for (const NamedId& colour :
         readNamedIds(QStringLiteral("SELECT colId, colName FROM colors ORDER BY colId"))) {
        if (isEditorColour(colour.id))
            keys.colours.push_back(colour);
    }
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT rscSlat, rscColor, rscActive FROM rollSlatColor"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        // A pair met for the first time starts as false, and repeated rows are joined with OR:
        // rows marked 0 and 1 for one pair give true in either order.
        bool& offered = keys.rows[{int(q.Fields(0).AsInteger()), int(q.Fields(1).AsInteger())}];
        offered = offered || q.Fields(2).AsInteger() == 1;
    }
    return keys;
}

void writeSlatColors(const std::vector<SlatColorWrite>& writes) {
    TIBQuery& q = dm->q1;
    SavepointGuard savepoint(dm->IBTransaction); // every mark or none
    for (const SlatColorWrite& write : writes) {
        q.SQL.Clear();
        q.SQL.Add(QStringLiteral(
            "UPDATE rollSlatColor SET rscActive = :active WHERE rscSlat = :slat AND rscColor = :color"));
        q.ParamByName(QStringLiteral("active")).AsInteger(write.offered ? 1 : 0);
        q.ParamByName(QStringLiteral("slat")).AsInteger(write.slat);
        q.ParamByName(QStringLiteral("color")).AsInteger(write.colour);
        q.ExecSQL();
    }
    // Reached only when every update went through; an exception from ExecSQL leaves the function
    // before the release.
    savepoint.release();
}

} // namespace

TfrmSlatColors::TfrmSlatColors(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmSlatColors"));
    setWindowTitle(QStringLiteral("Кольори ролетних профілів"));
    setFixedSize(650, 550);

    sgSlatColors = new QTableWidget(this);
    sgSlatColors->setObjectName(QStringLiteral("sgSlatColors"));
    sgSlatColors->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setUpEditorGrid(*sgSlatColors, 0, true);
    bbOK = editorButton(*this, "bbOK", QStringLiteral("Зберегти"));
    bbClose = editorButton(*this, "bbClose", QStringLiteral("Закрити"));
    layOutEditor(*this, nullptr, nullptr, sgSlatColors, bbOK, bbClose);
    FormCreate();
}

void TfrmSlatColors::FormCreate() {
    m_loadedStamp = readTableStamp(SlatColorsStampSql); // before the rows it stands for
    showGrid(*sgSlatColors, layoutSlatColors(readSlatColorKeys()), 1);
}

// Qt holds back a hidden widget's resize event until it is shown, so the grid, created after
// setFixedSize, exists by the time this runs.
void TfrmSlatColors::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int profiles = sgSlatColors->columnCount() - 1;
    // The first column takes 20 percent and the profiles split 78: six profiles get 0.13 each.
    // With no profiles the loop, and with it the division, is skipped.
    QList<double> shares{0.20};
    for (int i = 0; i < profiles; ++i)
        shares.append(0.78 / profiles);
    setColumnShares(*sgSlatColors, shares);
}

void TfrmSlatColors::closeEvent(QCloseEvent* event) {
    closeEditor(*this, *event, QStringLiteral("Зберегти кольори ролетних профілів?"),
                [this] { return save(); });
}

// Checks the grid against the keys as they stand now, not as they were when the window opened.
// False keeps the window open.
bool TfrmSlatColors::save() {
    try {
        const SlatColorsPlan plan = planSlatColorsSave(readGrid(*sgSlatColors), readSlatColorKeys());
        if (plan.refusal) {
            showRefusal(*sgSlatColors, *plan.refusal, this);
            return false;
        }
        return writeIfUnchangedOrTell(*this, SlatColorsStampSql, QString(), m_loadedStamp,
                                      [&plan] { writeSlatColors(plan.writes); });
    } catch (const EDatabaseError& e) {
        win::showWarning(
            saveFailureText(e, SaveFailedText, QStringLiteral("Writing the slat colours failed")), this);
        return false;
    }
}

TfrmSlatColors* openSlatColors(QWidget* owner) {
    return openProductionEditor<TfrmSlatColors>(owner);
}
