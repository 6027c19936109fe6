/*
 * Shows the slat counts of one chosen profile and writes the edited counts back to rollBoxQty. The
 * constructor only lists the active profiles; picking one runs cbSlatChange, which takes a stamp
 * of that profile's rows and then fills the grid. Closing runs save on Yes: the grid's texts are
 * matched to ids through freshly read WindingKeys, and the resulting writes go out together with
 * the stamp. All reads and writes here share dm->q1, so a result must be copied out before the
 * next statement is set.
 */
#include "catalogue/window/SlatWindings.h"

#include "catalogue/SlatWindingsRules.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <iostream>

namespace {

const QString SaveFailedText = QStringLiteral("Помилка при записі намотки в базу даних!");

// Storage of the windings, on dm->q1.

const QString WindingsStampSql =
    QStringLiteral("SELECT rbqSlat, rbqShaft, rbqScheme, rbqBox, rbqSlatQty FROM rollBoxQty"
                   " WHERE rbqSlat IN (SELECT rsID FROM rollSlats WHERE rsSlatCode = :slat)");

// The inner joins drop a winding whose shaft, scheme or box has no reference row. Sorting by shaft
// and scheme brings the boxes of one pairing together, while their order within the pairing is
// left open. The count travels as text.
std::vector<StoredWinding> readWindings(const QString& slatCode) {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT sh.rshCode, sm.rsmDesc, b.rbCode, q.rbqSlatQty, q.rbqShaft, q.rbqScheme"
                             " FROM rollBoxQty q"
                             " JOIN rollSlats s ON s.rsID = q.rbqSlat"
                             " JOIN rollShaft sh ON sh.rshID = q.rbqShaft"
                             " JOIN rollScheme sm ON sm.rsmID = q.rbqScheme"
                             " JOIN rollBox b ON b.rbID = q.rbqBox"
                             " WHERE s.rsSlatCode = :slat ORDER BY q.rbqShaft, q.rbqScheme"));
    q.ParamByName(QStringLiteral("slat")).AsString(slatCode);
    q.Open();
    std::vector<StoredWinding> windings;
    for (q.First(); !q.Eof(); q.Next()) {
        windings.push_back({int(q.FieldByName(QStringLiteral("rbqShaft")).AsInteger()),
                            int(q.FieldByName(QStringLiteral("rbqScheme")).AsInteger()),
                            q.FieldByName(QStringLiteral("rshCode")).AsString(),
                            q.FieldByName(QStringLiteral("rsmDesc")).AsString(),
                            q.FieldByName(QStringLiteral("rbCode")).AsString(),
                            q.FieldByName(QStringLiteral("rbqSlatQty")).AsString()});
    }
    return windings;
}

// Text -> id of a reference table, the lowest id winning where a text repeats.
std::map<QString, int> readNames(const QString& statement) {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(statement);
    q.Open();
    std::map<QString, int> names;
    // emplace leaves a key that is already there, so the lowest id wins only because the
    // statements sort by id: rows 3 and 7 with the same text give 3.
    for (q.First(); !q.Eof(); q.Next())
        names.emplace(q.Fields(1).AsString(), int(q.Fields(0).AsInteger()));
    return names;
}

// Collects what a save needs to turn the grid's texts into ids. For an unknown profile code it
// returns early, with slatId unset and the maps and rows empty, so slatId has to be tested before
// use.
WindingKeys readWindingKeys(const QString& slatCode) {
    WindingKeys keys;
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT rsID FROM rollSlats WHERE rsSlatCode = :slat ORDER BY rsID"));
    q.ParamByName(QStringLiteral("slat")).AsString(slatCode);
    q.Open();
    q.First();
    if (q.Eof())
        return keys;
    // Copied out now because readNames puts its own statements on the same query and ends this
    // result.
    keys.slatId = int(q.FieldByName(QStringLiteral("rsID")).AsInteger());

    keys.shafts = readNames(QStringLiteral("SELECT rshID, rshCode FROM rollShaft ORDER BY rshID"));
    keys.schemes = readNames(QStringLiteral("SELECT rsmID, rsmDesc FROM rollScheme ORDER BY rsmID"));
    keys.boxes = readNames(QStringLiteral("SELECT rbID, rbCode FROM rollBox ORDER BY rbID"));

    // These shaft, scheme and box triples tell which windings have a row; writeWindings updates
    // rows and never inserts one.
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT rbqShaft, rbqScheme, rbqBox FROM rollBoxQty WHERE rbqSlat = :slat"));
    q.ParamByName(QStringLiteral("slat")).AsInteger(*keys.slatId);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        keys.rows.insert(
            {int(q.Fields(0).AsInteger()), int(q.Fields(1).AsInteger()), int(q.Fields(2).AsInteger())});
    return keys;
}

