/*
 * Lets the user add or change one waste row of a component, working on whichever WasteStore it is
 * given. The constructor fills the boxes from the store when it has a row id, and nothing is
 * written while the user types. Closing is the only way to save: closeEvent() asks its question, a
 * Yes runs save(), and save() checks the two texts, passes the row to the store and emits stored()
 * for whoever shows the rows.
 */
#include "catalogue/window/NewWaste.h"

#include "catalogue/NewKitRules.h"
#include "catalogue/NewKitStorage.h"
#include "catalogue/window/WindowHelpers.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/window/NumberBoxes.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <iostream>

namespace {

QString numberText(double value) {
    // The nameless TField exists only for its number formatting.
    return TField(QString(), value).AsString(); // as the database's numbers read everywhere else
}

} // namespace

TfrmNewWaste::TfrmNewWaste(QWidget* owner, std::shared_ptr<WasteStore> store, const QString& kitName,
                           int rowId)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_store(std::move(store)), m_rowId(rowId) {
    setObjectName(QStringLiteral("frmNewWaste"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(360, 150);
    const QString title = QStringLiteral("Новий відхід для ") + kitName;
    setWindowTitle(title);

    lblTitle = new QLabel(title, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    edtLength = new QLineEdit(this);
    edtLength->setObjectName(QStringLiteral("edtLength"));
    edtWaste = new QLineEdit(this);
    edtWaste->setObjectName(QStringLiteral("edtWaste"));
    // Only the percent box is filtered while typing; the length is first judged by
    // checkWasteEntry() after a Yes.
    installDecimalFilter(edtWaste, 2, 1);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Довжина:"), edtLength);
    fields->addRow(QStringLiteral("Відхід, %:"), edtWaste);
    layOutEntryCard(this, lblTitle, fields, bbOK, bbClose);

    // Row id 0 is a new row and leaves both boxes empty, as does an id the store does not find.
    if (m_rowId != 0) {
        if (const std::optional<WasteRow> row = m_store->row(m_rowId)) {
            edtLength->setText(numberText(row->lengthMm));
            edtWaste->setText(numberText(row->wastePercent));
        }
    }
}

TfrmNewWaste* TfrmNewWaste::CreateForKit(QWidget* owner, int kitId, int rowId) {
    // Read before the dialog is made, so a database error here leaves no half-built window behind.
    const QString name = readKitName(dm->qKits2, kitId);
    return new TfrmNewWaste(owner, std::make_shared<DatabaseWasteStore>(dm->qKits2, kitId), name, rowId);
}

void TfrmNewWaste::closeEvent(QCloseEvent* event) {
    closeAfterStoreQuestion(event, this, QStringLiteral("Зберегти новий відхід?"), [this] { return save(); });
}

// True means only that the dialog may close. A failed write also returns true, but without
// stored(), so listeners hear only of rows that went in.
bool TfrmNewWaste::save() {
    const WasteEntry entry = checkWasteEntry(edtLength->text(), edtWaste->text());
    if (entry.problem) {
        win::showWarning(*entry.problem, this);
        return false;
    }
    try {
        m_store->store({m_rowId, double(entry.lengthMm), entry.wastePercent});
    } catch (const EDatabaseError& e) {
        // The row is lost, as the warning says; the dialog closes all the same.
        std::cerr << "Storing a waste row failed: " << e.what() << '\n';
        win::showWarning(WasteSaveFailedText, this);
        return true;
    }
    Q_EMIT stored();
    return true;
}
