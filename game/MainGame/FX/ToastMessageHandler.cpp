#include "game/MainGame/FX/ToastMessageHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

const engine::Color kBackground(0.10f, 0.10f, 0.12f, 0.85f);

void SetOpacity(engine::GameObject& toast, float alpha) {
    if (engine::Image* image = toast.GetComponent<engine::Image>()) image->SetAlpha(alpha * kBackground.a);
    if (engine::Text* text = toast.GetComponentInChildren<engine::Text>(true)) text->SetAlpha(alpha);
}

}  // namespace

void ToastMessageHandler::Awake() {
    Manager<ToastMessageHandler>::Awake();
    OnLoadingDone();
}

void ToastMessageHandler::PlayImageToastMessageAnimation(engine::Vector3 worldStartPosition,
                                                         engine::SpritePtr /*sprite*/,
                                                         const std::string& message) {
    engine::GameObject* holder = toastHolder.Get();
    if (holder == nullptr) holder = &gameObject();
    engine::GameObject& toast = engine::GameObject::Create("Toast", holder);
    engine::RectTransform& rect = toast.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({440.0f, 64.0f});
    toast.AddComponent<engine::Image>().color = kBackground;
    engine::GameObject& label = engine::GameObject::Create("Message", &toast);
    label.AddComponent<engine::RectTransform>().SetStretch();
    engine::Text& text = label.AddComponent<engine::Text>();
    text.SetText(message);
    text.SetFontSize(26.0f);
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.color = engine::Color::White();
    toast.transform().SetPosition(worldStartPosition);
    SetOpacity(toast, alphaCurve.Evaluate(0.0f));
    engine::Log::Info("[Toast] " + message);
    StartCoroutine(Animate(engine::Weak<engine::GameObject>(&toast), worldStartPosition));
}

engine::Routine ToastMessageHandler::Animate(engine::Weak<engine::GameObject> toast, engine::Vector3 start) {
    const engine::Vector3 end = start + _positionOffset;
    const float rate = animationTime > 0.0f ? 1.0f / animationTime : 1e6f;
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::DeltaTime() * rate;
        engine::GameObject* object = toast.Get();
        if (object == nullptr) co_return;
        float move = moveCurve.Evaluate(t);
        object->transform().SetPosition(start + (end - start) * move);
        SetOpacity(*object, alphaCurve.Evaluate(t));
        co_await engine::NextFrame();
    }
    if (engine::GameObject* object = toast.Get()) engine::Destroy(*object);
}

}  // namespace game
