/*
 * Creates a new toast object for each call, hands it to its animation and passes an end action
 * that destroys the object. That action holds a weak reference, so a toast that is already gone is
 * skipped. Text toasts get their words from the caller, while refusals are looked up by type in
 * the list of pictures. A toast is wired completely before it is played, since the animation
 * reaches its parts only through those references.
 */
#include "game/MainGame/FX/ToastMessageHandler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/ToastMessageAnimation.h"
#include "game/MainGame/Gameplay/BoardManager.h"

namespace game {
namespace {

const engine::Color kBackground(0.10f, 0.10f, 0.12f, 0.85f);
constexpr float kWidth = 440.0f, kHeight = 64.0f, kIcon = 48.0f;

}  // namespace

void ToastMessageHandler::Awake() {
    // The base class wakes first, then loading is reported done, as nothing here has to be waited
    // for.
    Manager<ToastMessageHandler>::Awake();
    OnLoadingDone();
}

ToastMessageAnimation& ToastMessageHandler::_imageToastMessageAnimation() {
    engine::GameObject* holder = toastHolder.Get();
    if (holder == nullptr) holder = &gameObject();
    engine::GameObject& toast = engine::GameObject::Create("Toast", holder);
    toast.AddComponent<engine::RectTransform>().SetSizeDelta({kWidth, kHeight});
    engine::Image& panel = toast.AddComponent<engine::Image>();
    panel.color = kBackground;
    // Toasts lie over the game, so they must not take clicks meant for what is below.
    panel.raycastTarget = false;
    engine::GameObject& iconObject = engine::GameObject::Create("Icon", &toast);
    engine::RectTransform& iconRect = iconObject.AddComponent<engine::RectTransform>();
    iconRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    iconRect.SetSizeDelta({kIcon, kIcon});
    // The icon's centre is at 16 + 24 = 40, so with a centred pivot it covers 16 to 64 of the
    // toast's width.
    iconRect.SetAnchoredPosition({16.0f + kIcon * 0.5f, 0.0f});
    engine::Image& icon = iconObject.AddComponent<engine::Image>();
    icon.raycastTarget = false;
    icon.preserveAspect = true;
    iconObject.SetActive(false);
    // Beside the icon; a toast without one centres this box on the toast.
    engine::GameObject& label = engine::GameObject::Create("Message", &toast);
    engine::RectTransform& box = label.AddComponent<engine::RectTransform>();
    box.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    box.SetPivot({0.0f, 0.5f});
    // The box is 440 - 48 - 40 = 352 wide and starts at 48 + 28 = 76, which leaves 12 after the
    // icon and 12 before the right edge at 440.
    box.SetSizeDelta({kWidth - kIcon - 40.0f, kHeight});
    box.SetAnchoredPosition({kIcon + 28.0f, 0.0f});
    engine::Text& text = label.AddComponent<engine::Text>();
    text.SetFontSize(26.0f);
    text.color = engine::Color::White();
    ToastMessageAnimation& animation = toast.AddComponent<ToastMessageAnimation>();
    animation.objectToAnimate = &toast;
    animation.rewardImage = &icon;
    animation.message = &text;
    animation.messageRectTransform = &box;
    animation.panel_ = &panel;
    return animation;
}

void ToastMessageHandler::PlayImageToastMessageAnimation(engine::Vector3 worldStartPosition,
                                                         engine::SpritePtr sprite,
                                                         const std::string& message) {
    ToastMessageAnimation& toast = _imageToastMessageAnimation();
    engine::Weak<engine::GameObject> object(&toast.gameObject());
    auto remove = [object] {
        if (engine::GameObject* shown = object.Get()) engine::Destroy(*shown);
    };
    // A picture with no words (an event's token at a merge) rises alone, without the dark strip.
    if (message.empty() && sprite != nullptr) {
        toast.PlayToastMessageAnimation(worldStartPosition, std::move(sprite), remove);
        return;
    }
    // An empty message without a sprite also comes this way and shows the bare strip.
    engine::Log::Info("[Toast] " + message);
    toast.PlayToastMessageAnimation(worldStartPosition, std::move(sprite), message, remove);
}

void ToastMessageHandler::PlayImageToastMessageAnimation(MessageType type,
                                                         engine::Vector3 worldStartPosition) {
    // The first entry of a type wins; later duplicates are ignored.
    auto found = std::find_if(_animationInfos.begin(), _animationInfos.end(),
                              [type](const ToastSpriteMap& map) { return map.messageType == type; });
    // Checked before the toast is built, so a throw leaves no unused toast under the holder.
    if (found == _animationInfos.end() || found->messageSprite == nullptr)
        throw std::runtime_error("Toast message sprite missing!!" + MessageTypeName(type));
    ToastMessageAnimation& toast = _imageToastMessageAnimation();
    engine::Weak<engine::GameObject> object(&toast.gameObject());
    engine::Log::Info("[Toast] " + MessageTypeName(type));
    toast.PlayToastMessageAnimation(worldStartPosition, found->messageSprite, [object] {
        if (engine::GameObject* shown = object.Get()) engine::Destroy(*shown);
    });
    // The board may be absent, in which case only the toast is shown.
    if (type == MessageType::GridFull)
        if (BoardManager* board = BoardManager::Instance()) board->ShowBoardFullShakeAnimation();
}

}  // namespace game
