/*
 * Builds the ad and consent screens under a canvas and mirrors the simulated ad network's state
 * onto them frame by frame. Build creates both screens inactive; Update then asks the installed
 * network what is showing, switches the screens to match and refreshes the texts. Control flows
 * back through the buttons, whose clicks go to the network's Close or AnswerConsent and switch no
 * screen themselves, so a screen disappears when Update next finds the network's state changed.
 */
#include "engine/services/SimulatedAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/services/AdMediationService.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// With a zero size delta and position, the part's rectangle is exactly the span between its
// anchors, as fractions of the parent: anchors 0.1 to 0.9 make it 80% of the parent's width at any
// resolution.
GameObject& Part(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax) {
    GameObject& object = GameObject::Create(name, &parent);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchorMin,
            Vector2 anchorMax, float fontSize) {
    Text& label = Part(parent, name, anchorMin, anchorMax).AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.alignment = TextAnchor::MiddleCenter;
    label.color = Color::White();
    label.bold = true;
    // Some labels lie over buttons, and a label that caught raycasts would take the tap meant for
    // the button beneath it.
    label.raycastTarget = false;
    return label;
}

}  // namespace

SimulatedAdOverlay& SimulatedAdOverlay::Build(GameObject& canvas) {
    SimulatedAdOverlay& overlay = canvas.AddComponent<SimulatedAdOverlay>();
    // The dark screen takes every tap: nothing under an ad can be played.
    GameObject& screen = Part(canvas, "SimulatedAd", {0.0f, 0.0f}, {1.0f, 1.0f});
    screen.AddComponent<Image>().color = Color(0.05f, 0.05f, 0.08f, 0.94f);
    GameObject& card = Part(screen, "Card", {0.1f, 0.3f}, {0.9f, 0.7f});
    Image& cardImage = card.AddComponent<Image>();
    cardImage.color = Color(0.25f, 0.42f, 0.78f, 1.0f);
    // The card lets taps fall through to the screen image behind it, which has no button, so
    // tapping the card does nothing.
    cardImage.raycastTarget = false;
    overlay.title_ = &Label(card, "Title", "Ad", {0.05f, 0.55f}, {0.95f, 0.9f}, 34.0f);
    overlay.countdown_ = &Label(card, "Countdown", "", {0.05f, 0.15f}, {0.95f, 0.45f}, 26.0f);
    GameObject& close = Part(screen, "CloseButton", {0.78f, 0.9f}, {0.96f, 0.96f});
    close.AddComponent<Image>().color = Color(0.3f, 0.3f, 0.33f, 1.0f);
    Button& button = close.AddComponent<Button>();
    Label(close, "Label", "Close", {0.0f, 0.0f}, {1.0f, 1.0f}, 22.0f);
    // The listener holds the overlay weakly, so a click after the overlay is gone finds null and
    // does nothing.
    Weak<SimulatedAdOverlay> weak(&overlay);
    button.onClick.AddListener(&button, [weak] {
        if (SimulatedAdOverlay* owner = weak.Get()) owner->OnCloseClick();
    });
    screen.SetActive(false);
    overlay.screen_ = &screen;
    overlay.consent_ = &BuildConsent(canvas, overlay);
    return overlay;
}

