// The controls of the garage-door calculator with their captions, start lists and places.
#include "garagedoors/window/GdOrder.h"

#include "calculators/window/CalculatorSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using calculators::caption;
using calculators::placed;

// The start text goes in through the constructor, before anything can be connected to the box, so
// setting it reaches no textChanged handler.
QLineEdit* edit(QWidget* parent, const char* name, const QRect& place, const QString& text = QString()) {
    return placed(new QLineEdit(text, parent), name, place);
}

// A drop-down list; only the guide angle's list takes typed text.
QComboBox* combo(QWidget* parent, const char* name, const QRect& place, const QStringList& items = {},
                 const QString& text = QString()) {
    // The parent given here owns the list and is also what its place is measured from, so a
    // rectangle for a group box starts at that group's corner, not at the window's.
    auto* box = placed(new QComboBox(parent), name, place);
    box->addItems(items);
    // Filling an empty list makes Qt select its first entry, so the index is set again here. A
    // text that is found selects its entry: "2" in 1 to 6 gives index 1. One that is not found
    // gives -1, which leaves the list blank; the panel lists, filled with 500 and 610 but given no
    // start text, open that way instead of on 500.
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly));
    return box;
}

// A box made here starts unticked; a tick that has to be set from the beginning is set by the
// caller afterwards.
QCheckBox* check(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    return placed(new QCheckBox(text, parent), name, place);
}

// Controls put into the group are placed relative to its top left corner and are shown, hidden and
// disabled together with it.
QGroupBox* group(QWidget* parent, const char* name, const QString& title, const QRect& place) {
    return placed(new QGroupBox(title, parent), name, place);
}

// Both ends are included when the step meets them: 0 to 35 by 5 gives the eight entries 0, 5 and
// so on up to 35. The step has to be positive, since with 0 the loop would not end; a start above
// the end gives an empty list.
QStringList numbers(int from, int to, int step = 1) {
    QStringList list;
    for (int n = from; n <= to; n += step)
        list << QString::number(n);
    return list;
}

// The entries are UTF-16 literals, so Cyrillic captions do not depend on the encoding of narrow
// strings. Each is read up to its terminating zero and keeps its place in the list.
QStringList texts(std::initializer_list<const char16_t*> entries) {
    QStringList list;
    for (const char16_t* entry : entries)
        list << QString::fromUtf16(entry);
    return list;
}

// A page of the tab control with the panel that holds its inputs.
QWidget* page(QTabWidget* tabs, const char* name, const QString& title, const char* panelName,
              QWidget** panel) {
    // Adding the page to the tab control hands it over to that control, which deletes it; pages
    // appear in the order in which they are added.
    auto* tab = new QWidget(tabs);
    tab->setObjectName(QString::fromLatin1(name));
    tabs->addTab(tab, title);
    // Null stands for a page without a panel: its controls are then placed on the page itself and
    // the panel name is not used. The panel of 688 by 410 leaves 4 of the tab control's width and
    // 30 of its height for the frame and the tab headers.
    if (panel)
        *panel = placed(new QWidget(tab), panelName, QRect(0, 0, 688, 410));
    return tab;
}

} // namespace

// Builds the whole window once, from the outside in. The pages and their panels come first because
// the functions called afterwards use them as parents; the handlers can be connected only when all
// of this is done, as they take the control pointers as they are.
void TfrmGd::createControls() {
    pcGd = placed(new QTabWidget(this), "pcGd", QRect(4, 4, 692, 440));
    // The order of these calls is the order of the tabs on the screen.
    tsMain = page(pcGd, "tsMain", QStringLiteral("Основна"), "pnlMain", &pnlMain);
    tsAdditional =
        page(pcGd, "tsAdditional", QStringLiteral("Додаткові параметри"), "pnlAdditional", &pnlAdditional);
    tsTech = page(pcGd, "tsTech", QStringLiteral("Технічні характеристики"), "pnlTechnical", &pnlTechnical);
    tsAdditional2 = page(pcGd, "tsAdditional2", QStringLiteral("Додатково"), "", nullptr);
    tsDrawing = page(pcGd, "tsDrawing", QStringLiteral("Креслення"), "", nullptr);
    // Each of these fills one page and relies on the page or panel pointer set above, so none may
    // move before the page calls.
    createMainTab();
    createAdditionalTab();
    createTechnicalTab();
    createAdditional2Tab();
    createDrawingTab();
    // These controls sit on the window below the tabs, so they stay in view whichever page is
    // open.
    createBottom();
}

