#pragma once
// The main window's commands that open windows: one row per command, run by one routine of the
// main window (TfrmMain::runWindowCommand). A row says which menu action it serves, which open
// child the command looks for first, who may run it, how the window is shown and the function
// that makes the window. The menus' gating (visible and enabled) is read from the same rows.
//
// How a subsystem adds its window: fill the factory of its row in app/Commands.cpp (include the
// window's header there; app/ is the one place that sees every subsystem), for example
//
//     {&TfrmMain::mmClients, QStringLiteral("frmClients"), QStringLiteral("Контрагенти"),
//      CommandGate::Anyone, WindowPlace::MdiChild, [](TfrmMain&) -> QWidget* { return new TfrmClients; }},
//
// and add orvenix_<subsystem> to the libraries of orvenix_app. A window that keeps a global of its
// own (frmNewOrder, frmUpdateApp, ...) sets it in its factory.
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QWidget;
class TfrmMain;

// Who may run a command.
enum class CommandGate {
    Anyone,
    SupplierAdmin,                    // the supplier's administrators
    SupplierAdminOrProductionManager, // ... and its production managers
    Supplier,                         // any user of the supplier's installation
    Dealer,                           // any user of a dealer's installation
};

// Whether a user with `right` ("admin", "production_manager", anything else) may run a command
// of `gate` on a supplier's (`supplier`) or a dealer's installation.
bool commandAllowed(CommandGate gate, const QString& right, bool supplier);

// How a command shows the window its factory made.
enum class WindowPlace {
    MdiChild,    // a child of the main window's MDI area (ShowMdiChild)
    OwnedWindow, // an ordinary window owned by the main window (ShowOwnedWindow)
    Modal,       // a long-lived dialog shown modally; the factory hands it out and keeps it
};

using WindowFactory = std::function<QWidget*(TfrmMain&)>;
using WindowShown = std::function<void(TfrmMain&, QWidget&)>;

struct WindowCommand {
    QAction* TfrmMain::*action;
    // The open-child lookup (RestoreMdiChild) asked before the window is made: when a child with
    // this caption is open, it is restored instead. An empty form name: the command does not ask.
    QString formName;
    QString caption;
    CommandGate gate;
    WindowPlace place;
    // Makes the window; the command shows it by `place`. Empty: the command does nothing after its
    // lookup. A factory may return nullptr.
    WindowFactory make;
    // Runs once the window is shown (the quick calculations start their calculator here).
    WindowShown shown = {};
};

// The program's rows, in menu order.
const std::vector<WindowCommand>& windowCommands();

// Hands the subsystems the hooks through which they reach one another (calculators for the item
// choice, the client list's pickers and cards, the order window's discount overview). Once, after
// the data module is connected and before the main window opens.
void installSubsystemHooks();
