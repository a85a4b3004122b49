/*
 * Flies a handful of currency icons from a start point to a target, such as a top bar counter.
 * PlayAnimation stores the request, lets ChooseById pick the icons, sound and bar, then starts a
 * Spread routine for the icons in use and one Launch routine. Launch sends the icons off one after
 * another through Fly, whose take-off or landing updates the counter. The routines share the
 * request fields, and Launch destroys the object at the end, so an instance serves one request.
 */
#include "game/MainGame/FX/CurrencyCollectAnimation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Bezier.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

// The bar is looked up at the time of the call, and the picker runs only when the view exists, so
// it can take a valid TopBar for granted.
TopBarElement* BarOf(TopBarElement* (*pick)(TopBar&)) {
    TopBar* bar = GameplayUIManager::GetView<TopBar>();
    return bar != nullptr ? pick(*bar) : nullptr;
}

}  // namespace

// Either point may be left unset; ControlPoint then substitutes a place on the straight line for
// that point alone.
void CurrencyCollectAnimation::SetMidPoints(engine::Weak<engine::GameObject> mid1,
                                            engine::Weak<engine::GameObject> mid2) {
    _mid1 = mid1;
    _mid2 = mid2;
}

void CurrencyCollectAnimation::PlayAnimation(const std::string& id, engine::Vector3 start,
                                             engine::Weak<engine::GameObject> endTransform, bool tapBlock,
                                             int count, float spread, std::function<void()> onComplete,
                                             bool reversed) {
    if (engine::GameObject* blocker = _tapBlockingGO.Get()) blocker->SetActive(tapBlock);
    _itemString = id;
    _startPos = start;
    // A negative count becomes zero, because the value later serves as a loop limit and a list
    // index.
    _count = std::max(count, 0);
    _endTransform = endTransform;
    _spawnRange = spread;
    _onAnimationComplete = std::move(onComplete);
    _isReversed = reversed;
    // Cleared before ChooseById, since the NOTE branch sets no reaction and would otherwise keep
    // an earlier one.
    _topBarWobbleAnimation = {};
    // The wallet is read when an icon triggers this, not now, so the counter shows the balance of
    // that moment. The id is captured by value and does not depend on the request fields.
    _rewardValueAnimation = [id] {
        DataManager* wallet = DataManager::Instance();
        UIRewardUpdater* counters = UIRewardUpdater::Instance();
        if (wallet == nullptr || counters == nullptr) return;
        try {
            counters->RaiseOnRewardChangeAction(id, wallet->GetRewardValue(id));
        } catch (const std::out_of_range&) {
            engine::Log::Warning("CurrencyCollectAnimation: the wallet has no " + id);
        }
    };
    _currencyCollectEffect = [this] { PlayBurst(); };
    // Must follow the storing of the id and precede the use of _images and _currencySound, both of
    // which it fills.
    ChooseById();
    if (_currencySound != SoundType::None)
        if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(_currencySound);
    engine::SpritePtr sprite = engine::SpriteLibrary::Get(id);
    for (const engine::Weak<engine::Image>& entry : _images)
        if (engine::Image* image = entry.Get()) image->SetSprite(sprite);
    // No more icons fly than the chosen list holds: a request for 10 with 6 images flies 6.
    _count = std::min(_count, static_cast<int>(_images.size()));
    const float range = _spawnRange * pixelsPerUnit_;
    for (int i = 0; i < _count; ++i) {
        engine::Image* image = _images[static_cast<size_t>(i)].Get();
        if (image == nullptr) continue;
        image->transform().SetPosition(_startPos);
        // Icons start at zero size and grow during Spread, so switching them on does not flash
        // them at full size.
        image->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
        image->gameObject().SetActive(true);
        float x = engine::Random::Range(-range, range);
        float y = engine::Random::Range(-range, range);
        StartCoroutine(Spread(_images[static_cast<size_t>(i)], _startPos + engine::Vector3(x, y, 0.0f)));
    }
    StartCoroutine(Launch());
}

// Keeps the bar weakly, because it may be destroyed while icons are in the air; a missing bar
// makes the reaction do nothing.
void CurrencyCollectAnimation::Wobble(TopBarElement* bar) {
    wobbleBar_ = bar;
    engine::Weak<TopBarElement> target(bar);
    _topBarWobbleAnimation = [target] {
        if (TopBarElement* element = target.Get()) element->PlayWobbleAnimation();
    };
}

void CurrencyCollectAnimation::ChooseById() {
    _currencySound = SoundType::None;
    wobbleBar_ = nullptr;
    if (_itemString == CurrencyConstants::COIN) {
        _images = _coinImageList;
        _currencySound = SoundType::CoinCollect;
        Wobble(BarOf([](TopBar& bar) -> TopBarElement* { return bar.coinBar.Get(); }));
    } else if (_itemString == CurrencyConstants::GEM) {
        _images = _gemImageList;
        _currencySound = SoundType::GemCollect;
        Wobble(BarOf([](TopBar& bar) -> TopBarElement* { return bar.gemBar.Get(); }));
    } else if (_itemString == CurrencyConstants::XP_POINT) {
        _images = _xpImageList;
        _currencySound = SoundType::HatCollect;
        Wobble(BarOf([](TopBar& bar) -> TopBarElement* { return bar.xpBar.Get(); }));
    } else if (_itemString == CurrencyConstants::ENERGY) {
        _images = _imageList;
        Wobble(BarOf([](TopBar& bar) -> TopBarElement* { return bar.energyBar.Get(); }));
    } else if (_itemString == CurrencyConstants::NOTE) {
        _images = _noteImageList;
    } else {
        _images = _imageList;
        const std::string id = _itemString;
        _topBarWobbleAnimation = [id] { engine::Log::Info("Animation For " + id); };
    }
}

