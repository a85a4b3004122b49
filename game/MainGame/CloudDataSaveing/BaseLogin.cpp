/*
 * These defaults only ever set the state to logged out; derived classes set any other.
 */
#include "game/MainGame/CloudDataSaveing/BaseLogin.h"

namespace game {

void BaseLogin::Init(Done) {
    loginState = game::LoginState::LoggedOut;
}

void BaseLogin::Login(Done) {}

void BaseLogin::ExpressLogin(Done) {}

void BaseLogin::Logout() {
    loginState = game::LoginState::LoggedOut;
}

}  // namespace game
