/*
 * Runs a view's show and hide as coroutines. Each entry point starts an outer routine that blocks
 * input, launches the effect routines and ends a frame later without waiting for them. The
 * completion callback is moved down into the effect routine, which alone can run it. None of these
 * routines calls BlockInput(false), so a concrete animation has to.
 */
#include "game/MainGame/UI/BasePopupAnimation.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void BasePopupAnimation::OnShowView(std::function<void()> onShown) {
    InitAnimationState();
    // A coroutine needs an active object, and the start state is already set, so the view does not
    // appear in an old pose.
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    StartCoroutine(ShowAnimation(std::move(onShown)));
}

void BasePopupAnimation::OnHideView(std::function<void()> onHidden) {
    StartCoroutine(HideAnimation(std::move(onHidden)));
}

engine::Routine BasePopupAnimation::ShowAnimation(std::function<void()> onShown) {
    BlockInput(true);
    StartCoroutine(BackgroundInAnimation());
    StartCoroutine(DoShowFx(std::move(onShown)));
    co_await engine::NextFrame();
}

engine::Routine BasePopupAnimation::HideAnimation(std::function<void()> onHidden) {
    BlockInput(true);
    StartCoroutine(DoHideFx(std::move(onHidden)));
    co_await engine::NextFrame();
}

void BasePopupAnimation::BlockInput(bool block) {
    if (engine::Image* blocker = _tapBlockerImage.Get()) blocker->gameObject().SetActive(block);
}

engine::Routine BasePopupAnimation::DoShowFx(std::function<void()> /*onShown*/) {
    co_await engine::NextFrame();
}

engine::Routine BasePopupAnimation::DoHideFx(std::function<void()> /*onHidden*/) {
    co_await engine::NextFrame();
}

engine::Routine BasePopupAnimation::BackgroundInAnimation() {
    co_await engine::NextFrame();
}

engine::Routine BasePopupAnimation::BackgroundOutAnimation() {
    co_await engine::NextFrame();
}

}  // namespace game
