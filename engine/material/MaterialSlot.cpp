/*
 * Keeps a single pointer that is either the shared material or this renderer's own copy;
 * instanced_ tells which, so at most one copy is made per assigned shared material.
 */
#include "engine/material/MaterialSlot.h"

namespace engine {

void MaterialSlot::SetSharedMaterial(MaterialPtr material) {
    shared_ = std::move(material);
    instanced_ = false;
}

Material* MaterialSlot::material() {
    if (shared_ == nullptr) return nullptr;
    if (!instanced_) {
        shared_ = shared_->Copy();
        shared_->SetName(shared_->name() + " (Instance)");
        instanced_ = true;
    }
    return shared_.get();
}

void MaterialSlot::SetMaterial(MaterialPtr material) {
    shared_ = std::move(material);
    // Null leaves the flag off, so HasInstance stays false.
    instanced_ = shared_ != nullptr;
}

}  // namespace engine
