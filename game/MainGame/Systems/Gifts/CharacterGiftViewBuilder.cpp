#include "game/MainGame/Systems/Gifts/CharacterGiftViewBuilder.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBestFit.h"
#include "game/MainGame/FX/Decorations/CommonObjectShineAnimationGroup.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {
namespace {

constexpr const char* kGiftPicture = "UI/GiftBoxPink";  // the wrapped gift under the stack
constexpr float kBadge = 26.0f;                         // the count badge's side, canvas units

engine::RectTransform& Rect(const std::string& name, engine::GameObject& parent, engine::Vector2 min,
                            engine::Vector2 max) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

engine::Image& Fill(engine::RectTransform& rect, engine::Color colour, bool raycast) {
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    image.color = colour;
    image.raycastTarget = raycast;
    return image;
}

}  // namespace

CharacterGiftView& CharacterGiftViewBuilder::Attach(engine::GameObject& canvas) {
    // In the band over the board, right of the order strip.
    engine::RectTransform& holder = Rect("CharacterGiftView", canvas, {0.84f, 0.82f}, {0.98f, 0.905f});
    CharacterGiftView& view = holder.gameObject().AddComponent<CharacterGiftView>();

    // The box: a card-skinned tile with a wrapped gift on it, so it reads as a gift box even before
    // a card with the top gift's picture stands on it.
    engine::RectTransform& box = Rect("Box", holder.gameObject(), {0, 0}, {1, 1});
    UISkin::Card(Fill(box, engine::Color(1.0f, 0.86f, 0.90f, 1.0f), true));
    view._giftButton = &box.gameObject().AddComponent<engine::Button>();
    view.coreLayoutElement = &box.gameObject();
    engine::Image& wrapped =
        Fill(Rect("Gift", box.gameObject(), {0.1f, 0.1f}, {0.9f, 0.9f}), engine::Color::White(), false);
    wrapped.SetSprite(engine::SpriteLibrary::Get(kGiftPicture));
    wrapped.preserveAspect = true;

    // Made back to front so card 0 is drawn last, on top of the stack.
    view._rewardStackCards.resize(kCards);
    for (int i = kCards - 1; i >= 0; --i) {
        float shift = 0.05f * static_cast<float>(i);
        engine::RectTransform& card =
            Rect("Card_" + std::to_string(i), box.gameObject(), {0.12f + shift, 0.12f - shift * 0.5f},
                 {0.78f + shift, 0.88f - shift});
        UISkin::Card(Fill(card, engine::Color(1.0f, 0.97f, 0.92f, 1.0f), false));
        RewardStackCard& stackCard = card.gameObject().AddComponent<RewardStackCard>();
        engine::RectTransform& picture = Rect("Picture", card.gameObject(), {0.1f, 0.1f}, {0.9f, 0.9f});
        stackCard.rewardImage = &Fill(picture, engine::Color(1, 1, 1, 1), false);
        stackCard.rewardImage.Get()->preserveAspect = true;
        picture.gameObject().SetActive(false);
        card.gameObject().SetActive(false);
        view._rewardStackCards[i] = &stackCard;
    }
    view.maxShowLimit = kCards;

    // The number of waiting gifts on a round badge at the box's top right corner.
    engine::RectTransform& badge = Rect("Badge", box.gameObject(), {0.0f, 0.0f}, {0.0f, 0.0f});
    badge.SetPointAnchors({1.0f, 1.0f}, {kBadge, kBadge});
    badge.SetAnchoredPosition({-kBadge * 0.3f, -kBadge * 0.3f});
    UISkin::Badge(Fill(badge, engine::Color(0.90f, 0.25f, 0.30f, 1.0f), false));
    engine::Text& count =
        Rect("Count", badge.gameObject(), {0, 0}, {1, 1}).gameObject().AddComponent<engine::Text>();
    count.SetFontSize(16.0f);
    count.bold = true;
    count.alignment = engine::TextAnchor::MiddleCenter;
    count.horizontalOverflow = engine::Text::HorizontalWrap::Overflow;
    count.gameObject().AddComponent<engine::TextBestFit>().minFontSize = 9.0f;
    count.color = engine::Color::White();
    count.raycastTarget = false;
    UISkin::Title(count);
    view._giftCountText = &count;

    // A highlight sweeps over the box while gifts wait in it.
    ObjectShineAnimation& shine = box.gameObject().AddComponent<ObjectShineAnimation>();
    shine.parentObject = &holder.gameObject();
    shine.positionRange = {-0.3f, 1.3f};
    shine.speed = 0.8f;
    CommonObjectShineAnimationGroup& group =
        holder.gameObject().AddComponent<CommonObjectShineAnimationGroup>();
    group.bunchAnimList.push_back({{&shine}});
    group.individualDelayTime = 0.0f;
    group.delayTime = 0.0f;
    group.waitTime = 2.2f;

    box.gameObject().SetActive(false);  // shown once the board finds gifts waiting
    return view;
}

}  // namespace game