// The inputs stand in a group on the left, the picture and the guide settings to its right. Lists
// created without entries open blank and get their entries later from the rules, through
// applyChanges.
void TfrmGd::createMainTab() {
    gbMain = group(pnlMain, "gbMain", QStringLiteral("Введіть габарити та виберіть виробника і панель воріт"),
                   QRect(6, 4, 330, 400));
    // Rows are 25 apart: row 0 is at 20 and row 13, the last one used, at 345, where a list 22
    // high ends at 367 inside the group's 400. Captions stand 2 lower so that their text lines up
    // with the boxes.
    const auto row = [](int n) { return 20 + n * 25; };
    // The lists as wide as the group allows, so that their longest entries show whole.
    caption(gbMain, QStringLiteral("Ширина, мм"), QRect(10, row(0) + 2, 125, 18));
    edtWidth = edit(gbMain, "edtWidth", QRect(140, row(0), 80, 21));
    caption(gbMain, QStringLiteral("Висота, мм"), QRect(10, row(1) + 2, 125, 18));
    edtHeight = edit(gbMain, "edtHeight", QRect(140, row(1), 80, 21));
    caption(gbMain, QStringLiteral("Перемичка, мм"), QRect(10, row(2) + 2, 125, 18));
    edtHeadroom = edit(gbMain, "edtHeadroom", QRect(140, row(2), 80, 21));
    caption(gbMain, QStringLiteral("Кількість воріт"), QRect(10, row(3) + 2, 125, 18));
    edtQuantity = edit(gbMain, "edtQuantity", QRect(140, row(3), 80, 21));
    // The quantity is shown but cannot be typed while it is disabled.
    edtQuantity->setEnabled(false);

    // The caption and its list have a panel of their own, so one call can show, hide or disable
    // both. The panel already stands at row 4, that is at 120, so the places inside it count from
    // 0. It starts at the group's left edge, which keeps the list at 140 like the others.
    pnlManufacturer = placed(new QWidget(gbMain), "pnlManufacturer", QRect(0, row(4), 330, 24));
    caption(pnlManufacturer, QStringLiteral("Виробник"), QRect(10, 2, 125, 18));
    // The start entry is one of the two listed, so the list opens with a manufacturer chosen and
    // its index is not -1.
    cbManufacturer = combo(pnlManufacturer, "cbManufacturer", QRect(140, 0, 180, 22),
                           {gd::Brevask, gd::Quelmo}, gd::Brevask);
    caption(gbMain, QStringLiteral("Тип воріт"), QRect(10, row(5) + 2, 125, 18));
    cbGdType = combo(gbMain, "cbGdType", QRect(140, row(5), 180, 22));
    caption(gbMain, QStringLiteral("Тип підйому"), QRect(10, row(6) + 2, 125, 18));
    cbHeadroomType = combo(gbMain, "cbHeadroomType", QRect(140, row(6), 180, 22));
    caption(gbMain, QStringLiteral("Вид панелі"), QRect(10, row(7) + 2, 125, 18));
    cbPanel = combo(gbMain, "cbPanel", QRect(140, row(7), 180, 22));
    caption(gbMain, QStringLiteral("Колір панелі"), QRect(10, row(8) + 2, 125, 18));
    cbPanelColor = combo(gbMain, "cbPanelColor", QRect(140, row(8), 180, 22));
    // This list and the next one have no caption and continue the panel colour above them, on rows
    // 9 and 10.
    cbPanelStructure = combo(gbMain, "cbPanelStructure", QRect(140, row(9), 180, 22));
    cbPanelColorRal = combo(gbMain, "cbPanelColorRal", QRect(140, row(10), 180, 22));
    caption(gbMain, QStringLiteral("Тип пружин"), QRect(10, row(11) + 2, 125, 18));
    cbSpringType = combo(gbMain, "cbSpringType", QRect(140, row(11), 180, 22), texts({u"торсіон", u"розтяг"}),
                         QStringLiteral("торсіон"));
    caption(gbMain, QStringLiteral("Тип управління"), QRect(10, row(12) + 2, 125, 18));
    // Two lists share this row. The first ends at 240, the second runs from 245 to 320, which is
    // also where the lists of width 180 end.
    cbControlType = combo(gbMain, "cbControlType", QRect(140, row(12), 100, 22),
                          texts({u"ручний", u"автоматика"}), QStringLiteral("ручний"));
    cbSideCT = combo(gbMain, "cbSideCT", QRect(245, row(12), 75, 22), texts({u"справа", u"зліва"}),
                     QStringLiteral("справа"));
    caption(gbMain, QStringLiteral("Двигун"), QRect(10, row(13) + 2, 125, 18));
    cbMotor = combo(gbMain, "cbMotor", QRect(140, row(13), 180, 22));
    // The control type above starts as manual, so the motor list starts disabled; a change of
    // controls made by the rules can turn it on.
    cbMotor->setEnabled(false);

    // The label is made without a picture. It begins at 345, just right of the group, which ends
    // at 336.
    imgGd = placed(new QLabel(pnlMain), "imgGd", QRect(345, 10, 330, 260));
    lblHL = caption(pnlMain, QStringLiteral("Відстань від перемички до  горизонтальної направляючої"),
                    QRect(345, 280, 250, 32), "lblHL");
    // The caption is too long for one line of 250, so it wraps into the height of 32 kept for it.
    lblHL->setWordWrap(true);
    // The box starts with 0 and not empty; its handler treats an emptied box as a special case and
    // selects the 0 that is put back.
    edtHL = edit(pnlMain, "edtHL", QRect(600, 285, 70, 21), QStringLiteral("0"));
    edtHL->setEnabled(false);
    lblPitch = caption(pnlMain, QStringLiteral("Кут направляючої"), QRect(345, 320, 250, 18), "lblPitch");
    cbPitch = combo(pnlMain, "cbPitch", QRect(600, 318, 70, 22), numbers(0, 35, 5), QStringLiteral("0"));
    // The list must be editable before the handlers are connected: only then does it have a line
    // edit, and connectListHandlers and recordUserChoices both use that pointer without a check.
    cbPitch->setEditable(true);
    // Without this, pressing Enter on a typed angle such as 12 would add it to the list among the
    // steps of 5.
    cbPitch->setInsertPolicy(QComboBox::NoInsert);
    // Starts empty and takes no notice of the user; the red style is set once here, so later code
    // has just the text to change.
    lblHlcomment = caption(pnlMain, QString(), QRect(345, 350, 330, 36), "lblHlcomment");
    lblHlcomment->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    lblHlcomment->setWordWrap(true);
}

