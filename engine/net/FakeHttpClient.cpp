#include "engine/net/FakeHttpClient.h"

#include <algorithm>

#include "engine/core/MainThread.h"

namespace engine {

FakeHttpClient::FakeHttpClient() = default;

FakeHttpClient::~FakeHttpClient() {
    *alive_ = false;
}

void FakeHttpClient::Send(HttpRequest request, HttpCallback onDone) {
    requests_.push_back(request);
    HttpResponse response;
    auto queued = queued_.find(request.url);
    if (queued != queued_.end() && !queued->second.empty()) {
        response = std::move(queued->second.front());
        queued->second.pop_front();
    } else if (auto lasting = lasting_.find(request.url); lasting != lasting_.end()) {
        response = lasting->second;
    } else if (handler_) {
        response = handler_(request);
    } else {
        response = HttpResponse::Failure("no fake answer for " + request.url);
    }
    MainThread::Post([alive = alive_, onDone = std::move(onDone), response = std::move(response)] {
        if (*alive && onDone) onDone(response);
    });
}

void FakeHttpClient::Queue(const std::string& url, HttpResponse response) {
    queued_[url].push_back(std::move(response));
}

void FakeHttpClient::Always(const std::string& url, HttpResponse response) {
    lasting_[url] = std::move(response);
}

void FakeHttpClient::SetHandler(Handler handler) {
    handler_ = std::move(handler);
}

int FakeHttpClient::CountFor(const std::string& url) const {
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                          [&](const HttpRequest& request) { return request.url == url; }));
}

HttpResponse FakeHttpClient::Answer(int status, HttpHeaders headers, std::string body) {
    HttpResponse response;
    response.status = status;
    response.ok = status > 0 && status < 400;
    if (!response.ok) response.error = "HTTP status " + std::to_string(status);
    response.headers = std::move(headers);
    response.body = std::move(body);
    return response;
}

}  // namespace engine
