#pragma once
#include <string_view>
#include <vector>

#include "game/MainGame/Ad/AdControllerPlayerData.h"
#include "game/MainGame/Ad/AdData.h"
#include "game/MainGame/Ad/AdLocation.h"
#include "game/MainGame/Managers/Manager.h"

namespace engine {
class ContentFile;
}

namespace game {

/// Caps how many rewarded ads each placement may offer per time window. It
/// never shows an ad: callers ask IsAdAvailable before offering one and call
/// OnAdWatched from their completion once the reward is granted. A window
/// starts when a placement is first asked about, and again at the first
/// question after it has run out. One per run, on the persistent objects;
/// without it (a scene without them) callers treat every placement as open.
class AdController final : public Manager<AdController> {
public:
    static constexpr const char* AD_DATA_PLAYERPREF_KEY = "AdDataPrefsKey";
    static constexpr std::string_view kContentFile = "Ad/AdController.json";

    bool IsActive = true;         // caps applied; content data, or on with the remote list
    std::vector<AdData> AdDatas;  // the caps in force; content data, or the enabled remote list
    AdControllerPlayerData playerData;

    /// True with caps off, or while an entry of the placement has ads left in
    /// its current window (refilled first when it has run out).
    bool IsAdAvailable(AdLocation location);
    /// Left in the placement's window, from its first entry; 0 without one.
    int GetRemainingAdCount(AdLocation location);
    /// The same for one entry; creates and saves the placement's record entry when missing.
    int GetRemainingAdCount(AdLocation location, const AdData& data);
    /// With caps on: one ad less at the placement, saved at once.
    void OnAdWatched(AdLocation location);

    /// Reads IsActive and AdDatas from the content; throws engine::ContentError.
    void LoadContent(const engine::ContentFile& file);

protected:
    void Awake() override;
    void Start() override;

private:
    void InitConfig();  // the remote list, when its record is enabled
    void Init();        // the saved record
    void SavaData();
    bool IsTimePeriodOver(const AdPlayerData& entry, const AdData& data, double now) const;
    void EnsureInit();  // a question before Start still reads the saved record first

    bool initialised_ = false;
};

}  // namespace game
