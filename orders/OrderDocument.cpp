/*
 * Keeps the items of an order in a vector whose position gives the grid number, while handles
 * identify items independently of position. A link from linkFor supplies a draft through
 * startDraft and sends it back through handOver, which appends a new item or overwrites the
 * existing one. Hooks supply the conversion factor beforehand and refresh the window afterwards.
 * Stored numbers are tracked apart from grid numbers, so a deletion can renumber rows without
 * losing where each item was saved.
 */
#include "orders/OrderDocument.h"

#include "orders/NewOrderRules.h"

#include <algorithm>
#include <cassert>

namespace orders {

OrderDocument::OrderDocument(OrderWindowHooks* hooks, QObject* parent) : QObject(parent), m_hooks(hooks) {}

OrderDocument::~OrderDocument() = default;

int OrderDocument::indexOf(ItemHandle item) const {
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [&](const Item& each) { return each.handle == item; });
    return found == m_items.end() ? -1 : int(found - m_items.begin());
}

ItemHandle OrderDocument::itemAt(int itemNumber) const {
    if (itemNumber < 1 || itemNumber > itemCount())
        return {};
    return m_items[size_t(itemNumber - 1)].handle;
}

// Pending items all report the same next number: with 3 items in the order, two new ones both give
// 4. Once one is handed over as 4, the other gives 5.
int OrderDocument::itemNumber(ItemHandle item) const {
    if (item.isNull())
        return 0;
    const int index = indexOf(item);
    if (index >= 0)
        return index + 1;
    return m_pending.contains(item.id) ? nextNum() : 0;
}

bool OrderDocument::contains(ItemHandle item) const {
    return indexOf(item) >= 0;
}

ItemHandle OrderDocument::newItemHandle() {
    // Incrementing before use makes the first id 1, so 0 stays reserved for the null handle.
    const ItemHandle handle{++m_lastId};
    m_pending.insert(handle.id);
    return handle;
}

const OrderGridRow& OrderDocument::row(int itemNumber) const {
    assert(itemNumber >= 1 && itemNumber <= itemCount());
    return m_items[size_t(itemNumber - 1)].row;
}

// The reference points into the item vector, so don't keep it across a call that adds or deletes
// items.
OrderGridRow& OrderDocument::row(int itemNumber) {
    assert(itemNumber >= 1 && itemNumber <= itemCount());
    return m_items[size_t(itemNumber - 1)].row;
}

const ItemBuffers& OrderDocument::buffers(int itemNumber) const {
    assert(itemNumber >= 1 && itemNumber <= itemCount());
    return m_items[size_t(itemNumber - 1)].buffers;
}

ItemBuffers& OrderDocument::buffers(int itemNumber) {
    assert(itemNumber >= 1 && itemNumber <= itemCount());
    return m_items[size_t(itemNumber - 1)].buffers;
}

std::vector<OrderGridRow> OrderDocument::rows() const {
    std::vector<OrderGridRow> result;
    result.reserve(m_items.size());
    for (const Item& item : m_items)
        result.push_back(item.row);
    return result;
}

// Column 0 is stored as passed in; unlike handOver, nothing here numbers the row.
bool OrderDocument::appendItem(const OrderGridRow& row, const ItemBuffers& buffers,
                               std::optional<int> storedNumber) {
    if (itemCount() >= MaxItems)
        return false;
    m_items.push_back(Item{ItemHandle{++m_lastId}, row, buffers, storedNumber});
    return true;
}

void OrderDocument::deleteItem(ItemHandle item) {
    const int index = indexOf(item);
    if (index < 0)
        return;
    m_items.erase(m_items.begin() + index);
    // Only rows from the gap onwards change: deleting item 2 of 4 renumbers the former 3 and 4 as
    // 2 and 3.
    for (size_t i = size_t(index); i < m_items.size(); ++i)
        m_items[i].row[colNumber] = QString::number(i + 1);
}

// Pending handles and the id counter survive, so an open new item can still be handed over and old
// handles never match later items.
void OrderDocument::clear() {
    m_items.clear();
}

std::optional<int> OrderDocument::storedNumber(int itemNumber) const {
    assert(itemNumber >= 1 && itemNumber <= itemCount());
    return m_items[size_t(itemNumber - 1)].storedNumber;
}

void OrderDocument::markItemsStored() {
    // If item 2 of 4 was deleted, stored numbers 1, 3, 4 become 1, 2, 3 here.
    for (size_t index = 0; index < m_items.size(); ++index)
        m_items[index].storedNumber = int(index + 1);
}

void OrderDocument::forgetStoredNumbers() {
    for (Item& item : m_items)
        item.storedNumber.reset();
}

