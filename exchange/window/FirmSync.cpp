/*
 * Answers one dealer's registration request with a firm code. The picker fills the server block,
 * and the send button starts a run of m_work that covers the whole job: read the request again,
 * check its file name and the code, write and pack the confirmation, upload it. The journal entry,
 * the move to the archive folder and the new request state follow only after the server has
 * confirmed the upload, so a failed or stopped sending can be repeated. Runs are watched for the
 * whole registration area, since other windows use the same folder.
 */
#include "exchange/window/FirmSync.h"

#include "catalogue/window/Clients.h"
#include "exchange/ExchangeSession.h"
#include "exchange/PacketFiles.h"
#include "exchange/PacketJournal.h"
#include "exchange/window/FirmRegList.h"
#include "exchange/window/PackageWindows.h"
#include "platform/win/window/Dialogs.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace exchange;

namespace {

const QString SentText =
    QStringLiteral("Відправка файлу підтвердження попередньої\rреєстрації виконана успішно!");
const QString NoClientText =
    QStringLiteral("Підберіть контрагента, під кодом якого буде зареєстровано дилера.");
const QString RequestGoneText =
    QStringLiteral("Запиту на реєстрацію вже немає в базі даних: підтвердження не надіслано.");

QString badFileNameText(const QString& name) {
    return QStringLiteral("Ім’я файлу запиту «%1» недопустиме: підтвердження не надіслано.").arg(name);
}

QLineEdit* field(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The five rows of a block: code, name, address, phone and mobile.
void addFirmRows(QFormLayout* form, QWidget* code, QLineEdit* name, QLineEdit* address, QLineEdit* phone,
                 QLineEdit* mobile) {
    form->addRow(QStringLiteral("Код фірми"), code);
    form->addRow(QStringLiteral("Найменування:"), name);
    form->addRow(QStringLiteral("Адреса:"), address);
    form->addRow(QStringLiteral("Телефон:"), phone);
    form->addRow(QStringLiteral("Мобільний телефон:"), mobile);
}

} // namespace

// The list becomes the parent, which is how its confirmationRuns finds this window. Just the
// request's number is kept for the sending; the values passed in fill the fields, and `row` goes
// no further than the hidden edtRow. The flags name the title, system menu and close button, so
// there is no minimise or maximise button.
TfrmFirmSync::TfrmFirmSync(TfrmFirmRegList* list, const FirmRegRequest& request, int row)
    : QWidget(list, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_list(list), m_requestId(request.id) {
    setObjectName(QStringLiteral("frmFirmSync"));
    setWindowTitle(QStringLiteral("Реєстрація дилера на Сервері"));
    setFixedSize(730, 300);

    auto* gbClient = new QGroupBox(QStringLiteral("Дані клієнта:"), this);
    gbClient->setObjectName(QStringLiteral("gbClient"));
    edtFirmCode1 = field(gbClient, "edtFirmCode1");
    pnlClient = new QWidget(gbClient);
    pnlClient->setObjectName(QStringLiteral("pnlClient"));
    // Disabling the panel disables the four fields inside it. edtFirmCode1 belongs to the group
    // box instead and is not covered.
    pnlClient->setEnabled(false);
    edtName1 = field(pnlClient, "edtName1");
    edtAdress1 = field(pnlClient, "edtAdress1");
    edtPhone1 = field(pnlClient, "edtPhone1");
    edtMobile1 = field(pnlClient, "edtMobile1");
    auto* clientRows = new QFormLayout(pnlClient);
    clientRows->setContentsMargins(0, 0, 0, 0);
    clientRows->addRow(QStringLiteral("Найменування:"), edtName1);
    clientRows->addRow(QStringLiteral("Адреса:"), edtAdress1);
    clientRows->addRow(QStringLiteral("Телефон:"), edtPhone1);
    clientRows->addRow(QStringLiteral("Мобільний телефон:"), edtMobile1);
    auto* clientBlock = new QFormLayout;
    clientBlock->addRow(QStringLiteral("Код фірми"), edtFirmCode1);
    auto* clientLayout = new QVBoxLayout(gbClient);
    clientLayout->addLayout(clientBlock);
    clientLayout->addWidget(pnlClient);

    auto* gbServer = new QGroupBox(QStringLiteral("Дані Сервера:"), this);
    gbServer->setObjectName(QStringLiteral("gbServer"));
    edtFirmCode2 = field(gbServer, "edtFirmCode2");
    edtName2 = field(gbServer, "edtName2");
    edtAdress2 = field(gbServer, "edtAdress2");
    edtPhone2 = field(gbServer, "edtPhone2");
    edtMobile2 = field(gbServer, "edtMobile2");
    // Of this block the sending reads the code alone; the name, address and phones are there to be
    // seen beside the dealer's own.
    addFirmRows(new QFormLayout(gbServer), edtFirmCode2, edtName2, edtAdress2, edtPhone2, edtMobile2);

    btnSelectClient = new QPushButton(QStringLiteral("Підібрати контрагента"), this);
    btnSelectClient->setObjectName(QStringLiteral("btnSelectClient"));
    bbGetOrders = new QPushButton(QStringLiteral("Зареєструвати дилера"), this);
    bbGetOrders->setObjectName(QStringLiteral("bbGetOrders"));
    bbCancel = new QPushButton(QStringLiteral("Відміна"), this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    lblProgress = new QLabel(QStringLiteral("Процес підтвердження реєстрації..."), this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setEnabled(false);
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setEnabled(false);
    pbProgress->setRange(0, 100);
    pbProgress->setValue(0);
    pbProgress->setTextVisible(false);
    edtRow = field(this, "edtRow");
    edtRow->hide();

    auto* blocks = new QHBoxLayout;
    blocks->addWidget(gbClient);
    blocks->addWidget(gbServer);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnSelectClient);
    buttons->addStretch();
    buttons->addWidget(bbGetOrders);
    buttons->addWidget(bbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(blocks);
    layout->addWidget(lblProgress);
    layout->addWidget(pbProgress);
    layout->addLayout(buttons);

    connect(btnSelectClient, &QPushButton::clicked, this, &TfrmFirmSync::btnSelectClientClick);
    connect(bbGetOrders, &QPushButton::clicked, this, &TfrmFirmSync::bbGetOrdersClick);
    connect(bbCancel, &QPushButton::clicked, this, &QWidget::close);
    net::FtpWork::whenRunsChange(this, [this] { updateControls(); });
    // Sets the buttons for a run that was already going when this window opened; the hook above
    // serves later changes.
    updateControls();

    edtFirmCode1->setText(request.code);
    edtName1->setText(request.firm.name);
    edtAdress1->setText(request.firm.address);
    edtPhone1->setText(request.firm.phone);
    edtMobile1->setText(request.firm.mobile);
    edtRow->setText(QString::number(row));
    centerOnDesktop(this);
}

// The picker can outlive this window, so the callback holds a QPointer and does nothing once the
// window is gone. The client's number goes in as plain decimal text, for example 57 as "57", and
// is checked when the confirmation is sent.
void TfrmFirmSync::btnSelectClientClick() {
    openClientPicker(this, ClientPickPurpose::Registration,
                     [self = QPointer<TfrmFirmSync>(this)](const PickedClient& client) {
                         if (!self)
                             return;
                         self->edtFirmCode2->setText(QString::number(client.code));
                         self->edtName2->setText(client.name);
                         self->edtAdress2->setText(client.address);
                         self->edtPhone2->setText(client.phone);
                         self->edtMobile2->setText(client.mobile);
                     });
}

// Asks about the whole area, not just m_work, so a transfer in another window turns these buttons
// off too. bbCancel stays enabled: closing is the way to stop a running transfer.
void TfrmFirmSync::updateControls() {
    const bool idle = !net::FtpWork::areaRunning(FirmRegArea);
    bbGetOrders->setEnabled(idle);
    btnSelectClient->setEnabled(idle);
}

void TfrmFirmSync::bbGetOrdersClick() {
    // One confirmation at a time: they write and clear the same folder.
    if (net::FtpWork::areaRunning(FirmRegArea))
        return;
    // The run lasts until this method returns, and sending() is true for that long. That keeps the
    // owning list open through the upload, the archiving and the final message. It must be created
    // after the check above, which would otherwise find this window's own run.
    const net::FtpWork::Run run(m_work); // the buttons are off meanwhile
    lblProgress->setEnabled(true);
    pbProgress->setEnabled(true);
    runGuarded(this, [this] { SendRegistrationConfirmation(); });
}

// The checks come before the first file is written, so a refused request leaves nothing in the
// export folder. The steps after the upload depend on its confirmation and must stay behind it.
void TfrmFirmSync::SendRegistrationConfirmation() {
    // The request this window shows, by its number: the list's rows may have moved meanwhile.
    const std::optional<FirmRegRequest> request = readRequest(m_requestId);
    if (!request) {
        win::showError(RequestGoneText, this);
        return;
    }
    // The name becomes a local and a server file name: only a request's own is taken.
    if (!isFirmRegFileName(request->fileName)) {
        win::showError(badFileNameText(request->fileName), this);
        return;
    }
    // The text of the field decides, whether picked or typed. Surrounding blanks are dropped, and
    // the test looks at the first FirmCodeWidth characters; an empty field ends in the request to
    // pick a client.
    const QString code = edtFirmCode2->text().trimmed();
    if (!isRegisteredFirmCode(code.left(FirmCodeWidth))) {
        win::showWarning(NoClientText, this);
        return;
    }

    const QString folder = exportFolder(FirmRegKind);
    const QString path = folder + request->fileName;
    // The dealer gets back the values of the request with the code replaced: with client 57
    // picked, the file carries the dealer's own name, address and phones under code 57.
    FirmRecord confirmed = request->firm;
    confirmed.code = code;
    writePacketFile(path, firmRegConfirmationBytes(confirmed));
    PackPacketFile(path);

    // The upload takes the archive, not the plain file: a request file named R is answered by
    // R.arc. The name goes on without its folder.
    const QString archive = request->fileName + QStringLiteral(".arc");
    const bool confirmedUpload = UploadConfirmation(archive);
    // Tested before the progress line is written again; otherwise the text about the stopped
    // transfer would be replaced at once.
    if (m_work.stopped())
        return; // the progress line says so
    lblProgress->setText(QStringLiteral("Перевірка правильності відправлення файлів ..."));
    if (!confirmedUpload)
        return; // the supplier may press the button again

    // From here on the server has the file. The state is set after the journal and the archive, so
    // an exception in either leaves the request in its former state.
    journalPacket({archive, 0, PacketDirection::Sent, QString(), QString()});
    archiveSentFiles();
    lblProgress->setText(QStringLiteral("Кінець процесу!"));
    setRequestState(m_requestId, 1);
    // The refill reads the state just set and shows this request as answered.
    if (m_list) {
        centerOnDesktop(m_list);
        m_list->FormActivate();
    }
    win::showInformation(SentText, this);
    // The run is still open here, but no transfer is going, so closeEvent lets the window close
    // without a question.
    close();
}

// Tests transferring() and not running(), which would also be true during the closing at the end
// of a sending. When offerToStopWork returns true the window stays, and
// SendRegistrationConfirmation ends by itself once the transfer has returned.
void TfrmFirmSync::closeEvent(QCloseEvent* event) {
    // Its own closing after a confirmation runs within the work, between transfers.
    if (m_work.transferring() && exchange::offerToStopWork(m_work, true, this)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// Turns the outcome of the upload into what the user sees: a missing password and a failure open
// an error box, a stop goes to the progress line. True comes back for Confirmed alone, and the
// caller's later steps rest on that.
bool TfrmFirmSync::UploadConfirmation(const QString& archiveName) {
    lblProgress->setText(QStringLiteral("Спроба зв’язку із сервером..."));
    const FirmUpload upload = uploadFirmRegArchive(m_work, archiveName, FirmRegReplyFolder, [this] {
        lblProgress->setText(QStringLiteral("З’єднання пройшло успішно!"));
    });
    if (upload.outcome == FirmUploadOutcome::NoPassword)
        win::showError(UnreadableFtpPasswordText);
    if (upload.outcome == FirmUploadOutcome::Failed)
        win::showError(upload.failure, this);
    if (upload.outcome == FirmUploadOutcome::Stopped)
        lblProgress->setText(TransferStoppedText);
    return upload.outcome == FirmUploadOutcome::Confirmed;
}

// Moves the archives out of the export folder, whichever request they belong to, then clears what
// remains there. This relies on one run at a time in the area: another window's half-finished
// files would be taken along.
void TfrmFirmSync::archiveSentFiles() {
    const QString folder = exportFolder(FirmRegKind);
    const QString archiveFolder = sentArchiveFolder(FirmRegKind, QDate::currentDate());
    QDir().mkpath(archiveFolder);
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.arc")}, QDir::Files)) {
        // QFile::rename does not replace an existing file, so an archive of the same name, as
        // after a second confirmation of one request, has to go first.
        QFile::remove(archiveFolder + name);
        QFile::rename(dir.filePath(name), archiveFolder + name);
        // Lets the windows repaint between files. Clicks handled here cannot start a second
        // sending, because the run is still open and bbGetOrdersClick returns at once.
        QCoreApplication::processEvents();
    }
    deleteFolderFiles(folder);
}
