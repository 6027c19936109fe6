#include "tests/support/DialogRecorder.h"
#include "tests/support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace win;

TEST(DialogRecorder, AnswersInOrderAndKeepsWhatWasShown) {
    DialogRecorder recorder;
    recorder.answer(mbNo);
    recorder.answer(mbCancel);
    recorder.answerPath("/data/base.fdb");
    recorder.answerPath("/data/out.xlsx");

    EXPECT_EQ(showMessage("Вихід", "Зберегти зміни", mbYes | mbNo | mbCancel, MsgIcon::Question), mbNo);
    EXPECT_EQ(showMessage("Вихід", "Ще раз?", mbOK | mbCancel), mbCancel);
    // Once the answers run dry the recorder presses OK and cancels file dialogs.
    EXPECT_EQ(showError("Немає з'єднання"), mbOK);
    EXPECT_EQ(chooseOpenFile("База", "/data", "Interbase (*.gdb *.fdb)"), "/data/base.fdb");
    EXPECT_EQ(chooseSaveFile("Зберегти", "/data", "Excel (*.xlsx)"), "/data/out.xlsx");
    EXPECT_TRUE(chooseFolder("Тека").isEmpty());

    ASSERT_EQ(recorder.messages().size(), 3);
    const MessageRequest& first = recorder.messages()[0];
    EXPECT_EQ(first.title, "Вихід");
    EXPECT_EQ(first.text, "Зберегти зміни");
    EXPECT_EQ(first.buttons, mbYes | mbNo | mbCancel);
    EXPECT_EQ(first.icon, MsgIcon::Question);
    EXPECT_EQ(recorder.texts(), (QStringList{"Зберегти зміни", "Ще раз?", "Немає з'єднання"}));

    ASSERT_EQ(recorder.fileDialogs().size(), 3);
    EXPECT_EQ(recorder.fileDialogs()[0].kind, FileDialogKind::OpenFile);
    EXPECT_EQ(recorder.fileDialogs()[0].folder, "/data");
    EXPECT_EQ(recorder.fileDialogs()[0].filter, "Interbase (*.gdb *.fdb)");
    EXPECT_EQ(recorder.fileDialogs()[1].kind, FileDialogKind::SaveFile);
    EXPECT_EQ(recorder.fileDialogs()[2].kind, FileDialogKind::Folder);
    EXPECT_EQ(recorder.fileDialogs()[2].title, "Тека");
}

TEST(DialogRecorder, ShorthandBoxesHaveTheirTitlesAndIcons) {
    DialogRecorder recorder;
    showError("e");
    showWarning("w");
    showInformation("i");
    const struct {
        const char* title;
        MsgIcon icon;
    } expected[] = {{"Помилка", MsgIcon::Error},
                    {"Попередження", MsgIcon::Warning},
                    {"Інформація", MsgIcon::Information}};
    ASSERT_EQ(recorder.messages().size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder.messages()[i].title, expected[i].title);
        EXPECT_EQ(recorder.messages()[i].icon, expected[i].icon);
        EXPECT_EQ(recorder.messages()[i].buttons, mbOK);
    }
}

TEST(DialogRecorder, NestedRecordersRestoreTheOuterOne) {
    TestEnvironment env;
    {
        DialogRecorder inner;
        showMessage("t", "inner");
        EXPECT_EQ(inner.texts(), QStringList{"inner"});
    }
    showMessage("t", "outer");
    EXPECT_EQ(env.dialogs().texts(), QStringList{"outer"});
}

TEST(DialogRecorder, TestEnvironmentPutsTheRealDialogsBack) {
    DialogProvider* real = &dialogs();
    {
        TestEnvironment env;
        EXPECT_EQ(&dialogs(), &env.dialogs());
    }
    EXPECT_EQ(&dialogs(), real);
}

// The real box shows exactly the asked buttons and reports the one pressed.
TEST(QtDialogs, MessageBoxShowsTheAskedButtonsAndReturnsThePressedOne) {
    ASSERT_NE(qApp, nullptr);
    QStringList seenButtons;
    QString seenTitle;
    QString seenText;
    QTimer timer;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            if (waited.elapsed() > 5000)
                timer.stop(); // no box came up; the test fails below instead of hanging
            return;
        }
        timer.stop();
        seenTitle = box->windowTitle();
        seenText = box->text();
        for (QAbstractButton* button : box->buttons())
            seenButtons.append(QString::number(box->standardButton(button)));
        box->button(QMessageBox::No)->click();
    });
    timer.start(10);
    const MsgButton answer =
        showMessage("Вихід", "Зберегти зміни", mbYes | mbNo | mbCancel, MsgIcon::Question);
    EXPECT_EQ(answer, mbNo);
    EXPECT_EQ(seenTitle, "Вихід");
    EXPECT_EQ(seenText, "Зберегти зміни");
    seenButtons.sort();
    QStringList expected{QString::number(QMessageBox::Yes), QString::number(QMessageBox::No),
                         QString::number(QMessageBox::Cancel)};
    expected.sort();
    EXPECT_EQ(seenButtons, expected);
}
