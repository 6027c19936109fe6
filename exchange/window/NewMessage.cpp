/*
 * Builds the window for one information message, fills it by mode and settles on closing what
 * becomes of its contents. CreateWithMode is the way in, as the constructor is private: it lays
 * out the fields, then loads them from the message store. Both buttons merely close the window, so
 * saving and marking as read happen in closeEvent alone, which chooses by IsSupplierFirm. The
 * number put in edtId at opening is the key that closing reads back.
 */
#include "exchange/window/NewMessage.h"

#include "exchange/MessageStore.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "resources/Pictures.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <iostream>

namespace {

const QString CardCaption = QStringLiteral("Інформаційне повідомлення");
const QString SaveFailedText = QStringLiteral("Помилка при записі повідомлення в базу даних!");

} // namespace

TfrmNewMessage::TfrmNewMessage(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmNewMessage"));
    // An accepted close frees the card, so a pointer to it must not be used afterwards; an ignored
    // close keeps both card and text.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(CardCaption);
    setWindowIcon(QIcon(resources::imageListPath(resources::ImageList::Large32, 27)));
    resize(560, 300);

    pnlGeneral = new QWidget(this);
    pnlGeneral->setObjectName(QStringLiteral("pnlGeneral"));
    DateTimePicker = new QDateEdit(QDate::currentDate(), pnlGeneral);
    DateTimePicker->setObjectName(QStringLiteral("DateTimePicker"));
    DateTimePicker->setCalendarPopup(true);
    DateTimePicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edtId = new QLineEdit(pnlGeneral);
    edtId->setObjectName(QStringLiteral("edtId"));
    // closeEvent and askAndSave turn this text back into the message's number, so the user must
    // not be able to alter it.
    edtId->setEnabled(false);
    edtTitle = new QLineEdit(pnlGeneral);
    edtTitle->setObjectName(QStringLiteral("edtTitle"));
    edtTitle->setMaxLength(255);
    mmDetail = new QPlainTextEdit(pnlGeneral);
    mmDetail->setObjectName(QStringLiteral("mmDetail"));
    auto* fields = new QFormLayout(pnlGeneral);
    fields->addRow(QStringLiteral("Дата:"), DateTimePicker);
    fields->addRow(QStringLiteral("Номер:"), edtId);
    fields->addRow(QStringLiteral("Заголовок:"), edtTitle);
    fields->addRow(QStringLiteral("Детально:"), mmDetail);

    bbOK = new QPushButton(QStringLiteral("OK"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbClose = new QPushButton(QStringLiteral("Закрити"), this);
    bbClose->setObjectName(QStringLiteral("bbClose"));
    // OK does not save by itself: like the other button it leads to closeEvent, where the supplier
    // still gets the question.
    connect(bbOK, &QPushButton::clicked, this, &QWidget::close);
    connect(bbClose, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bbOK);
    buttons->addWidget(bbClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlGeneral);
    layout->addLayout(buttons);
}

// Any mode other than "new" reads the stored message, and only "view" locks the fields, so an
// unknown mode acts as "edit".
TfrmNewMessage* TfrmNewMessage::CreateWithMode(QWidget* owner, int messageId, const QString& mode) {
    auto* card = new TfrmNewMessage(owner);
    // A card whose loading failed was never shown, so no close would free it; it is deleted here
    // before the error goes on to the caller.
    try {
        if (mode == QLatin1String("new")) {
            card->setWindowTitle(CardCaption + QStringLiteral(": новий"));
            // The number is drawn at opening, before anything is saved; answering No on closing
            // stores no message under it.
            card->edtId->setText(QString::number(exchange::drawMessageId()));
            card->DateTimePicker->setDate(QDate::currentDate());
        } else {
            const std::optional<exchange::MessageRow> row = exchange::readMessage(messageId);
            card->edtId->setText(QString::number(messageId));
            // Without a stored row the card still opens under the given number, with today's date
            // from the constructor, empty fields and the plain caption.
            if (row) {
                card->DateTimePicker->setDate(row->date);
                card->edtTitle->setText(row->title);
                card->mmDetail->setPlainText(row->detail);
                card->setWindowTitle(CardCaption + QStringLiteral(": ") + row->title);
            }
            // Disabling the panel disables every field in it, while the buttons, children of the
            // card itself, still work.
            if (mode == QLatin1String("view"))
                card->pnlGeneral->setEnabled(false);
        }
    } catch (...) {
        delete card;
        throw;
    }
    return card;
}

// No lets the card close with nothing written. Yes first needs a title and a text, then a save
// that does not throw; otherwise the card stays open, as it does on Cancel.
bool TfrmNewMessage::askAndSave() {
    const win::MsgButton answer =
        win::showMessage(QStringLiteral("Вихід"), QStringLiteral("Зберегти повідомлення?"),
                         win::mbYes | win::mbNo | win::mbCancel, win::MsgIcon::Question, this);
    if (answer == win::mbCancel)
        return false;
    if (answer == win::mbNo)
        return true;
    if (edtTitle->text().isEmpty()) {
        win::showWarning(QStringLiteral("Ви не ввели заголовок повідомлення!"), this);
        return false;
    }
    if (mmDetail->toPlainText().isEmpty()) {
        win::showWarning(QStringLiteral("Ви не ввели текст повідомлення!"), this);
        return false;
    }
    try {
        exchange::saveMessage(edtId->text().toInt(), DateTimePicker->date(), edtTitle->text(),
                              mmDetail->toPlainText());
    } catch (const std::exception& error) {
        // The card stays open with what was typed, so nothing is lost.
        std::cerr << "Saving a message: " << error.what() << std::endl;
        win::showWarning(SaveFailedText, this);
        return false;
    }
    return true;
}

void TfrmNewMessage::closeEvent(QCloseEvent* event) {
    bool supplier = false;
    // If the check itself fails, the role is unknown: the card stays open, neither saved nor
    // marked as read, and closing can be tried again.
    if (!runGuarded(this, [&] { supplier = IsSupplierFirm(); })) {
        event->ignore();
        return;
    }
    if (supplier) {
        if (askAndSave())
            event->accept();
        else
            event->ignore();
        return;
    }
    // A dealer's card only reads the message; a failed read mark is shown and the card closes.
    runGuarded(this, [&] { exchange::markMessageRead(edtId->text().toInt()); });
    event->accept();
}
