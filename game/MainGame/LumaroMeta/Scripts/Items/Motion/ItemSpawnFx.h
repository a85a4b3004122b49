#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"

namespace game {

/// Objects that rise from a point again and again (bubbles, sparkles): a
/// pool of ten copies made once, one sent up every repeatTime seconds while
/// a copy is free. A decoration of story content; stops when its object is
/// switched off.
class ItemSpawnFx final : public engine::Behaviour {
public:
    static constexpr int kPoolSize = 10;

    std::shared_ptr<const engine::Template> objectToAnimate;  // one rising object
    std::vector<engine::Weak<engine::GameObject>> objects;    // the pool
    engine::Weak<engine::GameObject> InstantiatePoint;
    float minX = 0.0f, maxX = 0.0f;      // horizontal spread of start positions
    float speedX = 1.0f, speedY = 1.0f;  // shortest and longest rise, seconds
    float repeatTime = 1.0f;             // seconds between two launches
    std::vector<engine::Vector3> temp;   // each pooled copy's start position

    void startEffect();
    void Resetposition();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Spawning();
    engine::Routine Rise(int index);
};

}  // namespace game
