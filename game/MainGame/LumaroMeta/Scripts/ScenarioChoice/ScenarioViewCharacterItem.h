#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// A character of an episode's overview: its picture and name, or only a
/// lock while the episode is locked. No screen of the game uses it yet.
class ScenarioViewCharacterItem final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> characterImage;
    engine::Weak<engine::Text> characterNameText;
    engine::Weak<engine::GameObject> lockObject;

    void Init(const std::string& characterName, engine::SpritePtr sprite, bool locked) {
        if (engine::GameObject* lock = lockObject.Get()) lock->SetActive(locked);
        if (locked) return;
        if (engine::Image* image = characterImage.Get()) {
            image->SetSprite(std::move(sprite));
            image->gameObject().SetActive(true);
        }
        if (engine::Text* name = characterNameText.Get()) name->SetText(characterName);
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScenarioViewCharacterItem>(*this);
    }
};

}  // namespace game
