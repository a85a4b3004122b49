/*
 * Builds the shop popup as a tree of objects and hands each component to the view, panel or card
 * that drives it. Make creates the frame and the scrolling list, then places the sections at fixed
 * offsets and fills them through StockCard and PackCard, which share the small helpers for faces,
 * icons and pay buttons. Prices, pictures and amounts start empty and are filled in by the panels
 * at run time. Click callbacks hold weak references, so a press does nothing once its target is
 * gone.
 */
#include "game/MainGame/Shop/ShopViewBuilder.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/SpriteConstants.h"
#include "game/MainGame/Shop/AdPurchaseButton.h"
#include "game/MainGame/Shop/ChangeShopCard.h"
#include "game/MainGame/Shop/CurrencyPurchaseButton.h"
#include "game/MainGame/Shop/DailyDealPanel.h"
#include "game/MainGame/Shop/FeaturedCurrencyPurchaseButton.h"
#include "game/MainGame/Shop/FeaturedIAPPurchaseButton.h"
#include "game/MainGame/Shop/FeaturedItemPanel.h"
#include "game/MainGame/Shop/FlashSalePanel.h"
#include "game/MainGame/Shop/FreePurchaseButton.h"
#include "game/MainGame/Shop/IAPPurchaseButton.h"
#include "game/MainGame/Shop/OutOfStockButton.h"
#include "game/MainGame/Shop/PackageView.h"
#include "game/MainGame/Shop/StackAdPurchaseButton.h"
#include "game/MainGame/Shop/StackCurrencyPurchaseButton.h"
#include "game/MainGame/Shop/StackFreePurchaseButton.h"
#include "game/MainGame/Shop/StackIAPPurchaseButton.h"
#include "game/MainGame/Shop/StarterPackPanel.h"
#include "game/MainGame/Shop/StaticDealPanel.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