// A row is addressed by shaft, scheme, box and slat together; leaving one out of the WHERE clause
// would spread a count over other windings.
void writeWindings(const std::vector<WindingWrite>& writes) {
    TIBQuery& q = dm->q1;
    SavepointGuard savepoint(dm->IBTransaction); // every count or none
    for (const WindingWrite& write : writes) {
        q.SQL.Clear();
        q.SQL.Add(QStringLiteral("UPDATE rollBoxQty SET rbqSlatQty = :qty WHERE rbqShaft = :shaft"
                                 " AND rbqScheme = :scheme AND rbqBox = :box AND rbqSlat = :slat"));
        q.ParamByName(QStringLiteral("qty")).AsInteger(write.slatQty);
        q.ParamByName(QStringLiteral("shaft")).AsInteger(write.shaft);
        q.ParamByName(QStringLiteral("scheme")).AsInteger(write.scheme);
        q.ParamByName(QStringLiteral("box")).AsInteger(write.box);
        q.ParamByName(QStringLiteral("slat")).AsInteger(write.slat);
        q.ExecSQL();
    }
    savepoint.release();
}

} // namespace

TfrmSlatWindings::TfrmSlatWindings(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmSlatWindings"));
    setWindowTitle(QStringLiteral("Параметри намотки ролетних профілів"));
    setMinimumSize(1024, 500);

    lblSlat = new QLabel(QStringLiteral("Ролетний профіль:"), this);
    lblSlat->setObjectName(QStringLiteral("lblSlat"));
    cbSlat = new QComboBox(this);
    cbSlat->setObjectName(QStringLiteral("cbSlat"));
    cbSlat->setMinimumWidth(200);
    lblSlat->setBuddy(cbSlat);
    sgTechData = new QTableWidget(this);
    sgTechData->setObjectName(QStringLiteral("sgTechData"));
    setUpEditorGrid(*sgTechData, 1, false);
    bbOK = editorButton(*this, "bbOK", QStringLiteral("Зберегти"));
    bbClose = editorButton(*this, "bbClose", QStringLiteral("Закрити"));
    layOutEditor(*this, lblSlat, cbSlat, sgTechData, bbOK, bbClose);

    resize(1024, 500);
    FormCreate();
    // Connected after FormCreate, since filling the box changes its current index and would
    // otherwise load the windings of the first profile.
    connect(cbSlat, &QComboBox::currentIndexChanged, this, &TfrmSlatWindings::cbSlatChange);
}

void TfrmSlatWindings::FormCreate() {
    showGrid(*sgTechData, GridText::empty(windingsHeaders(), WindingsRowLimit), 2);
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT rsSlatCode FROM rollSlats WHERE rsActive = 1 ORDER BY rsSort"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        cbSlat->addItem(q.FieldByName(QStringLiteral("rsSlatCode")).AsString());
    // QComboBox makes the first item added to an empty box current, so the index is reset after
    // the filling and not before it.
    cbSlat->setCurrentIndex(-1); // no profile until the user picks one
}

// If the read fails, the grid is emptied, so the counts of the previous profile do not stay on the
// screen under the name of the new one.
void TfrmSlatWindings::cbSlatChange() {
    try {
        m_loadedStamp = readTableStamp(WindingsStampSql, cbSlat->currentText()); // before the rows
        showGrid(*sgTechData, layoutWindings(readWindings(cbSlat->currentText())), 2);
    } catch (const EDatabaseError& e) {
        std::cerr << "Reading the slat windings failed: " << e.what() << '\n';
        showGrid(*sgTechData, GridText::empty(windingsHeaders(), WindingsRowLimit), 2);
        win::showError(e.message(), this);
    }
}

void TfrmSlatWindings::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // One share for each of eleven columns: 0.08 + 0.24 + 9 * 0.075 = 0.995, which leaves half a
    // percent of the width unassigned.
    setColumnShares(*sgTechData, {0.08, 0.24, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075, 0.075});
}

void TfrmSlatWindings::closeEvent(QCloseEvent* event) {
    closeEditor(*this, *event, QStringLiteral("Зберегти показники намотки?"), [this] { return save(); });
}

bool TfrmSlatWindings::save() {
    // Taken once, so that the keys, the plan and the stamp comparison all speak of the same
    // profile.
    const QString slatCode = cbSlat->currentText();
    try {
        const WindingsPlan plan =
            planWindingsSave(readGrid(*sgTechData), slatCode, readWindingKeys(slatCode));
        if (plan.refusal) {
            showRefusal(*sgTechData, *plan.refusal, this);
            return false;
        }
        return writeIfUnchangedOrTell(*this, WindingsStampSql, slatCode, m_loadedStamp,
                                      [&plan] { writeWindings(plan.writes); });
    } catch (const EDatabaseError& e) {
        win::showWarning(
            saveFailureText(e, SaveFailedText, QStringLiteral("Writing the slat windings failed")), this);
        return false;
    }
}

TfrmSlatWindings* openSlatWindings(QWidget* owner) {
    return openProductionEditor<TfrmSlatWindings>(owner);
}
