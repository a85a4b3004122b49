/*
 * Fits the stage's highlighter images over tutorial targets, with an optional second, fake one,
 * and shrinks the main one into place. ActiveHighlighter places the main mask by Place or
 * PlacePair, starts its zoom, then places the fake. The images belong to the stage, so
 * DeactivateHighlighter has to give back the scale and raycast setting that the zoom changed.
 * Targets must be set before activation, as their positions are read once.
 */
#include "game/MainGame/Tutorial/Helpers/HighlighterSizeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {
namespace {

// The fallback is the present value, so an absent field changes nothing; the range is tested
// before the cast, which would accept any number.
TutorialHighliterType ReadKind(const TutorialFields& fields, const std::string& name,
                               TutorialHighliterType fallback) {
    int value = fields.Get(name, static_cast<int>(fallback));
    if (value < 0 || value > static_cast<int>(TutorialHighliterType::FakeHighlighter))
        fields.Fail(name, "is not a highlighter kind (0 to 3)");
    return static_cast<TutorialHighliterType>(value);
}

// An absent field gives (0, 0) rather than the present value, so reading the fields again without
// an offset clears it.
engine::Vector2 ReadVector(const TutorialFields& fields, const std::string& name) {
    std::vector<float> numbers = fields.Get(name, std::vector<float>{0.0f, 0.0f});
    if (numbers.size() != 2) fields.Fail(name, "needs 2 numbers");
    return {numbers[0], numbers[1]};
}

}  // namespace

void HighlighterSizeController::ActiveHighlighter() {
    TutorialElementHandler* stage = TutorialElementHandler::Instance();
    if (stage == nullptr) return;
    // Any other kind leaves the main mask null, which also makes AnimateHighlight return without a
    // zoom; the fake can still be placed.
    const bool placesMain = _highlighterSpriteRenderer == TutorialHighliterType::UiHighlighter ||
                            _highlighterSpriteRenderer == TutorialHighliterType::BoardHighlighter;
    engine::Image* mask =
        placesMain ? stage->GetHighlighterTransformByType(_highlighterSpriteRenderer) : nullptr;
    highlighterSpriteMask = mask;
    if (mask != nullptr) {
        // Only the UI kind takes the authored sprite. The board kind passes an empty name, which
        // Place reads as keeping the image's own sprite.
        const bool ui = _highlighterSpriteRenderer == TutorialHighliterType::UiHighlighter;
        engine::GameObject* first = _highlighterTargetTransform.Get();
        engine::GameObject* second = pairSecond_.Get();
        // Both objects must still exist for a pair; if either is gone, the single placement is
        // used with the first.
        if (first != nullptr && second != nullptr)
            PlacePair(*mask, *first, *second);
        else
            Place(*mask, _highlighterTargetTransform.Get(), _offset, _width, _height,
                  ui ? _sprite : std::string());
    }
    AnimateHighlight();
    if (_fakeHighlighter == TutorialHighliterType::None) return;
    if (engine::Image* fake = stage->GetHighlighterTransformByType(_fakeHighlighter))
        Place(*fake, _fakeHighlighterTransform.Get(), _fakeOffset, _fakeWidth, _fakeHeight, _fakeSprite);
}

// Sizes the mask, centres it on the target plus the offset and shows it. The position is worked
// out in the parent's rectangle, so without one the mask is left untouched and is not shown.
void HighlighterSizeController::Place(engine::Image& mask, engine::GameObject* target, engine::Vector2 offset,
                                      float width, float height, const std::string& sprite) {
    engine::RectTransform* rect = mask.rectTransform();
    engine::Transform* parent = mask.transform().parent();
    engine::RectTransform* area =
        parent == nullptr ? nullptr : parent->gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr || area == nullptr) return;
    // With both anchors at one point the size delta is the size itself, and the central pivot
    // makes the anchored position the mask's middle.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({width, height});
    if (!sprite.empty()) mask.SetSprite(engine::SpriteLibrary::Get(sprite));
    engine::Vector2 local;
    // A null target skips only the conversion; the mask is still placed and shown.
    if (target != nullptr) {
        engine::Vector3 at = TutorialElementHandler::StagePointOf(*target);
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, {at.x, at.y}, nullptr, local);
    }
    rect->SetAnchoredPosition(local + offset);
    mask.gameObject().SetActive(true);
}

// A null second object brings back the single placement at the next activation.
void HighlighterSizeController::SetMergeCells(engine::GameObject* first, engine::GameObject* second) {
    _highlighterTargetTransform = first;
    pairSecond_ = second;
}

// Covers both objects with one box. Its size comes from their distance and _height; _width,
// _offset and _sprite are not used for a pair.
void HighlighterSizeController::PlacePair(engine::Image& mask, engine::GameObject& first,
                                          engine::GameObject& second) const {
    engine::Vector3 a = TutorialElementHandler::StagePointOf(first);
    engine::Vector3 b = TutorialElementHandler::StagePointOf(second);
    engine::RectTransform* rect = mask.rectTransform();
    engine::Transform* parent = mask.transform().parent();
    engine::RectTransform* area =
        parent == nullptr ? nullptr : parent->gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr || area == nullptr) return;
    engine::Vector2 low, high;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, {a.x, a.y}, nullptr, low);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, {b.x, b.y}, nullptr, high);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // The absolute values let the two come in either order. For local points (100, 200) and (220,
    // 200) with _height 110, the box is 230 by 110 around (160, 200), so it reaches half of
    // _height beyond each point.
    rect->SetSizeDelta({std::abs(high.x - low.x) + _height, std::abs(high.y - low.y) + _height});
    rect->SetAnchoredPosition((low + high) * 0.5f);
    mask.gameObject().SetActive(true);
}