namespace {

constexpr float kListWidth = 480.0f;
constexpr float kListHeight = 640.0f;
// The notes' section starts at 1830 and is 300 high, so it ends at 2130, and 10 more makes 2140.
// Nothing is laid out automatically: a section that grows or moves needs this height and the
// offsets below it changed. The scroll range is 2140 - 640 = 1500, and ShopView's section
// positions are shares of it. An offset of 1250, for example, comes to the top of the list at 1 -
// 1250 / 1500, about 0.17.
constexpr float kContentHeight = 2140.0f;  // down to the notes' section, which ends the list
constexpr float kWheelStep = 80.0f;        // the list's move for one notch of a mouse wheel
// Cards stand in columns 155 apart, so a width of 146 leaves a gap of 9 between neighbours.
constexpr engine::Vector2 kCardSize{146.0f, 210.0f};
constexpr engine::Vector2 kButtonSize{128.0f, 48.0f};
// Pay buttons and sold-out plates share this spot, so a card is meant to have just one of them
// active at a time.
constexpr engine::Vector2 kButtonPosition{0.0f, -70.0f};

/// A card's pale face of the cards' size.
engine::GameObject& Card(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
    engine::GameObject& card = PopupBuilder::Area(parent, name, position, kCardSize).gameObject();
    card.AddComponent<engine::Image>().color = engine::Color(1.0f, 0.98f, 0.92f, 1.0f);
    return card;
}

engine::Image& Icon(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                    float size) {
    engine::Image& image =
        PopupBuilder::Area(parent, name, position, {size, size}).gameObject().AddComponent<engine::Image>();
    // Icons also lie on top of buttons, where a raycast target would take the press meant for the
    // button.
    image.raycastTarget = false;
    return image;
}

/// What one purchase of a card gives, in the lower right corner of its picture.
engine::Text& RewardAmount(engine::GameObject& card) {
    engine::Text& amount = PopupBuilder::Label(card, "Amount", "", {28.0f, 0.0f}, {80.0f, 28.0f}, 22.0f);
    amount.bold = true;
    // Right alignment fixes the end of the number at 28 + 40 = 68, just inside the card's edge at
    // 73, so longer amounts grow to the left over the picture.
    amount.alignment = engine::TextAnchor::MiddleRight;
    return amount;
}

/// A purchase button of kind T on a labelled button; its click pays through it.
template <class T>
T& PayButton(engine::GameObject& card, const std::string& name, const std::string& label,
             engine::Color colour) {
    // The button is made with an empty callback, because the purchase component that answers the
    // click can only be added once the button's object exists.
    engine::Button& press =
        PopupBuilder::LabelledButton(card, name, label, kButtonPosition, kButtonSize, colour, {});
    T& purchase = press.gameObject().AddComponent<T>();
    purchase.button = &press;
    press.onClick.AddListener(&purchase, [weak = engine::Weak<T>(&purchase)] {
        if (T* target = weak.Get()) target->OnButtonClick();
    });
    if (engine::Text* text = press.gameObject().GetComponentInChildren<engine::Text>(true)) {
        text->SetFontSize(22.0f);
        // With the currency set attached, a price string can carry inline sprite tags.
        text->spriteSet = engine::SpriteLibrary::GetSet(SpriteConstants::kCurrencySet);
        // Compiled only for IAPPurchaseButton and kinds derived from it, so the other kinds need
        // not have a price text field.
        if constexpr (std::is_base_of_v<IAPPurchaseButton, T>) purchase._iapPriceText = text;
    }
    // Several pay buttons lie on one another in a card, so each starts hidden until the one
    // matching the price is chosen.
    purchase.gameObject().SetActive(false);
    return purchase;
}

/// A currency button: the cost's icon at the left, its amount beside it.
template <class T>
T& CostButton(engine::GameObject& card, const std::string& name) {
    T& purchase = PayButton<T>(card, name, "", PopupBuilder::kButtonColour);
    engine::GameObject& object = purchase.gameObject();
    purchase._currencyImage = &Icon(object, "Currency", {-38.0f, 0.0f}, 30.0f);
    purchase._costText = object.GetComponentInChildren<engine::Text>(true);
    // The label was centred for a button without an icon. The icon ends at -38 + 15 = -23, and
    // moving the text 14 to the right keeps a short amount clear of it.
    if (engine::Text* text = purchase._costText.Get())
        text->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({14.0f, 0.0f});
    return purchase;
}

const engine::Color kFreeColour{0.95f, 0.62f, 0.25f, 1.0f};
const engine::Color kAdColour{0.45f, 0.45f, 0.80f, 1.0f};
const engine::Color kStoreColour{0.30f, 0.55f, 0.75f, 1.0f};

}  // namespace

// Places a section by its distance from the top of the content, growing downwards. The anchors
// span the content's width, so a width delta of 0 means full width, and the top pivot makes the
// offset that of the upper edge. The flash sale, at 320 with height 380, therefore covers 320 to
// 700 and leaves 10 before the next section at 710.
engine::GameObject& ShopViewBuilder::Section(engine::GameObject& content, const std::string& name,
                                             const std::string& title, float top, float height) {
    engine::GameObject& section = engine::GameObject::Create(name, &content);
    engine::RectTransform& rect = section.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, -top});
    section.AddComponent<engine::Image>().color = engine::Color(1.0f, 1.0f, 1.0f, 0.30f);
    // Children are placed from the section's centre, so the title's height is derived to keep it
    // 26 below the upper edge: 124 for a section of 300, 104 for one of 260. StaticDealPanel's
    // setup finds this label by its name.
    PopupBuilder::Label(section, "Title", title, {0.0f, height / 2.0f - 26.0f}, {300.0f, 40.0f}, 30.0f).bold =
        true;
    return section;
}

