#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

namespace engine {

class SimulatedAdNetwork;
class Text;

/// What the player sees of the simulated ad network: while it shows an ad,
/// a dark screen over everything with the ad's card, a countdown to the
/// reward and a close button. A real network draws its own ads; this one
/// needs the game to give it a canvas above every other one. Lives on that
/// canvas's object for the run; it holds a watched ad on screen until the
/// player closes it, as a rewarded ad on a phone does. Before the first ads,
/// while the network asks for consent, its consent screen with "Agree" and
/// "Decline" in the same way.
class SimulatedAdOverlay final : public Behaviour {
public:
    /// The overlay's parts under canvas (an object with a Canvas); the
    /// screen itself is the inactive child "SimulatedAd".
    static SimulatedAdOverlay& Build(GameObject& canvas);

    static constexpr const char* kConsentTitle = "Ads and your data";
    static constexpr const char* kConsentText =
        "Ads keep this game free. May our ad partners use data from this device to choose the ads you see? "
        "If you decline, you still get ads, only not chosen for you.";

    /// The player's close of the ad on screen.
    void OnCloseClick();
    /// The player's answer on the consent screen ("SimulatedConsent", shown while the network asks).
    void OnConsentClick(bool agreed);

protected:
    void Update() override;

private:
    static SimulatedAdNetwork* Network();  // the installed service, when it is the simulated one

    static GameObject& BuildConsent(GameObject& canvas, SimulatedAdOverlay& overlay);

    Weak<GameObject> screen_;
    Weak<GameObject> consent_;
    Weak<Text> title_;
    Weak<Text> countdown_;
};

}  // namespace engine
