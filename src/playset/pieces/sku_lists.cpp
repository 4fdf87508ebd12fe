/*
 * Turns the child components of a scene node into two kinds of lookup: an ordered list of SKUs
 * with a moving cursor, and a map from an input SKU to the mapping that names its output. Both are
 * gathered on first use and then kept, so children added later are not picked up. A mapping may
 * take a whole list as its input; the map then asks that list for its SKUs and files the one
 * mapping under each. GetNext and GetRandom share one cursor, so either carries on from where the
 * other left it.
 */
#include "playset/pieces/sku_lists.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/device/random.h"
#include "platform/scene/node.h"
#include "playset/pieces/piece.h"

namespace KavoPlayset::Pieces {

ENGINE_REGISTER(PieceSKUList, "KavoPlayset.Pieces.PieceSKUList");
ENGINE_REGISTER(PieceSKUMapping, "KavoPlayset.Pieces.PieceSKUMapping");
ENGINE_REGISTER(PieceSKUMap, "KavoPlayset.Pieces.PieceSKUMap");

// Lists

void PieceSKUList::Describe(Engine::Schema<PieceSKUList>& schema) {
    schema.Field("RandomizeStartIndex", &PieceSKUList::m_RandomizeStartIndex);
}

// With four items the cursor starts at 3, so the first GetNext wraps to item 0; if the random
// start draws 1, it gives item 2. An empty list leaves the cursor at 0.
void PieceSKUList::OnWake() {
    // The first GetNext returns the first item, or the one after a random item.
    m_CurrentIndex = WrappedIndex(Count() - 1);
    if (m_RandomizeStartIndex)
        m_CurrentIndex = WrappedIndex(Engine::Random::Range(0, Count()));
}

std::vector<Engine::Ref<SerializedPieceSKU>>& PieceSKUList::Items() {
    if (!m_SKUListBuilt) {
        // A flag marks the build, not a filled list, so a node without items is not searched again
        // on each call.
        m_SKUListBuilt = true;
        for (SerializedPieceSKU* item : GetNode().GetComponentsInChildren<SerializedPieceSKU>())
            m_SKUList.emplace_back(item);
    }
    return m_SKUList;
}

int PieceSKUList::Count() {
    return static_cast<int>(Items().size());
}

int PieceSKUList::WrappedIndex(int index) {
    // The floor of 1 avoids a remainder by zero on an empty list. In C++ the remainder keeps the
    // sign of the index, so count is added before the second one: with four items, -1 gives -1,
    // then 3, and 9 gives 1.
    int count = std::max(1, Count());
    return ((index % count) + count) % count;
}

// Takes the index as it is, so callers must wrap it or stay within 0..Count-1. An item whose
// reference is empty gives an empty string and still holds its place in the count.
std::string PieceSKUList::SKUOf(int index) {
    SerializedPieceSKU* item = Items()[static_cast<size_t>(index)].Get();
    return item ? item->SKU() : std::string();
}

std::optional<std::string> PieceSKUList::GetSKUAt(int index) {
    if (IsEmpty())
        return std::nullopt;
    return SKUOf(WrappedIndex(index));
}

std::optional<std::string> PieceSKUList::GetNext() {
    if (IsEmpty())
        return std::nullopt;
    m_CurrentIndex = WrappedIndex(m_CurrentIndex + 1);
    return SKUOf(m_CurrentIndex);
}

std::optional<std::string> PieceSKUList::GetRandom() {
    if (IsEmpty())
        return std::nullopt;
    // Offsets 1..Count-2 skip the item just returned and the one before it.
    int offset = Engine::Random::Range(1, Count() - 1);
    // With five items and the cursor at 3, the offsets 1, 2 and 3 lead to 4, 0 and 1, so neither 3
    // nor 2 can come up.
    m_CurrentIndex = WrappedIndex(m_CurrentIndex + offset);
    return SKUOf(m_CurrentIndex);
}

bool PieceSKUList::Contains(const std::string& sku) {
    for (int i = 0; i < Count(); ++i)
        if (SKUOf(i) == sku)
            return true;
    return false;
}

std::vector<std::string> PieceSKUList::GetAll() {
    std::vector<std::string> all;
    for (int i = 0; i < Count(); ++i)
        all.push_back(SKUOf(i));
    return all;
}

void PieceSKUList::Shuffle() {
    // The cursor keeps its position, not its item, so the next draw goes on from the same index in
    // the new order.
    auto& items = Items();
    for (int i = 0; i < Count(); ++i)
        std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(Engine::Random::Range(0, Count()))]);
}

// Mappings

void PieceSKUMapping::Describe(Engine::Schema<PieceSKUMapping>& schema) {
    schema.Field("HasMultipleInput", &PieceSKUMapping::m_HasMultipleInput);
    schema.Field("InputSKU", &PieceSKUMapping::m_InputSKU);
    schema.Field("InputList", &PieceSKUMapping::m_InputList);
    schema.Field("HasMultipleOutput", &PieceSKUMapping::m_HasMultipleOutput);
    schema.Field("OutputSKU", &PieceSKUMapping::m_OutputSKU);
    schema.Field("OutputList", &PieceSKUMapping::m_OutputList);
}

// The flag alone picks the source, and a value left in the other field is ignored. A missing list
// or an empty single SKU gives no inputs, so the mapping is then filed under nothing.
std::vector<std::string> PieceSKUMapping::GetInput() const {
    if (m_HasMultipleInput) {
        PieceSKUList* list = m_InputList.Get();
        return list ? list->GetAll() : std::vector<std::string>();
    }
    return m_InputSKU.empty() ? std::vector<std::string>() : std::vector<std::string>{m_InputSKU};
}

// Maps

void PieceSKUMap::Describe(Engine::Schema<PieceSKUMap>&) {}

namespace {

// The full name of the kind an SKU names: the SKU up to its first comma, when such a type exists.
std::string KindName(const std::string& sku) {
    // Without a comma, find gives npos and substr takes the whole SKU; "A.B, C" is looked up as
    // "A.B".
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(sku.substr(0, sku.find(',')));
    return type ? type->Name : std::string();
}

}  // namespace

const std::map<std::string, Engine::Ref<PieceSKUMapping>>& PieceSKUMap::Mappings() {
    if (m_MappingsBuilt)
        return m_Mappings;
    m_MappingsBuilt = true;
    for (PieceSKUMapping* mapping : GetNode().GetComponentsInChildren<PieceSKUMapping>()) {
        for (const std::string& sku : mapping->GetInput()) {
            // An SKU repeated within one input list also lands here and warns, though both entries
            // lead to the same mapping.
            if (m_Mappings.count(sku))
                Engine::Log::Write(Engine::LogType::Warning, mapping, "{0} is already mapped", {KindName(sku)});
            else
                m_Mappings.emplace(sku, mapping);
        }
    }
    return m_Mappings;
}

PieceSKUMapping* PieceSKUMap::GetMapping(const std::string& sku) {
    auto found = Mappings().find(sku);
    // Null both for an SKU without a mapping and for a mapping whose reference has become empty.
    return found != Mappings().end() ? found->second.Get() : nullptr;
}

}  // namespace KavoPlayset::Pieces
