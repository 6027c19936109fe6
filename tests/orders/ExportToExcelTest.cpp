// The batch export dialog: which orders it writes and marks, the workbook's rows and columns, the
// message when nothing waits, failures that leave every mark as it was, and a press of its
// buttons while it runs.
#include "orders/window/ExportToExcel.h"
#include "tests/orders/ExportFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QFile>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace orders;

namespace {

class ExportToExcelTest : public ExportTest {
protected:
    void SetUp() override {
        // Order 801: one roller shutter of 10 lines; 802: a roller shutter of 12 lines and a door
        // of 8. 803 was exported before it came back into work; 804 is not in work yet.
        storeExportOrder(801, QStringLiteral("Перший"), 4, 0);
        storeRollerItem(801, 1, 1, 500, 10);
        storeExportOrder(802, QStringLiteral("Другий"), 4, 0);
        storeRollerItem(802, 1, 2, 700, 12);
        storeDoorItem(802, 2, 1100, 8);
        for (const auto& [id, state, exported] : {std::tuple{803, 4, 1}, std::tuple{804, 3, 0}}) {
            storeExportOrder(id, QStringLiteral("Інший %1").arg(id), state, exported);
            storeItem(id, 1, Roller, 1, 100);
            storeGeneratedLines(id, 1, 3);
        }
        dialog = std::make_unique<TfrmExportToExcel>();
    }

    std::map<int, int> marks() const {
        std::map<int, int> found;
        for (const int id : {2, 801, 802, 803, 804})
            found[id] = exportMark(id);
        return found;
    }
    void expectFailureShown() {
        ASSERT_EQ(env.dialogs().messages().size(), 1);
        const win::MessageRequest& box = env.dialogs().messages().last();
        EXPECT_TRUE(box.text.startsWith(WorkbookFailedText)) << box.text.toStdString();
        EXPECT_EQ(box.icon, win::MsgIcon::Error);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
    QString workbook() const { return programExport() + QStringLiteral("/_OrderTo1C_802.xlsx"); }

    std::unique_ptr<TfrmExportToExcel> dialog;
};

const std::map<int, int> MarksBefore = {{2, 1}, {801, 0}, {802, 0}, {803, 1}, {804, 0}};
const std::map<int, int> MarksAfter = {{2, 1}, {801, 1}, {802, 1}, {803, 1}, {804, 0}};

TEST_F(ExportToExcelTest, ShowsOnTheDesktopsCentreNotOverItsOwner) {
    QWidget owner;
    owner.setGeometry(0, 0, 200, 200);
    owner.show();
    TfrmExportToExcel owned(&owner);

    owned.show();
    QCoreApplication::processEvents();

    const QPoint offCentre =
        owned.frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    // A few pixels off at most: the frame the window system adds once the dialog shows.
    EXPECT_LE(offCentre.manhattanLength(), 8);
    owned.reject();
}

TEST_F(ExportToExcelTest, WritesEveryOrderInWorkNotExportedAndMarksExactlyThose) {
    dialog->bbOkClick();

    EXPECT_EQ(env.dialogs().texts(), QStringList{ExportDoneText});
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->pbProgress->value(), 100);
    EXPECT_EQ(marks(), MarksAfter);
    const XlsxContent file = readXlsx(workbook());
    EXPECT_EQ(rowPicture(file, 39), QStringLiteral("O I D Lx10 O I D Lx12 I D Lx8 -"));
    expectValues(file, {
                           {"A1", text("Замовлення № 801")},
                           {"B1", text("Перший")},
                           {"C1", serialOf(QDate(2025, 6, 3))},
                           {"D1", 1234.5},
                           {"E1", text("Монтаж 801")},
                           {"F1", 150.0},
                           {"G1", QVariant()},
                           {"A2", 1.0},
                           {"B2", Roller},
                           {"C2", 1.0},
                           {"D2", 500.0},
                           // A roller shutter's detail row: columns 11 to 14 empty.
                           {"A3", text("1200")},
                           {"J3", text("ригельний")},
                           {"K3", QVariant()},
                           {"N3", QVariant()},
                           // Lines of six columns.
                           {"A4", 1.0},
                           {"B4", text("L-1-1")},
                           {"C4", 0.0},
                           {"D4", 1.0},
                           {"E4", 1.5},
                           {"F4", 2.25},
                           {"G4", QVariant()},
                           {"A14", text("Замовлення № 802")},
                           // The door's detail row: slots 47, 48 and 49 as numbers, 52; nothing beyond.
                           {"A29", 2.0},
                           {"B29", Door},
                           {"A30", text("2500")},
                           {"J30", text("автоматика")},
                           {"K30", text("woodgrain")},
                           {"L30", 312.5},
                           {"M30", 17.0},
                           {"N30", text("2")},
                           {"O30", QVariant()},
                           {"B38", text("L-2-8")},
                       });
}

TEST_F(ExportToExcelTest, NoOrderWaitingSaysSoAndWritesNothing) {
    data.database().exec(QStringLiteral("update orders set orExport = 1 where orState = 4"));

    dialog->bbOkClick();

    EXPECT_EQ(env.dialogs().texts(), QStringList{NothingToExportText});
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(workbook()));
}

TEST_F(ExportToExcelTest, AFailedSaveLeavesEveryMarkAsItWas) {
    QFile blocker(programExport()); // a file in the Export folder's place
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    dialog->bbOkClick();

    expectFailureShown();
    EXPECT_EQ(marks(), MarksBefore);
}

TEST_F(ExportToExcelTest, ARefusedMarkTakesBackTheMarksBeforeIt) {
    // The second order refuses its first mark, after the first order got its own.
    data.database().exec(QStringLiteral("create exception noExportMark 'no export mark'"));
    data.database().exec(QStringLiteral("create sequence markRefusals"));
    data.database().exec(
        QStringLiteral("create trigger refuseExportMark for orders before update as begin"
                       " if (new.orId = 802 and new.orExport = 1"
                       " and gen_id(markRefusals, 1) = 1) then exception noExportMark; end"));

    dialog->bbOkClick();

    expectFailureShown();
    EXPECT_EQ(marks(), MarksBefore);
    // The orders stay on offer: the next run writes and marks them.
    dialog->bbOkClick();
    EXPECT_EQ(marks(), MarksAfter);
}

TEST_F(ExportToExcelTest, APressWhileItRunsStartsNoSecondExport) {
    bool buttonsWereOff = false;
    bool stillOpen = false;
    // Runs in the first event processing of the export, as a click arriving meanwhile would.
    QTimer::singleShot(0, dialog.get(), [&] {
        buttonsWereOff = !dialog->bbOk->isEnabled() && !dialog->bbCancel->isEnabled();
        dialog->bbOk->click();
        dialog->bbOkClick();
        dialog->reject();
        stillOpen = dialog->isExporting();
    });

    dialog->bbOkClick();

    EXPECT_TRUE(buttonsWereOff);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(env.dialogs().texts(), QStringList{ExportDoneText});
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(marks(), MarksAfter);
    EXPECT_TRUE(dialog->bbOk->isEnabled());
}

} // namespace