// The page has three parts: a column of plain ticks built from a table, the options that need a
// list or a number beside them, and the colour surcharges below. Much of it starts disabled and is
// turned on by the control rules as the order allows.
void TfrmGd::createAdditionalTab() {
    gbOptions =
        group(pnlAdditional, "gbOptions", QStringLiteral("Додаткові опції воріт"), QRect(6, 4, 676, 300));
    // One row of the table ties a class field to its object name and caption. The pointer to
    // member lets the loop below fill the field itself, so a new tick needs one row here and its
    // field in the class.
    struct Tick {
        QCheckBox* TfrmGd::*member;
        const char* name;
        const char16_t* text;
    };
    // The order of the rows is the order on the screen from top to bottom. Object names matter
    // beyond this function, because the rules and the record of the user's choices find controls
    // by them.
    static const Tick ticks[] = {
        {&TfrmGd::cbxManualOverride, "cbxManualOverride", u"Аварійний розблоковувач"},
        {&TfrmGd::cbxLock, "cbxLock", u"Замок ригельний"},
        {&TfrmGd::cbxInternalBolt, "cbxInternalBolt", u"Засув внутрішній додатк."},
        {&TfrmGd::cbxHandle, "cbxHandle", u"Ручка врізна"},
        {&TfrmGd::cbxWinch, "cbxWinch", u"Ланцюговий редуктор"},
        {&TfrmGd::cbxTandemRollers, "cbxTandemRollers", u"Подвійні ролики"},
        {&TfrmGd::cbxAntiRust, "cbxAntiRust", u"Антикорозійний пакет"},
        {&TfrmGd::cbxCableBreakDevice, "cbxCableBreakDevice", u"Захист від обриву тросу"},
        {&TfrmGd::cbxCprofile, "cbxCprofile", u"Задня мірна планка"},
        {&TfrmGd::cbxAntiJack, "cbxAntiJack", u"Захист від піддомкачування"},
        {&TfrmGd::cbxAlumSection, "cbxAlumSection", u"Панорамні секції"},
        {&TfrmGd::cbxSpringBumper, "cbxSpringBumper", u"Демпфери пружинні"},
        {&TfrmGd::cbxReinforcedTorsionSprings, "cbxReinforcedTorsionSprings", u"Змінити ресурс пружин"},
        {&TfrmGd::cbxSwitch, "cbxSwitch", u"Набір комутаційний"},
        {&TfrmGd::cbxOpenPassdoorSensor, "cbxOpenPassdoorSensor", u"Датчик відкритих дверцят"},
        {&TfrmGd::cbxPacking, "cbxPacking", u"Пакування"},
        {&TfrmGd::cbxDelivery, "cbxDelivery", u"Доставка"},
    };
    int n = 0;
    // Ticks are 16 apart. The seventeenth, with n at 16, stands at 276 and ends at 292 in a group
    // 300 high, so one more row would run past the edge.
    for (const Tick& tick : ticks) {
        this->*tick.member =
            check(gbOptions, tick.name, QString::fromUtf16(tick.text), QRect(10, 20 + n * 16, 210, 16));
        ++n;
    }
    // These start disabled until a rule allows them; the other ticks of the table can be used at
    // once.
    for (QCheckBox* off :
         {cbxManualOverride, cbxAntiJack, cbxAlumSection, cbxSpringBumper, cbxReinforcedTorsionSprings})
        off->setEnabled(false);

    // The options with a choice beside them: a tick, the caption of its list and the list; the
    // quantities of windows and grilles on the row below their lists.
    const auto row = [](int i) { return 20 + i * 23; };
    // The columns follow from each other: ticks end at 380, captions run from 390 to 468 and lists
    // start at 470. Rows are 23 apart, so row 11 stands at 273 and its boxes end within the group.
    // The quantity captions are 108 wide and end at 498, past the list column, hence the separate
    // start at 504 for their boxes.
    constexpr int tickX = 230, tickWidth = 150, captionX = 390, captionWidth = 78, listX = 470;
    constexpr int countX = 504;
    cbxPassdoor =
        check(gbOptions, "cbxPassdoor", QStringLiteral("Дверцята"), QRect(tickX, row(0), tickWidth, 20));
    caption(gbOptions, QStringLiteral("Тип дверцят"), QRect(captionX, row(0) + 2, captionWidth, 18),
            "lblPassdoorType");
    // Two lists share the row: the type ends at 590 and the side runs from 595 to 665, the right
    // edge of the wider lists below. The type opens blank; ticking the pass door takes the first
    // entry if there is one.
    cbPassdoorType = combo(gbOptions, "cbPassdoorType", QRect(listX, row(0), 120, 22));
    cbPassdoorSide = combo(gbOptions, "cbPassdoorSide", QRect(595, row(0), 70, 22),
                           texts({u"праві", u"ліві"}), QStringLiteral("праві"));
    cbxWindow = check(gbOptions, "cbxWindow", QStringLiteral("Вікна"), QRect(tickX, row(1), tickWidth, 20));
    caption(gbOptions, QStringLiteral("Тип вікна"), QRect(captionX, row(1) + 2, captionWidth, 18),
            "lblWindowType");
    cbWindowType = combo(gbOptions, "cbWindowType", QRect(listX, row(1), 195, 22));
    caption(gbOptions, QStringLiteral("Кількість вікон"), QRect(captionX, row(2) + 2, 108, 18),
            "lblWindowQuantity");
    // Left empty on purpose: the handlers put in 1 only when they find the box empty, so a start
    // value here would switch that off.
    edtWindowQuantity = edit(gbOptions, "edtWindowQuantity", QRect(countX, row(2), 45, 21));
    cbxVentilationGrill = check(gbOptions, "cbxVentilationGrill", QStringLiteral("Вентиляційна решітка"),
                                QRect(tickX, row(3), tickWidth, 20));
    caption(gbOptions, QStringLiteral("Тип решітки"), QRect(captionX, row(3) + 2, captionWidth, 18),
            "lblVentilationGrillType");
    cbVentilationGrillType = combo(gbOptions, "cbVentilationGrillType", QRect(listX, row(3), 195, 22));
    caption(gbOptions, QStringLiteral("Кількість решіток"), QRect(captionX, row(4) + 2, 108, 18),
            "lblVentilationGrillQuantity");
    // Starts empty for the same reason as the window quantity.
    edtVentilationGrillQuantity =
        edit(gbOptions, "edtVentilationGrillQuantity", QRect(countX, row(4), 45, 21));
    caption(gbOptions, QStringLiteral("Кількість циклів"), QRect(230, row(5) + 2, 110, 18));
    cbTorsionSpringType = combo(gbOptions, "cbTorsionSpringType", QRect(345, row(5), 150, 22));
    caption(gbOptions, QStringLiteral("Кількість пружин"), QRect(500, row(5) + 2, 110, 18),
            "lblSpringsQuantity");
    // Opens on 2, the second of the entries 1 to 6.
    cbSpringsQuantity =
        combo(gbOptions, "cbSpringsQuantity", QRect(615, row(5), 50, 22), numbers(1, 6), QStringLiteral("2"));
    caption(gbOptions, QStringLiteral("Барабан"), QRect(230, row(6) + 2, 110, 18));
    cbDrum = combo(gbOptions, "cbDrum", QRect(345, row(6), 150, 22));
    cbxStruts = check(gbOptions, "cbxStruts", QStringLiteral("Додаткові підсилюючі профілі"),
                      QRect(230, row(7), 250, 20));
    caption(gbOptions, QStringLiteral("К-сть профілів"), QRect(500, row(7) + 2, 110, 18), "lblStrutQuantity");
    // The list includes 0 and opens on it, so no extra profiles are counted until some are chosen.
    cbStrutQuantity =
        combo(gbOptions, "cbStrutQuantity", QRect(615, row(7), 50, 22), numbers(0, 10), QStringLiteral("0"));
    cbxAngleBrackets = check(gbOptions, "cbxAngleBrackets", QStringLiteral("Додаткові монтажні кутики"),
                             QRect(230, row(8), 250, 20));
    // This tick starts disabled together with its quantity box, which is in the loop further down;
    // the tick for the profiles above it stays usable.
    cbxAngleBrackets->setEnabled(false);
    caption(gbOptions, QStringLiteral("К-сть кутиків"), QRect(500, row(8) + 2, 110, 18),
            "lblAngleBracketsQuantity");
    edtAngleBracketsQuantity = edit(gbOptions, "edtAngleBracketsQuantity", QRect(615, row(8), 50, 21));
    caption(gbOptions, QStringLiteral("Тип склопакета панорам. секції"), QRect(230, row(9) + 2, 190, 18),
            "lblAlumSectionWindowGlassType");
    cbAlumSectionWindowGlassType =
        combo(gbOptions, "cbAlumSectionWindowGlassType", QRect(425, row(9), 240, 22));
    caption(gbOptions, QStringLiteral("Кількість додаткових пультів"), QRect(230, row(10) + 2, 190, 18),
            "lblRemoteQuantity");
    edtRemoteQuantity = edit(gbOptions, "edtRemoteQuantity", QRect(425, row(10), 50, 21));
    // The element type is written out because the braces mix lists and line edits, and no common
    // type could be deduced from them. The ticks for the pass door, windows, grille and profiles
    // stay enabled, and clicking one runs the control rules, which can enable what belongs to it.
    for (QWidget* off : std::initializer_list<QWidget*>{
             cbPassdoorType, cbPassdoorSide, cbWindowType, edtWindowQuantity, cbVentilationGrillType,
             edtVentilationGrillQuantity, cbTorsionSpringType, cbSpringsQuantity, cbDrum, cbStrutQuantity,
             edtAngleBracketsQuantity, cbAlumSectionWindowGlassType, edtRemoteQuantity})
        off->setEnabled(false);

    caption(gbOptions, QStringLiteral("Кпанель"), QRect(230, row(11) + 2, 60, 18));
    // This box and the two after it start at 0 and stay enabled. A figure typed into one is
    // recorded as the user's own, while one written by code is not.
    edtPanelDiscount = edit(gbOptions, "edtPanelDiscount", QRect(290, row(11), 45, 21), QStringLiteral("0"));
    caption(gbOptions, QStringLiteral("К.авт"), QRect(350, row(11) + 2, 50, 18));
    edtMotorDiscount = edit(gbOptions, "edtMotorDiscount", QRect(400, row(11), 45, 21), QStringLiteral("0"));
    caption(gbOptions, QStringLiteral("К.дод"), QRect(460, row(11) + 2, 50, 18));
    edtDiscountAdd = edit(gbOptions, "edtDiscountAdd", QRect(510, row(11), 45, 21), QStringLiteral("0"));

    // The group runs from 310 to 405, below the options that end at 304 and inside the panel's
    // 410.
    gbColorSurcharges =
        group(pnlAdditional, "gbColorSurcharges", QStringLiteral("Доплати за колір"), QRect(6, 310, 676, 95));
    // The three rows are 24 apart, and each list stands 1 higher than its tick because it is 2
    // taller; the last list ends at 89 in a group of 95.
    cbxTopBottomProfileColor = check(gbColorSurcharges, "cbxTopBottomProfileColor",
                                     QStringLiteral("Нижній та верхній профіль"), QRect(10, 20, 220, 20));
    cbTopBottomProfileColor = combo(gbColorSurcharges, "cbTopBottomProfileColor", QRect(240, 19, 220, 22));
    cbxPassdoorProfileColor = check(gbColorSurcharges, "cbxPassdoorProfileColor",
                                    QStringLiteral("Профіль дверцят"), QRect(10, 44, 220, 20));
    cbPassdoorProfileColor = combo(gbColorSurcharges, "cbPassdoorProfileColor", QRect(240, 43, 220, 22));
    cbxAlumSectionColor = check(gbColorSurcharges, "cbxAlumSectionColor", QStringLiteral("Панорамні ворота"),
                                QRect(10, 68, 220, 20));
    cbAlumSectionColor = combo(gbColorSurcharges, "cbAlumSectionColor", QRect(240, 67, 220, 22));
    // Just the ticks are disabled here; the lists beside them have no entries yet and open blank.
    for (QCheckBox* off : {cbxTopBottomProfileColor, cbxPassdoorProfileColor, cbxAlumSectionColor})
        off->setEnabled(false);
}

