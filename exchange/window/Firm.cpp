/*
 * Shows the firm's stored record for editing, saves it and handles its pre-registration with the
 * server. fill reads the record and remembers its stamp and the shown texts; edited compares
 * against those texts, and SaveFirm hands the stamp to saveFirm so that a record changed meanwhile
 * is refused. A request saves the card first, looks for a reply to an earlier request, then
 * writes, packs, uploads and journals its file. Transfers share m_work, which the card consults
 * before closing and before starting another request.
 */
#include "exchange/window/Firm.h"

#include "catalogue/window/WindowHelpers.h"
#include "exchange/ExchangeSession.h"
#include "exchange/FirmRegistration.h"
#include "exchange/PacketFiles.h"
#include "exchange/PacketJournal.h"
#include "exchange/window/PackageWindows.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "resources/Pictures.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <iostream>

using namespace exchange;

namespace {

const QString Caption = QStringLiteral("Відомості про фірму");
const QString SaveFailedText = QStringLiteral("Помилка при записі фірми в базу даних!");
const QString NameMissingText = QStringLiteral("Ви не ввели назву фірми!");
const QString RequestNameMissingText =
    QStringLiteral("Для попередньої реєстрації Ви обов’язково повинні ввести в базу назву Вашої фірми!");
const QString AlreadySentText =
    QStringLiteral("Ви вже відіслали запит на попередню реєстрацію!\rБажаєте відіслати запит знову?");
const QString RequestSentText = QStringLiteral("Відправка файлу попередньої реєстрації виконана успішно!");
const QString NoReplyText = QStringLiteral("Ваші реєстраційні дані поки не пройшли реєстрацію на Сервері");
const QString RegisteredText = QStringLiteral("Вашу фірму зареєстровано успішно");
// The name the demo and a fresh dealer's installation start with.
const QString PlaceholderFirmName = QStringLiteral("Дилер");

// The lengths of the columns fName, fAdress, fPhone and fMobile.
constexpr int NameLength = 255;
constexpr int AddressLength = 255;
constexpr int PhoneLength = 100;
constexpr int MobileLength = 50;

QLineEdit* field(QWidget* parent, const char* name, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

} // namespace

TfrmFirm::TfrmFirm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmFirm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Caption);
    setWindowIcon(QIcon(resources::imageListPath(resources::ImageList::Large32, 20)));
    setFixedSize(532, 216);

    pnlFirmCode = new QWidget(this);
    pnlFirmCode->setObjectName(QStringLiteral("pnlFirmCode"));
    // Disabling the panel disables the code box inside it, so the user cannot edit the code, while
    // fill and SaveFirm still write and read its text.
    pnlFirmCode->setEnabled(false);
    edtFirmCode = field(pnlFirmCode, "edtFirmCode", 0);
    auto* codeRow = new QHBoxLayout(pnlFirmCode);
    codeRow->setContentsMargins(0, 0, 0, 0);
    codeRow->addWidget(edtFirmCode);
    edtName = field(this, "edtName", NameLength);
    edtAdress = field(this, "edtAdress", AddressLength);
    edtPhone = field(this, "edtPhone", PhoneLength);
    edtMobile = field(this, "edtMobile", MobileLength);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Код фірми"), pnlFirmCode);
    fields->addRow(QStringLiteral("Найменування:"), edtName);
    fields->addRow(QStringLiteral("Адреса:"), edtAdress);
    fields->addRow(QStringLiteral("Телефон:"), edtPhone);
    fields->addRow(QStringLiteral("Мобільний телефон:"), edtMobile);

    bbFirmReg = new QPushButton(QStringLiteral("Попередня реєстрація"), this);
    bbFirmReg->setObjectName(QStringLiteral("bbFirmReg"));
    bbFirmReg->setEnabled(false); // nothing enables it
    connect(bbFirmReg, &QPushButton::clicked, this,
            [this] { runGuarded(this, [this] { SendPreRegistration(); }); });
    QBoxLayout* buttons = okCloseButtons(this, bbOK, bbClose);
    buttons->insertWidget(0, bbFirmReg);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);

    // Refreshed on activation while nothing has been typed: returning to an edited card must not
    // overwrite the text.
    connectActivation(this, [this] {
        if (!edited())
            runGuarded(this, [this] { FormActivate(); });
    });
    // Looks at this card's own work, so another window's run leaves OK enabled.
    net::FtpWork::whenRunsChange(this, [this] { bbOK->setEnabled(!m_work.running()); });
}