// Makes a card for deals with limited stock. It carries one button for each price kind plus a
// sold-out plate, all on the same spot and all inactive, so a new card shows no button until its
// item has been set up.
StackShopItem& ShopViewBuilder::StockCard(engine::GameObject& parent, const std::string& name,
                                          engine::Vector2 position) {
    engine::GameObject& card = Card(parent, name, position);
    StackShopItem& item = card.AddComponent<StackShopItem>();
    item._rewardImage = &Icon(card, "Reward", {0.0f, 30.0f}, 84.0f);
    item.rewardAmountText_ = &RewardAmount(card);
    item._stockText = &PopupBuilder::Label(card, "Stock", "", {0.0f, -28.0f}, {140.0f, 28.0f}, 20.0f);
    item.purchaseButtons = {
        &PayButton<StackFreePurchaseButton>(card, "FreeButton", "Free", kFreeColour),
        &PayButton<StackAdPurchaseButton>(card, "AdButton", "Watch ad", kAdColour),
        &CostButton<StackCurrencyPurchaseButton>(card, "CurrencyButton"),
        &PayButton<StackIAPPurchaseButton>(card, "StoreButton", "", kStoreColour),
    };
    // A plain plate with no button component, so it has no click of its own to handle.
    engine::GameObject& soldOut =
        PopupBuilder::Area(card, "OutOfStock", kButtonPosition, kButtonSize).gameObject();
    soldOut.AddComponent<engine::Image>().color = engine::Color(0.6f, 0.6f, 0.6f, 1.0f);
    PopupBuilder::Label(soldOut, "Label", "Sold out", {0.0f, 0.0f}, kButtonSize, 22.0f);
    soldOut.SetActive(false);
    item._outOfStock = &soldOut;
    return item;
}

// Makes a card for packs without a stock count. Unlike StockCard it uses the plain purchase
// buttons, has no sold-out plate, and adds a quantity line and an info button.
SimpleShopItem& ShopViewBuilder::PackCard(engine::GameObject& parent, const std::string& name,
                                          engine::Vector2 position) {
    engine::GameObject& card = Card(parent, name, position);
    SimpleShopItem& item = card.AddComponent<SimpleShopItem>();
    item.rewardImage = &Icon(card, "Reward", {0.0f, 34.0f}, 84.0f);
    engine::Text& quantity =
        PopupBuilder::Label(card, "Quantity", "", {0.0f, -26.0f}, {140.0f, 30.0f}, 24.0f);
    // The quantity text can mix numbers with currency sprites, which needs the set attached here.
    quantity.spriteSet = engine::SpriteLibrary::GetSet(SpriteConstants::kCurrencySet);
    item.rewardQuantityText = &quantity;
    engine::Weak<SimpleShopItem> weak(&item);
    engine::Button& info = PopupBuilder::LabelledButton(
        card, "InfoButton", "i", {56.0f, 86.0f}, {30.0f, 30.0f}, PopupBuilder::kQuietButtonColour, [weak] {
            if (SimpleShopItem* target = weak.Get()) target->OnInfoButtonClick(0);
        });
    // Hidden at first; the item keeps the object, not the button, and can switch it on for a pack
    // that has details to show.
    info.gameObject().SetActive(false);
    item.rewardInfo = &info.gameObject();
    item.purchaseButtons = {
        &PayButton<FreePurchaseButton>(card, "FreeButton", "Free", kFreeColour),
        &PayButton<AdPurchaseButton>(card, "AdButton", "Watch ad", kAdColour),
        &CostButton<CurrencyPurchaseButton>(card, "CurrencyButton"),
        &PayButton<IAPPurchaseButton>(card, "StoreButton", "", kStoreColour),
    };
    return item;
}

