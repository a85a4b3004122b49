#pragma once
#include <functional>
#include <string>

#include "game/MainGame/Ad/RewardAdPlaceType.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

class BaseItem;

/// What a resting source or an unlocking chest offers on the info bar while
/// it waits: its countdown, a skip for a price and, where its kind allows,
/// a rewarded ad that cuts the wait. Also the two halves that follow a
/// press: the skip's payment through the wallet and the ad's request. Each
/// kind keeps its own price rule, its own answers and its own end of the
/// wait; the offer only shows and asks. Stateless.
class SkipAdOffer final {
public:
    /// When the ad button shows beside the skip.
    enum class Ad {
        Never,              // no ad for this kind
        UnlessCapsUsedUp,   // unless the ad caps are on and used up (the bar hides it otherwise)
        WhenCapsOnAndLeft,  // only while the ad caps are on with an ad left
        Always,             // the kind's definition allows it
    };

    struct Offer {
        RewardData price;         // the skip's price now
        bool repeatSkip = false;  // the skip button takes more than one press
        Ad ad = Ad::Never;
        std::function<void()> onSkip;  // the kind's skip
        std::function<void()> onAd;    // the kind's ad request; unused with Ad::Never
    };

    /// The bar's recharge view for item with its countdown at secondsLeft and
    /// "Wait While Source is Recharging...", then the skip and the ad buttons.
    static void ShowRecharge(BaseItem& item, int secondsLeft, const Offer& offer);
    /// After a source's recharge view: the recharge tutorial; while it runs,
    /// the bar's skip and ad buttons give way to its free action, which ends
    /// the rest at no cost.
    static void TryCooldownTutorial(std::function<void()> freeAction);
    /// Ends a running recharge tutorial: the rest it was about is over.
    static void StopCooldownTutorial();
    /// Only the countdown text and the two buttons, over whatever view the bar shows.
    static void ShowButtons(int secondsLeft, const Offer& offer);
    /// The skip price on the bar changes at whole minutes: at one, while item
    /// is the selected item, the skip button's number becomes price's quantity.
    static void RefreshPriceAtWholeMinute(const BaseItem& item, int secondsLeft, const RewardData& price);
    /// The skip button's number becomes price's quantity while item is the selected item.
    static void RefreshPrice(const BaseItem& item, const RewardData& price);

    /// Asks the wallet for price (the counters follow) and hands its answer
    /// on. A gem price sends the gem-spent event with gemSpentReport as its
    /// location and the XP level, after the request whatever its answer; an
    /// empty location sends none.
    static void Pay(const RewardData& price, std::function<void(bool)> answer,
                    const std::string& gemSpentReport);
    /// A source's skip: price paid through the wallet, the gem spend reported
    /// at "CooldownSkipSource", onPaid once the wallet took it.
    static void PaySourceSkip(const RewardData& price, std::function<void()> onPaid);
    /// A source's ad ("CooldownSkipSource"), with the analytics location unless withoutLocation.
    static void RequestSourceAd(BaseItem& source, bool withoutLocation = false);
    /// A source's watched ad: counted against the sources' ad cap, then its
    /// cut of the rest (onWatched). At the ad's close, or at the next board
    /// load when the game ended before the close.
    static void ApplySourceAd(const std::function<void()>& onWatched);
    /// Asks for a rewarded ad at place, named adName, for item; location is
    /// the analytics location (empty: none). Once watched the item's
    /// ApplyWatchedAd runs; the reward is kept from the moment it is earned.
    static void RequestAd(RewardAdPlaceType place, const std::string& adName, const std::string& location,
                          BaseItem& item);
};

}  // namespace game