// The left side lists the panels of the door with the profile above them, the right side holds the
// bottom profile, the cuts and the way the set is chosen.
void TfrmGd::createTechnicalTab() {
    caption(pnlTechnical, QStringLiteral("Верхній профіль"), QRect(10, 8, 110, 18));
    cbTopProfile = combo(pnlTechnical, "cbTopProfile", QRect(120, 6, 90, 22),
                         texts({u"1038", u"1038H", u"1030L", u"1038BL"}), QStringLiteral("1038"));
    // The count has to fit both arrays, as at() throws when an index lies outside. Rows are 23
    // apart: the first stands at 32, the fifteenth at 354, ending at 376 within the panel's 410.
    for (int i = 0; i < 15; ++i) {
        const int y = 32 + i * 23;
        // Names and captions count from 1 but the arrays from 0, so cbPanels.at(0) is the control
        // named cbPanel1.
        const QString number = QString::number(i + 1);
        caption(pnlTechnical, QStringLiteral("Панель ") + number, QRect(10, y + 2, 110, 18));
        // The name is built on the spot, and its bytes live until the end of the whole statement,
        // which covers the call. A pointer to them kept in a variable before the call would
        // dangle.
        cbPanels.at(size_t(i)) =
            combo(pnlTechnical, QStringLiteral("cbPanel%1").arg(number).toLatin1().constData(),
                  QRect(120, y, 90, 22), texts({u"500", u"610"}));
        cbPanelTypes.at(size_t(i)) =
            combo(pnlTechnical, QStringLiteral("cbPanelType%1").arg(number).toLatin1().constData(),
                  QRect(215, y, 60, 22), texts({u"", u"алю"}));
    }
    // Rows of the right side, 25 apart. Row 9, at 231, starts the picture, which ends at 351; the
    // warning stands 1 above row 15, at 380, and with its height of 30 ends exactly at the panel's
    // bottom, 410.
    const auto right = [](int i) { return 6 + i * 25; };
    caption(pnlTechnical, QStringLiteral("Нижній профіль"), QRect(300, right(0) + 2, 150, 18));
    cbBottomProfile = combo(pnlTechnical, "cbBottomProfile", QRect(460, right(0), 100, 22),
                            texts({u"1031RES", u"1038", u"1030L", u"1038BL"}), QStringLiteral("1031RES"));
    caption(pnlTechnical, QStringLiteral("Ущільнювач нижній"), QRect(300, right(1) + 2, 150, 18));
    cbBottomSeal = combo(pnlTechnical, "cbBottomSeal", QRect(460, right(1), 100, 22),
                         texts({u"1035", u"1035F", u"1035SR", u"1035RES", u"1039-52", u"1039", u"3103"}),
                         QStringLiteral("1035"));
    caption(pnlTechnical, QStringLiteral("Підрізати із зубом"), QRect(300, right(2) + 2, 150, 18));
    edtPanelCut = edit(pnlTechnical, "edtPanelCut", QRect(460, right(2), 60, 21));
    // Read-only and not disabled, so the value can still be selected and copied while code alone
    // changes it.
    edtPanelCut->setReadOnly(true);
    caption(pnlTechnical, QStringLiteral("Підрізати нижню панель"), QRect(300, right(3) + 2, 150, 18));
    // Starts at 0, so there is a number to read even though the box is disabled.
    edtBottomPanelCut =
        edit(pnlTechnical, "edtBottomPanelCut", QRect(460, right(3), 60, 21), QStringLiteral("0"));
    edtBottomPanelCut->setEnabled(false);
    cbxDefaultHiddenPart =
        check(pnlTechnical, "cbxDefaultHiddenPart", QStringLiteral("прихована частина за замовчуванням"),
              QRect(300, right(4), 250, 20));
    // The default is in force from the start, which is why the box for an own value is disabled
    // below. Ticking by code emits no clicked signal, so it does not count as the user's choice.
    cbxDefaultHiddenPart->setChecked(true);
    edtHiddenPart = edit(pnlTechnical, "edtHiddenPart", QRect(560, right(4), 60, 21));
    edtHiddenPart->setEnabled(false);
    // The four ticks on these rows start clear, so no special way of choosing the panels is in
    // force at first.
    cbxManualSelection = check(pnlTechnical, "cbxManualSelection", QStringLiteral("підібрати панелі вручну"),
                               QRect(300, right(5), 300, 20));
    cbxOptimizePanelSet = check(pnlTechnical, "cbxOptimizePanelSet",
                                QStringLiteral("оптимізувати набір панелей"), QRect(300, right(6), 300, 20));
    cbxOneSizePanelSet = check(pnlTechnical, "cbxOneSizePanelSet",
                               QStringLiteral("всі панелі одного розміру"), QRect(300, right(7), 300, 20));
    cbxBottomPanelCut = check(pnlTechnical, "cbxBottomPanelCut", QStringLiteral("підрізати нижню панель"),
                              QRect(300, right(8), 300, 20));
    imgSelectPanels = placed(new QLabel(pnlTechnical), "imgSelectPanels", QRect(300, right(9), 160, 120));
    // Empty until there is something to warn of. It is 380 wide and ends at 680 of 688, with room
    // for two wrapped lines.
    lblAlumSectionWarning =
        caption(pnlTechnical, QString(), QRect(300, right(15) - 1, 380, 30), "lblAlumSectionWarning");
    lblAlumSectionWarning->setStyleSheet(QStringLiteral("color: red"));
    lblAlumSectionWarning->setWordWrap(true);
}

