/*
 * Builds and drives the Halloween widget beside the board. Template assembles the hidden object
 * tree and stores weak references to its parts; Activate then fills those parts from
 * HalloweenManager and starts the countdown. While the widget is enabled, token changes travel
 * from UIRewardUpdater through Listen's callback to OnValueChange, which switches the Go badge and
 * the glow. Character, heading and progress are read in Activate alone, so a change to them
 * appears here only after another Activate. Each reference is checked before use, so a part that
 * is gone is skipped.
 */
#include "game/MainGame/EventsPassive/Halloween/HalloweenMiniView.h"

#include <string>
#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenView.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/UIRewardUpdater.h"

namespace game {
namespace {

// One key serves the wallet lookup, the change subscription, the icon's sprite and the currency
// bar's id, so all four follow the same token.
constexpr const char* kToken = CurrencyConstants::EventToken::Halloween;

std::string ProgressText(int current, int total) {
    return "Progress: " + std::to_string(current) + "/" + std::to_string(total);
}

}  // namespace

// Needs a widget built by Template. Without a manager it stops after the countdown and the
// showing, leaving the texts and portraits as they were.
void HalloweenMiniView::Activate(engine::DateTime endTime, std::function<void()> onTimeOver) {
    if (RemainingTimerClock* clock = timer.Get())
        clock->StartTimer(endTime,
                          [weak = engine::Weak<HalloweenMiniView>(this), onTimeOver = std::move(onTimeOver)] {
                              // onTimeOver runs first and the weak reference is read after it, so
                              // a widget destroyed by that callback is not touched.
                              if (onTimeOver) onTimeOver();
                              if (HalloweenMiniView* view = weak.Get()) view->HideView();
                          });
    // The layout element does the switching when there is one, and the plain object is the
    // fallback. HideView must choose in the same order, so that whatever was switched on here is
    // switched off there.
    if (CoreLayoutElement* element = layoutElement.Get()) {
        element->SetActive(true);
    } else {
        gameObject().SetActive(true);
    }
    HalloweenManager* event = HalloweenManager::Instance();
    if (event == nullptr) return;
    const std::string current = event->GetCurrentCharacterId();
    // All portraits share one place, so each is set on or off on every call. If no id equals the
    // current one, none stays visible.
    for (const CharacterObject& entry : characterObjects)
        if (engine::GameObject* figure = entry.character.Get())
            figure->SetActive(entry.id.stringId == current);
    if (engine::Text* title = heading.Get()) {
        const EventCharacterData* character = event->GetCurrentCharacterData();
        title->SetText(character != nullptr ? character->title : "");
    }
    int done = 0;
    int total = 0;
    event->GetCurrentProgress(done, total);
    if (engine::Text* count = progress.Get()) count->SetText(ProgressText(done, total));
    DataManager* wallet = DataManager::Instance();
    // A subscription reports changes, so the present amount is applied by hand here; otherwise the
    // Go badge would keep its old state until the next token arrives. A missing wallet counts as 0
    // tokens.
    OnValueChange(wallet != nullptr ? wallet->GetRewardValue(kToken) : 0);
}

void HalloweenMiniView::HideView() {
    if (CoreLayoutElement* element = layoutElement.Get()) {
        element->SetActive(false);
    } else {
        gameObject().SetActive(false);
    }
}

// The comparison includes equality: with a cheapest item of 30, a value of 30 shows both the badge
// and the glow, while 29 hides them. Without a manager both are hidden.
void HalloweenMiniView::OnValueChange(int value) {
    HalloweenManager* event = HalloweenManager::Instance();
    const bool canBuy = event != nullptr && value >= event->MinimumRequiredCost();
    if (engine::GameObject* go = goButton.Get()) go->SetActive(canBuy);
    if (engine::GameObject* glow = glowGO.Get()) glow->SetActive(canBuy);
}

// Does not look at the token count, so the main view can be opened even while the Go badge is
// hidden.
void HalloweenMiniView::OnButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    HalloweenManager* event = HalloweenManager::Instance();
    if (event == nullptr) return;
    // Looks the manager up again when it runs instead of keeping the pointer, because the view may
    // call it much later.
    auto revalidate = [] {
        if (HalloweenManager* again = HalloweenManager::Instance()) again->Initialize();
    };
    // The view gets a time one second past endDate, so a check made when that time is up finds the
    // end already behind it.
    if (HalloweenView* view = HalloweenManager::MainView())
        view->ShowView(event->endDate.AddSeconds(1), revalidate);
}

void HalloweenMiniView::OnEnable() {
    Listen(true);
}

void HalloweenMiniView::OnDisable() {
    Listen(false);
}

// The flag makes repeated calls harmless and keeps registering and deregistering in pairs. The
// updater entry is keyed by this object, so the same token and pointer must be passed to remove
// it.
void HalloweenMiniView::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    UIRewardUpdater* updater = UIRewardUpdater::Instance();
    if (on) {
        if (updater != nullptr)
            updater->RegisterOnRewardChangeAction(kToken, this,
                                                  [weak = engine::Weak<HalloweenMiniView>(this)](int value) {
                                                      // The updater holds this callback outside the
                                                      // widget, hence the weak reference instead of a bare
                                                      // pointer.
                                                      if (HalloweenMiniView* view = weak.Get())
                                                          view->OnValueChange(value);
                                                  });
        if (EventCurrencyBar* bar = tokenBar.Get()) bar->Init();
        return;
    }
    if (updater != nullptr) updater->DeregisterOnRewardChangeAction(kToken, this);
    if (EventCurrencyBar* bar = tokenBar.Get()) bar->DeregisterEvent();
}

