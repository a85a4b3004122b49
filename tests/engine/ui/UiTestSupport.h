#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineWorld.h"

/// A world with one overlay canvas on a 540 x 960 screen, and helpers to add
/// rect objects under it.
class UiTest : public EngineWorldTest {
protected:
    UiTest() {
        engine::UiSystem::Get().SetScreenSize(540.0f, 960.0f);
        canvasObject = &engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvas = &canvasObject->AddComponent<engine::Canvas>();
    }

    /// A point-anchored rect at the parent's centre.
    engine::RectTransform& AddRect(const std::string& name, engine::GameObject* parent = nullptr,
                                   engine::Vector2 size = {100.0f, 100.0f}) {
        engine::GameObject& object =
            engine::GameObject::Create(name, parent != nullptr ? parent : canvasObject);
        engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }

    void Refresh() { engine::UiSystem::Get().Refresh(); }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};
