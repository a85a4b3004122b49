/*
 * Fills a reward cell and builds two kinds of it. Template makes a picture with a count below it,
 * while Icon makes a bare picture and leaves the text reference empty. SetReward serves both,
 * because it skips a part that is not there. Neither builder sets the glow or its effect, so
 * PlayEffect does nothing on their cells until an effect is assigned.
 */
#include "game/MainGame/UI/RewardViews/RewardItemView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void RewardItemView::SetReward(const RewardData& rewardData, bool isActive) {
    if (engine::Image* image = _rewardImage.Get())
        image->SetSprite(SpriteHandler::PictureOf(rewardData.Id()));
    if (engine::Text* text = _rewardText.Get()) text->SetText("x" + std::to_string(rewardData.quantity));
    // Set last, so a cell that was hidden appears with its new picture and count already in place.
    gameObject().SetActive(isActive);
}

void RewardItemView::PlayEffect() {
    engine::ParticleSystem* effect = _glowEffect.Get();
    if (effect == nullptr) return;
    // The effect's object may be inactive, so it is switched on before the particles are started.
    effect->gameObject().SetActive(true);
    effect->Play();
}

RewardItemView& RewardItemView::Template(engine::GameObject& parent, const std::string& name,
                                         engine::Vector2 size, float iconSize, float fontSize) {
    engine::GameObject& cell = engine::GameObject::Create(name, &parent);
    cell.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    RewardItemView& view = cell.AddComponent<RewardItemView>();
    engine::GameObject& icon = engine::GameObject::Create("Icon", &cell);
    engine::RectTransform& iconRect = icon.AddComponent<engine::RectTransform>();
    iconRect.SetSizeDelta({iconSize, iconSize});
    // Puts the picture's top 4 below the cell's top when the anchors are centred: a cell 120 high
    // with an icon of 80 gives (120 - 80) * 0.5 - 4 = 16.
    iconRect.SetAnchoredPosition({0.0f, (size.y - iconSize) * 0.5f - 4.0f});
    engine::Image& image = icon.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    view._rewardImage = &image;
    // The count sits near the bottom edge: a height of 120 and a font size of 20 give -60 + 12 =
    // -48.
    engine::Text& count = PopupBuilder::Label(cell, "Count", "", {0.0f, -size.y * 0.5f + fontSize * 0.6f},
                                              {size.x, fontSize + 6.0f}, fontSize);
    count.raycastTarget = false;
    view._rewardText = &count;
    return view;
}

RewardItemView& RewardItemView::Icon(engine::GameObject& parent, const std::string& name,
                                     engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject& holder = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = holder.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    engine::Image& picture = holder.AddComponent<engine::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    RewardItemView& view = holder.AddComponent<RewardItemView>();
    view._rewardImage = &picture;
    return view;
}

}  // namespace game
