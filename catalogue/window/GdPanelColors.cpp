/*
 * Edits, as "+" marks in a grid, which colours or structures the door panels are offered in.
 * load() takes a stamp of the table, reads its rows and keeps the laid-out text in m_loaded.
 * save() compares the grid with m_loaded, plans the changed marks and writes them through a check
 * of that stamp. The index of cbDataType decides which of the two tables is read, checked and
 * written. The queries here share dm->q1, so one result has to be read to its end before the next
 * statement is opened.
 */
#include "catalogue/window/GdPanelColors.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <iostream>

namespace {

// Brands below this id are not door brands of the editor.
constexpr int FirstEditorManufacturer = 4;

// Storage of the door marks, on dm->q1.

QString doorStampSql(DoorDataType type) {
    // The statement has no WHERE, so it also covers rows that the grid leaves out, such as those
    // of brands below FirstEditorManufacturer. It must go on naming the active column, or a
    // changed mark would not alter the result.
    return type == DoorDataType::Colours
               ? QStringLiteral("SELECT gdpcPanel, gdpcColor, gdpcActive FROM gdPanelColor")
               : QStringLiteral(
                     "SELECT gdpsPanel, gdpsStructure, gdpsColor, gdpsActive FROM gdPanelStructure");
}

// The inner joins drop a mark whose panel, colour, structure or brand has no row. The order
// differs by type: colours come by brand, colour, panel, and structures by brand, panel, colour,
// structure. layoutDoorMarks() receives the marks in that order.
std::vector<StoredDoorMark> readDoorMarks(DoorDataType type) {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    // A panel names its brand by text, not by id, so the brand table is joined on gdmName to make
    // the limit on gdmId possible.
    if (type == DoorDataType::Colours)
        q.SQL.Add(QStringLiteral("SELECT m.gdmName, p.gdpName, c.colName, pc.gdpcActive AS active,"
                                 " pc.gdpcPanel AS panel, pc.gdpcColor AS colour"
                                 " FROM gdPanelColor pc"
                                 " JOIN gdPanels p ON pc.gdpcPanel = p.gdpId"
                                 " JOIN colors c ON pc.gdpcColor = c.colId"
                                 " JOIN gdManufacturers m ON m.gdmName = p.gdpManufacturer"
                                 " WHERE m.gdmId >= :manufacturer"
                                 " ORDER BY p.gdpManufacturer, c.colId, p.gdpId"));
    else
        q.SQL.Add(QStringLiteral("SELECT m.gdmName, p.gdpName, c.colName, s.gdsName, ps.gdpsActive AS active,"
                                 " ps.gdpsPanel AS panel, ps.gdpsColor AS colour"
                                 " FROM gdPanelStructure ps"
                                 " JOIN gdPanels p ON ps.gdpsPanel = p.gdpId"
                                 " JOIN gdStructure s ON ps.gdpsStructure = s.gdsId"
                                 " JOIN colors c ON ps.gdpsColor = c.colId"
                                 " JOIN gdManufacturers m ON m.gdmName = p.gdpManufacturer"
                                 " WHERE m.gdmId >= :manufacturer"
                                 " ORDER BY p.gdpManufacturer, p.gdpId, c.colId, s.gdsId"));
    q.ParamByName(QStringLiteral("manufacturer")).AsInteger(FirstEditorManufacturer);
    q.Open();
    std::vector<StoredDoorMark> marks;
    for (q.First(); !q.Eof(); q.Next()) {
        StoredDoorMark mark;
        // The colour is read first, so that a row of a colour the editor does not handle is
        // skipped before its texts are fetched.
        mark.colourId = int(q.FieldByName(QStringLiteral("colour")).AsInteger());
        if (!isEditorColour(mark.colourId))
            continue;
        mark.manufacturer = q.FieldByName(QStringLiteral("gdmName")).AsString();
        mark.panelId = int(q.FieldByName(QStringLiteral("panel")).AsInteger());
        mark.panel = q.FieldByName(QStringLiteral("gdpName")).AsString();
        mark.colour = q.FieldByName(QStringLiteral("colName")).AsString();
        if (type == DoorDataType::Structures)
            mark.structure = q.FieldByName(QStringLiteral("gdsName")).AsString();
        // Just the value 1 means offered; 0 or 2 would both show as not offered.
        mark.offered = q.FieldByName(QStringLiteral("active")).AsInteger() == 1;
        marks.push_back(mark);
    }
    return marks;
}

// Gathers what is needed to turn the names in the grid back into ids and to tell which rows exist.
// It reads the tables afresh at each call, so a check sees panels and rows added since the grid
// was loaded.
DoorKeys readDoorKeys() {
    DoorKeys keys;
    TIBQuery& q = dm->q1;
    // Replaces the statement on the shared query and stands on the first row. Each loop below must
    // finish before the next open(), which discards the current result.
    const auto open = [&q](const char* statement) {
        q.SQL.Clear();
        q.SQL.Add(QString::fromLatin1(statement));
        q.Open();
        q.First();
    };
    open("SELECT gdpId, gdpName, gdpManufacturer FROM gdPanels ORDER BY gdpId");
    for (; !q.Eof(); q.Next())
        keys.panels.push_back({int(q.Fields(0).AsInteger()), q.Fields(1).AsString(), q.Fields(2).AsString()});
    open("SELECT colId, colName FROM colors ORDER BY colId");
    for (; !q.Eof(); q.Next()) {
        // The same colour test as in readDoorMarks(), so both agree on which colours belong to the
        // editor.
        if (isEditorColour(int(q.Fields(0).AsInteger())))
            keys.colours.emplace(q.Fields(1).AsString(), int(q.Fields(0).AsInteger()));
    }
    open("SELECT gdsId, gdsName FROM gdStructure ORDER BY gdsId");
    for (; !q.Eof(); q.Next())
        keys.structures.emplace(q.Fields(1).AsString(), int(q.Fields(0).AsInteger()));
    // The active flag is left out on purpose of the key: a row with gdpcActive 0 still exists and
    // can be switched on by an UPDATE.
    open("SELECT gdpcPanel, gdpcColor FROM gdPanelColor");
    for (; !q.Eof(); q.Next())
        keys.colourRows.insert({int(q.Fields(0).AsInteger()), int(q.Fields(1).AsInteger())});
    // The key order is panel, structure, colour, and the insert below fills the triple in the same
    // order.
    open("SELECT gdpsPanel, gdpsStructure, gdpsColor FROM gdPanelStructure");
    for (; !q.Eof(); q.Next())
        keys.structureRows.insert(
            {int(q.Fields(0).AsInteger()), int(q.Fields(1).AsInteger()), int(q.Fields(2).AsInteger())});
    return keys;
}

// Marks are changed by UPDATE alone, with no row inserted or deleted. An UPDATE that matches no
// row raises no error, so the plan has to name rows that exist.
void writeDoorMarks(DoorDataType type, const std::vector<DoorWrite>& writes) {
    TIBQuery& q = dm->q1;
    SavepointGuard savepoint(dm->IBTransaction); // every mark or none
    for (const DoorWrite& write : writes) {
        q.SQL.Clear();
        if (type == DoorDataType::Colours) {
            q.SQL.Add(QStringLiteral("UPDATE gdPanelColor SET gdpcActive = :active WHERE gdpcPanel = :panel "
                                     "AND gdpcColor = :color"));
        } else {
            q.SQL.Add(
                QStringLiteral("UPDATE gdPanelStructure SET gdpsActive = :active WHERE gdpsPanel = :panel"
                               " AND gdpsStructure = :structure AND gdpsColor = :color"));
            // The colours statement has no :structure parameter, so it is set in this branch; the
            // three parameters below occur in both statements. They can be set only after the SQL
            // text is in place.
            q.ParamByName(QStringLiteral("structure")).AsInteger(write.structure);
        }
        q.ParamByName(QStringLiteral("active")).AsInteger(write.offered ? 1 : 0);
        q.ParamByName(QStringLiteral("panel")).AsInteger(write.panel);
        q.ParamByName(QStringLiteral("color")).AsInteger(write.colour);
        q.ExecSQL();
    }
    // Reached when each UPDATE has succeeded. An exception in the loop skips it, and the guard
    // then ends unreleased.
    savepoint.release();
}

} // namespace

