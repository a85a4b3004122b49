/*
 * Keeps the sprite and fill of an image and reports the sprite's pixel size to the layout, or zero
 * without a sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

// Setting the sprite already held returns early and causes no new layout.
void Image::SetSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr || sprite_ == nullptr) return;
    // Bringing the anchors together first makes sizeDelta the full size of the rect, not an
    // addition to a stretched one.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({static_cast<float>(sprite_->Width()), static_cast<float>(sprite_->Height())});
}

float Image::preferredWidth() const {
    return sprite_ != nullptr ? static_cast<float>(sprite_->Width()) : 0.0f;
}

float Image::preferredHeight() const {
    return sprite_ != nullptr ? static_cast<float>(sprite_->Height()) : 0.0f;
}

}  // namespace engine
