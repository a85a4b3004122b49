#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// The small pieces the dialogue templates are built from, sized in the
/// portrait screen's logical pixels, positions from the parent's centre, y up.
struct DialogueTemplateParts final {
    static engine::GameObject& Rect(engine::GameObject& parent, const std::string& name,
                                    engine::Vector2 position, engine::Vector2 size) {
        engine::GameObject& object = engine::GameObject::Create(name, &parent);
        engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }
    /// A rect filling its parent.
    static engine::GameObject& Fill(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name, &parent);
        engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        return object;
    }
    static engine::Image& Picture(engine::GameObject& parent, const std::string& name,
                                  engine::Vector2 position, engine::Vector2 size) {
        engine::Image& image = Rect(parent, name, position, size).AddComponent<engine::Image>();
        image.raycastTarget = false;
        return image;
    }
};

}  // namespace game
