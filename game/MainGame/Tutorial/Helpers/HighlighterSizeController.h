#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "game/MainGame/Tutorial/TutorialPart.h"
#include "game/MainGame/Tutorial/TutorialType.h"

namespace engine {
class Image;
}

namespace game {

/// The light mask of one step: places one of the stage's masks over its
/// target at the authored size and offset, zooms it in from far larger, and
/// may light a second, decorative place beside it.
class HighlighterSizeController final : public engine::Behaviour, public TutorialPart {
public:
    static constexpr float kZoomExtra = 20.0f;  // the zoom starts this much larger on every axis
    static constexpr float kZoomSeconds = 1.0f;

    bool _canAnimationStart = true;
    TutorialHighliterType _highlighterSpriteRenderer = TutorialHighliterType::UiHighlighter;
    std::string _sprite;  // the mask's shape for the UI kind; empty keeps the plain rectangle
    float _width = 120.0f, _height = 120.0f;
    engine::Vector2 _offset;
    engine::Weak<engine::GameObject> _highlighterTargetTransform;
    TutorialHighliterType _fakeHighlighter = TutorialHighliterType::None;
    std::string _fakeSprite;
    float _fakeWidth = 120.0f, _fakeHeight = 120.0f;
    engine::Vector2 _fakeOffset;
    engine::Weak<engine::GameObject> _fakeHighlighterTransform;
    engine::Weak<engine::Image> highlighterSpriteMask;  // the stage mask in use

    void ActiveHighlighter();
    void DeactivateHighlighter();
    void SetHighlighterTransform(engine::GameObject* target) { _highlighterTargetTransform = target; }
    void SetFakeHighlighterTransform(engine::GameObject* target) { _fakeHighlighterTransform = target; }
    /// Lights a pair of cells instead of one target: the mask spans both, each cell a square of
    /// _height, centred between them (offset and width are for a single target).
    void SetMergeCells(engine::GameObject* first, engine::GameObject* second);

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HighlighterSizeController>(*this);
    }

private:
    static void Place(engine::Image& mask, engine::GameObject* target, engine::Vector2 offset, float width,
                      float height, const std::string& sprite);
    void PlacePair(engine::Image& mask, engine::GameObject& first, engine::GameObject& second) const;
    engine::Weak<engine::GameObject> pairSecond_;  // with _highlighterTargetTransform, a lit pair
    void AnimateHighlight();
    engine::Routine Zoom(engine::Weak<engine::Image> mask, float rest);
    engine::RoutineHandle zoom_;
    std::optional<float> restScale_;  // the mask's own scale, from its first placement
};

}  // namespace game
