#pragma once
#include <memory>

#include "engine/tween/TweenSettings.h"

namespace engine {

/// A handle to one running tween, made by the Tweens functions. Copies share
/// the tween; the handle may outlive it (it then reads as not active). The
/// tween runs whether or not any handle is kept.
class Tween final : public TweenSettings<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : TweenSettings<Tween>(std::move(core)) {}
};

}  // namespace engine
