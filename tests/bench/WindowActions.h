#pragma once
// The user's way through the order window and the calculators, for the benchmarks of what an
// action costs as the user makes it: a stored order opened from the journal, a new item added
// through the item choice, its sizes typed key by key and its lists picked, and OK, which hands the
// item over to the order: the row converted into the order's currency and the totals recomputed.
#include <QMdiArea>
#include <QPointer>
#include <QString>

class QComboBox;
class QLineEdit;
class QRadioButton;
class TfrmGd;
class TfrmItemChoise;
class TfrmNewOrder;
class TfrmRoll;

namespace win {
class DialogRecorder;
}

namespace bench {

// The user's pick of a list entry; throws std::runtime_error when the list does not offer it.
void pick(QComboBox* list, const QString& text);
// The text typed over the edit's whole text, key by key, as the user types it (the first key
// replaces what was selected).
void typeOver(QLineEdit* edit, const QString& text);

// The order windows of one user in the main window's MDI area, both calculators registered. Made
// after the data module (a DataModuleFixture) and the dialog recorder that answers the windows.
class OrderDesk {
public:
    explicit OrderDesk(win::DialogRecorder& dialogs);
    ~OrderDesk();
    OrderDesk(const OrderDesk&) = delete;
    OrderDesk& operator=(const OrderDesk&) = delete;

    // The stored order opened for edit, as the journal opens it; an order window still open is
    // closed first without saving.
    TfrmNewOrder& openOrder(int orderId);
    // The calculator that "Новий рядок" opens through the item choice for the open order.
    TfrmRoll& addRoller();
    TfrmGd& addDoor();
    // Closes the open order window, answering "Зберегти замовлення?" with Yes (save) or No; throws
    // std::runtime_error when the window stays open.
    void closeOrder(bool save);
    TfrmNewOrder& order() const;

private:
    QWidget* addItem(QRadioButton* TfrmItemChoise::*choice);

    win::DialogRecorder& m_dialogs;
    QMdiArea m_area;
    QPointer<TfrmNewOrder> m_order;
};

// A motor roller shutter of PA 45, white, 1500 x 1600 mm, with the yellow key lock: its sizes
// typed, its profile, colour, control type and lock picked in the order a user sets them.
void typeRollerSizes(TfrmRoll& window, const QString& width, const QString& height);
void chooseRollerOptions(TfrmRoll& window);
inline const QString RollerWidth = QStringLiteral("1500");
inline const QString RollerHeight = QStringLiteral("1600");

// A Brevask garage door of 3500 x 2500 mm with a headroom of 300 mm, a motor with the emergency
// release and a pass door: sizes typed, options set.
void typeDoorSizes(TfrmGd& window, const QString& width, const QString& height, const QString& headroom);
void chooseDoorOptions(TfrmGd& window);
inline const QString DoorWidth = QStringLiteral("3500");
inline const QString DoorHeight = QStringLiteral("2500");
inline const QString DoorHeadroom = QStringLiteral("300");

// Presses OK in the calculator; throws std::runtime_error with the boxes it showed when the
// calculator stays open (the order did not take the item).
void confirm(QWidget& calculator, const win::DialogRecorder& dialogs);

// The demo order the benchmarks add their items to: two roller shutters in hryvnias, to which the
// set-up adds a door through its window and saves, so that the order holds both products.
inline constexpr int StoredOrderId = 1;
// Adds the door and saves the order; once per program.
void prepareStoredOrder(OrderDesk& desk, const win::DialogRecorder& dialogs);

} // namespace bench
