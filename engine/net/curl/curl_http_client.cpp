/*
 * Requests go from send() through queue_ to the worker, and replies wait in finished_ until pump()
 * runs their callbacks on the caller's thread. One mutex guards both queues and the busy and
 * stopping flags; it is released during a transfer. The abort flag is atomic because libcurl's
 * progress callback reads it without that mutex.
 */
#include "engine/net/curl/curl_http_client.h"

#include <curl/curl.h>

#include <chrono>
#include <mutex>
#include <string>

#include "engine/base/log.h"

namespace lk::net {
namespace {

constexpr const char* kTag = "Http";

// libcurl's global set-up is not thread-safe: it runs once, on the thread
// that makes the first client, before that client's worker starts.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        // A failure is only logged; the client is still made.
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) LK_LOGE(kTag, "libcurl set-up failed");
    });
}

// Where a transfer's body goes, and how much of it may come.
struct BodySink {
    std::vector<char>* body;
    size_t limit;
    bool overflowed = false;
};

// Returning less than was handed makes libcurl end the transfer with a write error.
size_t appendBody(char* data, size_t size, size_t count, void* sinkPointer) {
    auto* sink = static_cast<BodySink*>(sinkPointer);
    size_t bytes = size * count;
    // The body never exceeds the limit, so the subtraction can't wrap, and no sum is formed that
    // could overflow. With a limit of 100 and 90 bytes held, a chunk of 10 fits and one of 16 is
    // refused whole.
    if (bytes > sink->limit - sink->body->size()) {
        sink->overflowed = true;
        return 0;
    }
    sink->body->insert(sink->body->end(), data, data + bytes);
    return bytes;
}

int abortWhenStopping(void* abortFlag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero result makes libcurl end the transfer.
    return static_cast<std::atomic<bool>*>(abortFlag)->load() ? 1 : 0;
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    initCurlOnce();
    worker_ = std::thread([this] { run(); });
}

CurlHttpClient::~CurlHttpClient() { shutdown(); }

void CurlHttpClient::send(HttpRequest request) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The callback of a request dropped here is not run.
    if (stopping_) {
        LK_LOGW(kTag, "dropped a request after shutdown");
        return;
    }
    queue_.push_back(std::move(request));
    wake_.notify_one();
}

void CurlHttpClient::pump() {
    std::deque<std::pair<std::function<void(const HttpResponse&)>, HttpResponse>> ready;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ready.swap(finished_);
    }
    // Run without the mutex, so a callback may send another request. Entries without a callback
    // are not queued, so each one can be called.
    for (auto& [callback, response] : ready) callback(response);
}

void CurlHttpClient::shutdown(long waitMs) {
    // After the join the thread is no longer joinable, so a repeated call, such as the
    // destructor's, does nothing.
    if (!worker_.joinable()) return;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        stopping_ = true;
        wake_.notify_one();
        // Waiting releases the mutex, which the worker needs to finish its requests.
        bool idle = drained_.wait_for(lock, std::chrono::milliseconds(waitMs),
                                      [this] { return queue_.empty() && !busy_; });
        if (!idle) {
            LK_LOGW(kTag, "aborting %zu unfinished request(s) at shutdown", queue_.size() + (busy_ ? 1 : 0));
            // With one transfer under way and three queued when time runs out, the three are
            // dropped here and the flag ends the running one.
            queue_.clear();
            abort_ = true;
        }
        // Replies not yet pumped are discarded, so a later pump() runs no callbacks.
        finished_.clear();
    }
    // Joined outside the lock, because the worker must take the mutex once more before it can
    // leave its loop.
    worker_.join();
}

void CurlHttpClient::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) break;  // stopping and nothing left
        HttpRequest request = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop, so shutdown() can't find the queue empty and take
        // the worker for idle while it holds a request.
        busy_ = true;
        lock.unlock();
        HttpResponse response = perform(request);
        lock.lock();
        busy_ = false;
        if (request.onResponse && !abort_)
            finished_.emplace_back(std::move(request.onResponse), std::move(response));
        if (queue_.empty()) drained_.notify_all();
    }
    drained_.notify_all();
}

// Success means the transfer completed, whatever the HTTP status: a 404 gives succeeded with
// status 404. Redirects are not followed, so a 3xx reply is returned as it came.
HttpResponse CurlHttpClient::perform(const HttpRequest& request) {
    HttpResponse response;
    response.url = request.url;
    response.tag = request.tag;
    CURL* easy = curl_easy_init();
    if (!easy) {
        response.error = "no transfer handle";
        return response;
    }
    char errorText[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for timeouts, which is unsuitable with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
    BodySink sink{&response.body, request.maxBodyBytes};
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    // Progress reporting is off by default, and without this line the abort callback would not be
    // called.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &abort_);
    CURLcode rc = curl_easy_perform(easy);
    if (rc == CURLE_OK) {
        response.succeeded = true;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    } else if (sink.overflowed) {
        // The part already received is thrown away, so a cut-off body can't be taken for a whole
        // one.
        response.body.clear();
        response.error = "the reply's body is longer than " + std::to_string(request.maxBodyBytes) + " bytes";
        LK_LOGI(kTag, "a request failed: %s", response.error.c_str());
    } else {
        // libcurl doesn't fill the buffer for every error; when it is empty, the general text for
        // the code is used.
        response.error = errorText[0] ? errorText : curl_easy_strerror(rc);
        // The address may hold a key: it is not logged.
        LK_LOGI(kTag, "a request failed: %s", response.error.c_str());
    }
    curl_easy_cleanup(easy);
    return response;
}

}  // namespace lk::net
