#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

/// Stands in for the network in tests. For each request it answers, in this order:
/// the next response queued for the URL, the lasting response set for the URL,
/// the handler, and else a failure naming the URL. Answers arrive like real ones,
/// through MainThread::RunPending, never inside Send. Main thread only.
/// Made by a test and installed with Http::Use; answers still queued when it is
/// destroyed are dropped.
///
/// A download is answered from the same canned responses (its Range header is
/// in the recorded request): a 200 body replaces the file, a 206 body whose
/// Content-Range starts at the offset is appended, anything else writes nothing.
/// A 200 or 206 answer that also carries an error writes its body and then fails
/// with that error, as a connection cut after those bytes would.
class FakeHttpClient final : public HttpClient {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    FakeHttpClient();
    ~FakeHttpClient() override;

    void Send(HttpRequest request, HttpCallback onDone) override;
    std::shared_ptr<HttpDownload> Download(HttpDownloadRequest request, HttpDownloadCallback onDone) override;

    void Queue(const std::string& url, HttpResponse response);   // answers one request
    void Always(const std::string& url, HttpResponse response);  // answers every later one
    void SetHandler(Handler handler);

    const std::vector<HttpRequest>& Requests() const { return requests_; }  // every request sent, in order
    int CountFor(const std::string& url) const;

    static HttpResponse Answer(int status, HttpHeaders headers = {}, std::string body = "");  // ok below 400

private:
    HttpResponse AnswerFor(const HttpRequest& request);

    std::map<std::string, std::deque<HttpResponse>> queued_;
    std::map<std::string, HttpResponse> lasting_;
    Handler handler_;
    std::vector<HttpRequest> requests_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
