/*
 * Repeats a failed write of the install id to the player's backend data. OnDeviceIdUpdate judges
 * the answer to a write and, on failure, starts RetryAfterPause, whose own answer comes back to
 * OnDeviceIdUpdate. The two loop until a write succeeds or the retries run out.
 */
#include "game/MainGame/CloudDataSaveing/MultipleLoginCheckHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "game/MainGame/CloudDataSaveing/BackendManager.h"
#include "game/MainGame/CloudDataSaveing/DeviceManager.h"

namespace game {

std::string MultipleLoginCheckHelper::DeviceId() {
    return DeviceManager::GetDeviceID();
}

void MultipleLoginCheckHelper::OnBackendLoginDone() {
    retries_ = 0;
    StartCoroutine(WaitAfterLogin());
}

engine::Routine MultipleLoginCheckHelper::WaitAfterLogin() {
    co_await engine::WaitSeconds(waitForCheck);
}

void MultipleLoginCheckHelper::OnDeviceIdUpdate(bool success) {
    if (success) {
        engine::Log::Info("[Login] the install id is on the account");
        retries_ = 0;
        return;
    }
    // With maxRetries at 3, failures met at counts 0, 1 and 2 start another write and the next one
    // gives up. The count then stays at 3 until a success or a new login clears it.
    if (retries_ >= maxRetries) {
        engine::Log::Warning("[Login] the install id could not be written to the account");
        return;
    }
    ++retries_;
    StartCoroutine(RetryAfterPause());
}

engine::Routine MultipleLoginCheckHelper::RetryAfterPause() {
    co_await engine::WaitSeconds(waitForCheck);
    // With no backend after the pause the loop ends here, since no answer will reach
    // OnDeviceIdUpdate.
    BackendManager* backend = BackendManager::Instance();
    if (backend == nullptr) co_return;
    backend->UpdateSingleKey(playerDeviceIdKey, DeviceId(),
                             [weak = engine::Weak<MultipleLoginCheckHelper>(this)](bool ok) {
                                 if (MultipleLoginCheckHelper* helper = weak.Get())
                                     helper->OnDeviceIdUpdate(ok);
                             });
}

}  // namespace game
