#pragma once
#include <string>

#include "engine/json/Json.h"
#include "engine/services/BackendRecords.h"

namespace engine {

/// The JSON the game and the backend server exchange, one shape per record.
/// Reading is strict about types and lenient about absent members; a body
/// that does not fit throws JsonError, which both sides turn into an
/// InvalidRequest answer rather than a crash.
class BackendWire final {
public:
    static constexpr const char* kTicketHeader = "X-Session-Ticket";
    static constexpr std::size_t kMaxBodyBytes = 2 * 1024 * 1024;  // a request's or an answer's body

    static json::Value FromLoginResult(const BackendLoginResult& result);
    static BackendLoginResult ToLoginResult(const json::Value& value);
    static json::Value FromError(const BackendError& error);
    static BackendError ToError(const json::Value& value);
    static json::Value FromUpdate(const UserDataUpdate& update);
    static UserDataUpdate ToUpdate(const json::Value& value);
    static json::Value FromSignIn(const PlatformSignInResult& result);
    static PlatformSignInResult ToSignIn(const json::Value& value);
    static json::Value FromAccount(const PlatformAccount& account);
    static PlatformAccount ToAccount(const json::Value& value);

    /// A member as text; "" when absent; JsonError when of another type.
    static std::string TextOf(const json::Value& value, const char* name);
};

}  // namespace engine
