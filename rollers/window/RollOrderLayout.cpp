// The controls of the roller-shutter calculator with their captions, start lists and places.
#include "rollers/window/RollOrder.h"

#include "calculators/window/CalculatorSteps.h"
#include "catalogue/window/WindowHelpers.h"
#include "rollers/RollSketch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using calculators::caption;
using calculators::placed;

// Builds the line edit as a child of parent, so Qt deletes it together with its parent and the
// caller has nothing to free. The makers below work the same way.
QLineEdit* edit(QWidget* parent, const char* name, const QRect& place, const QString& text = QString()) {
    auto* box = placed(new QLineEdit(text, parent), name, place);
    return box;
}

// An ordinary drop-down list the user may type into; a typed text is never added to the list.
QComboBox* combo(QWidget* parent, const char* name, const QRect& place, const QStringList& items = {},
                 const QString& text = QString()) {
    auto* box = placed(new QComboBox(parent), name, place);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    // Adding entries to an empty list makes Qt pick the first one, so the pick is set again here:
    // the exact match, or -1 when text is not among the entries. The two cardan lists pass no
    // start text and so begin with nothing chosen instead of with their first entry.
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly));
    // A start text that is not an entry still shows in the edit field while the index stays -1, so
    // a shown text does not prove that an entry is chosen.
    if (box->currentIndex() < 0)
        box->setEditText(text);
    return box;
}

QCheckBox* check(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    return placed(new QCheckBox(text, parent), name, place);
}

QGroupBox* group(QWidget* parent, const char* name, const QString& title, const QRect& place) {
    return placed(new QGroupBox(title, parent), name, place);
}

// The entries are narrow literals with Cyrillic letters, so they are decoded explicitly as UTF-8;
// the source must be compiled with that encoding.
QStringList texts(std::initializer_list<const char*> entries) {
    QStringList list;
    for (const char* entry : entries)
        list << QString::fromUtf8(entry);
    return list;
}

} // namespace

