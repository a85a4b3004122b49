/*
 * Creates query handles and records their answers; running the callback is left to the checker,
 * which does so after the answer is stored.
 */
#include "game/MainGame/InternetCheck/InternetCheckHandle.h"

#include <utility>

namespace game {

InternetCheckHandle::InternetCheckHandle(engine::Weak<engine::Object> sourceObject, Callback onCheckDone)
    : SourceObject(std::move(sourceObject)), OnCheckDone(std::move(onCheckDone)) {}

std::shared_ptr<InternetCheckHandle> InternetCheckHandle::Make(engine::Weak<engine::Object> sourceObject,
                                                               Callback onCheckDone) {
    return std::make_shared<InternetCheckHandle>(std::move(sourceObject), std::move(onCheckDone));
}

void InternetCheckHandle::SetConnectionStatus(bool available) {
    // The answer is written before IsDone, so code that waits for the flag finds the matching
    // answer.
    IsConnectionAvailable = available;
    IsDone = true;
}

}  // namespace game
