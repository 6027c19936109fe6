#include "catalogue/ProductionEditors.h"

#include "catalogue/WindowHelpers.h"
#include "platform/Assert.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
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

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && m_marksOnly) {
            static const QRegularExpression marks(QStringLiteral("\\+*"));
            line->setValidator(new QRegularExpressionValidator(marks, line));
        }
        return editor;
    }

protected:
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

QString GridText::cell(int row, int column) const {
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].size())
        return QString();
    return rows[row][column];
}

void GridText::setCell(int row, int column, const QString& text) {
    ORVENIX_ASSERT(row >= 0 && row < rows.size() && column >= 0 && column < rows[row].size(), return );
    rows[row][column] = text;
}

GridText GridText::empty(const QStringList& headers, int rowCount) {
    GridText grid;
    grid.headers = headers;
    QStringList blank;
    for (qsizetype i = 0; i < headers.size(); ++i)
        blank.append(QString());
    for (int i = 0; i < rowCount; ++i)
        grid.rows.append(blank);
    return grid;
}

QString cellOrAbove(const GridText& grid, int row, int column) {
    for (int r = row; r >= 0; --r) {
        const QString text = grid.cell(r, column);
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

bool isEditorColour(int colourId) {
    return colourId != 0 && colourId != 21;
}

bool isMark(const QString& text) {
    return text.isEmpty() || text == OfferedMark;
}

CellRefusal markRefusal(int row, int column, const QString& text, const QString& place) {
    return {row, column,
            QStringLiteral("Невірна позначка «%1» (%2): допускається лише «+» або порожня клітинка!")
                .arg(text, place)};
}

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
    grid.setColumnCount(int(text.headers.size()));
    grid.setHorizontalHeaderLabels(text.headers);
    grid.setRowCount(int(text.rows.size()));
    for (int r = 0; r < text.rows.size(); ++r) {
        for (int c = 0; c < text.headers.size(); ++c) {
            auto* item = new QTableWidgetItem(text.cell(r, c));
            if (c < labelColumns) // the labels say which stored row a value belongs to
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grid.setItem(r, c, item);
        }
    }
}

void setUpEditorGrid(QTableWidget& grid, int leftColumn, bool marksOnly) {
    grid.setItemDelegate(new EditorGridDelegate(leftColumn, marksOnly, &grid));
    // The headers keep their weight whichever cell is current, so that they keep fitting.
    grid.horizontalHeader()->setHighlightSections(false);
    grid.verticalHeader()->hide();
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
    for (int c = 0; c < shares.size() && c < grid.columnCount(); ++c)
        columns.push_back({shares[c], QString()});
    // No column gives way: a grid of more columns than room scrolls sideways.
    keepColumnsFitted(grid, std::move(columns), -1);
}

QString missingRowReason(const MarkComponents& components, const ComponentsFound& found) {
    if (found.kits.isEmpty())
        return QStringLiteral("Причина: у довіднику комплектуючих немає %1 у кольорі %2.")
            .arg(components.what, components.colour);
    if (found.priced.isEmpty())
        return QStringLiteral("Причина: для комплектуючих %1 у кольорі %2 немає ціни.")
            .arg(found.kits.join(QStringLiteral(", ")), components.colour);
    return QStringLiteral("Причина: у базі даних немає рядка цього поєднання, а редактор змінює лише "
                          "наявні рядки.");
}

ComponentsFound readComponentsFound(const MarkComponents& components) {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT DISTINCT k.kCode, (SELECT COUNT(*) FROM prices p WHERE p.prKitCode = "
                             "k.kCode AND p.prColor = k.kColor) FROM kits k WHERE k.kActive = 1 AND "
                             "k.kColor = :color AND ") +
              (components.codeStem ? QStringLiteral("k.kCode STARTING WITH :code")
                                   : QStringLiteral("k.kCode = :code")) +
              QStringLiteral(" ORDER BY 1"));
    q.ParamByName(QStringLiteral("color")).AsInteger(components.colourId);
    q.ParamByName(QStringLiteral("code")).AsString(components.code);
    q.Open();
    ComponentsFound found;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString code = q.Fields(0).AsString();
        if (!found.kits.contains(code))
            found.kits.append(code);
        if (q.Fields(1).AsInteger() > 0 && !found.priced.contains(code))
            found.priced.append(code);
    }
    return found;
}

void showRefusal(QTableWidget& grid, const CellRefusal& refusal, QWidget* parent) {
    grid.setCurrentCell(refusal.row, refusal.column);
    QString message = refusal.message;
    if (refusal.missingRow)
        message += QLatin1Char('\n') +
                   missingRowReason(*refusal.missingRow, readComponentsFound(*refusal.missingRow));
    win::showWarning(message, parent);
}

void closeEditor(QWidget& window, QCloseEvent& event, const QString& question,
                 const std::function<bool()>& save) {
    const win::MsgButton answer =
        win::showMessage(QStringLiteral("Вихід"), question, win::mbYes | win::mbNo | win::mbCancel,
                         win::MsgIcon::Question, &window);
    if (answer == win::mbNo) {
        event.accept();
        window.deleteLater();
        return;
    }
    if (answer == win::mbYes && save()) {
        event.accept(); // hidden, not freed
        return;
    }
    event.ignore();
}

RecordStamp readTableStamp(const QString& sql, const QString& slatCode) {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(sql);
    if (sql.contains(QStringLiteral(":slat")))
        q.ParamByName(QStringLiteral("slat")).AsString(slatCode);
    q.Open();
    RecordStamp stamp;
    stamp.add(q);
    return stamp;
}

bool writeIfUnchanged(QWidget& window, const QString& sql, const QString& slatCode, RecordStamp& loaded,
                      const std::function<void()>& write) {
    bool changed = false;
    runCommitted([&] {
        if (readTableStamp(sql + QStringLiteral(" WITH LOCK"), slatCode) != loaded) {
            changed = true;
            return false;
        }
        write();
        loaded = readTableStamp(sql, slatCode);
        return true;
    });
    if (changed)
        win::showWarning(RecordChangedText, &window);
    return !changed;
}

bool productionEditorsAllowed(const QString& right, bool supplier) {
    return supplier && (right == QLatin1String("admin") || right == QLatin1String("production_manager"));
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
    centerOnDesktop(&window);
    window.show();
}
