#include "platform/win/Prompts.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace win;

TEST(DialogRecorder, AnswersInOrderAndKeepsWhatWasShown) {
    DialogRecorder recorder;
    recorder.answer(mbNo);
    recorder.answer(mbCancel);
    recorder.answerPath(u"/data/base.fdb"_s);
    recorder.answerPath(u"/data/out.xlsx"_s);

    EXPECT_EQ(showMessage(u"Вихід"_s, u"Зберегти зміни"_s, mbYes | mbNo | mbCancel, MsgIcon::Question), mbNo);
    EXPECT_EQ(showMessage(u"Вихід"_s, u"Ще раз?"_s, mbOK | mbCancel), mbCancel);
    // Once the answers run dry the recorder presses OK and cancels file dialogs.
    EXPECT_EQ(showError(u"Немає з'єднання"_s), mbOK);
    EXPECT_EQ(chooseOpenFile(u"База"_s, u"/data"_s, u"Interbase (*.gdb *.fdb)"_s), u"/data/base.fdb"_s);
    EXPECT_EQ(chooseSaveFile(u"Зберегти"_s, u"/data"_s, u"Excel (*.xlsx)"_s), u"/data/out.xlsx"_s);
    EXPECT_TRUE(chooseFolder(u"Тека"_s).isEmpty());

    ASSERT_EQ(recorder.messages().size(), 3);
    const MessageRequest& first = recorder.messages()[0];
    EXPECT_EQ(first.title, u"Вихід"_s);
    EXPECT_EQ(first.text, u"Зберегти зміни"_s);
    EXPECT_EQ(first.buttons, mbYes | mbNo | mbCancel);
    EXPECT_EQ(first.icon, MsgIcon::Question);
    EXPECT_EQ(recorder.texts(), (QStringList{u"Зберегти зміни"_s, u"Ще раз?"_s, u"Немає з'єднання"_s}));

    ASSERT_EQ(recorder.fileDialogs().size(), 3);
    EXPECT_EQ(recorder.fileDialogs()[0].kind, FileDialogKind::OpenFile);
    EXPECT_EQ(recorder.fileDialogs()[0].folder, u"/data"_s);
    EXPECT_EQ(recorder.fileDialogs()[0].filter, u"Interbase (*.gdb *.fdb)"_s);
    EXPECT_EQ(recorder.fileDialogs()[1].kind, FileDialogKind::SaveFile);
    EXPECT_EQ(recorder.fileDialogs()[2].kind, FileDialogKind::Folder);
    EXPECT_EQ(recorder.fileDialogs()[2].title, u"Тека"_s);
}

TEST(DialogRecorder, ShorthandBoxesHaveTheirTitlesAndIcons) {
    DialogRecorder recorder;
    showError(u"e"_s);
    showWarning(u"w"_s);
    showInformation(u"i"_s);
    const struct {
        const char* title;
        MsgIcon icon;
    } expected[] = {{"Помилка", MsgIcon::Error},
                    {"Попередження", MsgIcon::Warning},
                    {"Інформація", MsgIcon::Information}};
    ASSERT_EQ(recorder.messages().size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder.messages()[i].title, QString::fromUtf8(expected[i].title));
        EXPECT_EQ(recorder.messages()[i].icon, expected[i].icon);
        EXPECT_EQ(recorder.messages()[i].buttons, mbOK);
    }
}

// The database and the data module tell and ask through the prompts, with no window of their own:
// the dialogs answer them from the start.
TEST(DialogRecorder, ThePromptsOfTheLayersBelowAreErrorBoxesAndYesNoQuestions) {
    DialogRecorder recorder;
    recorder.answer(mbYes);
    recorder.answer(mbNo);
    EXPECT_TRUE(promptQuestion(u"Підключення"_s, u"Знову?"_s));
    EXPECT_FALSE(promptQuestion(u"Підключення"_s, u"Ще раз?"_s));
    promptError(u"Не збережено"_s);

    ASSERT_EQ(recorder.messages().size(), 3);
    const MessageRequest& asked = recorder.messages()[0];
    EXPECT_EQ(asked.title, u"Підключення"_s);
    EXPECT_EQ(asked.text, u"Знову?"_s);
    EXPECT_EQ(asked.buttons, mbYes | mbNo);
    EXPECT_EQ(asked.icon, MsgIcon::Question);
    const MessageRequest& told = recorder.messages()[2];
    EXPECT_EQ(told.title, u"Помилка"_s);
    EXPECT_EQ(told.text, u"Не збережено"_s);
    EXPECT_EQ(told.buttons, mbOK);
    EXPECT_EQ(told.icon, MsgIcon::Error);
}

