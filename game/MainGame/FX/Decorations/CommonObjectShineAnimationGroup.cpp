/*
 * Makes pictures shine one by one from a single endless coroutine that OnEnable starts. The first
 * enable also prepares each picture, and isInit keeps later enables from copying the materials
 * again. Cycle only starts a sweep; the picture runs it in its own coroutine, so sweeps can
 * overlap.
 */
#include "game/MainGame/FX/Decorations/CommonObjectShineAnimationGroup.h"

namespace game {

void CommonObjectShineAnimationGroup::OnEnable() {
    if (!isInit) {
        for (BunchObjectShineAnimation& bunch : bunchAnimList)
            for (engine::Weak<ObjectShineAnimation>& entry : bunch.animList)
                if (ObjectShineAnimation* picture = entry.Get()) picture->Prepare();
        isInit = true;
    }
    StartCoroutine(Cycle());
}

engine::Routine CommonObjectShineAnimationGroup::Cycle() {
    // The pictures below wake after this group: the first sweep waits a frame for them.
    co_await engine::NextFrame();
    while (true) {
        for (size_t g = 0; g < bunchAnimList.size(); ++g) {
            for (size_t i = 0; i < bunchAnimList[g].animList.size(); ++i) {
                ObjectShineAnimation* picture = bunchAnimList[g].animList[i].Get();
                if (picture == nullptr || !picture->IsShown()) continue;
                picture->DoAnim();
                engine::WaitSeconds next(individualDelayTime);
                co_await next;
            }
            engine::WaitSeconds group(delayTime);
            co_await group;
        }
        // Reached even when there are no groups, so the endless loop always yields. With 3 and 2
        // shown pictures and the default delays a cycle takes about 0.6 + 0.5 + 2 = 3.1 s.
        engine::WaitSeconds cycle(waitTime);
        co_await cycle;
    }
}

}  // namespace game
