// The HTTP client on libcurl: one worker thread takes requests off a queue
// and performs them one at a time with its own easy handle. Connect and total
// timeouts are set on every request; peer and host verification stay on; no
// signals are used; a body past the request's cap ends the transfer as a
// failure. Shutdown aborts a transfer that outlives its wait through
// the progress callback. The public functions belong to the main thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/net/http_client.h"

namespace lk::net {

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void send(HttpRequest request) override;
    void pump() override;
    void shutdown(long waitMs = 2000) override;

private:
    void run();
    HttpResponse perform(const HttpRequest& request);

    std::mutex mutex_;
    std::condition_variable wake_;     // the worker waits for requests
    std::condition_variable drained_;  // shutdown waits for the worker to go idle
    std::deque<HttpRequest> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::atomic<bool> abort_{false};  // read by the progress callback
    // Finished requests with a callback, waiting for pump().
    std::deque<std::pair<std::function<void(const HttpResponse&)>, HttpResponse>> finished_;
    std::thread worker_;
};

}  // namespace lk::net
