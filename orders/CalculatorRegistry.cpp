/*
 * Recognises an item's product from a small fixed table and keeps the calculators in one map per
 * process, keyed by product kind. The two parts are independent: blinds are not in the table, yet
 * a calculator can be registered for them.
 */
#include "orders/CalculatorRegistry.h"

#include <map>

namespace orders {

namespace {

// The products the order window and the workbooks tell apart.
struct ProductEntry {
    ProductKind kind;
    const char16_t* itemTextHead;
    int productIds[2]; // 0: none
};
const ProductEntry Products[] = {
    {ProductKind::RollerShutters, u"Ролета захисна", {1, 0}},
    {ProductKind::GarageDoors, u"Гаражні ворота", {13, 14}},
};

// The map is created on first use, so a library may register even while static objects are still
// being initialised.
std::map<ProductKind, CalculatorKind>& calculators() {
    static std::map<ProductKind, CalculatorKind> registry;
    return registry;
}
} // namespace

std::optional<ProductKind> productOfId(int productId) {
    for (const ProductEntry& product : Products) {
        for (const int id : product.productIds) {
            // 0 only fills the unused place in the table; without this check a product id of 0
            // would count as roller shutters.
            if (id != 0 && id == productId)
                return product.kind;
        }
    }
    return std::nullopt;
}

std::optional<ProductKind> productOfItemText(const QString& itemText) {
    // Both heads are exactly 14 characters long. A head of another length would never match this
    // cut.
    const QString head = itemText.left(14);
    for (const ProductEntry& product : Products) {
        if (head == QStringView(product.itemTextHead))
            return product.kind;
    }
    return std::nullopt;
}

void registerCalculator(ProductKind kind, CalculatorKind calculator) {
    calculators()[kind] = std::move(calculator);
}

void unregisterCalculator(ProductKind kind) {
    calculators().erase(kind);
}

// The pointer stays valid while other kinds come and go. Replacing this kind changes the entry
// behind it; unregistering it ends its life.
const CalculatorKind* registeredCalculator(ProductKind kind) {
    const auto found = calculators().find(kind);
    return found == calculators().end() ? nullptr : &found->second;
}

} // namespace orders
