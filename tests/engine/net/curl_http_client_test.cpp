/*
 * Runs the curl client against a real socket server on the loopback address, and the recording
 * client without any network. The server works on its own thread and shares its request heads
 * under a mutex and its counters as atomics. Responses are collected by callbacks that run inside
 * pump on the test's thread, so the response lists need no lock. The usual order is to send, wait
 * for the server or pump until an answer is there, and then check it.
 */
#include "engine/net/curl/curl_http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/net/recording_http_client.h"

using namespace lk::net;
using namespace std::chrono_literals;

namespace {

// A one-thread HTTP server on 127.0.0.1 that records each request head and
// answers "ok", keeps the connection open without a word, or streams a body
// that never ends until the client hangs up.
enum class Reply { Ok, Silent, Endless };

// Connections are served one after another, and further ones wait in the listen backlog. An
// endless reply therefore keeps the thread busy, while a silent one is set aside and the next
// connection can be accepted.
class TinyServer {
public:
    // The zeroed address leaves the port at 0, so the system picks a free one and getsockname
    // reads it back. Listening starts before the constructor returns, so a client may connect at
    // once, even if the thread is not yet running.
    explicit TinyServer(Reply reply) : reply_(reply) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // The thread must be joined before anything is closed, because serve uses both the listener
    // and the open list without a lock. Its polls last at most 20 ms, so it soon sees the stop
    // flag.
    ~TinyServer() {
        stop_ = true;
        thread_.join();
        for (int fd : open_) ::close(fd);
        ::close(listener_);
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    size_t bytesStreamed() const { return streamed_; }
    // Returns a copy, since the server thread may append to the list as soon as the lock is
    // released.
    std::vector<std::string> heads() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return heads_;
    }
    // Waits (a bounded time) until `count` requests arrived.
    bool waitForRequests(size_t count) const {
        // 500 rounds of 10 ms give about 5 seconds at most.
        for (int i = 0; i < 500 && heads().size() < count; ++i) std::this_thread::sleep_for(10ms);
        return heads().size() >= count;
    }

private:
    void serve() {
        while (!stop_) {
            pollfd ready{listener_, POLLIN, 0};
            if (::poll(&ready, 1, 20) <= 0) continue;
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            std::string head;
            char chunk[1024];
            // A head may arrive in several pieces, so reading goes on until the blank line that
            // ends it. A poll that times out leaves revents at 0 and loops, which checks the stop
            // flag again.
            while (head.find("\r\n\r\n") == std::string::npos) {
                pollfd in{fd, POLLIN, 0};
                if (stop_ || ::poll(&in, 1, 20) < 0) break;
                if (!(in.revents & POLLIN)) continue;
                ssize_t n = ::read(fd, chunk, sizeof chunk);
                if (n <= 0) break;
                head.append(chunk, static_cast<size_t>(n));
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // Recorded before any reply is written, so a client that has its answer can rely
                // on the head being in the list. A head cut short by a hangup is recorded too.
                heads_.push_back(head);
            }
            if (reply_ == Reply::Ok) {
                // The size minus one leaves out the string's closing null byte, so the body is
                // exactly the two bytes announced.
                const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
                (void)::write(fd, reply, sizeof reply - 1);
                ::close(fd);
            } else if (reply_ == Reply::Endless) {
                // With no Content-Length the body lasts until the connection closes, so the client
                // cannot know its size beforehand and has to count what arrives.
                const char head[] = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
                (void)::send(fd, head, sizeof head - 1, MSG_NOSIGNAL);
                const std::string chunk(64 * 1024, 'x');
                // Up to 64 MB, far past any cap; stops when the client hangs up.
                for (int i = 0; i < 1024 && !stop_; ++i) {
                    // Once the client has hung up, MSG_NOSIGNAL turns the write into an error
                    // return; a SIGPIPE would end the whole test process.
                    ssize_t n = ::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
                    if (n <= 0) break;
                    streamed_ += static_cast<size_t>(n);
                }
                ::close(fd);
            } else {
                // Kept open so the client goes on waiting; the destructor closes it.
                open_.push_back(fd);
            }
        }
    }

    Reply reply_;
    std::atomic<size_t> streamed_{0};
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> heads_;
    std::vector<int> open_;
    std::thread thread_;
};

// Lets the system choose a port, notes its number and closes the socket without ever listening, so
// that a connection there is refused.
int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Pumps until `done` holds or a bounded time passes.
template <typename Done>
bool pumpUntil(HttpClient& client, Done done) {
    // Checks before it pumps, so a condition that already holds causes no pump. The limit is again
    // about 5 seconds.
    for (int i = 0; i < 500 && !done(); ++i) {
        client.pump();
        std::this_thread::sleep_for(10ms);
    }
    return done();
}

}  // namespace