// Builds each group before the controls in it, since a child needs its parent and its rectangle
// counts from the parent's corner. The start texts, disabled controls and hidden groups together
// show one state, a spring-driven shutter, so changing one start value may mean changing the
// others. The captions' columns are widened last, when the controls they work on are in place.
void TfrmRoll::createControls() {
    rbRollDimentions = placed(new QRadioButton(QStringLiteral("розміри ролети"), this), "rbRollDimentions",
                              QRect(10, 6, 130, 20));
    // Both radio buttons have the window as parent, and Qt keeps buttons of one parent exclusive,
    // so ticking one clears the other without a handler.
    rbRollDimentions->setChecked(true);
    rbOpeningDimentions = placed(new QRadioButton(QStringLiteral("розміри отвору"), this),
                                 "rbOpeningDimentions", QRect(150, 6, 130, 20));
    lblOpeningDimentions = caption(this, QString(), QRect(300, 6, 200, 20), "lblOpeningDimentions");

    gb1 = group(this, "gb1", QStringLiteral("Введіть габарити та виберіть колір ролети"),
                QRect(8, 30, 290, 200));
    // Rows 22 px apart leave the box colour's three-line caption room beside its list.
    const auto row = [](int n) { return 20 + n * 22; };
    // Row n starts at 20 + 22n: row 0 at 20 and row 7, the last used, at 174, so its 22 px list
    // ends at 196 in a group 200 px high. Another row needs a taller group. Captions sit 2 px
    // lower than their fields to line up with the text inside them.
    caption(gb1, QStringLiteral("Ширина, мм"), QRect(10, row(0) + 2, 110, 18));
    edtWidth = edit(gb1, "edtWidth", QRect(130, row(0), 80, 21));
    caption(gb1, QStringLiteral("Висота, мм"), QRect(10, row(1) + 2, 110, 18));
    edtHeight = edit(gb1, "edtHeight", QRect(130, row(1), 80, 21));
    caption(gb1, QStringLiteral("Кількість ролетів"), QRect(10, row(2) + 2, 110, 18));
    edtQuantity = edit(gb1, "edtQuantity", QRect(130, row(2), 80, 21));
    edtQuantity->setEnabled(false);
    caption(gb1, QStringLiteral("Профіль"), QRect(10, row(3) + 2, 110, 18));
    // The profile and the two colour lists are created without entries, unlike the lists whose
    // fixed entries are given here.
    cbSlat = combo(gb1, "cbSlat", QRect(130, row(3), 150, 22));
    caption(gb1, QStringLiteral("Колір профіля"), QRect(10, row(4) + 2, 110, 18));
    cbSlatColor = combo(gb1, "cbSlatColor", QRect(130, row(4), 150, 22));
    // The caption takes rows 5 and 6: it starts at 132 and is 42 px high, so it ends at 174, just
    // where row 7 begins. The list beside it is 12 px below the row's start, from 142 to 164,
    // which puts both middles at 153.
    mmBoxColor = caption(gb1, QStringLiteral("Колір короба,\nнаправляючих,\nнижньої планки"),
                         QRect(10, row(5) + 2, 115, 42), "mmBoxColor");
    cbBoxColor = combo(gb1, "cbBoxColor", QRect(130, row(5) + 12, 150, 22));
    caption(gb1, QStringLiteral("Перфорація"), QRect(10, row(7) + 2, 110, 18));
    cbPerforation = combo(gb1, "cbPerforation", QRect(130, row(7), 150, 22),
                          texts({"неперфорований", "перфорований"}), QStringLiteral("неперфорований"));
    // The list is disabled with its start text already in it, so the user sees the value but
    // cannot change it.
    cbPerforation->setEnabled(false);

    gbChangeSize =
        group(this, "gbChangeSize", QStringLiteral("Порахувати розміри ролети"), QRect(305, 30, 285, 135));
    lblWarning = caption(gbChangeSize,
                         QStringLiteral("Перед прорахунком обов’язково виберіть профіль та тип управління"),
                         QRect(10, 16, 265, 32), "lblWarning");
    // Wrapping lets the long sentence break inside the 265 px width and use the label's height.
    lblWarning->setWordWrap(true);
    lblWarning->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    cbxAddbox = check(gbChangeSize, "cbxAddbox", QStringLiteral("додати короб"), QRect(10, 52, 140, 20));
    cbxAddGuides =
        check(gbChangeSize, "cbxAddGuides", QStringLiteral("додати направляючі"), QRect(10, 74, 140, 20));
    cbxAddBottomSlat = check(gbChangeSize, "cbxAddBottomSlat", QStringLiteral("додати нижню планку"),
                             QRect(10, 96, 140, 20));
    // The button starts at 150, exactly where the 140 px wide ticks beginning at 10 end. There is
    // no spare room between them, so wider tick texts need the button to move.
    bbCalcRollDimentions = placed(new QPushButton(QStringLiteral("Порахувати розміри ролети"), gbChangeSize),
                                  "bbCalcRollDimentions", QRect(150, 60, 128, 50));

    // The label takes its size from the sketch's own constants, so the picture's size is changed
    // there and not here; its neighbour on the left, gbChangeSize, ends at 590.
    imgRoll = placed(new QLabel(this), "imgRoll", QRect(597, 8, roll::SketchWidth, roll::SketchHeight));
    imgRoll->setAttribute(Qt::WA_TranslucentBackground);

    gb2 = group(this, "gb2", QStringLiteral("Виберіть тип управління ролетою"), QRect(8, 235, 575, 200));
    caption(gb2, QStringLiteral("Тип управління"), QRect(10, 22, 100, 18));
    // This start entry decides what is visible at first: the spring, cassette and lock groups stay
    // shown, while the motor and radio groups are hidden below.
    cbControlType = combo(gb2, "cbControlType", QRect(120, 20, 180, 22),
                          texts({"пружина", "ручний", "двигун"}), QStringLiteral("пружина"));
    cbSideCT =
        combo(gb2, "cbSideCT", QRect(120, 45, 180, 22), texts({"справа", "зліва"}), QStringLiteral("справа"));
    lblManualControl =
        caption(gb2, QStringLiteral("Вид ручного упр-ня"), QRect(10, 72, 110, 18), "lblManualControl");
    lblManualControl->setEnabled(false);
    cbManualControl = combo(gb2, "cbManualControl", QRect(120, 70, 180, 22),
                            texts({"касета", "касета Mignon"}), QStringLiteral("касета"));
    caption(gb2, QStringLiteral("Замок"), QRect(10, 97, 110, 18));
    cbLock = combo(gb2, "cbLock", QRect(120, 95, 180, 22), texts({"замок на ключ жовтий", "без замка"}),
                   QStringLiteral("замок на ключ жовтий"));
    lblCardanTransmission =
        caption(gb2, QStringLiteral("Карданна передача"), QRect(10, 122, 110, 18), "lblCardanTransmission");
    cbCardanTransmission = combo(gb2, "cbCardanTransmission", QRect(120, 120, 180, 22),
                                 texts({"передача з петлею 90 градусів"}));
    // The groups on the right leave the list too little room for its entry.
    showTextOnHover(cbCardanTransmission);
    lblCardanSide =
        caption(gb2, QStringLiteral("Розміщення кардану"), QRect(10, 147, 110, 18), "lblCardanSide");
    cbCardanSide = combo(gb2, "cbCardanSide", QRect(120, 145, 180, 22),
                         texts({"на кришці короба", "на задній стінці короба"}));
    // The cardan captions and lists are disabled as one set, so that a caption never looks active
    // beside a dead list. The casts give the braced list a single element type, which cannot be
    // deduced from labels and combo boxes mixed.
    for (QWidget* cardan :
         {static_cast<QWidget*>(lblCardanTransmission), static_cast<QWidget*>(cbCardanTransmission),
          static_cast<QWidget*>(lblCardanSide), static_cast<QWidget*>(cbCardanSide)})
        cardan->setEnabled(false);
    cbxGuideWithSlide =
        check(gb2, "cbxGuideWithSlide", QStringLiteral("Елемент ковзаючий"), QRect(10, 172, 200, 20));

    gbSpring = group(gb2, "gbSpring", QStringLiteral("Для пружини"), QRect(305, 14, 260, 44));
    cbxHandle = check(gbSpring, "cbxHandle", QStringLiteral("Ручка"), QRect(10, 18, 200, 20));
    gbCassette = group(gb2, "gbCassette", QStringLiteral("Для касети"), QRect(305, 60, 260, 76));
    caption(gbCassette, QStringLiteral("Колір касети"), QRect(10, 20, 80, 18));
    cbCassetteColor = combo(gbCassette, "cbCassetteColor", QRect(95, 18, 155, 22),
                            texts({"білий", "коричневий"}), QStringLiteral("білий"));
    // This list has no caption, so it starts at the group's left edge and takes nearly its full
    // width for the long entries.
    cbCassette = combo(gbCassette, "cbCassette", QRect(10, 46, 240, 22),
                       texts({"направляюча для шнура 500 мм", "направляюча для шнура 250 мм",
                              "направляюча для шнура 105 мм"}),
                       QStringLiteral("направляюча для шнура 500 мм"));
    gbLockOptions = group(gb2, "gbLockOptions", QStringLiteral("Для замка"), QRect(305, 138, 260, 58));
    cbxLockSlat = check(gbLockOptions, "cbxLockSlat", QStringLiteral("підняти замок з нижньої ламелі"),
                        QRect(10, 16, 240, 18));
    lblLockSlat =
        caption(gbLockOptions, QStringLiteral("Ламель для замка"), QRect(10, 36, 110, 18), "lblLockSlat");
    // The nine entries are texts and the list can be typed into, so its content has to be
    // converted and checked before it serves as a number.
    cbLockSlat = combo(gbLockOptions, "cbLockSlat", QRect(125, 34, 60, 22),
                       texts({"1", "2", "3", "4", "5", "6", "7", "8", "9"}), QStringLiteral("1"));
    // The motor group lies over its neighbours: it reaches from 14 to 144, while the spring group
    // takes 14 to 58, the cassette group 60 to 136 and the lock group starts at 138. Whatever
    // shows it must hide those three, or they overlap.
    gbMotor = group(gb2, "gbMotor", QStringLiteral("Для електродвигуна"), QRect(305, 14, 260, 130));
    caption(gbMotor, QStringLiteral("Двигун"), QRect(10, 22, 80, 18));
    cbMotor = combo(gbMotor, "cbMotor", QRect(95, 20, 155, 22));
    lblControlUnit = caption(gbMotor, QStringLiteral("Радіо упр-я"), QRect(10, 47, 80, 18), "lblControlUnit");
    cbControlUnit = combo(gbMotor, "cbControlUnit", QRect(95, 45, 155, 22));
    caption(gbMotor, QStringLiteral("Вимикачі"), QRect(10, 72, 80, 18));
    cbSwitch = combo(gbMotor, "cbSwitch", QRect(95, 70, 155, 22));
    cbxManualOverride = check(gbMotor, "cbxManualOverride", QStringLiteral("Аварійний розблоковувач"),
                              QRect(10, 100, 240, 20));
    // The group's width leaves the catalogue's longer names too little room.
    for (QComboBox* list : {cbMotor, cbControlUnit, cbSwitch})
        showTextOnHover(list);
    gbMotor->hide();

    // Starts at 585, just right of gb2, which ends at 583, and ends at 830, level with the
    // technical group below. Widening gb2 would push into it.
    gb3 = group(this, "gb3", QStringLiteral("Опції радіоуправління"), QRect(585, 235, 245, 100));
    lblRemoteControl = caption(gb3, QStringLiteral("Пульт радіо"), QRect(10, 22, 80, 18), "lblRemoteControl");
    cbRemoteControl = combo(gb3, "cbRemoteControl", QRect(95, 20, 140, 22));
    lblRCQuantity = caption(gb3, QStringLiteral("К-сть пультів"), QRect(10, 47, 80, 18), "lblRCQuantity");
    // The number of remotes starts at one, so the field holds a usable number before the user
    // touches it.
    edtRCQuantity = edit(gb3, "edtRCQuantity", QRect(95, 45, 50, 21), QStringLiteral("1"));
    cbxRes1 = check(gb3, "cbxRes1", QString(), QRect(10, 74, 20, 20));
    cbxRes2 = check(gb3, "cbxRes2", QString(), QRect(40, 74, 20, 20));
    cbxRes1->setEnabled(false);
    cbxRes2->setEnabled(false);
    gb3->hide();

    gbTechnicsData =
        group(this, "gbTechnicsData", QStringLiteral("Технічні характеристики"), QRect(8, 440, 822, 80));
    // Each caption's text ends well before the list or box that follows it.
    caption(gbTechnicsData, QStringLiteral("Нижній кутик"), QRect(10, 22, 88, 18));
    cbCorner = combo(gbTechnicsData, "cbCorner", QRect(104, 20, 100, 22), texts({"так", "ні", "заглушки"}),
                     QStringLiteral("заглушки"));
    // The guide type has a single entry and no caption of its own; it stands between the corner
    // list and the guide's caption.
    cbGuideType = combo(gbTechnicsData, "cbGuideType", QRect(210, 20, 90, 22), texts({"проста"}),
                        QStringLiteral("проста"));
    caption(gbTechnicsData, QStringLiteral("Направляюча"), QRect(312, 22, 80, 18));
    cbGuide = combo(gbTechnicsData, "cbGuide", QRect(398, 20, 110, 22));
    caption(gbTechnicsData, QStringLiteral("Вал"), QRect(524, 22, 40, 18));
    cbShaft = combo(gbTechnicsData, "cbShaft", QRect(568, 20, 70, 22));
    caption(gbTechnicsData, QStringLiteral("Короб"), QRect(654, 22, 50, 18));
    cbBox = combo(gbTechnicsData, "cbBox", QRect(708, 20, 70, 22));
    caption(gbTechnicsData, QStringLiteral("Нижня планка"), QRect(10, 50, 88, 18));
    cbBottomSlat = combo(gbTechnicsData, "cbBottomSlat", QRect(104, 48, 100, 22));
    // Disabled from the start, so the user sees the bottom slat but cannot pick another.
    cbBottomSlat->setEnabled(false);
    caption(gbTechnicsData, QStringLiteral("Момент сили, НМ"), QRect(312, 50, 104, 18));
    edtMoment = edit(gbTechnicsData, "edtMoment", QRect(422, 48, 80, 21), QStringLiteral("0"));
    caption(gbTechnicsData, QStringLiteral("Вага полотна ролети, кг"), QRect(524, 50, 152, 18));
    edtRollWeight = edit(gbTechnicsData, "edtRollWeight", QRect(684, 48, 80, 21), QStringLiteral("0"));
    // Read-only rather than disabled: the figures keep their normal colour and can be selected and
    // copied, and code can still set them. Without a frame they look like plain results, not
    // fields to fill in.
    for (QLineEdit* shown : {edtMoment, edtRollWeight}) {
        shown->setReadOnly(true);
        shown->setFrame(false);
    }

    // Sits below the technical group, which ends at 520, and stops at 648, short of the OK button
    // at 660. It has a fixed height of 34 px, so a longer list of faults scrolls.
    mmFaults = placed(new QPlainTextEdit(this), "mmFaults", QRect(8, 524, 640, 34));
    mmFaults->setReadOnly(true);
    mmFaults->setFrameShape(QFrame::NoFrame);
    mmFaults->setStyleSheet(QStringLiteral("color: red"));
    bbOk = placed(new QPushButton(QStringLiteral("OK"), this), "bbOk", QRect(660, 528, 80, 26));
    bbOk->setDefault(true);
    bbClose = placed(new QPushButton(QStringLiteral("Close"), this), "bbClose", QRect(748, 528, 80, 26));

    // The captions' columns as wide as their texts; the lists and the button beside them give way
    // (the lists reach up to the groups on their right, so that their texts keep room).
    std::vector<QWidget*> controlCaptions;
    // Only the labels lying directly in gb2 are taken. Those inside the nested groups, such as the
    // lock slat's caption, belong to other columns and would distort the width.
    for (QLabel* label : gb2->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        controlCaptions.push_back(label);
    // The side list has no caption but is passed too, so that it stays in line with the other
    // lists when they give way.
    calculators::widenCaptionColumn(controlCaptions, {cbControlType, cbSideCT, cbManualControl, cbLock,
                                                      cbCardanTransmission, cbCardanSide});
    // The ticks play the part of captions here, and the button is what gives way.
    calculators::widenCaptionColumn({cbxAddbox, cbxAddGuides, cbxAddBottomSlat}, {bbCalcRollDimentions});
}
