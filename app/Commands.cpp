/*
 * Builds the table that ties the main window's menu actions to the windows they open, decides who
 * may run a row, and joins the subsystems to one another. A row's factory either returns a widget
 * for the command to place, or opens its window itself and returns nullptr. The rows are built
 * once and handed out by reference, and the gate check keeps no state, so the gating of the menus
 * and the running of a command get the same answer from the same right and role.
 */
#include "app/Commands.h"

#include "app/Main.h"
#include "blinds/window/BlindsOrder.h"
#include "catalogue/window/ClientDiscounts.h"
#include "catalogue/window/Clients.h"
#include "catalogue/window/GdPanelColors.h"
#include "catalogue/window/Kits.h"
#include "catalogue/window/NewClient.h"
#include "catalogue/window/Products.h"
#include "catalogue/window/SlatColors.h"
#include "catalogue/window/SlatWindings.h"
#include "exchange/window/BackupData.h"
#include "exchange/window/ClientSync.h"
#include "exchange/window/Firm.h"
#include "exchange/window/FirmRegList.h"
#include "exchange/window/InfoMessages.h"
#include "exchange/window/Rollback.h"
#include "exchange/window/ServerSync.h"
#include "exchange/window/UpdateApp.h"
#include "exchange/window/UploadAppUpdate.h"
#include "garagedoors/window/GdOrder.h"
#include "orders/window/ExportToExcel.h"
#include "orders/window/NewOrder.h"
#include "orders/window/OrderList.h"
#include "orders/window/OrderWindows.h"
#include "rollers/window/RollOrder.h"
#include "shell/window/About.h"
#include "shell/window/Options.h"

namespace {

// A window whose opener shows it (and does its own lookup): the command has nothing left to show.
WindowFactory shownByItself(void (*open)()) {
    // The lambda keeps a copy of the plain function pointer, so an opener has to be a lambda
    // without captures: only those convert to one. Returning nullptr ends the command right after
    // the factory, so the row's place and its shown hook have no effect here.
    return [open](TfrmMain&) -> QWidget* {
        open();
        return nullptr;
    };
}

// Each row names its action by a pointer to member, so the table needs no main window to exist
// while it is built. The fields follow the order of WindowCommand; the last one, shown, is left
// out and stays empty.
std::vector<WindowCommand> buildCommands() {
    using G = CommandGate;
    using P = WindowPlace;
    // The lambdas read globals such as frmMain and frmAbout when the command runs, not when the
    // table is built, so a window created or replaced later is still the one used.
    return {
        // "Довідники"
        {&TfrmMain::mmFirm, QStringLiteral("frmFirm"), QStringLiteral("Відомості про фірму"), G::Anyone,
         P::MdiChild, [](TfrmMain&) -> QWidget* { return createFirmWindow(); }},
        {&TfrmMain::mmClients, QStringLiteral("frmClients"), QStringLiteral("Контрагенти"), G::Anyone,
         P::MdiChild, shownByItself([] { createClientList(); })},
        {&TfrmMain::mmKits, QStringLiteral("frmKits"), QStringLiteral("Комплектуючі"), G::Supplier,
         P::MdiChild, [](TfrmMain&) -> QWidget* { return createKitsWindow(); }},
        // An ordinary window whose own caption is "Товари: валюти та курси", so never found.
        {&TfrmMain::mmProducts, QStringLiteral("frmProducts"), QStringLiteral("Товари"), G::Anyone,
         P::OwnedWindow, [](TfrmMain&) -> QWidget* { return createProductsWindow(); }},
        {&TfrmMain::mmSlatWindings, QStringLiteral("frmSlatWindings"),
         QStringLiteral("Параметри намотки ролетних профілів"), G::SupplierAdminOrProductionManager,
         P::OwnedWindow, shownByItself([] { openSlatWindings(frmMain); })},
        {&TfrmMain::mmSlatColors, QStringLiteral("frmSlatColors"),
         QStringLiteral("Кольори ролетних профілів"), G::SupplierAdminOrProductionManager, P::OwnedWindow,
         shownByItself([] { openSlatColors(frmMain); })},
        {&TfrmMain::mmGdPanelColors, QStringLiteral("frmGdPanelColors"),
         QStringLiteral("Кольори панелей воріт"), G::SupplierAdminOrProductionManager, P::OwnedWindow,
         shownByItself([] { openGdPanelColors(frmMain); })},
        // "Замовлення"
        {&TfrmMain::mmNewOrder, QStringLiteral("frmNewOrder"), QStringLiteral("Нове замовлення"), G::Anyone,
         P::MdiChild, shownByItself([] { createNewOrderWindow(QStringLiteral("new")); })},
        {&TfrmMain::mmOrderList, QStringLiteral("frmOrderList"), QStringLiteral("Журнал замовлень"),
         G::Anyone, P::MdiChild, shownByItself([] { createOrderList(); })},
        // The quick calculations: an open new-order window is only brought forward. Otherwise a new
        // order window (mode "new", into frmNewOrder) and, once shown, its col and row := 1 and
        // frmItemChoise->prepareChoice("roller shutters" / "garage doors", "quickCalc").
        {&TfrmMain::mmRollerShutterCalc, QStringLiteral("frmNewOrder"), QStringLiteral("Нове замовлення"),
         G::Anyone, P::MdiChild,
         shownByItself([] { createQuickCalculation(QStringLiteral("roller shutters")); })},
        {&TfrmMain::mmGdCalc, QStringLiteral("frmNewOrder"), QStringLiteral("Нове замовлення"), G::Anyone,
         P::MdiChild, shownByItself([] { createQuickCalculation(QStringLiteral("garage doors")); })},
        // "Обробка даних"
        // Never asks: every press makes another window, the supplier's or the dealer's.
        {&TfrmMain::mmSync, QString(), QString(), G::Anyone, P::OwnedWindow,
         [](TfrmMain& main) -> QWidget* {
             // The cast gives both branches one type; the other pointer then converts to QWidget*
             // by itself. The role is asked at each press.
             return main.supplier() ? static_cast<QWidget*>(new TfrmServerSync) : new TfrmClientSync;
         }},
        {&TfrmMain::mmRegValidation, QStringLiteral("frmFirmRegList"),
         QStringLiteral("Список дилерів для реєстрації на Сервері"), G::Supplier, P::OwnedWindow,
         [](TfrmMain&) -> QWidget* { return createFirmRegList(); }}, // into frmFirmRegList
        {&TfrmMain::mmExportToExcel, QString(), QString(), G::Supplier, P::Modal,
         [](TfrmMain&) -> QWidget* { return exportToExcelDialog(); }},
        {&TfrmMain::mmInfoMessages, QStringLiteral("frmMessages"),
         QStringLiteral("Інформаційні повідомлення"), G::Anyone, P::OwnedWindow,
         [](TfrmMain&) -> QWidget* { return createMessagesWindow(); }},
        {&TfrmMain::mmUpdateApp, QStringLiteral("frmUpdateApp"), QStringLiteral("Оновлення програми"),
         G::Dealer, P::OwnedWindow, [](TfrmMain&) -> QWidget* { return createUpdateAppWindow(nullptr); }},
        {&TfrmMain::mmRollback, QStringLiteral("frmRollback"),
         QStringLiteral("Відкотитися до попередньої версії"), G::Dealer, P::OwnedWindow,
         [](TfrmMain&) -> QWidget* { return createRollbackWindow(nullptr); }},
        {&TfrmMain::mmUploadApp, QStringLiteral("frmUploadAppUpdate"),
         QStringLiteral("Завантажити оновлення програми на сервер"), G::SupplierAdmin, P::OwnedWindow,
         [](TfrmMain&) -> QWidget* { return createUploadAppUpdateWindow(); }},
        {&TfrmMain::mmBackupData, QStringLiteral("frmBackupData"), QStringLiteral("Бекап бази даних"),
         G::SupplierAdmin, P::OwnedWindow, [](TfrmMain&) -> QWidget* { return createBackupDataWindow(); }},
        // "Налаштування"
        {&TfrmMain::mmParameters, QStringLiteral("frmOptions"), QStringLiteral("Параметри"), G::Anyone,
         P::MdiChild,
         [](TfrmMain&) -> QWidget* {
             // Each run overwrites the global. The lookup by form name that comes before the
             // factory is what keeps an options window already open from being replaced here.
             frmOptions = new TfrmOptions;
             return frmOptions;
         }},
        // "Допомога"
        {&TfrmMain::mmAbout, QString(), QString(), G::Anyone, P::Modal,
         [](TfrmMain&) -> QWidget* { return frmAbout; }},
    };
}

} // namespace

