/*
 * Sends each backend call as a JSON post and turns the answer into a BackendAnswer for the
 * caller's callback. Every call goes through Post, which sorts out transport failures, oversized
 * or unreadable bodies and error statuses, so the callers' handlers only see a parsed body or an
 * error. Both logins share Login, which stores the session ticket that UpdateUserData later sends,
 * so a login has to succeed before an update carries a ticket. The handlers capture what they need
 * by value or shared pointer and never touch the HttpBackend itself, so an answer may arrive after
 * it is gone.
 */
#include "engine/services/HttpBackend.h"

#include <utility>

#include "engine/net/Http.h"
#include "engine/services/BackendWire.h"

namespace engine {
namespace {

// T is deduced from the callback, so callers need not name the answer type. An empty callback is
// allowed and simply hears nothing.
template <class T>
void Fail(const std::function<void(const BackendAnswer<T>&)>& onDone, const BackendError& error) {
    if (onDone) onDone(BackendAnswer<T>::Failure(error));
}

}  // namespace

HttpBackend::HttpBackend(std::string baseUrl, double timeoutSeconds)
    : baseUrl_(std::move(baseUrl)), timeoutSeconds_(timeoutSeconds) {
    // Every path passed to Post starts with '/', so all trailing slashes go: a base ending in "//"
    // loses both.
    while (!baseUrl_.empty() && baseUrl_.back() == '/')
        baseUrl_.pop_back();
}

// Exactly one of reply's two pointers is set. Both point at locals of the response handler, so a
// reply must copy whatever it wants to keep after returning.
void HttpBackend::Post(const std::string& path, const json::Value& body, Reply reply, bool withTicket) {
    HttpHeaders headers;
    // The ticket is copied as the request is built, so a later login or ForgetSession does not
    // alter a request already on its way. Before any login the header is sent empty.
    if (withTicket) headers[BackendWire::kTicketHeader] = *ticket_;
    Http::PostJson(baseUrl_ + path, json::Dump(body), std::move(headers), timeoutSeconds_,
                   [reply = std::move(reply)](const HttpResponse& response) {
                       // Status 0 means no HTTP answer came at all. It is tested first because the
                       // empty body would otherwise fail to parse and be reported as
                       // InvalidRequest instead of ConnectionError.
                       if (response.status == 0) {
                           BackendError error{BackendErrors::ConnectionError, response.error, {}};
                           return reply(nullptr, &error);
                       }
                       // The size is checked before parsing, so an oversized body is never built
                       // into a JSON tree. Exactly 2,097,152 bytes still pass.
                       if (response.body.size() > BackendWire::kMaxBodyBytes) {
                           BackendError error{BackendErrors::InvalidRequest, "the answer is too large", {}};
                           return reply(nullptr, &error);
                       }
                       json::Value value;
                       try {
                           // Parsing comes before the status check because error answers carry
                           // JSON too. A plain-text page sent with status 502 therefore ends as
                           // InvalidRequest with "HTTP 502" in its message, not as ServiceError.
                           value = json::Parse(response.body);
                       } catch (const std::exception&) {
                           BackendError error{
                               BackendErrors::InvalidRequest,
                               "unreadable answer (HTTP " + std::to_string(response.status) + ")",
                               {}};
                           return reply(nullptr, &error);
                       }
                       if (!response.ok) {
                           BackendError error;
                           try {
                               // ToError throws when the body is not an object or its "error" or
                               // "message" is not text. The assignment then never happens, and the
                               // fallbacks below fill in the code and the message, so a failure is
                               // always reported with a code.
                               error = BackendWire::ToError(value);
                           } catch (const std::exception&) {
                           }
                           if (error.error.empty()) error.error = BackendErrors::ServiceError;
                           if (error.message.empty()) error.message = response.error;
                           return reply(nullptr, &error);
                       }
                       reply(&value, nullptr);
                   });
}

void HttpBackend::Login(const std::string& path, const json::Value& body, BackendLoginCallback onDone) {
    // Capturing the shared pointer instead of this keeps the ticket string alive for a late
    // answer, and lets the handler update the same string that Post reads.
    Post(path, body,
         [ticket = ticket_, onDone = std::move(onDone)](const json::Value* value, const BackendError* error) {
             if (error) return Fail(onDone, *error);
             try {
                 // Ticket and result are both read and checked before the stored ticket changes,
                 // so an incomplete answer leaves the previous session's ticket in place.
                 std::string fresh = BackendWire::TextOf(*value, "ticket");
                 BackendLoginResult result = BackendWire::ToLoginResult(value->at("result"));
                 if (fresh.empty()) throw json::JsonError("ticket", "is missing");
                 *ticket = std::move(fresh);
                 // The new ticket is already stored here, so the callback can start an update at
                 // once.
                 if (onDone) onDone(BackendAnswer<BackendLoginResult>::Success(std::move(result)));
             } catch (const std::exception&) {
                 Fail(onDone,
                      BackendError{BackendErrors::InvalidRequest, "the login answer is incomplete", {}});
             }
         });
}

void HttpBackend::LoginWithPlatform(PlatformLoginRequest request, BackendLoginCallback onDone) {
    Login("/v1/login/platform",
          {{"titleId", request.titleId},
           {"serverCode", request.serverCode},
           {"createAccount", request.createAccount}},
          std::move(onDone));
}

void HttpBackend::LoginWithCustomId(CustomIdLoginRequest request, BackendLoginCallback onDone) {
    Login("/v1/login/custom",
          {{"titleId", request.titleId},
           {"customId", request.customId},
           {"secret", request.secret},
           {"createAccount", request.createAccount}},
          std::move(onDone));
}

void HttpBackend::UpdateUserData(UserDataUpdate update, BackendUpdateCallback onDone) {
    Post(
        "/v1/userdata/update", BackendWire::FromUpdate(update),
        [onDone = std::move(onDone)](const json::Value* value, const BackendError* error) {
            if (error) return Fail(onDone, *error);
            // The version is looked up directly because it must be present: a reader with a
            // fallback would turn a missing one into a number the caller takes for real.
            auto version = value->find("dataVersion");
            if (version == value->end() || !version->is_number_integer())
                return Fail(onDone,
                            BackendError{BackendErrors::InvalidRequest, "no data version in the answer", {}});
            if (onDone) onDone(BackendAnswer<std::int64_t>::Success(version->get<std::int64_t>()));
        },
        true);
}

void HttpBackend::RegisterPlatformAccount(std::string displayName, PlatformAccountCallback onDone) {
    Post("/v1/platform/register", {{"displayName", displayName}},
         [onDone = std::move(onDone)](const json::Value* value, const BackendError* error) {
             if (error) return Fail(onDone, *error);
             // ToAccount throws when the id or the secret is missing, which becomes an
             // InvalidRequest answer here.
             try {
                 if (onDone) onDone(BackendAnswer<PlatformAccount>::Success(BackendWire::ToAccount(*value)));
             } catch (const std::exception&) {
                 Fail(onDone,
                      BackendError{BackendErrors::InvalidRequest, "the account answer is incomplete", {}});
             }
         });
}

void HttpBackend::RequestPlatformCode(PlatformAccount account, PlatformCodeCallback onDone) {
    Post("/v1/platform/code", {{"platformId", account.platformId}, {"secret", account.secret}},
         [base = baseUrl_, onDone = std::move(onDone)](const json::Value* value, const BackendError* error) {
             if (error) return Fail(onDone, *error);
             try {
                 PlatformSignInResult result = BackendWire::ToSignIn(*value);
                 // rfind with position 0 tests only the start of the text. A server-relative
                 // "/avatars/7.png" gets the base address in front; a full address or an empty one
                 // stays as it is.
                 if (result.avatarUrl.rfind('/', 0) == 0) result.avatarUrl = base + result.avatarUrl;
                 if (onDone) onDone(BackendAnswer<PlatformSignInResult>::Success(std::move(result)));
             } catch (const std::exception&) {
                 Fail(onDone,
                      BackendError{BackendErrors::InvalidRequest, "the sign-in answer is incomplete", {}});
             }
         });
}

}  // namespace engine
