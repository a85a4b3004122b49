#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/rig/Skeleton.h"
#include "engine/rig/SkeletonPartsRenderer.h"

namespace engine {

/// Splits a skeleton into several part renderers at named separator slots,
/// so parts of one figure can be sorted apart (a hand in front of a held
/// item, the body behind it). Sits on the object of a SkeletonAnimation.
/// Part k draws from just after separator k-1 up to and including separator
/// k in the draw order; the last part draws the rest.
class SkeletonRenderSeparator final : public Component {
public:
    std::vector<std::string> separatorSlotNames;

    std::vector<SkeletonPartsRenderer>& partsRenderers() { return parts_; }
    const std::vector<SkeletonPartsRenderer>& partsRenderers() const { return parts_; }
    SkeletonPartsRenderer& AddPartsRenderer(int sortingOrder);

    /// Sets every part's slot range from the separators' places in the
    /// skeleton's draw order, adding parts (sorting orders counting up from
    /// the last one) until there is one per range. Separator names the
    /// skeleton does not have are skipped.
    void Split(const Skeleton& skeleton);

    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<SkeletonRenderSeparator>(*this);
    }

private:
    std::vector<SkeletonPartsRenderer> parts_;
};

}  // namespace engine