// This page has no panel, so both groups are placed on the page itself.
void TfrmGd::createAdditional2Tab() {
    gbIndustrial = group(tsAdditional2, "gbIndustrial",
                         QStringLiteral("Додаткові характеристики промислових воріт"), QRect(6, 4, 676, 80));
    caption(gbIndustrial, QStringLiteral("uws:"), QRect(10, 24, 40, 18));
    edtUws = edit(gbIndustrial, "edtUws", QRect(50, 22, 60, 21), QStringLiteral("0"));
    caption(gbIndustrial, QStringLiteral("vws:"), QRect(130, 24, 40, 18));
    edtVws = edit(gbIndustrial, "edtVws", QRect(170, 22, 60, 21), QStringLiteral("0"));
    caption(gbIndustrial, QStringLiteral("bws:"), QRect(250, 24, 40, 18));
    edtBws = edit(gbIndustrial, "edtBws", QRect(290, 22, 60, 21), QStringLiteral("0"));
    // Without a frame the three values look like plain text, though they can still be edited.
    for (QLineEdit* value : {edtUws, edtVws, edtBws})
        value->setFrame(false);
    lblSpring = caption(gbIndustrial, QStringLiteral("Пружина:"), QRect(10, 52, 60, 18), "lblSpring");
    // Opens blank: showSprings fills it once springs have been calculated.
    cbSpring = combo(gbIndustrial, "cbSpring", QRect(80, 50, 300, 22));

    // Five ticks, 22 apart from 20 to 108; the last ends at 128 inside the 140 of the group.
    gbSpecificOptions = group(tsAdditional2, "gbSpecificOptions", QStringLiteral("Специфічні опції воріт"),
                              QRect(6, 90, 676, 140));
    cbxDoNotInstallHandle = check(gbSpecificOptions, "cbxDoNotInstallHandle",
                                  QStringLiteral("не врізати ручку (комплектувати)"), QRect(10, 20, 400, 20));
    cbxPackBy2Panels = check(gbSpecificOptions, "cbxPackBy2Panels", QStringLiteral("пакувати по 2 панелі"),
                             QRect(10, 42, 400, 20));
    cbxLengthenTheShaft = check(gbSpecificOptions, "cbxLengthenTheShaft", QStringLiteral("подовжити вал"),
                                QRect(10, 64, 400, 20));
    cbxAngleNotBracket = check(gbSpecificOptions, "cbxAngleNotBracket",
                               QStringLiteral("1 монтажний кутик замість підвісів"), QRect(10, 86, 400, 20));
    cbxLintelWithSealForIndustrialDoor =
        check(gbSpecificOptions, "cbxLintelWithSealForIndustrialDoor",
              QStringLiteral("профіль перемички із ущільнювачем (для пром.воріт)"), QRect(10, 108, 400, 20));
}