// Moves one icon from the start to its scattered place while it grows, taking 1 / _spredSpeed
// seconds: a speed of 4 takes a quarter of a second.
engine::Routine CurrencyCollectAnimation::Spread(engine::Weak<engine::Image> icon, engine::Vector3 target) {
    const engine::Vector3 from = _startPos;
    for (float t = 0.0f;;) {
        t += engine::Time::DeltaTime() * _spredSpeed;
        float e = _scaleCurve.Evaluate(t);
        engine::Image* image = icon.Get();
        if (image == nullptr) co_return;
        // Only the position is clamped. A curve value of 1.2 swells the icon to 1.2 times its size
        // while it stays at its target.
        image->transform().SetPosition(from + (target - from) * engine::Clamp(e, 0.0f, 1.0f));
        image->transform().SetLocalScale({e, e, 1.0f});
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame();
    }
}

// With three icons and a move delay of 0.1, take-offs come at about 0, 0.1 and 0.2 seconds after
// the collect delay, and the finish at about 1.3. With no icons it still waits, calls back and
// destroys the object.
engine::Routine CurrencyCollectAnimation::Launch() {
    co_await engine::WaitSeconds(_itemCollectDelay);
    for (int i = 0; i < _count; ++i) {
        StartCoroutine(Fly(_images[static_cast<size_t>(i)]));
        co_await engine::WaitSeconds(_itemMoveDelay);
    }
    // The last icon has this second plus one move delay to land before the object is destroyed,
    // which limits how low _moveSpeed can go.
    co_await engine::WaitSeconds(1.0f);
    if (engine::GameObject* blocker = _tapBlockingGO.Get()) blocker->SetActive(false);
    // Taken out of the member before the call, so it runs at most once, and before Destroy, so the
    // object still exists while it runs.
    std::function<void()> done = std::move(_onAnimationComplete);
    _onAnimationComplete = {};
    if (done) done();
    engine::Destroy(gameObject());
}

engine::Vector3 CurrencyCollectAnimation::ControlPoint(const engine::Weak<engine::GameObject>& mid,
                                                       float share) const {
    // Without a control point the icon keeps to the straight line.
    if (engine::GameObject* point = mid.Get()) return point->transform().position();
    // Shares of one and two thirds make the cubic curve an evenly paced straight line: from 0 to 9
    // the control points are 3 and 6, and halfway gives 4.5.
    return _startPos + (endAtLaunch_ - _startPos) * share;
}

engine::Routine CurrencyCollectAnimation::Fly(engine::Weak<engine::Image> icon) {
    engine::GameObject* end = _endTransform.Get();
    // The target is read once at take-off, so a bar that moves later is not followed; a missing
    // target sends the icon back to the start.
    const engine::Vector3 destination = end != nullptr ? end->transform().position() : _startPos;
    // A reversed flight updates the counter as the icon leaves, a normal one when it lands. This
    // happens for each icon, not once per request.
    if (_isReversed) {
        if (_rewardValueAnimation) _rewardValueAnimation();
        if (_topBarWobbleAnimation) _topBarWobbleAnimation();
    }
    for (float t = 0.0f;;) {
        if (t >= 1.0f) break;
        t += engine::Time::DeltaTime() * _moveSpeed;
        float u = engine::Clamp(t, 0.0f, 1.0f);
        // Icons in flight share this field, so it is written again before ControlPoint reads it,
        // and once more after the loop for PlayBurst.
        endAtLaunch_ = destination;
        engine::Image* image = icon.Get();
        // An icon destroyed in flight ends here, without a burst or a landing update.
        if (image == nullptr) co_return;
        image->transform().SetPosition(engine::Bezier::Cubic(
            _startPos, ControlPoint(_mid1, 1.0f / 3.0f), ControlPoint(_mid2, 2.0f / 3.0f), destination, u));
        co_await engine::NextFrame();
    }
    endAtLaunch_ = destination;
    if (_currencyCollectEffect) _currencyCollectEffect();
    if (!_isReversed) {
        if (_rewardValueAnimation) _rewardValueAnimation();
        if (_topBarWobbleAnimation) _topBarWobbleAnimation();
    }
    if (engine::Image* image = icon.Get()) image->gameObject().SetActive(false);
}

// The number of icons flown selects the burst: three icons use index 3, so both lists need at
// least four entries or nothing plays. Every landing of a request replays that same burst.
void CurrencyCollectAnimation::PlayBurst() {
    const size_t n = static_cast<size_t>(_count);
    if (n >= _currencyCollectPSTransform.size() || n >= _currencyCollectPS.size()) return;
    if (engine::RectTransform* anchor = _currencyCollectPSTransform[n].Get())
        anchor->transform().SetPosition(endAtLaunch_);
    if (engine::ParticleSystem* burst = _currencyCollectPS[n].Get()) {
        burst->gameObject().SetActive(true);
        burst->Play(true);
    }
}

}  // namespace game
