// DecodePool: a few worker threads that read and decode image files ahead
// of their use, so the main thread only uploads. Each decode gives the
// straight-alpha image and its premultiplied copy (what a texture
// uploads), made on the worker too.
//
// Threads: the owner (one thread, in the game the main thread) asks for
// decodes and takes their futures; the workers start with the first
// request (at most kThreads of them) and take requests in the order
// asked. A future may be dropped at any time: its decode still finishes
// on the worker and the result is thrown away, so dropping never blocks
// the owner. Destroying the pool drops the requests not started yet (their
// futures report a broken promise), lets each worker finish the decode in
// hand, and joins them. The texture cache owns one pool for the process.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/image/image.h"
#include "engine/image/image_decoder.h"

namespace lk::image {

struct DecodedImage {
    Image straight;
    Image premultiplied;  // empty when `straight` is
};

class DecodePool {
public:
    static constexpr size_t kThreads = 3;

    DecodePool() = default;
    ~DecodePool();
    DecodePool(const DecodePool&) = delete;
    DecodePool& operator=(const DecodePool&) = delete;

    // Decodes the file at `path` (a full path) on a worker, refusing a
    // picture over `budget` from its header.
    std::future<DecodedImage> decode(std::string path, const Budget& budget = kAssetBudget);
    // Requests asked for and not finished yet.
    size_t pending() const;

private:
    struct Request {
        std::string path;
        Budget budget;
        std::promise<DecodedImage> result;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queued_;
    size_t working_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace lk::image
