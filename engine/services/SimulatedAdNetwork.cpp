/*
 * Plays an ad network on timers: loads, shows and consent answers are queued through After and
 * reach the game as events. A load that fills puts its unit in ready_, a show takes it out again
 * and fills showing_, and Close empties that and reports the ad hidden. Outcomes come from the
 * settings' rates, unless the front entry of script_ fits the call and overrides them.
 */
#include "engine/services/SimulatedAdNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kEarlyCloseSeconds = 1.0;

const char* Kind(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork() = default;

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdNetworkSettings settings)
    : settings_(std::move(settings)) {}

void SimulatedAdNetwork::InitializeSdk() {
    Log::Info(std::string("ads: simulated network starting (") + (consent_ ? "consent" : "no consent") + ")");
    After(0, [this] {
        initialized_ = true;
        onSdkInitialized.Invoke();
    });
}

void SimulatedAdNetwork::ShowConsentFlow(std::function<void(std::optional<AdErrorInfo>)> onDone) {
    const bool fails = settings_.consentFlowFails;
    // A configured failure wins over the screen, so that flow ends with its error instead of
    // waiting for the player.
    if (!fails && (settings_.consentScreen || playerPresent_)) {
        consentDone_ = std::move(onDone);  // answered by AnswerConsent
        return;
    }
    consentGiven_ = true;
    After(0, [onDone = std::move(onDone), fails] {
        if (!onDone) return;
        if (fails) {
            onDone(AdErrorInfo{3, "the consent flow could not be shown"});
            return;
        }
        onDone(std::nullopt);
    });
}

void SimulatedAdNetwork::AnswerConsent(bool agreed) {
    // Emptying consentDone_ first takes the screen down at once and makes a second answer do
    // nothing.
    std::function<void(std::optional<AdErrorInfo>)> done = std::exchange(consentDone_, nullptr);
    if (!done) return;
    consentGiven_ = agreed;
    consent_ = agreed;
    After(0, [done = std::move(done)] { done(std::nullopt); });
}

const SimulatedAdUnit& SimulatedAdNetwork::Unit(const std::string& adUnitId) const {
    auto found = settings_.units.find(adUnitId);
    return found == settings_.units.end() ? settings_.defaults : found->second;
}

// Adds up the rate and answers true whenever a whole unit has gathered. At 0.25 the credit runs
// 0.25, 0.5, 0.75, 1.0, so every fourth call is true. The small tolerance is for rounding: ten
// additions of 0.1 end just below 1.
bool SimulatedAdNetwork::Spread(double rate, double& credit) {
    credit += std::clamp(rate, 0.0, 1.0);
    if (credit < 1.0 - 1e-9) return false;
    credit -= 1.0;
    return true;
}

int SimulatedAdNetwork::LoadCount(const std::string& adUnitId) const {
    auto found = loads_.find(adUnitId);
    return found == loads_.end() ? 0 : found->second;
}

void SimulatedAdNetwork::ScriptNext(SimulatedAdOutcome outcome) {
    script_.push_back(outcome);
}

void SimulatedAdNetwork::LoadAd(AdFormat format, const std::string& adUnitId) {
    ++loads_[adUnitId];
    const SimulatedAdUnit& unit = Unit(adUnitId);
    // The outcome is settled at the call, not when the answer comes. The credit advances even if a
    // scripted NoFill then overrides it.
    bool fills = Spread(unit.fillRate, fillCredit_[adUnitId]);
    // Only the front entry counts: a show outcome waiting there is left for ShowAd, and a NoFill
    // behind it has to wait too.
    if (!script_.empty() && script_.front() == SimulatedAdOutcome::NoFill) {
        script_.pop_front();
        fills = false;
    }
    const double revenue = unit.revenue;
    After(unit.loadSeconds, [this, format, adUnitId, fills, revenue] {
        if (!fills) {
            ready_.erase({format, adUnitId});
            onAdLoadFailed.Invoke(format, adUnitId, AdErrorInfo{204, "no fill"});
            return;
        }
        // ready_ is a set, so two fills of a unit before a show still allow one show.
        ready_.insert({format, adUnitId});
        onAdLoaded.Invoke(format, AdInfo{adUnitId, revenue, "Simulated", adUnitId});
    });
}