OrderDocument::Snapshot OrderDocument::snapshot() const {
    Snapshot taken;
    taken.m_items.reserve(m_items.size());
    for (const Item& item : m_items) {
        std::vector<QString> formDetails;
        formDetails.reserve(MaxFormDetails);
        // Slots count from 1, so the last one copied is MaxFormDetails - 1.
        for (int slot = 1; slot < MaxFormDetails; ++slot)
            formDetails.push_back(item.buffers.formDetail(slot));
        taken.m_items.push_back({item.row, item.buffers.lines(), std::move(formDetails), item.storedNumber});
    }
    return taken;
}

OrderDocument::Snapshot OrderDocument::Snapshot::withRows(const std::vector<OrderGridRow>& rows) const {
    Snapshot taken = *this;
    // Surplus rows are ignored, and items beyond the end of the given rows keep their own.
    for (size_t index = 0; index < taken.m_items.size() && index < rows.size(); ++index)
        taken.m_items[index].row = rows[index];
    return taken;
}

OrderItemLink OrderDocument::linkFor(const QString& mode, int selectedItemNumber) {
    if (mode == QLatin1String("edit") || mode == QLatin1String("view")) {
        // A selection outside the grid gives a null handle, whose hand-over ends in ItemGone.
        const ItemHandle selected = itemAt(selectedItemNumber);
        return OrderItemLink(this, selected, selected, mode);
    }
    const ItemHandle source = mode == QLatin1String("copy") ? itemAt(selectedItemNumber) : ItemHandle{};
    return OrderItemLink(this, newItemHandle(), source, mode);
}

QDate OrderDocument::orderDate() const {
    return m_hooks ? m_hooks->orderDate() : QDate::currentDate();
}

HandOverStatus OrderDocument::handOver(ItemHandle item, ItemDraft& draft, const HandOverOptions& options) {
    const int index = indexOf(item);
    const bool isNew = index < 0;
    // An item neither in the order nor pending was deleted or cleared, so it must not come back as
    // new.
    if (isNew && !m_pending.contains(item.id))
        return HandOverStatus::ItemGone;
    if (isNew && itemCount() >= MaxItems)
        return HandOverStatus::OrderFull;
    const int number = isNew ? nextNum() : index + 1;
    draft.row[colNumber] = QString::number(number);

    // Everything that can refuse runs before the first write.
    double factor = 1;
    if (options.convertPrices && m_hooks) {
        // The index found above is used again after this call, which is why the hook must leave
        // the items alone.
        const std::optional<double> found = m_hooks->handOverFactor(draft, number);
        if (!found)
            return HandOverStatus::Refused;
        factor = *found;
    }

    // Prices are converted in a copy; the draft keeps the product's currency.
    OrderGridRow row = draft.row;
    if (factor != 1)
        convertRowPrices(row, factor);
    if (isNew) {
        // The item keeps its handle, so a second hand-over through the same link updates it
        // instead of adding another.
        m_pending.remove(item.id);
        m_items.push_back(Item{item, row, draft, std::nullopt});
    } else {
        // storedNumber is left alone, so an edited item stays tied to its saved rows.
        m_items[size_t(index)].row = row;
        m_items[size_t(index)].buffers = draft;
    }

    if (m_hooks) {
        m_hooks->documentChanged();
        switch (options.recalc) {
        case HandOverOptions::Recalc::KeepRowValues:
            m_hooks->recalcRows(0, number, false);
            break;
        case HandOverOptions::Recalc::ApplyOrderValues:
            m_hooks->recalcRows(0, number, true);
            break;
        case HandOverOptions::Recalc::WholeOrder:
            m_hooks->recalcRows(0, 0, true);
            break;
        }
    }
    return HandOverStatus::Done;
}

OrderItemLink::OrderItemLink(OrderDocument* order, ItemHandle item, ItemHandle source, const QString& mode)
    : m_order(order), m_item(item), m_source(source), m_mode(mode) {}

int OrderItemLink::itemNumber() const {
    return m_order ? m_order->itemNumber(m_item) : 0;
}

QDate OrderItemLink::orderDate() const {
    return m_order ? m_order->orderDate() : QDate();
}

ItemDraft OrderItemLink::startDraft() const {
    ItemDraft draft;
    if (!m_order)
        return draft;
    const int source = m_order->itemNumber(m_source);
    // A pending source would report the next free number, which has no buffers yet; contains rules
    // that out.
    if (m_order->contains(m_source) && source > 0) {
        const ItemBuffers& buffers = m_order->buffers(source);
        for (int slot = 1; slot < MaxFormDetails; ++slot)
            draft.setFormDetail(slot, buffers.formDetail(slot));
        // A copy takes the slots but not the spring choices.
        if (m_mode != QLatin1String("copy"))
            draft.springChoices = buffers.springChoices;
    }
    return draft;
}

HandOverStatus OrderItemLink::handOver(ItemDraft& draft, const HandOverOptions& options) {
    // QPointer turns null when the document is destroyed, so a calculator that outlives its order
    // ends here.
    if (!m_order)
        return HandOverStatus::OrderClosed;
    return m_order->handOver(m_item, draft, options);
}

} // namespace orders
