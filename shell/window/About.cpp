/*
 * Builds a fixed-size dialog in its constructor, which ends by calling FormCreate to fill in the
 * picture and the text. The widgets and the start date have to be set by then, because FormCreate
 * reads both.
 */
#include "shell/window/About.h"

#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStringList>

TfrmAbout* frmAbout = nullptr;

TfrmAbout::TfrmAbout(QWidget* parent, const QDate& started)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_started(started) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Про програму"));
    setFixedSize(450, 300);

    imgAbout = new QLabel(this);
    imgAbout->setObjectName(QStringLiteral("imgAbout"));
    imgAbout->setGeometry(8, 8, 420, 140);

    mmInfo = new QPlainTextEdit(this);
    mmInfo->setObjectName(QStringLiteral("mmInfo"));
    mmInfo->setGeometry(8, 160, 417, 89);
    mmInfo->setReadOnly(true);
    mmInfo->setFrameShape(QFrame::NoFrame);
    // In the window's colour, so the text reads as part of the box rather than an input field.
    QPalette palette = mmInfo->palette();
    // QPlainTextEdit paints its background with the Base colour, so Base takes the value of
    // Window.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    mmInfo->setPalette(palette);

    centerOnDesktop(this);
    FormCreate();
}

void TfrmAbout::FormCreate() {
    // The canvas is made to the label's size, so the label's geometry must be set first; without
    // the picture the label stays empty.
    imgAbout->setPixmap(pictureCanvas(QStringLiteral("about"), imgAbout->size()));

    // The year comes from the start date, so it does not change if the program runs past New Year.
    const QStringList lines{
        QStringLiteral("Orvenix ") + GetAppVersion(),
        QStringLiteral("© %1 Orvenix. Усі права захищено.").arg(m_started.year()),
        QString(),
        QStringLiteral("Product home page: https://orvenix.example"),
        QString(),
        QStringLiteral("Програма для розрахунку та обліку замовлень."),
    };
    mmInfo->setPlainText(lines.join(QLatin1Char('\n')));
}