bool SimulatedAdNetwork::IsAdReady(AdFormat format, const std::string& adUnitId) const {
    return ready_.count({format, adUnitId}) > 0;
}

void SimulatedAdNetwork::ShowAd(AdFormat format, const std::string& adUnitId) {
    const AdInfo info{adUnitId, Unit(adUnitId).revenue, "Simulated", adUnitId};
    // The order matters: an ad that is not ready, or comes while another is on screen, fails
    // without using up display-failure credit.
    bool fails = !IsAdReady(format, adUnitId) || showing_.has_value() ||
                 Spread(Unit(adUnitId).displayFailureRate, failCredit_[adUnitId]);
    bool early = false;
    if (!script_.empty() && script_.front() != SimulatedAdOutcome::NoFill) {
        fails = fails || script_.front() == SimulatedAdOutcome::DisplayFailure;
        early = script_.front() == SimulatedAdOutcome::CloseEarly;
        script_.pop_front();
    }
    // A failed show uses up the loaded ad as well, so the unit needs a new load either way.
    ready_.erase({format, adUnitId});
    if (fails) {
        After(0, [this, format, info] {
            onAdDisplayFailed.Invoke(format, AdErrorInfo{-23, "ad not shown"}, info);
        });
        return;
    }
    Log::Info(std::string("ads: showing a simulated ") + Kind(format) + " ad of " + adUnitId);
    showing_ = Showing{format, info, Time::UnscaledTime(), false};
    // The start time marks which ad the timers below belong to. A timer left from an ad already
    // closed finds none on screen, or one with a later start, and does nothing.
    const double shownAt = showing_->shownAt;
    After(0, [this, format, info] {
        onAdDisplayed.Invoke(format, info);
        onAdRevenuePaid.Invoke(format, info);
    });
    if (early) {
        After(kEarlyCloseSeconds, [this, shownAt] {
            if (showing_ && showing_->shownAt == shownAt) Close();
        });
        return;
    }
    // With the default settings the reward comes 5 seconds after the start and the ad closes at 6.
    // With holdUntilClosed set, no closing timer starts and the ad stays until Close is called.
    After(settings_.watchSeconds, [this, shownAt] {
        if (!showing_ || showing_->shownAt != shownAt) return;
        if (showing_->format == AdFormat::Rewarded) {
            showing_->rewarded = true;
            onAdReceivedReward.Invoke(showing_->info);
        }
        if (holdUntilClosed) return;
        After(settings_.closeSeconds, [this, shownAt] {
            if (showing_ && showing_->shownAt == shownAt) Close();
        });
    });
}

double SimulatedAdNetwork::SecondsToReward() const {
    if (!showing_ || showing_->rewarded) return 0;
    // For an ad shown at 10 with 5 seconds to watch, the answer at 12 is 3; the max keeps it from
    // going negative while the reward timer is due.
    return std::max(0.0, showing_->shownAt + settings_.watchSeconds - Time::UnscaledTime());
}

void SimulatedAdNetwork::Close() {
    if (!showing_) return;
    // Copied and cleared before the event, so onAdHidden handlers already see no ad on screen and
    // can show the next one.
    Showing closed = *showing_;
    showing_.reset();
    Log::Info(std::string("ads: the simulated ad of ") + closed.info.adUnitId + " closed" +
              (closed.format == AdFormat::Rewarded && !closed.rewarded ? " before its reward" : ""));
    onAdHidden.Invoke(closed.format, closed.info);
}

void SimulatedAdNetwork::After(double seconds, std::function<void()> work) {
    timed_.After(seconds, std::move(work));
}

}  // namespace engine
