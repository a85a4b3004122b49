#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Weak.h"

namespace game {

/// One connectivity query: who asked, what to run with the answer, and the
/// answer of the last check that reached it. Shared between the asker and the
/// InternetChecker, which keeps it waiting while the answers are offline; two
/// handles are the same query exactly when they are the same object.
class InternetCheckHandle final {
public:
    using Callback = std::function<void(InternetCheckHandle&)>;

    InternetCheckHandle(engine::Weak<engine::Object> sourceObject, Callback onCheckDone);

    static std::shared_ptr<InternetCheckHandle> Make(engine::Weak<engine::Object> sourceObject,
                                                     Callback onCheckDone);

    bool IsConnectionAvailable = false;         // the answer of the last check that reached it
    bool IsDone = false;                        // an answer arrived since the last Reset
    engine::Weak<engine::Object> SourceObject;  // answers are not delivered once it is gone (or none)
    Callback OnCheckDone;                       // may be empty

    void Reset() { IsDone = false; }
    void SetConnectionStatus(bool available);  // sets the answer and IsDone; runs nothing

    bool operator==(const InternetCheckHandle& other) const { return this == &other; }
};

}  // namespace game
