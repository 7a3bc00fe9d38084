// The splash's launch reports through the real HTTP client, against a
// server on 127.0.0.1.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/hostcall/static_method_registry.h"
#include "engine/net/curl/curl_http_client.h"
#include "engine/storage/key_value_store.h"
#include "host/host_bridge.h"
#include "scenes/start/scene_splash.h"
#include "services/settings.h"
#include "tests/scenes/splash_fixture.h"

namespace {

// A one-thread HTTP server on 127.0.0.1 that answers every request with an
// empty 204 and keeps the request lines in order.
class LoopbackServer {
public:
    // The port is left at zero, so the system picks a free one and getsockname reads it back. The
    // socket listens before the constructor returns, so a client may connect at once.
    LoopbackServer() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(socket_, 4);
        thread_ = std::thread([this] { serve(); });
    }
    // Shutting the socket down makes the blocked accept fail, which ends serve. The join comes
    // before the members that thread uses are destroyed.
    ~LoopbackServer() {
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> waitForRequests(size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        // Returns after ten seconds with whatever has arrived, so callers must check the count.
        // The predicate also counts requests that came before the wait began.
        arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return lines_.size() >= count; });
        return lines_;
    }

private:
    void serve() {
        for (;;) {
            int client = ::accept(socket_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[1024];
            // A request may arrive in several pieces, so reading goes on until the blank line that
            // ends the headers, or until the client closes.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
            }
            // Each connection carries one request and is served to its end before the next accept,
            // which keeps lines_ in order of acceptance. The length sent leaves out the literal's
            // closing NUL.
            const char reply[] = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(client, reply, sizeof reply - 1, MSG_NOSIGNAL);
            ::close(client);
            // The line is recorded after the reply has gone out, so a client can be done before
            // its request shows here; waitForRequests bridges that gap.
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(request.substr(0, request.find("\r\n")));
            arrived_.notify_all();
        }
    }
    int socket_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> lines_;
};

using SceneSplashNetwork = SplashFixture;

}  // namespace

TEST_F(SceneSplashNetwork, FirstLaunchSendsInstallThenOpenToARealServerAndStoresFlag) {
    LoopbackServer server;
    // The base address and the real client must be in place before runSplash, which sends the
    // reports.
    Settings::instance().set("contentBase", server.base());
    hostPackageName("org.lukira.game");
    lk::net::setHttpClient(std::make_unique<lk::net::CurlHttpClient>());
    lk::LogCapture log;
    runSplash();

    std::vector<std::string> lines = server.waitForRequests(2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "GET /api/app_install?key=" + kKey + "&platform=android&package=org.lukira.game HTTP/1.1");
    EXPECT_EQ(lines[1],
              "GET /api/app_open?key=" + kKey + "&platform=android&package=org.lukira.game HTTP/1.1");
    EXPECT_TRUE(lk::storage::keyValueStore().contains("f_st"));
    // The fallback is true, so false can only be the stored value.
    EXPECT_FALSE(lk::storage::keyValueStore().getBool("f_st", true));
    EXPECT_FALSE(log.contains(kKey)) << "the API key reached the log";
    EXPECT_TRUE(log.contains("/api/app_install"));
}
