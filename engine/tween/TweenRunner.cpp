#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr std::uint32_t kShakeSeed = 0x7e3779b9u;  // the same shakes on every run of a test or replay

std::unique_ptr<TweenRunner>& Slot() {
    static std::unique_ptr<TweenRunner> runner;
    return runner;
}

}  // namespace

TweenRunner& TweenRunner::Current() {
    std::unique_ptr<TweenRunner>& runner = Slot();
    World* world = World::Current();
    bool stale =
        runner == nullptr || runner->world_ != world || (world != nullptr && runner->worldAlive_.expired());
    if (stale) {
        static bool resetRegistered = false;
        if (!resetRegistered) {
            resetRegistered = true;
            // A restart drops every tween without a word: their callbacks may
            // reach what the restart has torn down. A runner whose World is
            // gone cannot be running, so it goes at once with what it holds.
            StaticResets::Register([] {
                std::unique_ptr<TweenRunner>& current = Slot();
                if (current == nullptr) return;
                if (current->world_ == nullptr || current->worldAlive_.expired()) {
                    current.reset();
                } else {
                    current->AbandonAll();
                }
            });
        }
        runner.reset(new TweenRunner(world));
    }
    return *runner;
}

TweenRunner::TweenRunner(World* world) : world_(world), random_(kShakeSeed) {
    if (world_ == nullptr) return;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    worldAlive_ = alive;
    systemToken_ = world_->AddSystem(FramePhase::AfterUpdate, [this, alive] { Update(); });
}

TweenRunner::~TweenRunner() {
    if (world_ != nullptr && !worldAlive_.expired()) world_->RemoveSystem(systemToken_);
}

void TweenRunner::Add(std::shared_ptr<TweenCore> tween) {
    if (tween == nullptr) return;
    tween->createdFrame = Time::FrameCount();
    tweens_.push_back(std::move(tween));
}

void TweenRunner::Update() {
    float scaled = Time::DeltaTime();
    float unscaled = Time::UnscaledDeltaTime();
    std::int64_t frame = Time::FrameCount();
    // Tweens made during this update wait for the next frame, as do those
    // made earlier in this frame.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];  // kept alive through its own callbacks
        if (!tween->IsActive() || tween->inSequence || tween->createdFrame >= frame) continue;
        if (tween->TargetGone()) {
            tween->Kill(false);
            continue;
        }
        tween->Advance(tween->unscaled ? unscaled : scaled);
    }
    // No tween code runs here, so the dead can drop what they captured.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& tween) {
        if (tween->inSequence) return true;
        if (tween->IsActive()) return false;
        tween->Release();
        return true;
    });
}

int TweenRunner::Kill(const void* targetKey, bool complete) {
    if (targetKey == nullptr) return 0;
    int killed = 0;
    size_t count = tweens_.size();  // a kill callback may start new tweens: leave those
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];
        if (!tween->IsActive() || tween->inSequence || tween->TargetKey() != targetKey) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenRunner::KillAll(bool complete) {
    int killed = 0;
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];
        if (!tween->IsActive() || tween->inSequence) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenRunner::AbandonAll() {
    for (const std::shared_ptr<TweenCore>& tween : tweens_)
        tween->Abandon();
}

bool TweenRunner::IsTweening(const void* targetKey) const {
    if (targetKey == nullptr) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [targetKey](const std::shared_ptr<TweenCore>& tween) {
        return tween->IsActive() && !tween->inSequence && tween->TargetKey() == targetKey;
    });
}

int TweenRunner::ActiveCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const std::shared_ptr<TweenCore>& t) { return t->IsActive() && !t->inSequence; }));
}

}  // namespace engine
