#include "orders/CalculatorRegistry.h"

#include <map>

namespace orders {

namespace {
std::map<ProductKind, CalculatorKind>& calculators() {
    static std::map<ProductKind, CalculatorKind> registry;
    return registry;
}
} // namespace

void registerCalculator(ProductKind kind, CalculatorKind calculator) {
    calculators()[kind] = std::move(calculator);
}

void unregisterCalculator(ProductKind kind) {
    calculators().erase(kind);
}

const CalculatorKind* registeredCalculator(ProductKind kind) {
    const auto found = calculators().find(kind);
    return found == calculators().end() ? nullptr : &found->second;
}

} // namespace orders
