/*
 * Obtains a sign-in code from the current backend, using the platform account kept in the
 * credential store. With a stored account Authenticate goes straight to AskForCode; without one, a
 * silent call is refused, and any other registers an account, saves it and then asks. The
 * signed-in flag is shared by the whole process and follows the latest code answer until SignOut
 * or a static reset clears it.
 */
#include "engine/services/PlatformSignInService.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/StaticResets.h"
#include "engine/services/BackendWire.h"
#include "engine/services/CredentialStore.h"

namespace engine {
namespace {

bool& SignedIn() {
    // The initialiser runs once, so the reset is registered a single time, on first use.
    static bool signedIn = [] {
        StaticResets::Register([] { SignedIn() = false; });
        return false;
    }();
    return signedIn;
}

// The code is held as a bare pointer until the posted call runs, so pass only constants that
// outlive it; the message is owned.
void Refuse(PlatformCodeCallback onDone, const char* code, std::string message) {
    MainThread::Post([onDone = std::move(onDone), code, message = std::move(message)] {
        if (onDone) onDone(BackendAnswer<PlatformSignInResult>::Failure(code, message));
    });
}

void AskForCode(const std::shared_ptr<BackendService>& backend, PlatformAccount account,
                PlatformCodeCallback onDone) {
    backend->RequestPlatformCode(
        std::move(account), [onDone = std::move(onDone)](const BackendAnswer<PlatformSignInResult>& answer) {
            // Set before onDone, so a callback that asks IsSignedIn sees the new state. A failed
            // answer also ends an earlier sign-in.
            SignedIn() = answer.ok;
            if (onDone) onDone(answer);
        });
}

std::optional<PlatformAccount> StoredAccount() {
    std::optional<std::string> text = CredentialStore::Default().Get(PlatformSignInService::kAccountKey);
    // A missing entry and one that fails to parse both come back as no account, so a call that is
    // not silent registers a new account and overwrites the damaged entry.
    if (!text) return std::nullopt;
    try {
        return BackendWire::ToAccount(json::Parse(*text));
    } catch (const std::exception&) {
        Log::Warning("platform sign-in: the stored platform account cannot be read");
        return std::nullopt;
    }
}

}  // namespace

void PlatformSignInService::Authenticate(bool silent, PlatformCodeCallback onDone) {
    std::shared_ptr<BackendService> backend = BackendService::Current();
    if (!backend) return Refuse(std::move(onDone), BackendErrors::ConnectionError, "no sign-in service");
    if (std::optional<PlatformAccount> account = StoredAccount())
        return AskForCode(backend, std::move(*account), std::move(onDone));
    if (silent)
        return Refuse(std::move(onDone), BackendErrors::AccountNotFound,
                      "no platform account on this device");
    // Held weakly so that the pending callback does not itself keep the backend alive.
    std::weak_ptr<BackendService> weak = backend;
    backend->RegisterPlatformAccount("", [weak, onDone = std::move(onDone)](
                                             const BackendAnswer<PlatformAccount>& made) mutable {
        std::shared_ptr<BackendService> service = weak.lock();
        if (!made.ok || !service) {
            if (onDone) onDone(BackendAnswer<PlatformSignInResult>::Failure(made.error));
            return;
        }
        // The account is saved before any code is asked for: signing in with one that was not kept
        // would leave the next start unable to find it.
        if (!CredentialStore::Default().Set(kAccountKey, json::Dump(BackendWire::FromAccount(made.value)))) {
            if (onDone)
                onDone(BackendAnswer<PlatformSignInResult>::Failure(BackendErrors::ServiceError,
                                                                    "the platform account cannot be kept"));
            return;
        }
        AskForCode(service, made.value, std::move(onDone));
    });
}

void PlatformSignInService::SignOut() {
    // The stored account stays, so the next Authenticate, even a silent one, uses it again.
    SignedIn() = false;
}

bool PlatformSignInService::IsSignedIn() {
    return SignedIn();
}

}  // namespace engine