TfrmGdPanelColors::TfrmGdPanelColors(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmGdPanelColors"));
    setWindowTitle(QStringLiteral("Кольори панелей воріт"));
    setMinimumSize(1024, 500);

    lblDataType = new QLabel(QStringLiteral("Тип даних:"), this);
    lblDataType->setObjectName(QStringLiteral("lblDataType"));
    cbDataType = new QComboBox(this);
    cbDataType->setObjectName(QStringLiteral("cbDataType"));
    cbDataType->addItems({QStringLiteral("кольори"), QStringLiteral("структури")});
    cbDataType->setCurrentIndex(0);
    lblDataType->setBuddy(cbDataType);
    sgTechData = new QTableWidget(this);
    sgTechData->setObjectName(QStringLiteral("sgTechData"));
    setUpEditorGrid(*sgTechData, 1, true);
    sgTechData->installEventFilter(this);
    bbOK = editorButton(*this, "bbOK", QStringLiteral("Зберегти"));
    bbClose = editorButton(*this, "bbClose", QStringLiteral("Закрити"));
    layOutEditor(*this, lblDataType, cbDataType, sgTechData, bbOK, bbClose);

    resize(1024, 550);
    // The first load runs before the signal is connected, so a database error leaves the
    // constructor as an exception instead of being shown by cbDataTypeChange().
    load();
    connect(cbDataType, &QComboBox::currentIndexChanged, this, &TfrmGdPanelColors::cbDataTypeChange);
}

