#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/MainGame/CloudDataSaveing/LoginState.h"

namespace game {

/// One sign-in provider of LoginManager. Every operation that takes an
/// action calls it exactly once (Init and ExpressLogin always; Login and
/// Refresh on every path), on the main thread. Lives on the account object
/// of the start-up scene for the whole run.
class BaseLogin : public engine::Behaviour {
public:
    using Done = std::function<void(bool)>;

    game::LoginState LoginState() const { return loginState; }

    virtual void Init(Done onDone);
    virtual void Login(Done onDone);
    virtual void ExpressLogin(Done onDone);
    virtual void Logout();
    virtual bool IsInitialized() const { return true; }
    /// The server code of the last sign-in; empty when none is held.
    virtual std::string GetAccessToken() const { return {}; }
    /// Hands the held code over and forgets it: a code is good for one login.
    virtual std::string TakeAccessToken() { return GetAccessToken(); }
    /// Signs in again without asking the player, for a fresh code.
    virtual void Refresh(Done onDone) { Login(std::move(onDone)); }

protected:
    game::LoginState loginState = game::LoginState::LoggedOut;
};

}  // namespace game
