#pragma once

namespace game {

/// The condition by which an event picks one of its authored goal sets: the
/// first set, in authored order, whose condition passes. Held by the goal-set
/// assets; lives as long as its asset.
class BaseDataConditions {
public:
    virtual ~BaseDataConditions() = default;
    virtual bool IsConditionPassed() const = 0;
};

/// The one condition kind: always passes, so the first listed set wins.
class TrueDataConditions final : public BaseDataConditions {
public:
    bool IsConditionPassed() const override { return true; }
};

}  // namespace game
