#include "game/MainGame/FX/ToastMessageAnimation.h"

#include "engine/core/Time.h"

namespace game {

void ToastMessageAnimation::SetPositions(engine::Vector3 start, std::function<void()> onEnd) {
    startPos = start;
    endPos = start + _positionOffset;
    endAction = std::move(onEnd);
    if (engine::GameObject* moving = objectToAnimate.Get()) moving->transform().SetPosition(start);
}

void ToastMessageAnimation::PlayToastMessageAnimation(engine::Vector3 start, engine::SpritePtr sprite,
                                                      const std::string& text, std::function<void()> onEnd) {
    SetPositions(start, std::move(onEnd));
    const bool withIcon = sprite != nullptr;
    if (engine::Image* icon = rewardImage.Get()) {
        icon->gameObject().SetActive(withIcon);
        if (withIcon) icon->SetSprite(sprite);
    }
    if (engine::Text* label = message.Get())
        label->alignment = withIcon ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter;
    if (!withIcon) {
        if (engine::RectTransform* box = messageRectTransform.Get()) {
            box->SetPivot({0.5f, 0.5f});
            box->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            box->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
    if (engine::Text* label = message.Get()) label->SetText(text);
    StartCoroutine(Animate());
}

void ToastMessageAnimation::PlayToastMessageAnimation(engine::Vector3 start, engine::SpritePtr picture,
                                                      std::function<void()> onEnd) {
    SetPositions(start, std::move(onEnd));
    if (engine::Image* image = rewardImage.Get()) {
        image->gameObject().SetActive(true);
        image->SetSprite(picture);
        image->SetNativeSize();
        // The picture stands alone: centred on the toast, not in the icon's place.
        if (engine::RectTransform* rect = image->rectTransform()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
    if (engine::Text* label = message.Get()) label->gameObject().SetActive(false);
    if (engine::Image* backing = panel_.Get()) backing->SetEnabled(false);
    StartCoroutine(Animate());
}

engine::Routine ToastMessageAnimation::Animate() {
    const float rate = animationTime > 0.0f ? 1.0f / animationTime : 1e6f;
    engine::Text* label = message.Get();
    engine::Image* image = rewardImage.Get();
    engine::Image* backing = panel_.Get();
    const engine::Color textColour = label != nullptr ? label->color : engine::Color::White();
    const engine::Color imageColour = image != nullptr ? image->color : engine::Color::White();
    const engine::Color panelColour = backing != nullptr ? backing->color : engine::Color::White();
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::DeltaTime() * rate;
        if (engine::GameObject* moving = objectToAnimate.Get())
            moving->transform().SetPosition(startPos + (endPos - startPos) * moveCurve.Evaluate(t));
        const float alpha = startAlpha + (endAlpha - startAlpha) * alphaCurve.Evaluate(t);
        if (engine::Text* shown = message.Get()) shown->color = textColour.WithAlpha(alpha);
        if (engine::Image* shown = rewardImage.Get()) shown->color = imageColour.WithAlpha(alpha);
        if (engine::Image* shown = panel_.Get()) shown->color = panelColour.WithAlpha(alpha * panelColour.a);
        co_await engine::NextFrame();
    }
    std::function<void()> done = std::move(endAction);
    endAction = {};
    if (done) done();
}

}  // namespace game
