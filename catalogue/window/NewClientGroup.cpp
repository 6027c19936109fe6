/*
 * Shows one editable field, the group's name, and writes it back when the card closes with Yes.
 * The constructor reads the row and keeps the name it showed, and hasUnsavedEdits compares the
 * field with that copy. save checks the text first and then passes a ClientCardSave to
 * storeClientCard, which tells the user about its own failures. The reads and the write all go
 * through dm->qClients.
 */
#include "catalogue/window/NewClientGroup.h"

#include "catalogue/NewClientRules.h"
#include "catalogue/NewClientStorage.h"
#include "catalogue/window/NewClient.h"
#include "catalogue/window/WindowHelpers.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cassert>
#include <iostream>

TfrmNewClientGroup::TfrmNewClientGroup(const QString& mode, int sourceCode, QWidget* parent)
    : QWidget(parent) {
    const std::optional<CardMode> parsed = cardModeFromText(mode);
    assert(parsed.has_value());
    // Where assert is compiled out, an unknown mode text opens the card as a view, with the name
    // disabled.
    m_mode = parsed.value_or(CardMode::View);

    setObjectName(QStringLiteral("frmNewClientGroup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(520, 150);
    setWindowIcon(style()->standardIcon(QStyle::SP_DirIcon));

    edtClientID = new QLineEdit(this);
    edtClientID->setObjectName(QStringLiteral("edtClientID"));
    edtClientID->setEnabled(false);
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Код:"), edtClientID);
    fields->addRow(QStringLiteral("Найменування:"), edtName);
    QBoxLayout* buttons = okCloseButtons(this, bbOK, bbClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);

    edtName->setMaxLength(ClientNameLength);
    TIBQuery& q = dm->qClients;
    QString name;
    // If another seat changes the row between the two reads, the card holds the older stamp, so
    // the save can notice the change instead of overwriting it. A card that will insert has no row
    // to protect and takes no stamp.
    if (!insertsNewRecord(m_mode))
        m_loadedStamp = readClientStamp(q, sourceCode); // before the row it stands for
    // A copy starts with its source's name too. If the row is gone, the name stays empty.
    if (m_mode != CardMode::New) {
        if (const std::optional<ClientRow> group = readClient(q, sourceCode))
            name = group->name;
    }
    edtName->setText(name);
    // The code shown for a new row is a preview: it is taken afresh when the card saves.
    m_code = insertsNewRecord(m_mode) ? nextClientCode(q) : sourceCode;
    edtClientID->setText(QString::number(m_code));
    setWindowTitle(groupCardCaption(m_mode, name));
    if (m_mode == CardMode::View)
        edtName->setEnabled(false);
    m_openedName = name;
}

bool TfrmNewClientGroup::hasUnsavedEdits() const {
    // The leading :: reaches the free function, which this method's own name would otherwise hide.
    return ::hasUnsavedEdits(m_mode, {m_openedName}, {edtName->text()});
}

void TfrmNewClientGroup::closeEvent(QCloseEvent* event) {
    closeAfterStoreQuestion(event, this, QStringLiteral("Зберегти нову групу контрагентів?"),
                            [this] { return save(); });
}

bool TfrmNewClientGroup::save() {
    // Trimming serves this test only: a name of blanks is refused, while " A " goes on to the save
    // with its spaces.
    if (edtName->text().trimmed().isEmpty()) {
        win::showWarning(GroupNameMissingText, this);
        return false;
    }
    if (const std::optional<QString> refusal =
            textRefusal({{QStringLiteral("Найменування"), edtName->text(), ClientNameLength}})) {
        win::showWarning(*refusal, this);
        return false;
    }
    ClientCardSave card;
    card.mode = m_mode;
    card.code = m_code;
    card.row.name = edtName->text();
    card.loaded = m_loadedStamp;
    const std::optional<StoredClient> stored = storeClientCard(
        *this, [&card] { return saveGroupCard(dm->qClients, dm->IBTransaction, card); }, GroupSaveFailedText);
    if (!stored)
        return false;
    // The code comes from the save's result, because the preview in m_code may have been taken by
    // another seat meanwhile.
    if (stored->inserted)
        Q_EMIT inserted(stored->code);
    return true;
}