// Hides the button once the firm has a code other than the unregistered one; nothing here shows it
// again.
void TfrmFirm::FormActivate() {
    fill();
    if (edtFirmCode->text() != UnregisteredFirmCode)
        bbFirmReg->hide();
}

void TfrmFirm::fill() {
    // The stamp first: a change after it is seen at saving, never lost between the two reads.
    m_loaded = readFirmStamp();
    if (const std::optional<FirmRecord> firm = readFirm()) {
        edtFirmCode->setText(firm->code);
        edtName->setText(firm->name);
        edtAdress->setText(firm->address);
        edtPhone->setText(firm->phone);
        edtMobile->setText(firm->mobile);
    }
    // Taken from the boxes, not from the record: a box cuts text to its maximum length, and
    // comparing with a longer stored value would make an untouched card look edited.
    m_shown = {edtName->text(), edtAdress->text(), edtPhone->text(), edtMobile->text()};
}

bool TfrmFirm::edited() const {
    return m_shown != QStringList{edtName->text(), edtAdress->text(), edtPhone->text(), edtMobile->text()};
}

void TfrmFirm::closeEvent(QCloseEvent* event) {
    // The request's transfer runs below this call: the card stays until it has ended. Another
    // window's transfer is none of the card's business.
    if (m_work.transferring() && exchange::offerToStopWork(m_work, true, this)) {
        event->ignore();
        return;
    }
    // A card that shows the firm as stored has nothing to save.
    if (!edited()) {
        event->accept();
        return;
    }
    closeAfterStoreQuestion(event, this, QStringLiteral("Зберегти відомості про фірму?"),
                            [this] { return SaveFirm(); });
}

// Returns false for a blank name, a text refused by textRefusal, a database error or a record
// changed meanwhile, each with a warning. The name is trimmed for the test alone: "   " is
// refused, while " A " is passed on with its spaces.
bool TfrmFirm::SaveFirm() {
    if (edtName->text().trimmed().isEmpty()) {
        win::showWarning(NameMissingText, this);
        return false;
    }
    if (const std::optional<QString> refusal =
            textRefusal({{QStringLiteral("Найменування"), edtName->text(), NameLength},
                         {QStringLiteral("Адреса"), edtAdress->text(), AddressLength},
                         {QStringLiteral("Телефон"), edtPhone->text(), PhoneLength},
                         {QStringLiteral("Мобільний телефон"), edtMobile->text(), MobileLength}})) {
        win::showWarning(*refusal, this);
        return false;
    }
    const FirmRecord firm{edtFirmCode->text(), edtName->text(), edtAdress->text(), edtPhone->text(),
                          edtMobile->text()};
    bool saved = false;
    try {
        // A false result means the record no longer fits the stamp in m_loaded. After a success,
        // fill takes the new stamp and texts, so edited turns false and the next save starts from
        // the stored state.
        saved = saveFirm(firm, m_loaded);
        if (saved)
            fill();
    } catch (const EDatabaseError& error) {
        win::showWarning(saveFailureText(error, SaveFailedText, QStringLiteral("Storing the firm failed")),
                         this);
        minimizeWindowOrFrame(this);
        return false;
    }
    if (!saved) {
        win::showWarning(RecordChangedText, this);
        return false;
    }
    return true;
}