// Index 1 means structures; any other index, -1 for no choice included, counts as colours.
DoorDataType TfrmGdPanelColors::dataType() const {
    return cbDataType->currentIndex() == 1 ? DoorDataType::Structures : DoorDataType::Colours;
}

void TfrmGdPanelColors::load() {
    m_loadedStamp = readTableStamp(doorStampSql(dataType())); // before the rows it stands for
    m_loaded = layoutDoorMarks(dataType(), readDoorMarks(dataType()));
    showGrid(*sgTechData, m_loaded, dataType() == DoorDataType::Colours ? 2 : 3);
}

void TfrmGdPanelColors::cbDataTypeChange() {
    try {
        load();
    } catch (const EDatabaseError& e) {
        std::cerr << "Reading the door panel marks failed: " << e.what() << '\n';
        // After a failed read the grid is emptied and m_loaded with it. Otherwise the marks of the
        // former type would stand under the newly chosen one, and a save would take them for that
        // type.
        m_loaded = GridText::empty(doorHeaders(dataType()), 0);
        showGrid(*sgTechData, m_loaded, 0);
        win::showError(e.message(), this);
    }
}

void TfrmGdPanelColors::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setColumnShares(*sgTechData, {0.15, 0.15, 0.075, 0.075, 0.075, 0.075, 0.075});
}

bool TfrmGdPanelColors::eventFilter(QObject* watched, QEvent* event) {
    if (watched != sgTechData || event->type() != QEvent::KeyPress || dataType() != DoorDataType::Structures)
        return QWidget::eventFilter(watched, event);
    const int row = sgTechData->currentRow();
    const int column = sgTechData->currentColumn();
    // The filter runs before the grid handles the key, so this is the text as it stood before the
    // key had any effect.
    const GridText grid = readGrid(*sgTechData);
    if (grid.cell(row, column) != OfferedMark)
        return QWidget::eventFilter(watched, event);
    try {
        // An empty result means that the combination exists, and the key goes on to the grid.
        // Otherwise the result is the warning to show.
        const std::optional<QString> missing = structureMarkMissing(grid, row, column, readDoorKeys());
        if (!missing)
            return QWidget::eventFilter(watched, event);
        win::showWarning(*missing, this);
        sgTechData->item(row, column)->setText(QString());
    } catch (const EDatabaseError& e) {
        std::cerr << "Checking a door panel structure failed: " << e.what() << '\n';
        win::showError(e.message(), this);
    }
    // The key is swallowed both after the cell was emptied and after a database error, so it
    // cannot change a cell that failed its check or could not be checked.
    return true;
}

void TfrmGdPanelColors::closeEvent(QCloseEvent* event) {
    const QString question = dataType() == DoorDataType::Colours
                                 ? QStringLiteral("Зберегти кольори панелей?")
                                 : QStringLiteral("Зберегти структури панелей?");
    closeEditor(*this, *event, question, [this] { return save(); });
}

bool TfrmGdPanelColors::save() {
    // Taken once, so that the plan, the stamp, the write and the error text all speak of the same
    // table.
    const DoorDataType type = dataType();
    try {
        const DoorPlan plan = planDoorSave(type, readGrid(*sgTechData), m_loaded, readDoorKeys());
        // One refused cell stops the whole save: nothing has been written at this point, and false
        // reports that to closeEditor().
        if (plan.refusal) {
            showRefusal(*sgTechData, *plan.refusal, this);
            return false;
        }
        // The stamp query must be the one load() used for this type, or m_loadedStamp would be
        // compared with another table's.
        return writeIfUnchangedOrTell(*this, doorStampSql(type), QString(), m_loadedStamp,
                                      [&] { writeDoorMarks(type, plan.writes); });
    } catch (const EDatabaseError& e) {
        win::showWarning(
            saveFailureText(e,
                            type == DoorDataType::Colours
                                ? QStringLiteral("Помилка при записі кольорів панелей в базу даних!")
                                : QStringLiteral("Помилка при записі структур панелей в базу даних!"),
                            QStringLiteral("Writing the door panel marks failed")),
            this);
        return false;
    }
}

TfrmGdPanelColors* openGdPanelColors(QWidget* owner) {
    return openProductionEditor<TfrmGdPanelColors>(owner);
}