// The rest scale is noted even when no zoom may run, so DeactivateHighlighter has a value to
// restore. The x scale stands for all three axes.
void HighlighterSizeController::AnimateHighlight() {
    TutorialElementHandler* stage = TutorialElementHandler::Instance();
    engine::Image* mask = highlighterSpriteMask.Get();
    if (stage == nullptr || mask == nullptr) return;
    // The rest scale is the one before any zoom: a zoom restarted midway must not take its enlarged scale.
    if (!restScale_) restScale_ = mask->transform().localScale().x;
    if (!stage->canTutorialAnimationStart || !_canAnimationStart) return;
    // Two zooms running together would both write the mask's scale.
    zoom_.Stop();
    zoom_ = StartCoroutine(Zoom(mask, *restScale_));
}

// Shrinks the mask evenly from rest + kZoomExtra to rest over kZoomSeconds; at t = 0.5 half of
// kZoomExtra remains. Raycasts on the mask are off until it settles.
engine::Routine HighlighterSizeController::Zoom(engine::Weak<engine::Image> mask, float rest) {
    if (engine::Image* image = mask.Get()) image->raycastTarget = false;
    for (float t = 0.0f; t < 1.0f;) {
        // Fetched again after each wait, since the image may have been destroyed between frames.
        engine::Image* image = mask.Get();
        if (image == nullptr) co_return;
        float scale = rest + kZoomExtra * (1.0f - std::clamp(t, 0.0f, 1.0f));
        image->transform().SetLocalScale({scale, scale, scale});
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime() / kZoomSeconds;
    }
    // The loop ends without drawing t = 1, so the exact rest scale is set here.
    if (engine::Image* image = mask.Get()) {
        image->transform().SetLocalScale({rest, rest, rest});
        image->raycastTarget = true;
    }
    zoom_ = {};
}

// The main mask is found again by its kind, so the kind must be the same as when it was activated.
void HighlighterSizeController::DeactivateHighlighter() {
    TutorialElementHandler* stage = TutorialElementHandler::Instance();
    if (stage == nullptr) return;
    // Stopped first, or the next frame would scale the mask again. A stopped zoom never reaches
    // its own ending, so the scale and raycast setting are restored below.
    zoom_.Stop();
    if (engine::Image* mask = stage->GetHighlighterTransformByType(_highlighterSpriteRenderer)) {
        if (restScale_) mask->transform().SetLocalScale({*restScale_, *restScale_, *restScale_});
        mask->raycastTarget = true;
        mask->gameObject().SetActive(false);
    }
    // The fake is never zoomed, so hiding it is enough.
    if (_fakeHighlighter == TutorialHighliterType::None) return;
    if (engine::Image* fake = stage->GetHighlighterTransformByType(_fakeHighlighter))
        fake->gameObject().SetActive(false);
}

void HighlighterSizeController::ReadFields(const TutorialFields& fields) {
    _canAnimationStart = fields.Get("_canAnimationStart", _canAnimationStart);
    _highlighterSpriteRenderer = ReadKind(fields, "_highlighterSpriteRenderer", _highlighterSpriteRenderer);
    _sprite = fields.Get("_sprite", _sprite);
    _width = fields.Get("_width", _width);
    _height = fields.Get("_height", _height);
    _offset = ReadVector(fields, "_offset");
    _fakeHighlighter = ReadKind(fields, "_fakeHighlighter", _fakeHighlighter);
    _fakeSprite = fields.Get("_fakeSprite", _fakeSprite);
    _fakeWidth = fields.Get("_fakeWidth", _fakeWidth);
    _fakeHeight = fields.Get("_fakeHeight", _fakeHeight);
    _fakeOffset = ReadVector(fields, "_fakeOffset");
    // Tested after the fallback, so sizes already held are checked as well as those read.
    if (_width <= 0.0f) fields.Fail("_width", "must be above 0");
    if (_height <= 0.0f) fields.Fail("_height", "must be above 0");
}

TutorialOperations HighlighterSizeController::Operations() {
    return {
        {"ActiveHighlighter",
         {TutorialValueKind::None, [this](const TutorialValue&) { ActiveHighlighter(); }}},
        {"DeactivateHighlighter",
         {TutorialValueKind::None, [this](const TutorialValue&) { DeactivateHighlighter(); }}},
        {"SetHighlighterTransform",
         {TutorialValueKind::Transform,
          [this](const TutorialValue& value) { SetHighlighterTransform(TransformOf(value)); }}},
        {"SetMergeCells",
         {TutorialValueKind::Cells,
          [this](const TutorialValue& value) {
              // A value without cells is passed on as two nulls and so clears both targets.
              const auto* cells = std::get_if<TutorialCells>(&value);
              Cell* first = cells == nullptr ? nullptr : cells->first.Get();
              Cell* second = cells == nullptr ? nullptr : cells->second.Get();
              SetMergeCells(first == nullptr ? nullptr : &first->gameObject(),
                            second == nullptr ? nullptr : &second->gameObject());
          }}},
        {"SetFakeHighlighterTransform",
         {TutorialValueKind::Transform,
          [this](const TutorialValue& value) { SetFakeHighlighterTransform(TransformOf(value)); }}},
    };
}

}  // namespace game
