/*
 * Plays a single toast: either overload stores the path and end action, arranges the parts, pulls
 * the path inside the screen and starts the routine that moves and fades them. The order matters,
 * because the screen fit measures the sizes, active states and panel state that the overload has
 * just set, and the routine reads the corrected path. The end action runs once, after the last
 * frame, and lets the caller remove the toast.
 */
#include "game/MainGame/FX/ToastMessageAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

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
            // Without an icon the whole toast is the text's: a long line needs the icon's room too.
            if (engine::RectTransform* toast = ToastRect())
                box->SetSizeDelta({toast->sizeDelta().x - 2.0f * kTextPadding, box->sizeDelta().y});
        }
    }
    if (engine::Text* label = message.Get()) label->SetText(text);
    KeepInsideScreen();
    StartCoroutine(Animate());
}

void ToastMessageAnimation::PlayToastMessageAnimation(engine::Vector3 start, engine::SpritePtr picture,
                                                      std::function<void()> onEnd) {
    SetPositions(start, std::move(onEnd));
    if (engine::Image* image = rewardImage.Get()) {
        image->gameObject().SetActive(true);
        image->SetSprite(picture);
        // Must come before KeepInsideScreen, which measures the picture's size delta.
        image->SetNativeSize();
        // The picture stands alone: centred on the toast, not in the icon's place.
        if (engine::RectTransform* rect = image->rectTransform()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
    if (engine::Text* label = message.Get()) label->gameObject().SetActive(false);
    // Disabling the panel hides the strip and also makes KeepInsideScreen measure the picture
    // alone.
    if (engine::Image* backing = panel_.Get()) backing->SetEnabled(false);
    KeepInsideScreen();
    StartCoroutine(Animate());
}

engine::RectTransform* ToastMessageAnimation::ToastRect() const {
    engine::GameObject* moving = objectToAnimate.Get();
    return moving == nullptr ? nullptr : moving->GetComponent<engine::RectTransform>();
}

void ToastMessageAnimation::KeepInsideScreen() {
    engine::GameObject* moving = objectToAnimate.Get();
    engine::RectTransform* own = ToastRect();
    if (moving == nullptr || own == nullptr) return;
    // The topmost parent is taken as the screen. Without a canvas and a rect there, or when the
    // toast is itself the root, the path is left as asked.
    engine::Transform* top = &moving->transform();
    while (top->parent() != nullptr)
        top = top->parent();
    engine::RectTransform* screen = top->gameObject().GetComponent<engine::RectTransform>();
    if (screen == nullptr || screen == own || top->gameObject().GetComponent<engine::Canvas>() == nullptr)
        return;
    // The toast's extent on screen: its panel, or a larger picture shown alone.
    const float scale = moving->transform().lossyScale().x;
    engine::Image* backing = panel_.Get();
    const bool pictureOnly = backing == nullptr || !backing->enabled();
    // Half sizes include the scale: 440 wide at scale 1 gives 220. A lone picture starts from zero
    // and gets its size below.
    engine::Vector2 half = pictureOnly ? engine::Vector2{} : own->sizeDelta() * (0.5f * scale);
    engine::Image* picture = rewardImage.Get();
    if (picture != nullptr && picture->gameObject().activeSelf())
        if (engine::RectTransform* rect = picture->rectTransform()) {
            half.x = std::max(half.x, rect->sizeDelta().x * 0.5f * scale);
            half.y = std::max(half.y, rect->sizeDelta().y * 0.5f * scale);
        }
    // Wherever it was asked to start (a cell near the edge, a point off the canvas), the whole way
    // from start to end stays on screen.
    const engine::Rect area = screen->ScreenRect();
    if (area.width <= 0.0f || area.height <= 0.0f) return;  // no screen laid out yet
    // std::clamp needs low <= high, so a toast too big for the screen goes to the middle of the
    // range instead.
    auto fit = [](float at, float low, float high) {
        return low > high ? (low + high) * 0.5f : std::clamp(at, low, high);
    };
    // The limits apply to the start but leave room for the offset too. On a screen from 0 to 1080,
    // a toast 64 high that rises 90 has highY = 1080 - 32 - 8 - 90 = 950. A start at 1000 is
    // shifted by -50 and ends at 1040, its top 8 below the edge. A negative offset narrows the low
    // side instead.
    const float lowX = area.xMin() + half.x + kScreenMargin - std::min(0.0f, _positionOffset.x);
    const float highX = area.xMax() - half.x - kScreenMargin - std::max(0.0f, _positionOffset.x);
    const float lowY = area.yMin() + half.y + kScreenMargin - std::min(0.0f, _positionOffset.y);
    const float highY = area.yMax() - half.y - kScreenMargin - std::max(0.0f, _positionOffset.y);
    const engine::Vector3 shift{fit(startPos.x, lowX, highX) - startPos.x,
                                fit(startPos.y, lowY, highY) - startPos.y, 0.0f};
    startPos = startPos + shift;
    // Both ends take the same shift, so the length and direction of the rise stay as set.
    endPos = endPos + shift;
    moving->transform().SetPosition(startPos);
}

engine::Routine ToastMessageAnimation::Animate() {
    // A time of zero or less ends the toast in about one frame and avoids dividing by zero.
    const float rate = animationTime > 0.0f ? 1.0f / animationTime : 1e6f;
    engine::Text* label = message.Get();
    engine::Image* image = rewardImage.Get();
    engine::Image* backing = panel_.Get();
    // The colours are taken once, because the loop overwrites them; reading the panel's in each
    // frame would multiply its alpha again and again.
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
        // The panel keeps its own translucency: alpha 0.5 on a panel of 0.85 shows 0.425, while
        // text and picture take alpha directly.
        if (engine::Image* shown = panel_.Get()) shown->color = panelColour.WithAlpha(alpha * panelColour.a);
        co_await engine::NextFrame();
    }
    // The action may destroy this toast, so it is moved out and the member cleared before the
    // call.
    std::function<void()> done = std::move(endAction);
    endAction = {};
    if (done) done();
}

}  // namespace game
