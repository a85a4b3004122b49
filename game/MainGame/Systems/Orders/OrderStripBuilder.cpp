/*
 * Builds the order strip in code: a template for order cards, one for the blocker card, and the
 * scrolling row that holds them. Attach sets up the level manager, hands the order settings to the
 * board's handler and gives GameOrdersView both templates. CardTemplate makes the empty card and
 * fills the links of its OrderView, which later writes in the customer, items and rewards and
 * switches the buttons. OrderView finds several children by name, such as "Name", "Portrait",
 * "Picture", "Tick" and "Icon", so renaming one here breaks that lookup without a build error.
 */
#include "game/MainGame/Systems/Orders/OrderStripBuilder.h"
#include "game/MainGame/CharacterRig/CustomerOutAnimation.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/MainGame/DataManagement/CloudLevelDataSaveStrategy.h"
#include "game/MainGame/FX/CoreAnimationBuilder.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/OrderCompleteAnimation.h"
#include "game/MainGame/FX/OrderItemServeAnimation.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/Systems/Orders/FindItemEffect.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/Systems/Orders/OrderBlockerButton.h"
#include "game/MainGame/Systems/Orders/OrderItemView.h"
#include "game/MainGame/Systems/Orders/OrderView.h"
#include "game/MainGame/Systems/Orders/OrderViewBlocker.h"
#include "game/MainGame/Systems/Orders/ProgressController.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"
#include "game/MainGame/UI/Widgets/UISkin.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

const engine::Color kInk(0.10f, 0.10f, 0.12f, 1.0f);
// Both templates use this size, so a blocker takes the same room in the row as an order. The
// card's inner parts are anchored as fractions of it and scale along.
constexpr float kCardWidth = 230.0f;
constexpr float kCardHeight = 140.0f;

// Makes a child that spans the given fractions of its parent. With no size delta and no offset the
// anchors alone decide the rectangle: on a card 230 wide, 0 to 0.36 gives 82.8. Equal x anchors
// give no width at all, as for "Cards" in Attach.
engine::RectTransform& Rect(const std::string& name, engine::GameObject& parent, engine::Vector2 min,
                            engine::Vector2 max) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// Raycasts are off unless asked for, so a decorative image does not catch taps meant for a button
// under it. Pass true where the image is itself the tap area.
engine::Image& Fill(engine::RectTransform& rect, engine::Color colour, bool raycast = false) {
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    image.color = colour;
    image.raycastTarget = raycast;
    return image;
}

// Labels take no raycasts, so a tap on a button's caption reaches the button. An empty text is a
// placeholder that the card's view fills in later.
engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                    engine::Vector2 max, float size, const std::string& text) {
    engine::Text& label = Rect(name, parent, min, max).gameObject().AddComponent<engine::Text>();
    label.SetFontSize(size);
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.color = kInk;
    label.raycastTarget = false;
    label.SetText(text);
    return label;
}

// A marker starts hidden and takes no raycasts; whoever needs it must switch it on, and one that
// is to be tapped must also get its raycast turned on.
engine::GameObject& Marker(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                           engine::Vector2 max, engine::Color colour) {
    engine::RectTransform& rect = Rect(name, parent, min, max);
    Fill(rect, colour);
    rect.gameObject().SetActive(false);
    return rect.gameObject();
}

// Gives a marker its picture, drawn untinted at its own aspect.
void Picture(engine::GameObject& marker, const char* sprite) {
    engine::Image* image = marker.GetComponent<engine::Image>();
    // Without artwork of that name the marker keeps its flat colour, so it is still visible when
    // shown.
    if (image == nullptr || !engine::SpriteLibrary::HasArtwork(sprite)) return;
    image->SetSprite(engine::SpriteLibrary::Get(sprite));
    image->color = engine::Color::White();
    image->preserveAspect = true;
}

}  // namespace

