#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Pieces {

class SerializedPieceSKU;

/// A set of piece kinds laid out in the scene: each child names one SKU. Drawn from in turn or at random.
class PieceSKUList final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PieceSKUList>& schema);

    int Count();
    bool IsEmpty() { return Count() == 0; }
    int CurrentIndex() const { return m_CurrentIndex; }
    void SetCurrentIndex(int index) { m_CurrentIndex = WrappedIndex(index); }
    /// Any index taken into 0..Count-1, negative ones too.
    int WrappedIndex(int index);

    std::optional<std::string> GetSKUAt(int index);
    /// The item after the one returned last.
    std::optional<std::string> GetNext();
    /// Never the item returned last, nor the one before it, when the list is long enough to avoid them.
    std::optional<std::string> GetRandom();
    bool Contains(const std::string& sku);
    std::vector<std::string> GetAll();
    /// Reorders the list, not the scene.
    void Shuffle();

    bool RandomizeStartIndex() const { return m_RandomizeStartIndex; }
    void SetRandomizeStartIndex(bool randomize) { m_RandomizeStartIndex = randomize; }

private:
    void OnWake() override;
    std::vector<Engine::Ref<SerializedPieceSKU>>& Items();
    std::string SKUOf(int index);

    bool m_RandomizeStartIndex = false;
    int m_CurrentIndex = 0;
    std::vector<Engine::Ref<SerializedPieceSKU>> m_SKUList;
    bool m_SKUListBuilt = false;
};

/// One line of a map: an input SKU, or a list of them, to an output SKU or list.
class PieceSKUMapping final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PieceSKUMapping>& schema);

    std::vector<std::string> GetInput() const;
    bool HasMultipleOutput() const { return m_HasMultipleOutput; }
    const std::string& OutputSKU() const { return m_OutputSKU; }
    PieceSKUList* OutputList() const { return m_OutputList.Get(); }

    void SetInput(std::string sku) { m_HasMultipleInput = false, m_InputSKU = std::move(sku); }
    void SetInputList(PieceSKUList* list) { m_HasMultipleInput = true, m_InputList = list; }
    void SetOutput(std::string sku) { m_HasMultipleOutput = false, m_OutputSKU = std::move(sku); }
    void SetOutputList(PieceSKUList* list) { m_HasMultipleOutput = true, m_OutputList = list; }

private:
    bool m_HasMultipleInput = false;
    std::string m_InputSKU;
    Engine::Ref<PieceSKUList> m_InputList;
    bool m_HasMultipleOutput = false;
    std::string m_OutputSKU;
    Engine::Ref<PieceSKUList> m_OutputList;
};

/// Turns one piece kind into another: the mappings among its children, by input SKU.
class PieceSKUMap final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PieceSKUMap>& schema);

    /// Built once; an input claimed twice keeps its first mapping, with a warning.
    const std::map<std::string, Engine::Ref<PieceSKUMapping>>& Mappings();
    PieceSKUMapping* GetMapping(const std::string& sku);

private:
    std::map<std::string, Engine::Ref<PieceSKUMapping>> m_Mappings;
    bool m_MappingsBuilt = false;
};

}  // namespace KavoPlayset::Pieces
