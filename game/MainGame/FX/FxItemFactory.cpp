/*
 * Builds the flying icons shown when rewards are collected or paid, and picks where they start and
 * end. Each Play call makes a new flight object in code under one shared canvas, fills it from
 * content, sets its curve's control points and starts it. Rewards are sorted by kind: currencies
 * fly to the top bar, event tokens to the event's view or button, and the rest use the item
 * flight. Awake must have built the canvas and points first, because flights share those points.
 */
#include "game/MainGame/FX/FxItemFactory.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenButton.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenView.h"
#include "game/MainGame/FX/CurrencyCollectAnimation.h"
#include "game/MainGame/FX/ItemCollectionFx.h"
#include "game/MainGame/FX/ScreenPoint.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/RewardViews/CommonRewardView.h"
#include "game/MainGame/UI/TopBar/EventCurrencyBar.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

constexpr const char* kHalloweenToken = "HalloweenToken";
// The spread for collected rewards and event tokens; the other calls take theirs from the caller.
constexpr float kSpread = 0.5f;

// Sized zero because only its position matters.
engine::GameObject& Point(const char* name, engine::GameObject& parent) {
    engine::GameObject& point = engine::GameObject::Create(name, &parent);
    point.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    return point;
}

// Equal minimum and maximum anchors with no offset pin the point to a fraction of its parent,
// whatever the screen size: {0.2, 0.7} sits at 0.2 of the width and 0.7 of the height.
void Anchor(engine::GameObject* point, const std::array<float, 2>& at) {
    if (point == nullptr) return;
    if (engine::RectTransform* rect = point->GetComponent<engine::RectTransform>()) {
        rect->SetAnchors({at[0], at[1]}, {at[0], at[1]});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

engine::Image& Icon(const char* name, engine::GameObject& parent, float size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetSizeDelta({size, size});
    engine::Image& image = object.AddComponent<engine::Image>();
    // Icons must not catch taps meant for what lies under them.
    image.raycastTarget = false;
    image.preserveAspect = true;
    // Starts hidden; whoever uses the icon switches it on.
    object.SetActive(false);
    return image;
}

// A short golden spray where an icon lands.
engine::ParticleSystem& Burst(engine::GameObject& anchor) {
    engine::GameObject& object = engine::GameObject::Create("Burst", &anchor);
    object.AddComponent<engine::RectTransform>();
    engine::ParticleSystem& burst = object.AddComponent<engine::ParticleSystem>();
    burst.main.duration = 0.5f;
    burst.main.loop = false;
    // Silent until the flight plays it at a landing.
    burst.main.playOnAwake = false;
    burst.main.startLifetime = {0.25f, 0.45f};
    burst.main.startSpeed = {90.0f, 200.0f};
    burst.main.startSize = {7.0f, 13.0f};
    burst.main.startColor = engine::Color(1.0f, 0.86f, 0.35f, 1.0f);
    // Particles already released stay where they are if the anchor moves on.
    burst.main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    burst.emission.rateOverTime = 0.0f;
    // All 14 particles come at once at time 0, since the steady rate is zero. They live at most
    // 0.45 s, inside the 0.5 s duration.
    burst.emission.bursts = {{0.0f, 14}};
    burst.renderer.spriteName = "FX/Sparkle";
    burst.colorOverLifetime.enabled = true;
    // The colour stays white, leaving the start colour as it is, while alpha falls from 1 to 0.
    burst.colorOverLifetime.color.SetKeys({{engine::Color::White(), 0.0f}, {engine::Color::White(), 1.0f}},
                                          {{1.0f, 0.0f}, {0.0f, 1.0f}});
    return burst;
}

// Calls done once, after count calls of the returned action.
std::function<void()> AfterAll(size_t count, std::function<void()> done) {
    // The count is on the heap because std::function is copied for each flight, and all copies
    // must count down the same number. With 3, the first two calls only count and the third runs
    // done.
    auto left = std::make_shared<size_t>(count);
    return [left, done = std::move(done)] {
        // Further calls are ignored; without this the unsigned count would wrap around.
        if (*left == 0) return;
        if (--*left == 0 && done) done();
    };
}

}  // namespace

void FxItemFactory::Awake() {
    // The base class's own setup runs first, and OnLoadingDone comes last, once the canvas and all
    // points exist.
    Manager<FxItemFactory>::Awake();
    engine::GameObject& object = engine::GameObject::Create("FlightCanvas", &gameObject());
    object.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    // Sets where the flights are drawn relative to other canvases.
    canvas.sortingOrder = kSortingOrder;
    object.AddComponent<engine::CanvasScaler>().referenceResolution = {540.0f, 960.0f};
    // Lets the flights' tap blockers receive taps on this canvas.
    object.AddComponent<engine::GraphicRaycaster>();
    canvas_ = &canvas;
    mid1_ = &Point("Mid1", object);
    mid2_ = &Point("Mid2", object);
    reverseMid1_ = &Point("ReverseMid1", object);
    reverseMid2_ = &Point("ReverseMid2", object);
    eventMid1_ = &Point("EventMid1", object);
    eventMid2_ = &Point("EventMid2", object);
    giftButton_ = &Point("GiftButton", object);
    PlaceControlPoints();
    OnLoadingDone();
}

// Falls back to the factory's own object if the canvas is gone, so a flight always has a parent.
engine::GameObject& FxItemFactory::Parent() {
    engine::Canvas* canvas = canvas_.Get();
    return canvas != nullptr ? canvas->gameObject() : gameObject();
}

// Runs in Awake and again before each flight is built, so a flight uses the content as it is then.
// The points are shared, so moving them also affects flights that still read them.
void FxItemFactory::PlaceControlPoints() {
    Anchor(mid1_.Get(), content.currencyFlight.mid1);
    Anchor(mid2_.Get(), content.currencyFlight.mid2);
    Anchor(reverseMid1_.Get(), content.reverseMid1);
    Anchor(reverseMid2_.Get(), content.reverseMid2);
    Anchor(eventMid1_.Get(), content.eventMid1);
    Anchor(eventMid2_.Get(), content.eventMid2);
    // The item flight's button point is fixed here and does not come from content.
    Anchor(giftButton_.Get(), {0.5f, 0.1f});
}

namespace {

// The token counter inside an event view, or the view itself.
engine::GameObject* CounterIn(engine::GameObject* view) {
    if (view == nullptr) return nullptr;
    // Prefers the counter so that icons land on the number and not at the middle of the view.
    EventCurrencyBar* counter = view->GetComponentInChildren<EventCurrencyBar>(true);
    return counter != nullptr ? &counter->gameObject() : view;
}

}  // namespace

// Searches the world for both kinds of flight instead of keeping a tally, so a flight destroyed by
// any route drops out by itself. With no world there is nothing to count.
int FxItemFactory::RunningCount() {
    engine::World* world = engine::World::Current();
    if (world == nullptr) return 0;
    return static_cast<int>(world->FindObjectsOfType<CurrencyCollectAnimation>(true).size() +
                            world->FindObjectsOfType<ItemCollectionFx>(true).size());
}

// Flights live on the canvas, so a position on the board has to pass through here before it can
// serve as a start.
engine::Vector3 FxItemFactory::FromBoard(engine::Vector3 boardWorld) {
    return ScreenPointOfBoard(boardWorld);
}

// Builds a complete flight that has not started. The caller may still replace the control points
// and then calls PlayAnimation.
CurrencyCollectAnimation& FxItemFactory::MakeCurrencyFlight() {
    PlaceControlPoints();
    const CurrencyFlightContent& c = content.currencyFlight;
    engine::GameObject& object = engine::GameObject::Create("CurrencyCollectAnimation", &Parent());
    object.AddComponent<engine::RectTransform>().SetStretch();
    CurrencyCollectAnimation& flight = object.AddComponent<CurrencyCollectAnimation>();
    engine::GameObject& blocker = engine::GameObject::Create("TapBlocker", &object);
    blocker.AddComponent<engine::RectTransform>().SetStretch();
    // Fully transparent, but unlike the icons it keeps its default raycast setting, and it is
    // stretched over the whole flight.
    blocker.AddComponent<engine::Image>().color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    blocker.SetActive(false);
    flight._tapBlockingGO = &blocker;
    // Entry n serves a landing of n icons, so 6 entries, 0 to 5, cover flights of up to 5.
    for (int i = 0; i < c.burstCount; ++i) {
        engine::GameObject& anchor = engine::GameObject::Create("BurstAnchor", &object);
        flight._currencyCollectPSTransform.emplace_back(&anchor.AddComponent<engine::RectTransform>());
        // The burst is a child of its anchor, so moving the anchor places the burst.
        flight._currencyCollectPS.emplace_back(&Burst(anchor));
    }
    // All five lists grow together, so an index below iconCount is good in each of them. The
    // default 5 makes 25 hidden icons.
    for (int i = 0; i < c.iconCount; ++i) {
        flight._imageList.emplace_back(&Icon("Icon", object, c.iconSize));
        flight._coinImageList.emplace_back(&Icon("Coin", object, c.iconSize));
        flight._gemImageList.emplace_back(&Icon("Gem", object, c.iconSize));
        flight._xpImageList.emplace_back(&Icon("XP", object, c.iconSize));
        flight._noteImageList.emplace_back(&Icon("Note", object, c.iconSize));
    }
    flight._itemCollectDelay = c.itemCollectDelay;
    flight._spredSpeed = c.spredSpeed;
    flight._moveSpeed = c.moveSpeed;
    flight._itemMoveDelay = c.itemMoveDelay;
    flight.pixelsPerUnit_ = content.pixelsPerUnit;
    // The usual points for collecting; event and payment flights overwrite them afterwards.
    flight.SetMidPoints(mid1_, mid2_);
    return flight;
}

// The item counterpart of MakeCurrencyFlight: one picture, no tap blocker and no control points.
ItemCollectionFx& FxItemFactory::MakeItemFlight() {
    PlaceControlPoints();
    const ItemFlightContent& c = content.itemFlight;
    engine::GameObject& object = engine::GameObject::Create("ItemCollectionFx", &Parent());
    object.AddComponent<engine::RectTransform>().SetStretch();
    ItemCollectionFx& flight = object.AddComponent<ItemCollectionFx>();
    engine::Image& picture = Icon("Reward", object, c.iconSize);
    // Icon leaves its object hidden, but this picture is meant to show from the start.
    picture.gameObject().SetActive(true);
    flight._rewardImage = &picture;
    // A child of the picture, so it travels and scales with it.
    engine::GameObject& sparkle = engine::GameObject::Create("Sparkle", &picture.gameObject());
    sparkle.AddComponent<engine::RectTransform>();
    flight._rewardImagePS = &sparkle;
    flight._button = giftButton_;
    flight._itemCollectDelay = c.itemCollectDelay;
    flight._moveSpeed = c.moveSpeed;
    flight._itemMoveDelay = c.itemMoveDelay;
    flight.radius = c.radius;
    flight._Scale = c.scale;
    flight.pixelsPerUnit_ = content.pixelsPerUnit;
    return flight;
}

void FxItemFactory::PlayRewardCollectionEffect(const RewardData& reward, engine::Vector3 start,
                                               std::function<void()> onComplete, bool tapBlock) {
    // Caps only the number of icons drawn, not the reward: with a cap of 5, 200 coins show 5 icons
    // and 3 coins show 3. The item branch does not use it.
    const int n = std::min(reward.quantity, kMaxIcons);
    DataManager* wallet = DataManager::Instance();
    // Without a DataManager the kind cannot be told, and the reward takes the item flight.
    if (wallet != nullptr && wallet->IsCurrencyOrEnergy(reward.Id())) {
        PlayCurrencyCollectAnimation(reward.Id(), start, n, tapBlock, kSpread, std::move(onComplete));
    } else if (wallet != nullptr && wallet->IsEventToken(reward.Id())) {
        // tapBlock is not passed on here: event flights always block taps, and the item flight has
        // no such option.
        PlayEventCurrencyCollectAnimation(start, std::move(onComplete), reward.Id(), n);
    } else {
        PlayItemCollectAnimation(reward.Id(), start, std::move(onComplete));
    }
}

void FxItemFactory::PlayRewardCollectionEffect(const std::vector<RewardData>& rewards, engine::Vector3 start,
                                               std::function<void()> onComplete) {
    // Each flight gets a copy of this action, and onComplete runs when the last of them has
    // reported, in whatever order they land.
    std::function<void()> each = AfterAll(rewards.size(), std::move(onComplete));
    for (const RewardData& reward : rewards)
        PlayRewardCollectionEffect(reward, start, each);
}

CurrencyCollectAnimation* FxItemFactory::PlayCurrencyCollectAnimation(const std::string& id,
                                                                      engine::Vector3 start, int count,
                                                                      bool tapBlock, float spread,
                                                                      std::function<void()> onComplete) {
    // The new flight belongs to its canvas and not to the caller, so the returned pointer is good
    // only while the flight exists.
    CurrencyCollectAnimation& flight = MakeCurrencyFlight();
    flight.PlayAnimation(id, start, GetTopBarElementTransform(id), tapBlock, count, spread,
                         std::move(onComplete));
    return &flight;
}

CurrencyCollectAnimation* FxItemFactory::PlayEventCurrencyCollectAnimation(engine::Vector3 start,
                                                                           std::function<void()> onComplete,
                                                                           const std::string& id, int count) {
    // The end is looked up before anything is built, because the lookup throws for an unknown
    // token and would otherwise leave an unused flight behind. A running board selects the mini
    // view; elsewhere the event button is the target.
    engine::GameObject* end =
        BoardManager::Instance() != nullptr ? GetEventMiniViewTransform(id) : GetEventButtonTransform(id);
    CurrencyCollectAnimation& flight = MakeCurrencyFlight();
    // Replaces the points set while building, so it has to follow MakeCurrencyFlight.
    flight.SetMidPoints(eventMid1_, eventMid2_);
    flight.PlayAnimation(id, start, end, true, count, kSpread, std::move(onComplete));
    return &flight;
}

ItemCollectionFx* FxItemFactory::PlayItemCollectAnimation(const std::string& id, engine::Vector3 start,
                                                          std::function<void()> onComplete) {
    ItemCollectionFx& flight = MakeItemFlight();
    // The item flight has two forms, and the presence of a board decides which one plays.
    if (BoardManager::Instance() != nullptr) {
        flight.PlayRewardAnimation(id, start, std::move(onComplete));
    } else {
        flight.PlayAnimation(id, start, std::move(onComplete));
    }
    return &flight;
}

CurrencyCollectAnimation* FxItemFactory::PlayCurrencyDeductAnimation(
    const std::string& id, engine::Weak<engine::GameObject> endTransform, int count, bool tapBlock,
    float spread, std::function<void()> onComplete) {
    engine::GameObject* bar = GetTopBarElementTransform(id);
    // Payment runs the other way: icons leave the currency's bar and fly to endTransform. With no
    // bar they start at the world origin.
    engine::Vector3 start = bar != nullptr ? bar->transform().position() : engine::Vector3();
    return PlayNoteDeductAnimation(id, start, endTransform, count, tapBlock, spread, std::move(onComplete));
}

// Despite its name it serves every payment, whatever the currency; the two other deduct calls end
// here after finding their start.
CurrencyCollectAnimation* FxItemFactory::PlayNoteDeductAnimation(
    const std::string& id, engine::Vector3 start, engine::Weak<engine::GameObject> endTransform, int count,
    bool tapBlock, float spread, std::function<void()> onComplete) {
    CurrencyCollectAnimation& flight = MakeCurrencyFlight();
    flight.SetMidPoints(reverseMid1_, reverseMid2_);
    // The closing true is what marks a payment flight; collecting flights leave that argument at
    // its default.
    flight.PlayAnimation(id, start, endTransform, tapBlock, count, spread, std::move(onComplete), true);
    return &flight;
}

CurrencyCollectAnimation* FxItemFactory::PlayEventCurrencyDeductAnimation(
    const std::string& id, engine::Weak<engine::GameObject> endTransform, int count, bool tapBlock,
    float spread, std::function<void()> onComplete) {
    engine::GameObject* from = GetEventMainViewCurrencyTransform(id);
    engine::GameObject* end = endTransform.Get();
    // Start positions in order of preference: the event view's counter, then the target itself,
    // then the origin. With the second, icons start and end at the same place.
    engine::Vector3 start = from != nullptr  ? from->transform().position()
                            : end != nullptr ? end->transform().position()
                                             : engine::Vector3();
    // Capped here because this call takes the full price: with a cap of 5, paying 30 tokens shows
    // 5 icons.
    return PlayNoteDeductAnimation(id, start, endTransform, std::min(count, kMaxIcons), tapBlock, spread,
                                   std::move(onComplete));
}

void FxItemFactory::ShowRewardView(const std::vector<RewardData>& rewardList,
                                   std::function<void()> onAnimationComplete, bool resetRewards,
                                   const std::string& titleText) {
    // No flight starts here; the view receives the rewards and the callback and handles them from
    // then on.
    if (CommonRewardView* view = GameplayUIManager::GetView<CommonRewardView>()) {
        view->SetView(rewardList, std::move(onAnimationComplete), resetRewards, titleText);
    } else {
        engine::Log::Warning("FxItemFactory: no reward view to show the rewards on");
    }
}

engine::GameObject* FxItemFactory::GetTopBarElementTransform(const std::string& id) {
    TopBar* bar = GameplayUIManager::GetView<TopBar>();
    // Null means there is no place to fly to, and callers pass it on or choose another start.
    if (bar == nullptr) return nullptr;
    TopBarElement* element = nullptr;
    if (id == CurrencyConstants::XP_POINT) {
        element = bar->xpBar.Get();
    } else if (id == CurrencyConstants::ENERGY) {
        element = bar->energyBar.Get();
    } else if (id == CurrencyConstants::GEM) {
        element = bar->gemBar.Get();
    } else if (id == CurrencyConstants::NOTE) {
        element = bar->noteBar.Get();
    } else {
        // Any id not named above ends at the coin bar, so a new currency with its own bar needs
        // its own branch.
        element = bar->coinBar.Get();
    }
    return element != nullptr ? &element->gameObject() : nullptr;
}

// A known token whose view is not up (not built yet, or closed) gives none:
// its icons land where they started, and its counters still follow.
engine::GameObject* FxItemFactory::GetEventMiniViewTransform(const std::string& id) {
    // An unknown token throws instead of giving null, so a new event must be added to each of the
    // three lookups below and here.
    if (id != kHalloweenToken) throw std::runtime_error("Event Mini view not found for " + id);
    GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance();
    engine::GameObject* mini = layout != nullptr ? layout->halloweenMiniView.Get() : nullptr;
    // A hidden view is treated as none, so icons do not fly to something the player cannot see.
    return mini != nullptr && mini->activeInHierarchy() ? CounterIn(mini) : nullptr;
}

engine::GameObject* FxItemFactory::GetEventButtonTransform(const std::string& id) {
    if (id != kHalloweenToken) throw std::runtime_error("Event button not found for " + id);
    HalloweenButton* button = HalloweenManager::EventButton();
    // The same rule as for the mini view: only a button that is showing counts as a target.
    return button != nullptr && button->gameObject().activeInHierarchy() ? &button->gameObject() : nullptr;
}

engine::GameObject* FxItemFactory::GetEventMainViewCurrencyTransform(const std::string& id) {
    if (id != kHalloweenToken) throw std::runtime_error("Event Mini view not found for " + id);
    HalloweenView* view = HalloweenManager::MainView();
    EventCurrencyBar* bar = view != nullptr ? view->tokenBar.Get() : nullptr;
    // Unlike the other two lookups this one does not ask whether the counter is showing, so a
    // hidden one still supplies a start position.
    return bar != nullptr ? &bar->gameObject() : nullptr;
}

}  // namespace game
