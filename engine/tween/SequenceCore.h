#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

/// A timeline of tweens and callbacks, each placed at a time from the
/// sequence's start. It owns its children: they leave the runner when added
/// and run only as the sequence's clock passes over them, capturing their
/// start values when it first reaches them. Later children write after
/// earlier ones, so the later of two overlapping writes wins. Owned like
/// every TweenCore.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    /// Places a child at `time`; false (and nothing changes) when the child
    /// is dead or already in a sequence.
    bool Insert(float time, std::shared_ptr<TweenCore> child);
    bool Append(std::shared_ptr<TweenCore> child);
    bool Join(std::shared_ptr<TweenCore> child);  // starts with the last appended child
    void InsertCallback(float time, std::function<void()> callback);
    void AppendCallback(std::function<void()> callback) { InsertCallback(duration, std::move(callback)); }
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);  // moves everything later

    void Release() override;

protected:
    void Startup() override {}
    void Apply(float eased, int loopIndex) override;
    void WriteStart() override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        bool fired = false;  // the callback ran in the current pass
    };

    static float Span(const TweenCore& child) { return child.FullDuration(); }
    /// Moves the timeline from where it is to `time` (either way), writing
    /// the children and calling the callbacks passed over.
    void RunTo(float time);
    void RewindChildren();  // last to first, so the earliest start value is written last

    std::vector<Item> items_;
    float lastAppendStart_ = 0.0f;
    float local_ = 0.0f;  // where the timeline stands within the current loop
    int loop_ = 0;
};

}  // namespace engine