// The lambda captures nothing, so the template can be kept by the strip long after this call has
// returned.
engine::Template OrderStripBuilder::CardTemplate() {
    return engine::Template{
        "Order", [](engine::GameObject& root) {
            engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
            // The strip's row does not control its children's size, so the rect needs the card
            // size itself; the layout element states the same size as the preferred one. Keep the
            // two equal.
            rect.SetSizeDelta({kCardWidth, kCardHeight});
            engine::LayoutElement& size = root.AddComponent<engine::LayoutElement>();
            size.SetPreferredWidth(kCardWidth);
            size.SetPreferredHeight(kCardHeight);
            engine::Image& background = root.AddComponent<engine::Image>();
            UISkin::Card(background);
            // One group on the root has three users: the farewell, the leave, and OrderView, which
            // looks it up to stop further taps once a serve has begun.
            engine::CanvasGroup& group = root.AddComponent<engine::CanvasGroup>();
            OrderView& view = root.AddComponent<OrderView>();
            OrderCompleteAnimation& farewell = root.AddComponent<OrderCompleteAnimation>();
            view.viewBG = &background;
            view._orderCompleteAnimation = &farewell;
            // The card's leave below folds it away; the farewell keeps to the ticks and the rewards.
            farewell._orderCanvasGroup = &group;

            engine::RectTransform& customer = Rect("Customer", root, {0.0f, 0.0f}, {0.36f, 1.0f});
            view._customerParent = &customer.gameObject();
            // The customer walks in through its corner's edge and, once served, out through the other.
            customer.gameObject().AddComponent<engine::RectMask2D>();
            // OrderView::MakeCustomer gives the animated figure these same anchors when it takes
            // the portrait's place. Change both together, or the customer jumps when the figure
            // replaces the picture.
            engine::RectTransform& portrait =
                Rect("Portrait", customer.gameObject(), {0.08f, 0.26f}, {0.96f, 0.96f});
            Fill(portrait, engine::Color::White()).preserveAspect = true;
            Label(customer.gameObject(), "Name", {0.0f, 0.03f}, {1.0f, 0.25f}, 14.0f, "").bold = true;

            engine::RectTransform& items = Rect("Items", root, {0.37f, 0.46f}, {0.97f, 0.95f});
            engine::HorizontalLayoutGroup& row =
                items.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
            row.SetSpacing(4.0f);
            // Without forced expansion an item keeps its 64 units. The row is 0.6 of 230, so 138
            // wide: two items with one gap of 4 take 132.
            row.SetChildForceExpandWidth(false);
            // The one item made here is also the pattern: OrderView shows the order's first item
            // in it and copies it for each further one. The copy is linked again through its own
            // root image and the names "Picture" and "Tick", so the background must stay on this
            // root.
            engine::RectTransform& item = Rect("Item", items.gameObject(), {0, 0}, {1, 1});
            item.gameObject().AddComponent<engine::LayoutElement>().SetPreferredWidth(64.0f);
            OrderItemView& itemView = item.gameObject().AddComponent<OrderItemView>();
            // Raycasts are on because this background is the tap area of the item's button.
            itemView.orderItemBackground = &Fill(item, itemView.defaultBG, true);
            engine::Button& itemButton = item.gameObject().AddComponent<engine::Button>();
            itemView.orderButton = &itemButton;
            itemButton.onClick.AddListener(&itemButton, [weak = engine::Weak<OrderItemView>(&itemView)] {
                if (OrderItemView* target = weak.Get()) target->OnItemInfoClick();
            });
            engine::RectTransform& picture =
                Rect("Picture", item.gameObject(), {0.08f, 0.08f}, {0.92f, 0.92f});
            itemView._itemImage = &Fill(picture, engine::Color::White());
            itemView.orderView = &picture.gameObject();
            itemView.orderRightCompleteTick = &Marker(item.gameObject(), "Tick", {0.6f, 0.0f}, {1.0f, 0.4f},
                                                      engine::Color(0.2f, 0.7f, 0.3f, 1.0f));
            // OrderView takes the front entry as its pattern and adds the copies behind it; with
            // an empty list it would show no items.
            view._orderItemViewList = {&itemView};

            engine::RectTransform& rewards = Rect("Rewards", root, {0.37f, 0.05f}, {0.66f, 0.44f});
            view._rewardContainer = &rewards.gameObject();
            farewell._starGO = &rewards.gameObject();
            for (int i = 0; i < 2; ++i) {
                // Row 0 spans 0.5 to 1 and row 1 spans 0 to 0.5. These are only starting places,
                // as OrderView::StackRewardRows sets the anchors again for the rows that show.
                float top = 1.0f - 0.5f * static_cast<float>(i);
                engine::RectTransform& row =
                    Rect("Reward" + std::to_string(i), rewards.gameObject(), {0, top - 0.5f}, {1, top});
                Fill(Rect("Icon", row.gameObject(), {0.0f, 0.05f}, {0.36f, 0.95f}), engine::Color::White());
                // The text must be a direct child of its row: SetRewards shows or hides the text's
                // parent and looks for "Icon" in it.
                view._rewardTexts.emplace_back(
                    &Label(row.gameObject(), "Amount", {0.38f, 0.0f}, {1.0f, 1.0f}, 19.0f, ""));
            }
            // The live events' tokens for this serve, rows under the order's own when they show.
            for (int i = 0; i < 2; ++i) {
                // Both token rows start in the same lower half, which does no harm while they are
                // hidden. Once shown they are stacked with the others: three rows get a third of
                // the column each, four get a quarter.
                engine::RectTransform& row =
                    Rect("EventReward" + std::to_string(i), rewards.gameObject(), {0, 0}, {1, 0.5f});
                RewardItemView& token = row.gameObject().AddComponent<RewardItemView>();
                engine::Image& icon = Fill(Rect("Icon", row.gameObject(), {0.0f, 0.05f}, {0.36f, 0.95f}),
                                           engine::Color::White());
                icon.preserveAspect = true;
                token._rewardImage = &icon;
                token._rewardText =
                    &Label(row.gameObject(), "Amount", {0.38f, 0.0f}, {1.0f, 1.0f}, 19.0f, "");
                view._eventRewardViews.emplace_back(&token);
                // Stays hidden until SetRewards has a token for this row.
                row.gameObject().SetActive(false);
            }

            // Serve and Find fill the same rectangle. OrderView::OnOrderReady shows Serve when the
            // order is ready and Find when it is not, so the two do not compete for a tap.
            engine::RectTransform& serve = Rect("Serve", root, {0.67f, 0.05f}, {0.97f, 0.40f});
            UISkin::Button(Fill(serve, engine::Color(0.30f, 0.70f, 0.35f, 1.0f), true));
            view.completeButton = &serve.gameObject().AddComponent<engine::Button>();
            engine::Text& serveLabel = Label(serve.gameObject(), "Label", {0, 0}, {1, 1}, 16.0f, "Serve");
            serveLabel.color = engine::Color::White();
            serveLabel.bold = true;
            UISkin::Title(serveLabel);
            // Hidden at first, because a new card begins with the not-ready look.
            serve.gameObject().SetActive(false);

            engine::GameObject& find =
                Marker(root, "Find", {0.67f, 0.05f}, {0.97f, 0.40f}, engine::Color(0.95f, 0.80f, 0.45f, 1));
            // Marker turned raycasts off, but this one is a button and has to catch taps.
            find.GetComponent<engine::Image>()->raycastTarget = true;
            UISkin::Button(*find.GetComponent<engine::Image>());
            // No link to this button is kept: OrderView::OnEnable reaches it through searchObject,
            // so it must sit on the same object.
            find.AddComponent<engine::Button>();
            UISkin::Title(Label(find, "Label", {0, 0}, {1, 1}, 15.0f, "Find"));
            view.searchObject = &find;
            view.findItemEffect = &root.AddComponent<FindItemEffect>();
            view.rightObject =
                &Marker(root, "Ready", {0.0f, 0.8f}, {0.12f, 1.0f}, engine::Color(0.2f, 0.7f, 0.3f, 1));
            Picture(*view.rightObject.Get(), "Board/Tick");
            // The serve-ready glow turns and pulses behind the serve button, which bounces.
            engine::GameObject& glow =
                Marker(root, "Glow", {0.67f, 0.05f}, {0.97f, 0.40f}, engine::Color(0.6f, 0.95f, 0.5f, 0.0f));
            // The glow was made after the serve button and would be drawn over it; taking the
            // button's index moves it in front in the child order and so behind on screen.
            glow.transform().SetSiblingIndex(serve.gameObject().transform().GetSiblingIndex());
            // The parent's own image has zero alpha, so this child is what is seen. Anchors
            // outside 0 to 1 let it overflow: from -0.45 to 1.45 it is 1.9 times as tall as the
            // button.
            engine::GameObject& glowImage = Marker(glow, "GlowImage", {0.05f, -0.45f}, {0.95f, 1.45f},
                                                   engine::Color(1.0f, 0.93f, 0.35f, 0.95f));
            // Marker hid it. Left on here, it appears and vanishes with its parent, so OrderView
            // only has to switch orderGlow.
            glowImage.SetActive(true);
            // A soft round glow, not a block of colour, turns behind the button.
            if (engine::Image* soft = glowImage.GetComponent<engine::Image>()) {
                soft->SetSprite(engine::SpriteLibrary::Get("FX/Glow"));
                soft->preserveAspect = true;
            }
            CoreAnimationBuilder::AddOrderHighLight(glow, glowImage, &serve.gameObject());
            view.orderGlow = &glow;
            view.feedbackParticle =
                &Marker(root, "Particles", {0.9f, 0.8f}, {1.0f, 1.0f}, engine::Color(1.0f, 0.95f, 0.5f, 1));
            Picture(*view.feedbackParticle.Get(), "Board/Ready");

            // The card's leave once the customer has walked off: the customer, then the order
            // bubble, then the card; its groups leave the card as it looks until then.
            CustomerOutAnimation& leave = root.AddComponent<CustomerOutAnimation>();
            // OrderView::WalkOut starts this after the customer's walk and passes it the end
            // callback. The card is destroyed only when both this and the farewell have reported
            // their end.
            view._customerOutAnimation = &leave;
            leave._maincanvasGroup = &group;
            leave._mainrect = &rect;
            // The customer's corner, the glow and the item row each get a group of their own, so
            // they can be changed apart from the group of the whole card.
            leave._customerCanvas = &customer.gameObject().AddComponent<engine::CanvasGroup>();
            leave._customerRect = &customer;
            leave._glow = &glow.AddComponent<engine::CanvasGroup>();
            leave._orderBg = &items.gameObject().AddComponent<engine::CanvasGroup>();
            leave._orderBgRect = &items;
            // A second in all: the card goes once its reward flights have landed, so the board's
            // buttons take taps again as soon as the serve unlocks them.
            leave._delay = 0.25f;
        }};
}

