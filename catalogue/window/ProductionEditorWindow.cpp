/*
 * Gives the grid-based reference editors their common behaviour, from opening to the closing save.
 * An editor is built only once the user's right has been confirmed; it fills its table with
 * showGrid(), and readGrid() later takes the same GridText shape back from the screen. Edits live
 * only in the table until the window closes, when closeEditor() calls the save step the editor
 * supplies. That step can use showRefusal() for a bad cell and writeIfUnchangedOrTell() for the
 * write, and its result decides whether the window goes.
 */
#include "catalogue/window/ProductionEditorWindow.h"

#include "catalogue/window/WindowHelpers.h"
#include "platform/win/window/Dialogs.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"
#include "shell/window/auth.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iostream>

namespace {

// Draws one column left-aligned and the others centred, as new cells too; with marksOnly
// the cell editor admits "+" only.
class EditorGridDelegate : public QStyledItemDelegate {
public:
    EditorGridDelegate(int leftColumn, bool marksOnly, QObject* parent)
        : QStyledItemDelegate(parent), m_leftColumn(leftColumn), m_marksOnly(marksOnly) {}

    // Adds the marks filter to the editor Qt would make anyway; an editor that is not a line edit
    // passes through unchanged.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && m_marksOnly) {
            // The validator matches the whole text, so an empty cell, "+" and "++" can be typed
            // while "1" or "+1" cannot.
            static const QRegularExpression marks(QStringLiteral("\\+*"));
            line->setValidator(new QRegularExpressionValidator(marks, line));
        }
        return editor;
    }

protected:
    // The base call comes first because it fills in the item's own alignment, which is then
    // replaced. Working from the column number also covers cells that have no item yet.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment =
            index.column() == m_leftColumn ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    }

private:
    int m_leftColumn;
    bool m_marksOnly;
};

} // namespace

// A table holds no item for a cell that was never filled. Such cells, and missing headers, are
// read as empty strings, so each row has as many entries as there are headers and positions keep
// matching columns.
GridText readGrid(const QTableWidget& grid) {
    GridText text;
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QTableWidgetItem* header = grid.horizontalHeaderItem(c);
        text.headers.append(header ? header->text() : QString());
    }
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QTableWidgetItem* item = grid.item(r, c);
            row.append(item ? item->text() : QString());
        }
        text.rows.append(row);
    }
    return text;
}

void showGrid(QTableWidget& grid, const GridText& text, int labelColumns) {
    grid.clearContents();
    // The column count must be set before the labels, which apply only to existing columns, and
    // the row count before the items, which need an existing cell.
    grid.setColumnCount(int(text.headers.size()));
    grid.setHorizontalHeaderLabels(text.headers);
    grid.setRowCount(int(text.rows.size()));
    for (int r = 0; r < text.rows.size(); ++r) {
        for (int c = 0; c < text.headers.size(); ++c) {
            auto* item = new QTableWidgetItem(text.cell(r, c));
            // With labelColumns 2, columns 0 and 1 are read-only and column 2 is the first the
            // user can edit.
            if (c < labelColumns) // the labels say which stored row a value belongs to
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grid.setItem(r, c, item);
        }
    }
}

void setUpEditorGrid(QTableWidget& grid, int leftColumn, bool marksOnly) {
    // The table does not take ownership of a delegate; making the grid its parent is what frees
    // it.
    grid.setItemDelegate(new EditorGridDelegate(leftColumn, marksOnly, &grid));
    // The headers keep their weight whichever cell is current, so that they keep fitting.
    grid.horizontalHeader()->setHighlightSections(false);
    grid.verticalHeader()->hide();
    // This includes the change of current cell, so moving to an editable cell opens its editor at
    // once.
    grid.setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
}

QPushButton* editorButton(QWidget& window, const char* name, const QString& text) {
    auto* button = new QPushButton(text, &window);
    button->setObjectName(QString::fromLatin1(name));
    QObject::connect(button, &QPushButton::clicked, &window, &QWidget::close);
    return button;
}

void layOutEditor(QWidget& window, QWidget* caption, QWidget* box, QTableWidget* grid, QPushButton* ok,
                  QPushButton* close) {
    auto* layout = new QVBoxLayout(&window);
    // The top row needs both widgets; with either one null it is left out and the grid comes
    // first.
    if (caption && box) {
        auto* top = new QHBoxLayout;
        top->addWidget(caption);
        top->addWidget(box);
        top->addStretch();
        layout->addLayout(top);
    }
    layout->addWidget(grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void setColumnShares(QTableWidget& grid, const QList<double>& shares) {
    std::vector<ColumnShare> columns;
    // The shorter of the two lists sets the limit: four shares on a three-column grid use the
    // first three, and columns beyond the shares get none.
    for (int c = 0; c < shares.size() && c < grid.columnCount(); ++c)
        columns.push_back({shares[c], QString()});
    // No column gives way: a grid of more columns than room scrolls sideways.
    keepColumnsFitted(grid, std::move(columns), -1);
}

void showRefusal(QTableWidget& grid, const CellRefusal& refusal, QWidget* parent) {
    // The cursor moves before the text is built, so the refused cell is already current behind the
    // box, and stays so if refusalText() throws.
    grid.setCurrentCell(refusal.row, refusal.column);
    win::showWarning(refusalText(refusal), parent);
}

void closeEditor(QWidget& window, QCloseEvent& event, const QString& question,
                 const std::function<bool()>& save) {
    const win::MsgButton answer =
        win::showMessage(QStringLiteral("Вихід"), question, win::mbYes | win::mbNo | win::mbCancel,
                         win::MsgIcon::Question, &window);
    if (answer == win::mbNo) {
        event.accept();
        // Deferred because the window is still inside its own close event; deleting it here would
        // destroy it under the running handler.
        window.deleteLater();
        return;
    }
    if (answer == win::mbYes && save()) {
        event.accept(); // hidden, not freed
        return;
    }
    // Reached by Cancel and by a save that returned false; both leave the window open with its
    // edits.
    event.ignore();
}

// False means that the table had changed and the user has been told. Exceptions from the check or
// from `write` are not caught here and reach the caller.
bool writeIfUnchangedOrTell(QWidget& window, const QString& sql, const QString& slatCode, RecordStamp& loaded,
                            const std::function<void()>& write) {
    const bool unchanged = writeIfUnchanged(sql, slatCode, loaded, write);
    if (!unchanged)
        win::showWarning(RecordChangedText, &window);
    return unchanged;
}

bool currentUserMayEditProduction() {
    try {
        return productionEditorsAllowed(GetUserRights(currentUser()), IsSupplierFirm());
    } catch (const std::exception& e) {
        std::cerr << "Checking the right to edit the production reference failed: " << e.what() << '\n';
        return false;
    }
}

void reportOpenFailure(const EDatabaseError& error, QWidget* owner) {
    std::cerr << "Opening a production reference editor failed: " << error.what() << '\n';
    win::showError(error.message(), owner);
}

void showEditorWindow(QWidget& window) {
    ownByMainWindow(&window);
    // Placed before it is shown, so that it does not appear elsewhere first and then jump.
    centerOnDesktop(&window);
    window.show();
}
