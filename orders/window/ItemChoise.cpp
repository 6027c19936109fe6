/*
 * Maps a radio button to a product kind and opens the calculator registered for it, linked to the
 * order window that asked. The target order must be set first, through showFor() for a modal
 * choice or prepareChoice() for a preset one; both end in bbOkClick(), which does the opening. The
 * order is held by a guarded pointer because its window may be closed and deleted while this
 * shared dialog lives on.
 */
#include "orders/window/ItemChoise.h"

#include "orders/CalculatorRegistry.h"
#include "orders/window/NewOrder.h"
#include "orders/window/OrderWindows.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace orders;

TfrmItemChoise::TfrmItemChoise(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmItemChoise"));
    setWindowTitle(QStringLiteral("Виберіть товар"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(250, 200);

    Label1 = new QLabel(QStringLiteral("Виберіть товар"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: #8b0000; font-weight: bold;"));
    rbRoll = new QRadioButton(QStringLiteral("Ролета захисна"), this);
    rbRoll->setObjectName(QStringLiteral("rbRoll"));
    rbRoll->setChecked(true);
    rbGd = new QRadioButton(QStringLiteral("Гаражні ворота"), this);
    rbGd->setObjectName(QStringLiteral("rbGd"));
    rbBlinds = new QRadioButton(QStringLiteral("Жалюзі"), this);
    rbBlinds->setObjectName(QStringLiteral("rbBlinds"));
    // Hidden from the user, who picks between the other two; the Blinds branch of bbOkClick()
    // needs this button checked from code.
    rbBlinds->setVisible(false);
    bbOk = new QPushButton(QStringLiteral("OK"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbOk->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(rbRoll);
    layout->addWidget(rbGd);
    layout->addWidget(rbBlinds);
    layout->addStretch(1);
    layout->addWidget(bbOk, 0, Qt::AlignCenter);

    connect(bbOk, &QPushButton::clicked, this, [this] { bbOkClick(); });
}

void TfrmItemChoise::setTargetOrder(TfrmNewOrder* order) {
    m_order = order;
}

int TfrmItemChoise::showFor(TfrmNewOrder* order) {
    // Set before exec(), since the OK handler runs inside that modal loop and reads the target
    // there.
    setTargetOrder(order);
    centerOnDesktop(this);
    return exec();
}

void TfrmItemChoise::prepareChoice(const QString& product, const QString& mode, TfrmNewOrder* order) {
    setTargetOrder(order);
    const int firm = GetFirmId();
    const bool limited = firm == 55 || firm == 66;
    // Written on each call in both directions, because the dialog is shared and keeps what an
    // earlier call disabled.
    rbGd->setEnabled(!limited);
    rbBlinds->setEnabled(!limited);
    if (mode != QLatin1String("quickCalc"))
        return;
    // Another product name changes no button, so the choice left from the last use goes to
    // bbOkClick().
    if (product == QLatin1String("roller shutters")) {
        rbRoll->setChecked(true);
    } else if (product == QLatin1String("garage doors")) {
        rbGd->setChecked(true);
    }
    bbOkClick();
}

void TfrmItemChoise::bbOkClick() {
    const ProductKind kind = rbRoll->isChecked() ? ProductKind::RollerShutters
                             : rbGd->isChecked() ? ProductKind::GarageDoors
                                                 : ProductKind::Blinds;
    const CalculatorKind* calculator = registeredCalculator(kind);
    // The close inside goes to whichever subwindow is active, so it depends on RestoreMdiChild()
    // having brought the old calculator to the front when it returns true.
    if (calculator && !m_order.isNull()) {
        // One calculator of a kind at a time: an item not handed over yet is dropped.
        if (RestoreMdiChild(calculator->formName, calculator->caption) && mdiArea()->activeSubWindow())
            mdiArea()->activeSubWindow()->close();
        // The link is taken from the order's own document, which is how the calculator's result
        // finds its way back to that order. A null window from create() shows nothing.
        if (QWidget* window = calculator->create(m_order->document().linkFor(QStringLiteral("new"), 0), this))
            showOrderChild(window);
    }
    // prepareChoice() can press OK without the dialog on screen; there is then nothing to close,
    // and no accepted signal is sent.
    if (isVisible())
        accept();
}

TfrmItemChoise* itemChoiceDialog() {
    static QPointer<TfrmItemChoise> dialog;
    if (dialog.isNull())
        dialog = new TfrmItemChoise(mdiArea() ? mdiArea()->window() : nullptr);
    ownByMainWindow(dialog); // made before the main window, it gets it once there is one
    return dialog.data();
}
