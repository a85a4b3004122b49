#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"

#include <string>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace game {
namespace {

engine::RectTransform& AddPlace(const std::string& name, engine::GameObject& parent,
                                engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
    return rect;
}

}  // namespace

void GameplayLayoutHandler::Awake() {
    Manager<GameplayLayoutHandler>::Awake();
    if (engine::RectTransform* strip = _rectTransform.Get())
        _layoutElementCount = strip->gameObject().childCount();
}

void GameplayLayoutHandler::RebuildLayout() {
    if (engine::RectTransform* strip = _rectTransform.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*strip);
}

void GameplayLayoutHandler::FitTo(engine::RectTransform& widget, const engine::RectTransform& place) {
    widget.SetAnchors(place.anchorMin(), place.anchorMax());
    widget.SetOffsetMin({0.0f, 0.0f});
    widget.SetOffsetMax({0.0f, 0.0f});
}

GameplayLayoutHandler& GameplayLayoutHandler::Attach(engine::GameObject& root, engine::GameObject& screen) {
    engine::GameObject& places = AddPlace("Places", screen, {0.0f, 0.0f}, {1.0f, 1.0f}).gameObject();
    GameplayLayoutHandler& handler = root.AddComponent<GameplayLayoutHandler>();
    // Under the wallet strip, beside the back button.
    handler.ordersPlace = &AddPlace("OrdersPlace", places, {0.2f, 0.815f}, {0.98f, 0.91f});
    // The bottom band of the screen, under the board's lowest row (the board reaches down to
    // about a fifth of the screen's height): the storage, the side strip, then the info bar.
    handler.storagePlace = &AddPlace("StoragePlace", places, {0.005f, 0.0f}, {0.185f, 0.15f});
    engine::RectTransform& strip = AddPlace("SideStrip", places, {0.205f, 0.0f}, {0.37f, 0.15f});
    handler.infoBarPlace = &AddPlace("InfoBarPlace", places, {0.385f, 0.0f}, {0.985f, 0.15f});
    engine::HorizontalLayoutGroup& row = strip.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(8.0f);
    row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    handler._rectTransform = &strip;
    return handler;
}

}  // namespace game