GameObject& SimulatedAdOverlay::BuildConsent(GameObject& canvas, SimulatedAdOverlay& overlay) {
    // The network's question before its first ad, over everything until answered.
    GameObject& screen = Part(canvas, "SimulatedConsent", {0.0f, 0.0f}, {1.0f, 1.0f});
    screen.AddComponent<Image>().color = Color(0.05f, 0.05f, 0.08f, 0.85f);
    GameObject& card = Part(screen, "Card", {0.08f, 0.3f}, {0.92f, 0.7f});
    Image& cardImage = card.AddComponent<Image>();
    cardImage.color = Color(0.98f, 0.95f, 0.88f, 1.0f);
    cardImage.raycastTarget = false;
    Text& title = Label(card, "Title", kConsentTitle, {0.05f, 0.75f}, {0.95f, 0.95f}, 30.0f);
    title.color = Color(0.2f, 0.16f, 0.12f, 1.0f);
    Text& body = Label(card, "Text", kConsentText, {0.06f, 0.32f}, {0.94f, 0.74f}, 21.0f);
    body.color = Color(0.2f, 0.16f, 0.12f, 1.0f);
    body.bold = false;
    Weak<SimulatedAdOverlay> weak(&overlay);
    // The helper runs only inside this function, so it may hold card by reference; the click
    // listener it adds lives longer and therefore copies its weak handle and the answer.
    auto answer = [&card, weak](const std::string& name, const std::string& text, Vector2 low, Vector2 high,
                                Color colour, bool agreed) {
        GameObject& button = Part(card, name, low, high);
        button.AddComponent<Image>().color = colour;
        Button& press = button.AddComponent<Button>();
        Label(button, "Label", text, {0.0f, 0.0f}, {1.0f, 1.0f}, 24.0f);
        press.onClick.AddListener(&press, [weak, agreed] {
            if (SimulatedAdOverlay* owner = weak.Get()) owner->OnConsentClick(agreed);
        });
    };
    answer("DeclineButton", "Decline", {0.06f, 0.06f}, {0.47f, 0.26f}, Color(0.45f, 0.42f, 0.40f, 1.0f),
           false);
    answer("AgreeButton", "Agree", {0.53f, 0.06f}, {0.94f, 0.26f}, Color(0.28f, 0.58f, 0.36f, 1.0f), true);
    screen.SetActive(false);
    return screen;
}

void SimulatedAdOverlay::OnConsentClick(bool agreed) {
    if (SimulatedAdNetwork* network = Network()) network->AnswerConsent(agreed);
}

SimulatedAdNetwork* SimulatedAdOverlay::Network() {
    if (!AdMediationService::IsInstalled()) return nullptr;
    // The cast gives null when another kind of network is installed, so callers must handle null
    // both for that and for no service at all.
    return dynamic_cast<SimulatedAdNetwork*>(&AdMediationService::Current());
}

void SimulatedAdOverlay::OnCloseClick() {
    if (SimulatedAdNetwork* network = Network()) network->Close();
}

void SimulatedAdOverlay::Update() {
    SimulatedAdNetwork* network = Network();
    if (GameObject* consent = consent_.Get()) {
        const bool asking = network != nullptr && network->ConsentScreenShowing();
        if (consent->activeSelf() != asking) consent->SetActive(asking);
    }
    GameObject* screen = screen_.Get();
    if (screen == nullptr) return;
    // Set on each frame rather than once, because the installed service is looked up anew each
    // time and a newly installed network would otherwise not be told to hold its ads.
    if (network != nullptr) network->holdUntilClosed = true;
    const bool showing = network != nullptr && network->Current().has_value();
    if (screen->activeSelf() != showing) screen->SetActive(showing);
    if (!showing) return;
    const SimulatedAdNetwork::Showing& ad = *network->Current();
    const bool rewarded = ad.format == AdFormat::Rewarded;
    std::string countdown = "Close when you like";
    if (rewarded && ad.rewarded) countdown = "Reward earned!";
    // Rounding up keeps the count from reaching 0 early: 4.2 seconds left reads "Reward in 5 s"
    // and 0.3 reads "Reward in 1 s".
    if (rewarded && !ad.rewarded)
        countdown =
            "Reward in " + std::to_string(static_cast<int>(std::ceil(network->SecondsToReward()))) + " s";
    if (Text* title = title_.Get()) {
        const std::string text = rewarded ? "Rewarded ad" : "Ad";
        if (title->text() != text) title->SetText(text);
    }
    if (Text* label = countdown_.Get())
        if (label->text() != countdown) label->SetText(countdown);
}

}  // namespace engine
