#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"
#include "game/MainGame/FX/FlightContent.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

class CurrencyCollectAnimation;
class ItemCollectionFx;

/// The one entry point of reward and payment flights. From a reward id it
/// picks the flight (currency icons to their top-bar counter, event tokens to
/// the event's counter, an item as one picture) and starts a fresh copy of
/// its template on the flight canvas; the copy destroys itself when done.
/// Flights only show what the wallet already holds: callers credit (or take)
/// first, and each landing icon refreshes its counter from the wallet.
/// Positions are world positions of the flight canvas, which is a screen
/// canvas: a canvas object's position as it stands; a board point goes
/// through FromBoard first. A manager of the game; Awake makes the canvas.
class FxItemFactory final : public Manager<FxItemFactory> {
public:
    static constexpr int kMaxIcons = 5;
    static constexpr int kSortingOrder = 470;  // above popups and lifted counters

    FlightContent content;  // set by the scene from content/FX/RewardFlights.json

    /// tapBlock false lets the player go on tapping while a currency flies (a sale on the board).
    void PlayRewardCollectionEffect(const RewardData& reward, engine::Vector3 start,
                                    std::function<void()> onComplete, bool tapBlock = true);
    /// One flight per reward from one start; onComplete runs once, after the last.
    void PlayRewardCollectionEffect(const std::vector<RewardData>& rewards, engine::Vector3 start,
                                    std::function<void()> onComplete);
    CurrencyCollectAnimation* PlayCurrencyCollectAnimation(const std::string& id, engine::Vector3 start,
                                                           int count, bool tapBlock, float spread,
                                                           std::function<void()> onComplete);
    CurrencyCollectAnimation* PlayEventCurrencyCollectAnimation(engine::Vector3 start,
                                                                std::function<void()> onComplete,
                                                                const std::string& id, int count);
    ItemCollectionFx* PlayItemCollectAnimation(const std::string& id, engine::Vector3 start,
                                               std::function<void()> onComplete);
    /// A payment: icons leave the id's top-bar counter for endTransform.
    CurrencyCollectAnimation* PlayCurrencyDeductAnimation(const std::string& id,
                                                          engine::Weak<engine::GameObject> endTransform,
                                                          int count, bool tapBlock, float spread,
                                                          std::function<void()> onComplete);
    CurrencyCollectAnimation* PlayNoteDeductAnimation(const std::string& id, engine::Vector3 start,
                                                      engine::Weak<engine::GameObject> endTransform,
                                                      int count, bool tapBlock, float spread,
                                                      std::function<void()> onComplete);
    CurrencyCollectAnimation* PlayEventCurrencyDeductAnimation(const std::string& id,
                                                               engine::Weak<engine::GameObject> endTransform,
                                                               int count, bool tapBlock, float spread,
                                                               std::function<void()> onComplete);
    void ShowRewardView(const std::vector<RewardData>& rewardList, std::function<void()> onAnimationComplete,
                        bool resetRewards, const std::string& titleText);

    /// The top-bar counter of an id (the coin bar for any id it has no bar for); none without a top bar.
    static engine::GameObject* GetTopBarElementTransform(const std::string& id);
    /// Throw std::runtime_error for an id no event has; none while a known event's view is not up.
    static engine::GameObject* GetEventMiniViewTransform(const std::string& id);
    static engine::GameObject* GetEventButtonTransform(const std::string& id);
    static engine::GameObject* GetEventMainViewCurrencyTransform(const std::string& id);

    /// A board world point as a point of the flight canvas.
    static engine::Vector3 FromBoard(engine::Vector3 boardWorld);
    engine::Canvas* FlightCanvas() const { return canvas_.Get(); }
    /// Flights of the current world still under way.
    static int RunningCount();

protected:
    void Awake() override;  // makes the flight canvas and the control points; loading done at once

private:
    CurrencyCollectAnimation& MakeCurrencyFlight();
    ItemCollectionFx& MakeItemFlight();
    void PlaceControlPoints();
    engine::GameObject& Parent();

    engine::Weak<engine::Canvas> canvas_;
    engine::Weak<engine::GameObject> reverseMid1_, reverseMid2_, eventMid1_, eventMid2_, mid1_, mid2_;
    engine::Weak<engine::GameObject> giftButton_;  // where item pictures land on the home
};

}  // namespace game