TEST(CurlHttpClient, ServerReceivesTheExactGetLineAndTheCallbackRunsOnPump) {
    TinyServer server(Reply::Ok);
    CurlHttpClient client;
    const std::string path = "/api/app_open?key=0123456789abcdef0123456789abcdef&platform=android&package=";
    client.send({server.base() + path});  // fire-and-forget
    std::vector<HttpResponse> responses;
    HttpRequest withCallback{server.base() + "/second", "tag-2"};
    withCallback.onResponse = [&responses](const HttpResponse& r) { responses.push_back(r); };
    client.send(withCallback);

    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.heads()[0].substr(0, server.heads()[0].find("\r\n")), "GET " + path + " HTTP/1.1");
    EXPECT_EQ(server.heads()[1].substr(0, server.heads()[1].find("\r\n")), "GET /second HTTP/1.1");
    // Gives the second reply time to reach the client, so that the empty list shows a response
    // being held back and not one still on its way.
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(responses.empty());  // nothing arrives without a pump
    ASSERT_TRUE(pumpUntil(client, [&] { return !responses.empty(); }));
    // The first request had no callback and leaves no entry here.
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(responses[0].succeeded);
    EXPECT_EQ(responses[0].status, 200);
    EXPECT_EQ(responses[0].tag, "tag-2");
    EXPECT_EQ(std::string(responses[0].body.begin(), responses[0].body.end()), "ok");
}

TEST(CurlHttpClient, ARequestToAClosedPortFailsQuietly) {
    CurlHttpClient client;
    const std::string url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/api/app_install";
    client.send({url});
    std::vector<HttpResponse> responses;
    HttpRequest request{url};
    request.onResponse = [&responses](const HttpResponse& r) { responses.push_back(r); };
    client.send(request);
    ASSERT_TRUE(pumpUntil(client, [&] { return !responses.empty(); }));
    EXPECT_FALSE(responses[0].succeeded);
    // No HTTP reply was received, so there is no status code; the reason is in the error text.
    EXPECT_EQ(responses[0].status, 0);
    EXPECT_FALSE(responses[0].error.empty());
}

// The silent server holds the first request forever and the second waits behind it in the client.
// The single recorded head shows that shutdown drops the queued request instead of sending it.
TEST(CurlHttpClient, ShutdownWithARequestInFlightReturnsWithinItsBound) {
    TinyServer server(Reply::Silent);
    bool called = false;
    auto client = std::make_unique<CurlHttpClient>();
    HttpRequest request{server.base() + "/never"};
    request.onResponse = [&called](const HttpResponse&) { called = true; };
    client->send(request);
    client->send({server.base() + "/queued-behind"});
    ASSERT_TRUE(server.waitForRequests(1));

    auto start = std::chrono::steady_clock::now();
    client->shutdown(200);
    // Even a pump after the shutdown must not run the callback of the abandoned request.
    client->pump();
    // Bounded wait plus about one progress tick; far below the 30 s timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_FALSE(called);
    EXPECT_EQ(server.heads().size(), 1u);
    client->send({server.base() + "/after"});  // ignored, no crash
}

// The request leaves maxBodyBytes at its default, which the error text shows to be 16384. The part
// of the body received before that point is not handed over.
TEST(CurlHttpClient, ABodyPastTheCapEndsTheTransferAsAFailure) {
    TinyServer server(Reply::Endless);
    CurlHttpClient client;
    std::vector<HttpResponse> responses;
    HttpRequest request{server.base() + "/api/app_open"};
    request.onResponse = [&responses](const HttpResponse& r) { responses.push_back(r); };
    client.send(request);
    ASSERT_TRUE(pumpUntil(client, [&] { return !responses.empty(); }));
    EXPECT_FALSE(responses[0].succeeded);
    EXPECT_EQ(responses[0].error, "the reply's body is longer than 16384 bytes");
    EXPECT_TRUE(responses[0].body.empty());
    // The client hung up long before the server's 64 MB were sent.
    EXPECT_LT(server.bytesStreamed(), 16u * 1024 * 1024);
}

// The cap is inclusive: two bytes fail against a cap of 1 and pass with a cap of 2. The checks by
// index rely on answers coming in the order of sending.
TEST(CurlHttpClient, ACallerThatExpectsMoreRaisesTheCap) {
    TinyServer server(Reply::Ok);
    CurlHttpClient client;
    std::vector<HttpResponse> responses;
    for (size_t cap : {size_t{1}, size_t{2}}) {
        HttpRequest request{server.base() + "/small"};
        request.maxBodyBytes = cap;
        request.onResponse = [&responses](const HttpResponse& r) { responses.push_back(r); };
        client.send(request);
    }
    ASSERT_TRUE(pumpUntil(client, [&] { return responses.size() == 2; }));
    EXPECT_FALSE(responses[0].succeeded);  // "ok" is two bytes
    EXPECT_TRUE(responses[1].succeeded);
    EXPECT_EQ(std::string(responses[1].body.begin(), responses[1].body.end()), "ok");
}

// The URL is recorded on send, while the answer, a failure with the error "offline", waits for
// pump. The first request has no callback and is recorded all the same.
TEST(RecordingHttpClient, RecordsUrlsInOrderAndAnswersOnPump) {
    RecordingHttpClient client;
    std::vector<std::string> answered;
    HttpRequest second{"https://content.test/b"};
    second.onResponse = [&answered](const HttpResponse& r) { answered.push_back(r.url + ":" + r.error); };
    client.send({"https://content.test/a"});
    client.send(second);
    EXPECT_EQ(client.urls(), (std::vector<std::string>{"https://content.test/a", "https://content.test/b"}));
    EXPECT_TRUE(answered.empty());
    client.pump();
    EXPECT_EQ(answered, std::vector<std::string>{"https://content.test/b:offline"});
}
