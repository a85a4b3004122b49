#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

/// Makes every renderer on its object and below it sort as one unit: against
/// the rest of the world they all use the group's layer and order, and among
/// themselves their own. Groups nest. Lives on the root of a multi-sprite
/// thing (an item with a badge, a character); off when disabled.
class SortingGroup final : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    SortingGroup();
    SortingGroup(const SortingGroup& other);

    int sortingLayerID() const;
    void SetSortingLayerID(int id);

    std::uint64_t creationIndex() const { return creation_; }

    /// The active, enabled groups on an object and its parents, outermost first.
    static std::vector<SortingGroup*> ChainOf(const GameObject& object);
    /// Where the object sorts against the rest of the world: its outermost
    /// group's layer value and order, else its own SpriteRenderer's, else (0, 0).
    static std::pair<int, int> TopSortingOf(const GameObject& object);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SortingGroup>(*this); }

private:
    std::uint64_t creation_ = 0;
};

}  // namespace engine
