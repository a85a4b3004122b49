/*
 * Measures real time since the last press and, past the delay, asks the finders for something to
 * point at. Initialize starts a routine that checks this each frame and calls BlinkItems, which
 * remembers the finder that answered so that StopBlinkItems stops that same one. One running flag
 * keeps a second hint from starting over the first.
 */
#include "game/MainGame/ItemMergeIndicator/ItemMergeHintManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {

void ItemMergeHintManager::Initialize() {
    _lastTouchTime = static_cast<float>(engine::Time::UnscaledTime());
    watch_.Stop();
    watch_ = StartCoroutine(IdleWatch());
}

engine::Routine ItemMergeHintManager::IdleWatch() {
    while (true) {
        float now = static_cast<float>(engine::Time::UnscaledTime());
        if (engine::Input::GetMouseButton(0)) _lastTouchTime = now;
        if (now - _lastTouchTime > _delayHint) {
            BlinkItems();
            // Restarts the count even when no finder had anything: with a delay of 5, the next
            // search comes about 5 seconds later, not on the next frame.
            _lastTouchTime = now;
        }
        co_await engine::NextFrame();
    }
}

void ItemMergeHintManager::StopBlinkItems() {
    if (!_isItemHintRunning) return;
    if (BaseItemFinder* finder = _currentItemFinder.Get()) finder->StopIndicator();
    _currentItemFinder.Reset();
    _isItemHintRunning = false;
}

void ItemMergeHintManager::BlinkItems() {
    if (_isItemHintRunning) return;
    for (const engine::Weak<BaseItemFinder>& entry : _baseItemFinders) {
        BaseItemFinder* finder = entry.Get();
        if (finder == nullptr || !finder->IsMergeableItemAvailable()) continue;
        _currentItemFinder = finder;
        finder->ApplyIndicator();
        _isItemHintRunning = true;
        return;
    }
}

void ItemMergeHintManager::OnQuitGamePlay() {
    StopBlinkItems();
    watch_.Stop();
}

}  // namespace game