// The right is compared exactly, case included: "Admin" counts as an ordinary user. On a
// supplier's installation "production_manager" passes Anyone, Supplier and
// SupplierAdminOrProductionManager, but not SupplierAdmin or Dealer.
bool commandAllowed(CommandGate gate, const QString& right, bool supplier) {
    const bool admin = right == QLatin1String("admin");
    const bool productionManager = right == QLatin1String("production_manager");
    // There is no default branch, so a compiler can warn when a new gate has no case here.
    switch (gate) {
    case CommandGate::Anyone:
        return true;
    case CommandGate::SupplierAdmin:
        // The right alone is not enough: an "admin" on a dealer's installation passes only Anyone
        // and Dealer.
        return supplier && admin;
    case CommandGate::SupplierAdminOrProductionManager:
        return supplier && (admin || productionManager);
    case CommandGate::Supplier:
        return supplier;
    case CommandGate::Dealer:
        return !supplier;
    }
    // Reached only by a value that is none of the enumerators; it is refused, not let through.
    return false;
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Initialising a local static is safe even when two threads make the first call together.
const std::vector<WindowCommand>& windowCommands() {
    static const std::vector<WindowCommand> commands = buildCommands();
    return commands;
}

void installSubsystemHooks() {
    registerRollCalculator();
    registerGdCalculator();
    registerBlindsCalculator();
    installClientPickers();
    installClientCards();
    // The hook is a static member of the order window, so one assignment serves all order windows.
    // The lambda turns the reference into the pointer the catalogue's function takes; inside it
    // the unqualified name means that free function, not the member of the same name.
    TfrmNewOrder::openClientDiscounts = [](TfrmNewOrder& order, int clientId) {
        openClientDiscounts(&order, clientId);
    };
}
