#pragma once
#include <string>
#include <vector>

#include "engine/material/Renderer.h"

namespace engine {

/// A deformable piece of a figure (a face whose mouth opens) with blend
/// shapes weighted 0..100. The rig drawer shows the first shape's weight as
/// how far the placeholder's mouth is open. Lives on a part object of a
/// skeleton, found through its bone name by the game's item effects.
class SkinnedPart final : public Renderer {
public:
    std::vector<std::string> blendShapeNames;  // the count of shapes; set by the content

    int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
    /// Out-of-range indices log a warning and change nothing.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;  // 0 for unknown indices

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SkinnedPart>(*this); }

private:
    std::vector<float> weights_;  // grows with blendShapeNames
};

}  // namespace engine