// A card without an OrderView that stands in the strip among the orders. It matches their size and
// has its own button components.
engine::Template OrderStripBuilder::BlockerTemplate() {
    return engine::Template{
        "Blocker", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>().SetSizeDelta({kCardWidth, kCardHeight});
            engine::LayoutElement& size = root.AddComponent<engine::LayoutElement>();
            size.SetPreferredWidth(kCardWidth);
            size.SetPreferredHeight(kCardHeight);
            engine::Image& background = root.AddComponent<engine::Image>();
            UISkin::Card(background);
            // Set after UISkin::Card, so that the skin cannot overwrite this tint.
            background.color = engine::Color(0.85f, 0.82f, 0.90f, 1.0f);
            background.raycastTarget = true;
            root.AddComponent<OrderViewBlocker>();
            root.AddComponent<engine::Button>();
            root.AddComponent<OrderBlockerButton>();
            Label(root, "Label", {0, 0}, {1, 1}, 16.0f, "Earn XP in the story for more orders");
        }};
}

// Call it once per board: it creates objects and adds components without checking for earlier
// ones. If either path is missing, nothing is changed.
void OrderStripBuilder::Attach(engine::GameObject& boardRoot, const OrdersContent& content) {
    engine::GameObject* managers = boardRoot.Find("Managers");
    engine::GameObject* stripObject = boardRoot.Find("Canvas/GameOrdersView");
    if (managers == nullptr || stripObject == nullptr) return;

    // Set up inactive: the level manager loads its record when it wakes.
    engine::GameObject& levelObject = engine::GameObject::Create("CoreLevelManager", managers);
    levelObject.SetActive(false);
    CloudLevelDataSaveStrategy& strategy = levelObject.AddComponent<CloudLevelDataSaveStrategy>();
    strategy.id = ComponentId("COREGAME_LEVEL_DATA_KEY");
    CoreLevelManager& levels = levelObject.AddComponent<CoreLevelManager>();
    levels.cloudLevelDataSaveStrategy = &strategy;
    levels._allLevelDataSo = content.levels;
    // The gate's list is filled in while the object is still inactive, like the level manager's
    // links, so both are complete when it wakes.
    levelObject.AddComponent<ProgressController>().progressList = content.progressList;
    levelObject.SetActive(true);
    OrderItemServeAnimation& serveFlights = engine::GameObject::Create("OrderItemServeAnimation", managers)
                                                .AddComponent<OrderItemServeAnimation>();
    // With no animation manager on the board the flights stay unlinked. OrderView allows for
    // having no flight holder and ends the serve itself.
    if (CoreAnimationManager* animations = boardRoot.GetComponentInChildren<CoreAnimationManager>(true))
        animations->orderItemServeAnimation = &serveFlights;
    // The board may still be under construction (not awake): find its handler, not the singleton.
    GameOrderHandler* orders = boardRoot.GetComponentInChildren<GameOrderHandler>(true);
    if (orders == nullptr) orders = GameOrderHandler::Instance();
    if (orders != nullptr) {
        orders->canShowFixOrders = content.canShowFixOrders;
        orders->orderGenerationData = content.generation;
    }

    GameOrdersView* strip = stripObject->GetComponent<GameOrdersView>();
    // Without the view component there is nothing to hand the cards to; the managers and order
    // settings above stay in place.
    if (strip == nullptr) return;
    // The strip's own rect is the viewport: cards past its edges are clipped
    // and dragged into view. Its group switches touches off while cards come in.
    stripObject->AddComponent<engine::RectMask2D>();
    strip->_raycaster = &stripObject->AddComponent<engine::CanvasGroup>();
    engine::ScrollRect& scroll = stripObject->AddComponent<engine::ScrollRect>();
    // The strip drags sideways only, and clamping stops the row at its first and last card.
    scroll.vertical = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    scroll.viewport = stripObject->GetComponent<engine::RectTransform>();
    // Anchored to the left edge over the full height, with no width of its own; the size fitter
    // below supplies that. The pivot at x = 0 makes the row grow to the right, so the first card
    // keeps its place as others are added.
    engine::RectTransform& cards = Rect("Cards", *stripObject, {0, 0}, {0, 1});
    cards.SetPivot({0.0f, 0.5f});
    engine::HorizontalLayoutGroup& row = cards.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(6.0f);
    row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // Cards keep their own size and the row grows to hold them all, so the
    // strip scrolls once they are wider than it.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    // Sets the row's width from its cards and gaps: three cards need 3 * 230 + 2 * 6 = 702. The
    // scroll range follows from this width against the viewport's.
    cards.gameObject().AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.content = &cards;
    strip->_scrollRect = &scroll;
    strip->_orderViewParentTransform = &cards.gameObject();
    strip->_orderViewPrefab = CardTemplate();
    strip->_blockerOrderViewPrefab = BlockerTemplate();
    // OrderView::MakeCustomer asks the strip for the figure of a customer type; when there is
    // none, the card keeps the still portrait.
    strip->characterRigContainer = content.characterRigs;
}

}  // namespace game