TEST(DialogRecorder, NestedRecordersRestoreTheOuterOne) {
    TestEnvironment env;
    {
        DialogRecorder inner;
        showMessage(u"t"_s, u"inner"_s);
        EXPECT_EQ(inner.texts(), QStringList{u"inner"_s});
    }
    showMessage(u"t"_s, u"outer"_s);
    EXPECT_EQ(env.dialogs().texts(), QStringList{u"outer"_s});
}

TEST(DialogRecorder, TestEnvironmentPutsTheRealDialogsBack) {
    DialogProvider* real = &dialogs();
    {
        TestEnvironment env;
        EXPECT_EQ(&dialogs(), &env.dialogs());
    }
    EXPECT_EQ(&dialogs(), real);
}

namespace {

// Answers the real box once it is up, from the box's own event loop; after five seconds without
// one it stops looking, so that the test fails instead of hanging.
class BoxAnswer {
public:
    explicit BoxAnswer(std::function<void(QMessageBox&)> answer) : m_answer(std::move(answer)) {
        m_waited.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                if (m_waited.elapsed() > 5000)
                    m_timer.stop();
                return;
            }
            m_timer.stop();
            m_answer(*box);
        });
        m_timer.start(10);
    }

private:
    std::function<void(QMessageBox&)> m_answer;
    QTimer m_timer;
    QElapsedTimer m_waited;
};

QStringList g_infoLines;

void keepInfo(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtInfoMsg)
        g_infoLines.append(message);
}

} // namespace

// The real box shows exactly the asked buttons and reports the one pressed.
TEST(QtDialogs, MessageBoxShowsTheAskedButtonsAndReturnsThePressedOne) {
    ASSERT_NE(qApp, nullptr);
    QStringList seenButtons;
    QString seenTitle;
    QString seenText;
    const BoxAnswer no([&](QMessageBox& box) {
        seenTitle = box.windowTitle();
        seenText = box.text();
        for (QAbstractButton* button : box.buttons())
            seenButtons.append(QString::number(box.standardButton(button)));
        box.button(QMessageBox::No)->click();
    });
    const MsgButton answer =
        showMessage(u"Вихід"_s, u"Зберегти зміни"_s, mbYes | mbNo | mbCancel, MsgIcon::Question);
    EXPECT_EQ(answer, mbNo);
    EXPECT_EQ(seenTitle, u"Вихід"_s);
    EXPECT_EQ(seenText, u"Зберегти зміни"_s);
    seenButtons.sort();
    QStringList expected{QString::number(QMessageBox::Yes), QString::number(QMessageBox::No),
                         QString::number(QMessageBox::Cancel)};
    expected.sort();
    EXPECT_EQ(seenButtons, expected);
}

// A short text leaves the box narrow; the window manager would then cut the title short.
TEST(QtDialogs, ABoxWithAShortTextIsWideEnoughForItsTitle) {
    ASSERT_NE(qApp, nullptr);
    int boxWidth = 0;
    int titleWidth = 0;
    const BoxAnswer ok([&](QMessageBox& box) {
        boxWidth = box.width();
        QFont bold = box.font();
        bold.setBold(true);
        titleWidth = QFontMetrics(bold).horizontalAdvance(box.windowTitle());
        box.button(QMessageBox::Ok)->click();
    });
    showWarning(u"Так!"_s);
    ASSERT_GT(titleWidth, 0) << "no box came up";
    // Room for the title and for the close, maximise and minimise buttons beside it.
    EXPECT_GE(boxWidth, titleWidth + 3 * 24) << "title " << titleWidth;
}

// The program keeps no log: what a box told the user is on standard error, one line with the
// box's window, so that a session's output (or a failed desktop test) tells which box said what.
TEST(QtDialogs, WhatABoxSaysGoesToStandardErrorOnOneLineWithItsWindow) {
    ASSERT_NE(qApp, nullptr);
    g_infoLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&keepInfo);
    QString window;
    const BoxAnswer ok([&](QMessageBox& box) {
        window = QString::number(box.winId());
        box.button(QMessageBox::Ok)->click();
    });
    showError(u"Помилка при оновленні Orvenix!\nНемає місця на диску"_s);
    qInstallMessageHandler(previous);
    ASSERT_FALSE(window.isEmpty()) << "no box came up";
    EXPECT_EQ(
        g_infoLines.join(u'\n'),
        u"Box \"Помилка\" (window %1): Помилка при оновленні Orvenix! Немає місця на диску"_s.arg(window));
}
