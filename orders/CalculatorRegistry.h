#pragma once
// The calculators the item-choice dialog and the order window can open. The orders cannot see the
// calculator libraries, so each of them (or the program's start-up) registers its kind here:
//
//     orders::registerCalculator(orders::ProductKind::RollerShutters,
//         {QStringLiteral("frmRoll"), QStringLiteral("Прорахунок захисних ролетів"),
//          [](const orders::OrderItemLink& link, QWidget* owner) -> QWidget* {
//              return new TfrmRoll(owner, link);     // the calculator keeps its link
//          }});
//
// The factory creates the calculator window (not shown); the caller puts it into the main
// window's MDI area and shows it.
#include "orders/OrderDocument.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace orders {

enum class ProductKind { RollerShutters, GarageDoors, Blinds };

// The product of an item, decided in one place: by the id of its product in the products table
// (1 the roller shutters, 13 and 14 the two door brands) or by the head of its item text
// ("Ролета захисна", "Гаражні ворота"); none for any other (the blinds are known by neither).
std::optional<ProductKind> productOfId(int productId);
std::optional<ProductKind> productOfItemText(const QString& itemText);

using CalculatorFactory = std::function<QWidget*(const OrderItemLink& link, QWidget* owner)>;

struct CalculatorKind {
    QString formName; // the open-child lookup's form name and caption of the calculator
    QString caption;
    CalculatorFactory create;
};

// Registers (or replaces) the calculator of a kind.
void registerCalculator(ProductKind kind, CalculatorKind calculator);
void unregisterCalculator(ProductKind kind);
// The registered calculator of a kind, or nullptr.
const CalculatorKind* registeredCalculator(ProductKind kind);

} // namespace orders
