/*
 * Keeps blend shape weights in an array that may lag behind the shape names until a write grows
 * it.
 */
#include "engine/rig/SkinnedPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void SkinnedPart::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) {
        Log::Warning("skinned part " + gameObject().name() + ": no blend shape " + std::to_string(index));
        return;
    }
    if (weights_.size() < blendShapeNames.size()) weights_.resize(blendShapeNames.size(), 0.0f);
    weights_[index] = weight;
}

float SkinnedPart::GetBlendShapeWeight(int index) const {
    // Checked against the stored weights, not the names: a shape never set may have no entry yet.
    if (index < 0 || index >= static_cast<int>(weights_.size())) return 0.0f;
    return weights_[index];
}

}  // namespace engine