// Creates the view first, since the close button and the panels are attached to it as they are
// made, then works through the sections. The order of creation does not decide the order on
// screen; the offset passed to Section does.
ShopView& ShopViewBuilder::Make(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("ShopView", canvas);
    ShopView& view = root.AddComponent<ShopView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<ShopView> weak(&view);

    // Below the wallet strip, which stays over the shop.
    engine::GameObject& panel = PopupBuilder::Panel(root, {510.0f, 800.0f});
    panel.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -45.0f});
    PopupBuilder::Label(panel, "Title", "Shop", {0.0f, 360.0f}, {300.0f, 60.0f}, 42.0f).bold = true;
    engine::Button& close =
        PopupBuilder::LabelledButton(panel, "CloseButton", "X", {215.0f, 360.0f}, {60.0f, 60.0f},
                                     PopupBuilder::kQuietButtonColour, [weak] {
                                         if (ShopView* target = weak.Get()) target->OnCloseClick();
                                     });
    view.closeButtonGo = &close.gameObject();

    // The list covers 295 down to -345 in the panel, which leaves the title and the close button,
    // whose lower edges are at 330, outside the scrolling area.
    engine::GameObject& list =
        PopupBuilder::Area(panel, "List", {0.0f, -25.0f}, {kListWidth, kListHeight}).gameObject();
    list.AddComponent<engine::Image>().color = engine::Color(1.0f, 1.0f, 1.0f, 0.15f);
    // Clips the content to the list's rectangle; without it the 2140 high content would show far
    // beyond the 640 high window.
    list.AddComponent<engine::RectMask2D>();
    engine::GameObject& content = engine::GameObject::Create("Content", &list);
    engine::RectTransform& contentRect = content.AddComponent<engine::RectTransform>();
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // With the pivot at the top, a change of the content's height extends it downwards and leaves
    // the first section in place.
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, kContentHeight});
    engine::ScrollRect& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    // The list stops at its ends, under a finger and a wheel alike.
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    // At 80 a notch, the range of 1500 takes nineteen notches from end to end.
    scroll.scrollSensitivity = kWheelStep;
    // The list is its own viewport: the mask, the scroll component and the visible area share one
    // object, and the content is its child.
    scroll.viewport = list.GetComponent<engine::RectTransform>();
    scroll.content = &contentRect;
    view.scrollRect = &scroll;

    // The daily deals: their countdown and one stock card per set.
    engine::GameObject& daily = Section(content, "DailyDeals", "Daily Deals", 10.0f, 300.0f);
    DailyDealPanel& dailyPanel = daily.AddComponent<DailyDealPanel>();
    engine::Text& timer = PopupBuilder::Label(daily, "Timer", "", {0.0f, 90.0f}, {300.0f, 30.0f}, 22.0f);
    // The clock sits on the text's own object, so hiding that object hides the countdown with its
    // text. The panel is given the clock rather than the label.
    RemainingTimerClock& clock = timer.gameObject().AddComponent<RemainingTimerClock>();
    clock._timerText = &timer;
    dailyPanel._remainingTimerClock = &clock;
    // Indices 0, 1 and 2 land at -155, 0 and 155. The outer edges reach 155 + 73 = 228, within the
    // list's half width of 240, so a fourth card would fall outside and be clipped.
    for (int i = 0; i < kDailyCards; ++i)
        dailyPanel.stackShopItems.emplace_back(&StockCard(
            daily, "Deal" + std::to_string(i), {-155.0f + 155.0f * static_cast<float>(i), -40.0f}));
    view.dailyDealPanel = &dailyPanel;

    // The flash sale: its countdown, its cards with their change buttons, and the refresh.
    engine::GameObject& flash = Section(content, "FlashSale", "Flash Sale", 320.0f, 380.0f);
    FlashSalePanel& flashPanel = flash.AddComponent<FlashSalePanel>();
    engine::Text& flashTimer =
        PopupBuilder::Label(flash, "Timer", "", {0.0f, 130.0f}, {300.0f, 30.0f}, 22.0f);
    RemainingTimerClock& flashClock = flashTimer.gameObject().AddComponent<RemainingTimerClock>();
    flashClock._timerText = &flashTimer;
    flashPanel.remainingTimer = &flashClock;
    engine::Weak<FlashSalePanel> flashWeak(&flashPanel);
    // Each pass appends one entry to stackShopItems and one to changeShopCards_, so the same index
    // in both refers to the same card.
    for (int i = 0; i < kFlashCards; ++i) {
        StackShopItem& card =
            StockCard(flash, "Deal" + std::to_string(i), {-155.0f + 155.0f * static_cast<float>(i), -20.0f});
        flashPanel.stackShopItems.emplace_back(&card);
        engine::GameObject& cardObject = card.gameObject();
        // The button is a child of the card and moves with it. Its lower edge, 90 - 18 = 72, meets
        // the top of the reward picture at 30 + 42 = 72, so the two do not overlap.
        engine::Button& swap =
            PopupBuilder::LabelledButton(cardObject, "ChangeButton", "Swap", {0.0f, 90.0f}, {90.0f, 36.0f},
                                         PopupBuilder::kQuietButtonColour, {});
        ChangeShopCard& change = swap.gameObject().AddComponent<ChangeShopCard>();
        // The swap component needs its card before a click can reach it, so this comes ahead of
        // the listener.
        change._stackBaseShopItem = &card;
        swap.onClick.AddListener(&change, [weak = engine::Weak<ChangeShopCard>(&change)] {
            if (ChangeShopCard* target = weak.Get()) target->OnButtonClick();
        });
        flashPanel.changeShopCards_.emplace_back(&change);
    }
    engine::Button& gemRefresh =
        PopupBuilder::LabelledButton(flash, "GemRefreshButton", "", {40.0f, -155.0f}, {200.0f, 50.0f},
                                     PopupBuilder::kButtonColour, [flashWeak] {
                                         if (FlashSalePanel* target = flashWeak.Get())
                                             target->OnGemsRefreshButtonClick();
                                     });
    flashPanel.gemRefreshButton = &gemRefresh;
    flashPanel._refreshRewardImage = &Icon(gemRefresh.gameObject(), "Currency", {30.0f, 0.0f}, 30.0f);
    if (engine::Text* label = gemRefresh.gameObject().GetComponentInChildren<engine::Text>(true)) {
        // Here the amount stands to the left of the icon, the reverse of CostButton.
        label->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-30.0f, 0.0f});
        flashPanel._refreshAmount = label;
    }
    PopupBuilder::Label(flash, "RefreshCaption", "New deals:", {-140.0f, -155.0f}, {150.0f, 40.0f}, 22.0f);
    engine::Button& adRefresh = PopupBuilder::LabelledButton(
        flash, "AdRefreshButton", "Watch ad", {40.0f, -155.0f}, {200.0f, 50.0f}, kAdColour, [flashWeak] {
            if (FlashSalePanel* target = flashWeak.Get()) target->OnAdRefreshButtonClick();
        });
    // This button has the same place and size as the gem refresh. It starts hidden so that the two
    // do not cover each other, and whichever is switched on should replace the other.
    adRefresh.gameObject().SetActive(false);
    flashPanel.adRefreshButton = &adRefresh;
    view.flashSalePanel = &flashPanel;

    // The starter pack, later the package on sale, with its window's countdown.
    engine::GameObject& starter = Section(content, "StarterPack", "Special Pack", 710.0f, 260.0f);
    StarterPackPanel& starterPanel = starter.AddComponent<StarterPackPanel>();
    engine::Text& starterTimer =
        PopupBuilder::Label(starter, "Timer", "", {130.0f, 0.0f}, {200.0f, 30.0f}, 22.0f);
    RemainingTimerClock& starterClock = starterTimer.gameObject().AddComponent<RemainingTimerClock>();
    starterClock._timerText = &starterTimer;
    // Unlike the other countdowns this one starts hidden, so its object has to be activated before
    // a remaining time can be seen.
    starterTimer.gameObject().SetActive(false);
    starterPanel._timerClock = &starterClock;
    // The card spans -133 to 13 and the countdown beside it starts at 30, so they stay apart.
    starterPanel._shopItem = &PackCard(starter, "Pack", {-60.0f, -25.0f});
    view.starterPackPanel = &starterPanel;

    // The featured item: the discount, its line and countdown, and the featured buttons.
    engine::GameObject& featured = Section(content, "Featured", "Featured", 980.0f, 260.0f);
    FeaturedItemPanel& featuredPanel = featured.AddComponent<FeaturedItemPanel>();
    // Built by hand rather than through StockCard, because the featured panel uses its own button
    // kinds and has a discount line where a stock card shows its count.
    engine::GameObject& card = Card(featured, "Card", {-80.0f, -25.0f});
    featuredPanel._rewardImage = &Icon(card, "Reward", {0.0f, 30.0f}, 84.0f);
    featuredPanel.rewardAmountText_ = &RewardAmount(card);
    featuredPanel._saleText = &PopupBuilder::Label(card, "Sale", "", {0.0f, -28.0f}, {140.0f, 28.0f}, 22.0f);
    featuredPanel._infoText =
        &PopupBuilder::Label(featured, "Info", "", {110.0f, 20.0f}, {200.0f, 60.0f}, 22.0f);
    engine::Text& featuredTimer =
        PopupBuilder::Label(featured, "Timer", "", {110.0f, -30.0f}, {200.0f, 30.0f}, 22.0f);
    RemainingTimerClock& featuredClock = featuredTimer.gameObject().AddComponent<RemainingTimerClock>();
    featuredClock._timerText = &featuredTimer;
    featuredPanel.remainingTimer = &featuredClock;
    FeaturedCurrencyPurchaseButton& featuredCost =
        CostButton<FeaturedCurrencyPurchaseButton>(card, "CurrencyButton");
    // The old price is a child of the section, not of the card or the button, so it stands beside
    // the card. Hiding the button does not hide it; it has to be switched separately.
    engine::GameObject& strike =
        PopupBuilder::Area(featured, "StrikeOut", {110.0f, -75.0f}, {120.0f, 30.0f}).gameObject();
    featuredCost._strikeoutGO = &strike;
    featuredCost._strikeoutCurrencyImage = &Icon(strike, "Currency", {-40.0f, 0.0f}, 24.0f);
    featuredCost._strikeOutCurrencyText =
        &PopupBuilder::Label(strike, "Label", "", {10.0f, 0.0f}, {90.0f, 30.0f}, 20.0f);
    // The line through the price before the discount.
    engine::Image& line = PopupBuilder::Area(strike, "Line", {0.0f, 0.0f}, {110.0f, 3.0f})
                              .gameObject()
                              .AddComponent<engine::Image>();
    line.color = engine::Color(0.85f, 0.2f, 0.2f, 1.0f);
    line.raycastTarget = false;
    strike.SetActive(false);
    FeaturedIAPPurchaseButton& featuredStore =
        PayButton<FeaturedIAPPurchaseButton>(card, "StoreButton", "", kStoreColour);
    // Takes the same place as the currency button's old price. Both start hidden, and only the one
    // belonging to the active button should be shown.
    engine::GameObject& storeStrike =
        PopupBuilder::Area(featured, "StoreStrikeOut", {110.0f, -75.0f}, {120.0f, 30.0f}).gameObject();
    featuredStore._strikeoutGO = &storeStrike;
    featuredStore._strikeOutIAPText =
        &PopupBuilder::Label(storeStrike, "Label", "", {0.0f, 0.0f}, {120.0f, 30.0f}, 20.0f);
    storeStrike.SetActive(false);
    // The panel gets buttons for currency and store prices only, so a featured deal needs a price
    // of one of those two kinds.
    featuredPanel.purchaseButtons = {&featuredCost, &featuredStore};
    view.featuredItemPanel = &featuredPanel;

    // The board packages for a wallet currency, a few a day.
    engine::GameObject& packagesSection = Section(content, "Packages", "Packages", 1560.0f, 260.0f);
    PackageView& packages = packagesSection.AddComponent<PackageView>();
    for (int i = 0; i < kPackageCards; ++i) {
        engine::GameObject& entryObject = Card(packagesSection, "Package" + std::to_string(i),
                                               {-155.0f + 155.0f * static_cast<float>(i), -25.0f});
        PackageItemView& entry = entryObject.AddComponent<PackageItemView>();
        // Gives each card a way back to the view that holds it, set before its buttons are wired.
        entry.view_ = &packages;
        entry._itemImage = &Icon(entryObject, "Item", {0.0f, 30.0f}, 84.0f);
        engine::Weak<PackageItemView> weakEntry(&entry);
        engine::Button& buy =
            PopupBuilder::LabelledButton(entryObject, "BuyButton", "", kButtonPosition, kButtonSize,
                                         PopupBuilder::kButtonColour, [weakEntry] {
                                             if (PackageItemView* target = weakEntry.Get())
                                                 target->OnPurchaseClicked();
                                         });
        entry._purchaseButton = &buy.gameObject();
        entry._rewardCurrencyImage = &Icon(buy.gameObject(), "Currency", {-38.0f, 0.0f}, 30.0f);
        entry._costText = buy.gameObject().GetComponentInChildren<engine::Text>(true);
        // A full button with an empty callback, so a press on it does nothing. It covers the same
        // rectangle as the buy button, which is why it starts hidden while the buy button starts
        // active.
        engine::Button& soldOut =
            PopupBuilder::LabelledButton(entryObject, "OutOfStockButton", "Sold out", kButtonPosition,
                                         kButtonSize, engine::Color(0.6f, 0.6f, 0.6f, 1.0f), {});
        soldOut.gameObject().SetActive(false);
        entry._outOfStockButton = &soldOut.gameObject();
        // This info button is neither hidden nor stored, so it stays visible whatever the card's
        // stock.
        PopupBuilder::LabelledButton(entryObject, "InfoButton", "i", {56.0f, 86.0f}, {30.0f, 30.0f},
                                     PopupBuilder::kQuietButtonColour, [weakEntry] {
                                         if (PackageItemView* target = weakEntry.Get())
                                             target->OnInfoClicked();
                                     });
        packages._packageItemViews.emplace_back(&entry);
    }
    view.packageView = &packages;

    // The fixed packs: gems and coins, then notes.
    auto packs = [&content](const std::string& name, const std::string& title,
                            float top) -> StaticDealPanel& {
        // The lambda states a reference as its return type. Left to deduction it would return a
        // copy, and the view needs the address of the component that lives on the section.
        engine::GameObject& section = Section(content, name, title, top, 300.0f);
        StaticDealPanel& panel = section.AddComponent<StaticDealPanel>();
        panel._dealName = title;
        // Depends on Section naming its label Title. The result is used at once, so the two names
        // have to stay the same.
        panel._dealNameText = section.Find("Title")->GetComponent<engine::Text>();
        for (int i = 0; i < kPackCards; ++i)
            panel._simpleShopItems.emplace_back(&PackCard(
                section, "Pack" + std::to_string(i), {-155.0f + 155.0f * static_cast<float>(i), -20.0f}));
        return panel;
    };
    view.staticDealPanel = &packs("GemPacks", "Gems & Coins", 1250.0f);
    // The notes come last on the list, and their lower edge at 2130 is what kContentHeight is
    // measured from.
    view.noteStaticDealPanel = &packs("NotePacks", "Notes", 1830.0f);
    return view;
}

// Defined beside the builder, so ShopView.cpp does not need the builder's header or those of the
// panels it assembles.
ShopView& ShopView::Template(engine::GameObject& canvas) {
    return ShopViewBuilder::Make(canvas);
}

}  // namespace game
