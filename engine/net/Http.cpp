/*
 * Forwards each request to one shared client, with the Head, Get and PostJson shortcuts filling in
 * an HttpRequest and passing through Send.
 */
#include "engine/net/Http.h"

#include "engine/net/NetHttpClient.h"

namespace engine {
namespace {

// Returned by reference so that Current can fill the pointer and Use can replace it in place.
std::shared_ptr<HttpClient>& Slot() {
    static std::shared_ptr<HttpClient> client;
    return client;
}

}  // namespace

std::shared_ptr<HttpClient> Http::Current() {
    std::shared_ptr<HttpClient>& client = Slot();
    if (!client) client = std::make_shared<NetHttpClient>();
    return client;
}

// If nothing else holds the old client, it is destroyed here: its unanswered callbacks never run,
// and a NetHttpClient blocks until its workers have ended.
void Http::Use(std::shared_ptr<HttpClient> client) {
    Slot() = std::move(client);
}

void Http::Send(HttpRequest request, HttpCallback onDone) {
    Current()->Send(std::move(request), std::move(onDone));
}

void Http::Head(const std::string& url, double timeoutSeconds, HttpCallback onDone) {
    HttpRequest request;
    request.method = "HEAD";
    request.url = url;
    request.timeoutSeconds = timeoutSeconds;
    Send(std::move(request), std::move(onDone));
}

void Http::Get(const std::string& url, double timeoutSeconds, HttpCallback onDone) {
    HttpRequest request;
    request.method = "GET";
    request.url = url;
    request.timeoutSeconds = timeoutSeconds;
    Send(std::move(request), std::move(onDone));
}

// Leaves contentType at HttpRequest's default, "application/json", so headers need not name the
// type.
void Http::PostJson(const std::string& url, std::string body, HttpHeaders headers, double timeoutSeconds,
                    HttpCallback onDone) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = std::move(body);
    request.headers = std::move(headers);
    request.timeoutSeconds = timeoutSeconds;
    Send(std::move(request), std::move(onDone));
}

// The temporary pointer from Current keeps the client alive until its Download returns.
std::shared_ptr<HttpDownload> Http::Download(HttpDownloadRequest request, HttpDownloadCallback onDone) {
    return Current()->Download(std::move(request), std::move(onDone));
}

}  // namespace engine
