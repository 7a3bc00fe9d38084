/*
 * Serves generated HTML over HTTP on loopback, one connection at a time, on a single background
 * thread. start() opens the listener and launches the serve() loop, which hands each accepted
 * client to answer() and closes it afterwards. The request counts are shared between that thread
 * and the caller, so both sides hold mutex_ while touching them, and stop_ ends the loop.
 */
#include "tests/e2e/more_apps/local_page_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int bindLoopback(int* port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // Port 0 in the zeroed address lets the kernel pick a free port; getsockname then reads back
    // which one.
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

LocalPageServer::~LocalPageServer() {
    stop_ = true;
    // The join comes before the close, because serve() keeps polling the listener until it sees
    // stop_.
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
}

bool LocalPageServer::start() {
    listener_ = bindLoopback(&port_);
    if (listener_ < 0 || listen(listener_, 16) != 0) return false;
    thread_ = std::thread([this] { serve(); });
    return true;
}

std::string LocalPageServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalPageServer::requests(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return counts_[path];
}

int LocalPageServer::unusedPort() {
    int port = 0;
    int fd = bindLoopback(&port);
    if (fd >= 0) close(fd);
    return port;
}

void LocalPageServer::serve() {
    while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 50 ms timeout brings the loop back to stop_ even when no client connects.
        if (poll(&waiting, 1, 50) <= 0) continue;
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        answer(client);
        close(client);
    }
}

void LocalPageServer::answer(int client) {
    std::string request;
    char buffer[2048];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd readable{client, POLLIN, 0};
        if (poll(&readable, 1, 2000) <= 0) return;
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    size_t start = request.find(' ') + 1, end = request.find(' ', start);
    std::string target = request.substr(start, end - start);
    // For GET /close?to=x the target is /close?to=x and the path /close, so the counts ignore the
    // query.
    std::string path = target.substr(0, target.find('?'));
    int earlier;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        earlier = counts_[path]++;
    }
    // Runs with mutex_ released, so a page handler may itself call requests().
    std::string body = pages_(path, earlier);
    std::string reply =
        "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
        "Connection: close\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    size_t sent = 0;
    while (sent < reply.size()) {
        // Without MSG_NOSIGNAL, a client that hung up could end the whole process with SIGPIPE.
        ssize_t n = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}
