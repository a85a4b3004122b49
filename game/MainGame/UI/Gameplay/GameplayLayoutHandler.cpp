/*
 * Builds the screen's widget places from anchors and shares the bottom band between the side strip
 * and the info bar. Attach creates the places and binds them to the handler. From then on
 * RebuildLayout lays out the strip, measures its shown widgets and, if they need more than the
 * strip's width, moves the bar's left anchor and then shrinks the strip. It has to run again
 * whenever a widget's scale or visibility changes.
 */
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

engine::RectTransform& AddPlace(const std::string& name, engine::GameObject& parent,
                                engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    // With zero offsets the rectangle is exactly its anchor share of the parent, at any screen
    // size.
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
    engine::RectTransform* strip = _rectTransform.Get();
    if (strip == nullptr) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*strip);
    MakeRoomBesideStrip(*strip);
}

void GameplayLayoutHandler::MakeRoomBesideStrip(engine::RectTransform& strip) {
    MiniInfoView* info = CoreUIManager::TryGetView<MiniInfoView>();
    engine::RectTransform* bar =
        info != nullptr ? info->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* parent = bar != nullptr && bar->gameObject().parent() != nullptr
                                        ? bar->gameObject().parent()->GetComponent<engine::RectTransform>()
                                        : nullptr;
    // The width is a divisor below, so a parent that has no size yet is skipped.
    if (bar == nullptr || parent == nullptr || parent->size().x <= 0.0f) return;
    // Kept from before the first move. Later passes count from this value and not from the moved
    // anchor, or the overflow would add up with each rebuild.
    if (infoBarLeft_ < 0.0f) infoBarLeft_ = bar->anchorMin().x;
    float needed = 0.0f;
    int shown = 0;
    for (engine::GameObject* child : strip.gameObject().Children()) {
        if (!child->activeSelf()) continue;
        if (engine::RectTransform* rect = child->GetComponent<engine::RectTransform>()) {
            // The current scale counts, so a 100-unit widget grown halfway asks for 50 and the bar
            // moves along with it.
            needed += rect->size().x * child->transform().localScale().x;
            ++shown;
        }
    }
    if (const auto* row = strip.gameObject().GetComponent<engine::HorizontalLayoutGroup>())
        needed += row->spacing() * static_cast<float>(std::max(0, shown - 1));
    // The info bar gives up at most the part above its least width; widgets
    // that need more are drawn smaller, all alike, from the strip's left edge.
    const float width = parent->size().x;
    // Example: parent 1000 wide, strip 165, bar from 0.385 to 0.985. The bar can give up 0.985 -
    // 0.3 - 0.385 = 0.3, or 300 units, so the room is 465. Widgets needing 600 are scaled by
    // 0.775, overflow by 300 and push the bar's left anchor to 0.685, which leaves it 0.3.
    const float room =
        strip.size().x + std::max(0.0f, bar->anchorMax().x - kInfoBarLeastShare - infoBarLeft_) * width;
    const float scale = needed > room && needed > 0.0f ? room / needed : 1.0f;
    strip.gameObject().transform().SetLocalScale({scale, scale, 1.0f});
    const float overflow = std::max(0.0f, needed * scale - strip.size().x);
    const engine::Vector2 min = bar->anchorMin();
    const float left = infoBarLeft_ + overflow / width;
    // Skips the bar's update when it would move by less than a tenth of a unit on a 1000-unit
    // parent.
    if (std::abs(left - min.x) < 1e-4f) return;
    // Read before the anchors change and written back after, so the bar keeps its margins to the
    // new edges.
    const engine::Vector2 offsetMin = bar->offsetMin();
    const engine::Vector2 offsetMax = bar->offsetMax();
    bar->SetAnchors({left, min.y}, bar->anchorMax());
    bar->SetOffsetMin(offsetMin);
    bar->SetOffsetMax(offsetMax);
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
    // Scaled from its left edge when its widgets are drawn smaller.
    strip.SetPivot({0.0f, 0.5f});
    // Set again after the pivot change, so the strip still fills its anchors.
    strip.SetOffsetMin({0.0f, 0.0f});
    strip.SetOffsetMax({0.0f, 0.0f});
    handler.infoBarPlace = &AddPlace("InfoBarPlace", places, {0.385f, 0.0f}, {0.985f, 0.15f});
    engine::HorizontalLayoutGroup& row = strip.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(8.0f);
    row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // The row only positions its widgets: their sizes stay their own, and spare width is not
    // shared out among them.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    handler._rectTransform = &strip;
    return handler;
}

}  // namespace game
