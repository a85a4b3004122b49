/*
 * Runs one token flight as a set of coroutines on a single object. PlayCollectAnimation stores the
 * flight's data, starts a Spread for each usable icon and then the departure routine, which sends
 * the icons off in turn through PlayMoveItemAnimation and finally destroys the object. An icon's
 * index also selects its landing burst, so the three lists must stay in the same order.
 */
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventTokenCollectAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Bezier.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

engine::Image* DogRescueEventTokenCollectAnimation::Icon(int index) const {
    if (index < 0 || index >= static_cast<int>(_imageList.size())) return nullptr;
    return _imageList[static_cast<std::size_t>(index)].Get();
}

// The first parameter is ignored. The count is held between 0 and the number of icons: 8 requested
// with 5 icons gives 5. The callback travels with icon 0, so it needs that icon to exist and land.
void DogRescueEventTokenCollectAnimation::PlayCollectAnimation(const std::string&,
                                                               engine::Vector3 startPosition,
                                                               engine::Weak<engine::GameObject> endTransform,
                                                               std::function<void()> onAnimationComplete,
                                                               int objectCount, float spreadValue) {
    // Taps are held back only when the flight starts over the shop.
    ShopView* shop = GameplayUIManager::TryGetView<ShopView>();
    if (shop != nullptr && shop->IsActive())
        if (engine::GameObject* blocker = _tapBlockingGO.Get()) blocker->SetActive(true);
    _endTransform = std::move(endTransform);
    _currancyCount = std::max(0, std::min(objectCount, static_cast<int>(_imageList.size())));
    _spawnRange = spreadValue;
    _startPosition = startPosition;
    _onAnimationComplete = std::move(onAnimationComplete);
    // Converts the spread to canvas units: 0.5 × 68 = 34, so an icon lands up to 34 units away on
    // each axis, within a square around the start.
    const float range = _spawnRange * pixelsPerUnit;
    for (int i = 0; i < _currancyCount; ++i) {
        engine::Image* icon = Icon(i);
        if (icon == nullptr) continue;
        icon->transform().SetPosition(_startPosition);
        // Scaled to nothing before activation, so the icon does not flash at full size.
        icon->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
        icon->gameObject().SetActive(true);
        const float dx = engine::Random::Range(-range, range);
        const float dy = engine::Random::Range(-range, range);
        StartCoroutine(Spread(i, {_startPosition.x + dx, _startPosition.y + dy, _startPosition.z}));
    }
    StartCoroutine(PlayCurrencyCollectionAnimation());
}

engine::Routine DogRescueEventTokenCollectAnimation::Spread(int index, engine::Vector3 target) {
    const engine::Vector3 from = _startPosition;
    float t = 0.0f;
    while (true) {
        const bool last = t >= 1.0f;
        if (!last) t += engine::Time::DeltaTime() / _spreadAnimationTime;
        const float e = _scaleCurve.Evaluate(t);
        engine::Image* icon = Icon(index);
        if (icon == nullptr) co_return;
        // The position clamps the curve value but the scale does not: a curve that overshoots 1
        // makes the icon swell without carrying it past its target.
        icon->transform().SetPosition(from + (target - from) * engine::Clamp(e, 0.0f, 1.0f));
        icon->transform().SetLocalScale({e, e, e});
        if (last) co_return;
        co_await engine::NextFrame();
    }
}

// With the default times and five icons, departures run from 0.3 to 0.62 seconds, the last landing
// comes at about 1.32 and the object goes at about 2.7.
engine::Routine DogRescueEventTokenCollectAnimation::PlayCurrencyCollectionAnimation() {
    co_await engine::WaitSeconds(_itemCollectDelay);
    for (int i = 0; i < _currancyCount; ++i) {
        // The callback is moved into the first flight; later icons get an empty function, so it
        // cannot run twice.
        std::function<void()> landed = i == 0 ? std::move(_onAnimationComplete) : std::function<void()>{};
        StartCoroutine(PlayMoveItemAnimation(i, std::move(landed)));
        co_await engine::WaitSeconds(_itemMoveDelay);
    }
    // This wait must outlast the last flight and its burst, because destroying the object ends
    // both. Raise it if _moveAnimatinoTime grows near it.
    co_await engine::WaitSeconds(2.0f);
    if (engine::GameObject* blocker = _tapBlockingGO.Get()) blocker->SetActive(false);
    engine::Destroy(gameObject());
}

engine::Routine DogRescueEventTokenCollectAnimation::PlayMoveItemAnimation(int index,
                                                                           std::function<void()> onLanded) {
    engine::Image* first = Icon(index);
    if (first == nullptr) co_return;
    const engine::Vector3 p0 = first->transform().position();
    // The spread of this icon stops here: its flight takes over from where it is.
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::DeltaTime() / _moveAnimatinoTime;
        engine::Image* icon = Icon(index);
        if (icon == nullptr) co_return;
        engine::GameObject* end = _endTransform.Get();
        // Missing points fall back to the ends of the curve: no target means p0, no first control
        // point p0, no second p3. The start alone stays fixed during the flight.
        const engine::Vector3 p3 = end != nullptr ? end->transform().position() : p0;
        const engine::Vector3 p1 = _mid1.Get() != nullptr ? _mid1.Get()->transform().position() : p0;
        const engine::Vector3 p2 = _mid2.Get() != nullptr ? _mid2.Get()->transform().position() : p3;
        // The last step usually passes 1, for example 0.99 + 0.02 = 1.01; the clamp makes the icon
        // end exactly on p3.
        icon->transform().SetPosition(engine::Bezier::Cubic(p0, p1, p2, p3, engine::Clamp(t, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
    engine::Image* icon = Icon(index);
    if (icon == nullptr) co_return;
    // The burst takes the icon's final position, then the icon is hidden, and the callback comes
    // last, when the landing is already visible.
    PlayCurrencyCollectionEffect(icon->transform().position(), index);
    icon->gameObject().SetActive(false);
    if (onLanded) onLanded();
}

// Here count is an index, not an amount. One outside either list is ignored, and the anchor is
// moved before the burst plays so that it starts at the landing place.
void DogRescueEventTokenCollectAnimation::PlayCurrencyCollectionEffect(engine::Vector3 position, int count) {
    const auto n = static_cast<std::size_t>(count);
    if (count < 0 || n >= _currencyCollectPSTransform.size() || n >= _currencyCollectPS.size()) return;
    if (engine::RectTransform* anchor = _currencyCollectPSTransform[n].Get())
        anchor->transform().SetPosition(position);
    if (engine::ParticleSystem* burst = _currencyCollectPS[n].Get()) {
        burst->gameObject().SetActive(true);
        burst->Play(true);
    }
}

}  // namespace game
