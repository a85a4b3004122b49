/*
 * Answers HTTP requests from prepared responses, without a network. Send and Download both record
 * the request, choose its response at once through AnswerFor and leave delivery to a job posted to
 * MainThread. Queue, Always or SetHandler must therefore be called before the request they are
 * meant for. Downloads write a real file and follow resume, size limit and cancel rules on the
 * way.
 */
#include "engine/net/FakeHttpClient.h"

#include <algorithm>
#include <fstream>

#include "engine/core/MainThread.h"

namespace engine {

FakeHttpClient::FakeHttpClient() = default;

// Posted jobs hold their own copy of alive_, so they can still read the flag after this object is
// gone and skip their callbacks.
FakeHttpClient::~FakeHttpClient() {
    *alive_ = false;
}

void FakeHttpClient::Send(HttpRequest request, HttpCallback onDone) {
    // Recorded before the answer is chosen, so requests that end in failure count too.
    requests_.push_back(request);
    HttpResponse response = AnswerFor(request);
    MainThread::Post([alive = alive_, onDone = std::move(onDone), response = std::move(response)] {
        if (*alive && onDone) onDone(response);
    });
}

namespace {

HttpDownloadResult WriteDownload(const HttpDownloadRequest& request, const HttpResponse& response,
                                 HttpDownload& progress) {
    HttpDownloadResult result;
    result.status = response.status;
    result.headers = response.headers;
    result.fileBytes = request.offset;
    if (progress.Cancelled()) {
        result.error = "cancelled";
        return result;
    }
    std::ios::openmode mode = std::ios::binary;
    if (response.status == 206 && request.offset > 0) {
        std::string range = response.Header("Content-Range");
        // The trailing dash makes the whole number match: offset 100 accepts "bytes 100-199/200"
        // but not a range that starts at 1000.
        std::string expected = "bytes " + std::to_string(request.offset) + "-";
        if (range.compare(0, expected.size(), expected) != 0) {
            result.error = "the server resumed at the wrong place (\"" + range + "\")";
            return result;
        }
        result.resumed = true;
        mode |= std::ios::app;
    } else if (response.status == 200) {
        // A 200 carries the whole file, even when only the rest was asked for, so the old content
        // is dropped.
        mode |= std::ios::trunc;
        result.fileBytes = 0;
    } else {
        result.error =
            response.error.empty() ? "HTTP status " + std::to_string(response.status) : response.error;
        return result;
    }
    std::string body = response.body;
    if (request.maxBytes >= 0 &&
        result.fileBytes + static_cast<std::int64_t>(body.size()) > request.maxBytes) {
        // Resuming at 80 with a limit of 100 and a body of 50 leaves 20 bytes to write, and the
        // result still fails. The max covers an offset already past the limit.
        body.resize(static_cast<size_t>(std::max<std::int64_t>(request.maxBytes - result.fileBytes, 0)));
        result.error = "the file grew past the " + std::to_string(request.maxBytes) + " bytes expected";
    }
    std::ofstream out(request.file, mode);
    if (out && request.onBegin) request.onBegin(result.fileBytes);
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
    // Closing flushes the stream, so the check below also catches a late write failure.
    out.close();
    if (!out) {
        result.error = "cannot write " + request.file.string();
        return result;
    }
    if (request.onBytes) request.onBytes(body);
    progress.AddBytes(static_cast<std::int64_t>(body.size()));
    result.fileBytes += static_cast<std::int64_t>(body.size());
    // A response with status 200 and an error text leaves its body in the file but ends as not ok.
    // An earlier size error is kept.
    if (result.error.empty()) result.error = response.error;
    result.ok = result.error.empty();
    return result;
}

}  // namespace

std::shared_ptr<HttpDownload> FakeHttpClient::Download(HttpDownloadRequest request,
                                                       HttpDownloadCallback onDone) {
    HttpRequest asked;
    asked.url = request.url;
    asked.headers = request.headers;
    if (request.offset > 0) asked.headers["Range"] = "bytes=" + std::to_string(request.offset) + "-";
    requests_.push_back(asked);
    HttpResponse response = AnswerFor(asked);
    auto download = std::make_shared<HttpDownload>();
    // The job shares download with the caller, whose cancel takes effect if it comes before the
    // job runs.
    MainThread::Post([alive = alive_, onDone = std::move(onDone), request = std::move(request),
                      response = std::move(response), download] {
        if (!*alive) return;
        HttpDownloadResult result = WriteDownload(request, response, *download);
        if (request.onFinish) request.onFinish(result);
        if (onDone) onDone(result);
    });
    return download;
}

// Sources are tried in the order queued, lasting, handler, failure. A used-up queue stays in the
// map, so it is also tested for being empty, and the later sources then take over.
HttpResponse FakeHttpClient::AnswerFor(const HttpRequest& request) {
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
    return response;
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
    // The URL must match exactly; sends and downloads both count.
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                          [&](const HttpRequest& request) { return request.url == url; }));
}

HttpResponse FakeHttpClient::Answer(int status, HttpHeaders headers, std::string body) {
    HttpResponse response;
    response.status = status;
    // Statuses 1 to 399 count as ok, so 304 passes, while 0 and 404 fail.
    response.ok = status > 0 && status < 400;
    if (!response.ok) response.error = "HTTP status " + std::to_string(status);
    response.headers = std::move(headers);
    response.body = std::move(body);
    return response;
}

}  // namespace engine
