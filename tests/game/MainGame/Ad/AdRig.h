#pragma once
// The ad requests as the start-up scene builds them, over a simulated network
// the test holds: AdManager and MediationAd on one object, rewarded units
// "r1" and "r2", interstitial units "i1" and "i2" (each filling after 0.5 s
// at the network's default revenue unless the settings name it). Its manager
// starts on the next frame, so build it, then run frames.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Ad/MediationAd.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"

namespace game::testing {

class AdRig {
public:
    /// consentAsked false leaves the saved answer as it is.
    explicit AdRig(engine::SimulatedAdNetworkSettings settings = {}, bool consentAsked = true,
                   bool enabled = true) {
        network = std::make_shared<engine::SimulatedAdNetwork>(std::move(settings));
        engine::AdMediationService::Use(network);
        if (consentAsked) MediationAd::SetIsCMPDone(true);
        engine::GameObject& object = engine::GameObject::Create("AdManager");
        object.SetActive(false);
        loader = &object.AddComponent<ManagerInstanceLoader>();
        loader->loadingType = LoadingType::Manual;
        provider = &object.AddComponent<MediationAd>();
        provider->sdkKey = "test-key";
        provider->rewardedVideoIds = {"r1", "r2"};
        provider->interstitialIds = {"i1", "i2"};
        manager = &object.AddComponent<AdManager>();
        manager->IsAdEnable = enabled;
        object.SetActive(true);
        object_ = &object;
    }
    ~AdRig() {
        if (engine::GameObject* object = object_.Get()) engine::DestroyImmediate(*object);
        engine::AdMediationService::Use(nullptr);
        MediationAd::revenuMapping().clear();
    }
    /// Ads that load in 0.1 s and pay and close as soon as they show: a
    /// request answers 0.1 s after the frames that show and close it.
    static engine::SimulatedAdNetworkSettings Quick() {
        engine::SimulatedAdNetworkSettings settings;
        settings.defaults.loadSeconds = 0.1;
        settings.watchSeconds = 0;
        settings.closeSeconds = 0;
        return settings;
    }

    AdRig(const AdRig&) = delete;
    AdRig& operator=(const AdRig&) = delete;

    std::shared_ptr<engine::SimulatedAdNetwork> network;
    ManagerInstanceLoader* loader = nullptr;
    MediationAd* provider = nullptr;
    AdManager* manager = nullptr;

private:
    engine::Weak<engine::GameObject> object_;
};

}  // namespace game::testing
