// A tiny HTTP server on 127.0.0.1 for the end-to-end tests: answers every
// GET with the page its handler gives for the path (and the number of times
// that path was asked for), then closes the connection. It runs on a thread
// of its own from start() until the destructor.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LocalPageServer {
public:
    // (path, how many times it was asked before) -> HTML body
    using Pages = std::function<std::string(const std::string& path, int earlier)>;

    explicit LocalPageServer(Pages pages) : pages_(std::move(pages)) {}
    ~LocalPageServer();
    // False when no port could be opened.
    bool start();
    int port() const { return port_; }
    std::string url(const std::string& path) const;
    int requests(const std::string& path);

    // A port on 127.0.0.1 where nothing listens (bound, then released).
    static int unusedPort();

private:
    void serve();
    void answer(int client);

    Pages pages_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, int> counts_;
};
