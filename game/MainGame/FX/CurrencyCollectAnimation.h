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
#include "game/MainGame/SoundHandling/SoundType.h"
#include "game/MainGame/UI/TopBar/TopBarElement.h"

namespace game {

/// One flight of up to five icons between a point and a counter: coins, gems,
/// experience, notes, energy and event tokens. The icons spread around the
/// start, then leave one after another along a cubic curve through two
/// control points. A collect flight refreshes the counter from the wallet as
/// each icon lands (burst, counter, wobble); a payment (reversed) refreshes
/// the source counter as each icon leaves. It never changes the wallet.
/// Lives on a copy of the factory's template and destroys itself when done.
/// Positions are world positions of the flight canvas.
class CurrencyCollectAnimation final : public engine::Behaviour {
public:
    using ImageList = std::vector<engine::Weak<engine::Image>>;

    ImageList _imageList;  // energy, event tokens and any other id
    ImageList _coinImageList, _gemImageList, _xpImageList, _noteImageList;
    std::vector<engine::Weak<engine::RectTransform>> _currencyCollectPSTransform;  // parallel to the next
    std::vector<engine::Weak<engine::ParticleSystem>> _currencyCollectPS;
    engine::Weak<engine::GameObject> _mid1, _mid2;  // control points, read each frame
    float _itemCollectDelay = 0.2f;                 // seconds
    float _spredSpeed = 5.0f;                       // 1/seconds
    float _moveSpeed = 1.6f;                        // 1/seconds
    float _itemMoveDelay = 0.1f;                    // seconds
    engine::Weak<engine::GameObject> _tapBlockingGO;
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float pixelsPerUnit_ = 68.0f;  // canvas world units per spread unit

    /// Starts the flight: count icons from start to the end object.
    void PlayAnimation(const std::string& id, engine::Vector3 start,
                       engine::Weak<engine::GameObject> endTransform, bool tapBlock, int count, float spread,
                       std::function<void()> onComplete, bool reversed = false);
    /// Replaces the control points; called before PlayAnimation.
    void SetMidPoints(engine::Weak<engine::GameObject> mid1, engine::Weak<engine::GameObject> mid2);

    const std::string& ItemString() const { return _itemString; }
    int Count() const { return _count; }
    bool IsReversed() const { return _isReversed; }
    SoundType CurrencySound() const { return _currencySound; }
    /// The icons chosen for the id; empty until PlayAnimation.
    const ImageList& Images() const { return _images; }
    /// The bar that wobbles as icons arrive; none for notes and other ids.
    TopBarElement* WobbleBar() const { return wobbleBar_.Get(); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CurrencyCollectAnimation>(*this);
    }

private:
    engine::Routine Spread(engine::Weak<engine::Image> icon, engine::Vector3 target);
    engine::Routine Launch();
    engine::Routine Fly(engine::Weak<engine::Image> icon);
    engine::Vector3 ControlPoint(const engine::Weak<engine::GameObject>& mid, float share) const;
    void ChooseById();
    void Wobble(TopBarElement* bar);
    void PlayBurst();

    engine::Vector3 _startPos;
    engine::Weak<engine::GameObject> _endTransform;
    int _count = 0;
    float _spawnRange = 0.5f;
    ImageList _images;
    bool _isReversed = false;
    std::string _itemString;
    std::function<void()> _onAnimationComplete;
    std::function<void()> _rewardValueAnimation;
    std::function<void()> _topBarWobbleAnimation;
    std::function<void()> _currencyCollectEffect;
    SoundType _currencySound = SoundType::None;
    engine::Vector3 endAtLaunch_;
    engine::Weak<TopBarElement> wobbleBar_;  // the destination as the current icon left
};

}  // namespace game