void TfrmFirm::SendPreRegistration() {
    // If events are handled while a transfer runs, a second call can arrive inside the first; it
    // must not start another request.
    if (m_work.running())
        return;
    const net::FtpWork::Run run(m_work);
    // What the request carries is what the card shows: nothing goes out that could not be saved.
    if (!SaveFirm())
        return;
    // An earlier request may have been answered meanwhile, so its reply is fetched before a repeat
    // is offered, and an accepted one ends the method here.
    if (newestOwnRequest()) {
        CheckRegistrationReply();
        if (m_replyAccepted || m_work.stopped())
            return;
        if (win::showMessage(QStringLiteral("Вихід"), AlreadySentText, win::mbYes | win::mbNo,
                             win::MsgIcon::Warning, this) != win::mbYes) {
            closeWindowOrFrame(this);
            return;
        }
    }

    // All the firms read go into one request, so a single one with an empty or placeholder name
    // holds back the whole request.
    const std::vector<FirmRecord> firms = readFirms();
    for (const FirmRecord& firm : firms) {
        if (firm.name.isEmpty() || firm.name == PlaceholderFirmName) {
            win::showWarning(RequestNameMissingText, this);
            return;
        }
    }
    const QString folder = exportFolder(FirmRegKind);
    const QString name = firmRegFileName(QDateTime::currentDateTime(), packetNumber(QDate::currentDate()));
    writePacketFile(folder + name, firmRegRequestBytes(firms));
    PackPacketFile(folder + name);

    const QString archive = name + QStringLiteral(".arc");
    if (!UploadFirmRegFile(archive))
        return; // the card stays open for another try
    // Reached after a confirmed upload alone: a failed attempt writes no entry here and keeps its
    // files in the folder.
    journalPacket({archive, 0, PacketDirection::Sent, QString(), QString()});
    deleteFolderFiles(folder);
    win::showInformation(RequestSentText, this);
    closeWindowOrFrame(this);
}

// True for Confirmed alone, which SendPreRegistration needs before it journals the request.
// outcome holds one value, so at most one message is shown.
bool TfrmFirm::UploadFirmRegFile(const QString& archiveName) {
    const FirmUpload upload = uploadFirmRegArchive(m_work, archiveName, FirmRegRequestFolder);
    if (upload.outcome == FirmUploadOutcome::NoPassword)
        win::showError(UnreadableFtpPasswordText);
    if (upload.outcome == FirmUploadOutcome::Failed)
        win::showError(upload.failure, this);
    if (upload.outcome == FirmUploadOutcome::Stopped)
        win::showInformation(TransferStoppedText, this);
    return upload.outcome == FirmUploadOutcome::Confirmed;
}

// Leaves its result in m_noReplyFound and m_replyFailure for CheckRegistrationReply to read.
// Skipped files are reported on the error stream, not to the user.
void TfrmFirm::DownloadFirmRegReplies() {
    const ReplyDownload download = downloadFirmRegReplies(m_work);
    if (download.noPassword)
        win::showError(UnreadableFtpPasswordText);
    for (const QString& name : download.skipped)
        std::cerr << "Registration replies: skipped a file of another name or size: " << name.toStdString()
                  << std::endl;
    m_noReplyFound = download.noReplyFound;
    m_replyFailure = download.failure;
}

void TfrmFirm::CheckRegistrationReply() {
    // When called from SendPreRegistration, this run opens inside the caller's on the same m_work.
    const net::FtpWork::Run run(m_work);
    DownloadFirmRegReplies();
    // Tested first: a stopped download says nothing about whether a reply exists.
    if (m_work.stopped()) {
        win::showInformation(TransferStoppedText, this);
        return;
    }
    if (m_noReplyFound) {
        // A transfer that failed says so after the given text, with what to do and why.
        win::showError(
            m_replyFailure.isEmpty() ? NoReplyText : NoReplyText + QLatin1Char('\n') + m_replyFailure, this);
        return;
    }
    const ReplyCheck check = acceptRegistrationReplies(firmRegImportFolder());
    for (const QString& name : check.refused)
        std::cerr << "Registration reply not accepted: " << name.toStdString() << std::endl;
    if (!check.acceptedCode)
        return;
    m_replyAccepted = true;
    // Shows the record as stored after the acceptance and hides the button if the code has
    // changed.
    FormActivate();
    if (!IsSupplierFirm())
        win::showInformation(RegisteredText, this);
}

// Loads the record before the window is shown; if that fails, the card is deleted and the caller
// gets a null pointer, which it must check for. On success the card has no parent and frees itself
// when closed, so the pointer must not be used after that.
QWidget* createFirmWindow() {
    auto* card = new TfrmFirm;
    if (!runGuarded(card, [card] { card->FormActivate(); })) {
        delete card;
        return nullptr;
    }
    return card;
}