// The tab control ends at 444, so the results start at 452 in two columns with rows 24 apart,
// followed by the fault lines and the buttons.
void TfrmGd::createBottom() {
    // Makes a caption and its read-only box from one point. For x 8 and y 452 the caption runs
    // from 8 to 168 and the box from 173 to 238 at 450, which leaves the second column free from
    // 250. The caption gets a name only where one is passed.
    const auto result = [this](const char* name, const QString& label, int x, int y,
                               const char* labelName = "") {
        caption(this, label, QRect(x, y, 160, 18), labelName);
        auto* box = edit(this, name, QRect(x + 165, y - 2, 65, 21));
        box->setReadOnly(true);
        return box;
    };
    edtGdSquare = result("edtGdSquare", QStringLiteral("Площа воріт, кв.м"), 8, 452);
    edtPanelsWeight =
        result("edtPanelsWeight", QStringLiteral("Вага полотна, кг"), 8, 476, "edtPanelsWeightLbl");
    edtGdWeight = result("edtGdWeight", QStringLiteral("Вага воріт, кг"), 8, 500);
    edtSpringTurns =
        result("edtSpringTurns", QStringLiteral("Кількість обертів пружини"), 250, 452, "edtTurnsLbl");
    // Laid out by hand because the caption is kept in a field, which the helper does not return.
    // The numbers match what the helper would give: 250 + 165 is 415, and 476 - 2 is 474.
    edtSpringCyclesLbl = caption(this, QStringLiteral("Кількість циклів пружин"), QRect(250, 476, 160, 18),
                                 "edtSpringCyclesLbl");
    edtSpringCycles = edit(this, "edtSpringCycles", QRect(415, 474, 65, 21));
    edtSpringCycles->setReadOnly(true);
    // Holds one fault per line. addFaults and fillDrumList split its text at the line breaks and
    // compare whole lines, so a fault must stay on a line of its own; being read-only keeps the
    // user from altering them.
    mmFaults = placed(new QPlainTextEdit(this), "mmFaults", QRect(8, 526, 500, 68));
    mmFaults->setReadOnly(true);
    mmFaults->setStyleSheet(QStringLiteral("color: red"));
    // The buttons get no action here; they begin at 520, right of the fault lines, which end at
    // 508.
    bbOk = placed(new QPushButton(QStringLiteral("OK"), this), "bbOk", QRect(520, 540, 80, 27));
    bbClose = placed(new QPushButton(QStringLiteral("Close"), this), "bbClose", QRect(610, 540, 80, 27));
}