// Call it once the manager has its eventDataContainer: the portraits are made from it here and
// nowhere else, so without it the widget never shows a character.
HalloweenMiniView& HalloweenMiniView::Template(engine::RectTransform& sideStrip) {
    engine::GameObject& root = engine::GameObject::Create("HalloweenMiniView", &sideStrip.gameObject());
    // Switched off before the component is added, so the widget is not active while its references
    // are still empty; OnEnable uses tokenBar, which is set near the end.
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({92.0f, 132.0f});
    HalloweenMiniView& view = root.AddComponent<HalloweenMiniView>();
    engine::Weak<HalloweenMiniView> weak(&view);
    // Made before the button, so it lies behind it. The corners are fractions of the root: 8% of
    // 92 leaves a rim of about 7 units at each side.
    engine::GameObject& glow =
        PopupBuilder::Decoration(root, "Glow", {-0.08f, -0.06f}, {1.08f, 1.06f}, {1.0f, 0.62f, 0.2f, 0.5f});
    view.glowGO = &glow;
    engine::Button& button =
        PopupBuilder::LabelledButton(root, "MiniButton", "", {0.0f, 0.0f}, {90.0f, 130.0f},
                                     engine::Color(0.30f, 0.22f, 0.42f, 1.0f), [weak] {
                                         if (HalloweenMiniView* target = weak.Get()) target->OnButtonClick();
                                     });
    engine::GameObject& face = button.gameObject();
    engine::Text& title = PopupBuilder::Label(face, "Heading", "", {0.0f, 52.0f}, {88.0f, 20.0f}, 14.0f);
    title.color = engine::Color(1.0f, 0.8f, 0.4f, 1.0f);
    // The labels and pictures lying on the button ignore the pointer, so a click on them still
    // reaches the button.
    title.raycastTarget = false;
    view.heading = &title;
    HalloweenManager* event = HalloweenManager::Instance();
    if (event != nullptr && event->eventDataContainer != nullptr) {
        for (const EventCharacterData& character : event->eventDataContainer->eventCharacters) {
            engine::RectTransform& place =
                PopupBuilder::Area(face, character.Id(), {0.0f, 18.0f}, {46.0f, 46.0f});
            engine::Image& portrait = place.gameObject().AddComponent<engine::Image>();
            portrait.SetSprite(engine::SpriteLibrary::Get("Events/Halloween/" + character.Id()));
            portrait.preserveAspect = true;
            portrait.raycastTarget = false;
            // Starts hidden; Activate picks the one to show by the id stored beside it.
            place.gameObject().SetActive(false);
            view.characterObjects.push_back({character.characterId, &place.gameObject()});
        }
    }
    engine::Text& count = PopupBuilder::Label(face, "Progress", "", {0.0f, -14.0f}, {88.0f, 18.0f}, 12.0f);
    count.color = engine::Color::White();
    count.raycastTarget = false;
    view.progress = &count;
    // The token counter: served orders' tokens land here.
    engine::RectTransform& tokens = PopupBuilder::Area(face, "TokenBar", {0.0f, -34.0f}, {84.0f, 22.0f});
    engine::Image& icon = PopupBuilder::Area(tokens.gameObject(), "Icon", {-28.0f, 0.0f}, {20.0f, 20.0f})
                              .gameObject()
                              .AddComponent<engine::Image>();
    icon.SetSprite(engine::SpriteLibrary::Get(kToken));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    engine::Text& amount =
        PopupBuilder::Label(tokens.gameObject(), "Amount", "0", {8.0f, 0.0f}, {60.0f, 22.0f}, 15.0f);
    amount.color = engine::Color::White();
    amount.bold = true;
    amount.raycastTarget = false;
    // The bar needs its id and text before Listen calls Init on it, which happens when the widget
    // is enabled.
    EventCurrencyBar& bar = tokens.gameObject().AddComponent<EventCurrencyBar>();
    bar.id = ComponentId(kToken);
    bar._amountText = &amount;
    view.tokenBar = &bar;
    engine::Text& time = PopupBuilder::FittedLabel(face, "Timer", "", {0.0f, -54.0f}, {88.0f, 18.0f}, 12.0f);
    time.color = engine::Color(0.9f, 0.86f, 0.96f, 1.0f);
    time.raycastTarget = false;
    RemainingTimerClock& clock = time.gameObject().AddComponent<RemainingTimerClock>();
    clock._timerText = &time;
    view.timer = &clock;
    // A badge with no click handler of its own; OnButtonClick is wired to MiniButton, which covers
    // the whole face.
    engine::GameObject& go = PopupBuilder::Decoration(face, "GoButton", {0.55f, 0.80f}, {1.08f, 1.06f},
                                                      engine::Color(0.36f, 0.66f, 0.42f, 1.0f));
    PopupBuilder::AnchoredLabel(go, "Label", "Go", {0.0f, 0.0f}, {1.0f, 1.0f}, 15.0f, engine::Color::White());
    view.goButton = &go;
    view.layoutElement = &root.AddComponent<CoreLayoutElement>();
    return view;
}

}  // namespace game
