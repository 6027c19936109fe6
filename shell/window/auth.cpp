/*
 * Runs the login dialog and keeps the name of the user who passed it. FormCreate lists the active
 * users, and bbOKClick hands the chosen name and typed password to passwordAccepted, which
 * compares digests. On success the name goes to g_currentUser, which currentUser() returns after
 * the dialog is gone. Both queries run on the data module's q1, so dm must exist before the dialog
 * is created.
 */
#include "shell/window/auth.h"

#include "platform/Assert.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/CodePage.h"
#include "platform/win/Registry.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/md5.h"
#include "shell/window/Windows.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <exception>

namespace {

// Empty until setCurrentUser is called; a refused or cancelled login leaves the earlier value in
// place.
QString g_currentUser;

const QString RememberedUserValue = QStringLiteral("user");

// The password box shows "*" for every character, whatever the desktop style prefers.
class AsteriskPasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // The hint is returned as a character code; other hints pass on to the underlying style.
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QString currentUser() {
    return g_currentUser;
}

void setCurrentUser(const QString& userName) {
    g_currentUser = userName;
}

TfrmAuth::TfrmAuth(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAuth"));
    setWindowTitle(QStringLiteral("Авторизація доступу"));
    setFixedSize(310, 160);

    lblSource = new QLabel(QStringLiteral("Користувач:"), this);
    lblSource->setObjectName(QStringLiteral("lblSource"));
    lblSource->setGeometry(16, 20, 90, 20);

    cbUser = new QComboBox(this);
    cbUser->setObjectName(QStringLiteral("cbUser"));
    cbUser->setEditable(false);
    cbUser->setGeometry(110, 16, 180, 26);
    lblSource->setBuddy(cbUser);

    lblPassword = new QLabel(QStringLiteral("Пароль:"), this);
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    lblPassword->setGeometry(16, 60, 90, 20);

    edtPassword = new QLineEdit(this);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtPassword->setEchoMode(QLineEdit::Password);
    auto* passwordStyle = new AsteriskPasswordStyle;
    // setStyle does not take ownership, so the parent makes the style go away with the password
    // box.
    passwordStyle->setParent(edtPassword);
    edtPassword->setStyle(passwordStyle);
    edtPassword->setGeometry(110, 56, 180, 26);
    lblPassword->setBuddy(edtPassword);

    bbOK = new QPushButton(QStringLiteral("OK"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setDefault(true);
    bbOK->setGeometry(110, 112, 85, 30);

    bbCancel = new QPushButton(QStringLiteral("Скасувати"), this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    bbCancel->setGeometry(205, 112, 85, 30);

    // Together the three calls make a ring that runs from the password through OK and Cancel to
    // the user list.
    setTabOrder(edtPassword, bbOK);
    setTabOrder(bbOK, bbCancel);
    setTabOrder(bbCancel, cbUser);

    connect(bbOK, &QPushButton::clicked, this, &TfrmAuth::bbOKClick);
    connect(bbCancel, &QPushButton::clicked, this, &TfrmAuth::bbCancelClick);

    centerOnDesktop(this);
    FormCreate();
}

void TfrmAuth::FormCreate() {
    ORVENIX_ASSERT(dm != nullptr, return );
    try {
        TIBQuery& query = dm->q1;
        // q1 is shared, so the old statement is cleared before a new one is added.
        query.SQL.Clear();
        query.SQL.Add(QStringLiteral("select usName from users where usActive = 1"));
        query.Open();
        for (; !query.Eof(); query.Next())
            cbUser->addItem(query.FieldByName(QStringLiteral("usName")).AsString());

        // Exact match only: a name remembered in another letter case selects the first user.
        const QString remembered = ReadRegString(GeneralKey, RememberedUserValue);
        // Index 0 stands when nothing matches: with users A, B and C, a remembered "C" selects 2
        // and an unknown name selects 0.
        int selected = 0;
        for (int i = 0; i < cbUser->count(); ++i) {
            if (cbUser->itemText(i) == remembered) {
                selected = i;
                break;
            }
        }
        if (cbUser->count() > 0)
            cbUser->setCurrentIndex(selected);
    } catch (const std::exception& e) {
        // The window still opens; with no users listed every attempt is refused.
        win::showError(QString::fromUtf8(e.what()), this);
    }
}

// Returns false for a wrong password or one that cannot be encoded, but lets database exceptions
// through, so that the caller can tell a refusal from a failure.
bool TfrmAuth::passwordAccepted() {
    ORVENIX_ASSERT(dm != nullptr, return false);
    const QString userName = cbUser->currentText();
    // Remembering the name is a convenience: a settings file the user may not write (left by a
    // run under sudo) must not keep anyone from logging in.
    try {
        // Written before the password is checked, so a refused attempt also changes the name
        // selected next time.
        WriteRegString(GeneralKey, RememberedUserValue, userName);
    } catch (const win::ERegistryError& e) {
        qWarning().noquote() << "The user name is not remembered:" << e.what();
    }

    // Only an active user may log in, whatever rows of that name the table holds besides.
    TIBQuery& query = dm->q1;
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral("select usPassword from users where usName = :user and usActive = 1"));
    // Passing the name as a parameter keeps a quote in it from becoming part of the statement.
    query.ParamByName(QStringLiteral("user")).AsString(userName);
    query.Open();
    // With no matching row the stored value is an empty string; with several, the first row
    // decides.
    const QString stored =
        query.Eof() ? QString() : query.FieldByName(QStringLiteral("usPassword")).AsString();

    QString digest;
    try {
        digest = md5Print(md5String(edtPassword->text()));
    } catch (const win::ECodePageError&) {
        // Stored digests are of Windows-1251 text, so a password outside it cannot match.
        return false;
    }
    // The comparison is case-sensitive, so the stored digest must use the same letter case as
    // md5Print.
    return digest == stored;
}

// An exception leaves the dialog open for another try, whereas a wrong password closes it as
// rejected, giving one attempt per dialog. The name is set before accept(), so it is ready when
// exec() returns.
void TfrmAuth::bbOKClick() {
    bool accepted = false;
    try {
        accepted = passwordAccepted();
    } catch (const std::exception& e) {
        win::showError(QString::fromUtf8(e.what()), this);
        return;
    }
    if (!accepted) {
        win::showWarning(QStringLiteral("Невірний пароль!"), this);
        reject();
        return;
    }
    setCurrentUser(cbUser->currentText());
    accept();
}

void TfrmAuth::bbCancelClick() {
    reject();
}

void TfrmAuth::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The user is usually preselected, so typing can start at the password although the list comes
    // first in the window.
    edtPassword->setFocus();
}

bool showAuth() {
    // The dialog lives only for this call; closing it by any way other than accept() gives false.
    TfrmAuth form;
    return form.exec() == QDialog::Accepted;
}
