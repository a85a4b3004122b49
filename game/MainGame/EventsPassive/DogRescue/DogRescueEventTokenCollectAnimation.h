#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// One flight of an event's tokens from a collected board item to the
/// event's board widget: the icons burst out of the item's place and spread,
/// then leave one by one along a cubic curve through two control points that
/// are read anew every frame, each landing with a burst. The caller's
/// callback runs once, when the first icon lands. Made from a template of
/// DogRescueAnimationHandler for every flight, under the handler's object;
/// destroys itself _itemCollectDelay + count × _itemMoveDelay + 2 s after
/// its start, which stops whatever is still moving. Positions are world
/// positions of the handler's screen canvas.
class DogRescueEventTokenCollectAnimation final : public engine::Behaviour {
public:
    std::vector<engine::Weak<engine::Image>> _imageList;  // at least 5; set by the template
    std::vector<engine::Weak<engine::RectTransform>> _currencyCollectPSTransform;  // one per icon
    std::vector<engine::Weak<engine::ParticleSystem>> _currencyCollectPS;          // one per icon
    engine::Weak<engine::GameObject> _mid1, _mid2;    // inner control points; set by the template
    float _itemCollectDelay = 0.3f;                   // seconds from the start to the first departure
    float _spreadAnimationTime = 0.3f;                // seconds
    float _moveAnimatinoTime = 0.7f;                  // seconds of one icon's flight
    float _itemMoveDelay = 0.08f;                     // seconds between two departures
    engine::Weak<engine::GameObject> _tapBlockingGO;  // off unless the shop or the hunt is up
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float pixelsPerUnit = 68.0f;  // canvas units per unit of spread

    void PlayCollectAnimation(const std::string& itemId, engine::Vector3 startPosition,
                              engine::Weak<engine::GameObject> endTransform,
                              std::function<void()> onAnimationComplete, int objectCount, float spreadValue);
    /// Moves burst number count to the position and plays it.
    void PlayCurrencyCollectionEffect(engine::Vector3 position, int count);

    int Count() const { return _currancyCount; }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DogRescueEventTokenCollectAnimation>(*this);
    }

private:
    engine::Routine Spread(int index, engine::Vector3 target);
    engine::Routine PlayCurrencyCollectionAnimation();
    engine::Routine PlayMoveItemAnimation(int index, std::function<void()> onLanded);
    engine::Image* Icon(int index) const;

    engine::Vector3 _startPosition;
    engine::Weak<engine::GameObject> _endTransform;
    int _currancyCount = 0;
    float _spawnRange = 0.5f;
    std::function<void()> _onAnimationComplete;
};

}  // namespace game
