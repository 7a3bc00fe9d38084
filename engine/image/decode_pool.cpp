/*
 * Passes requests to worker threads through a queue and results back through the promise in each
 * request. One mutex guards the queue, the busy count, the stop flag and the thread list. Workers
 * let go of it while they wait or decode, so the owner can keep queueing.
 */
#include "engine/image/decode_pool.h"

#include "engine/image/image_decoder.h"

namespace lk::image {

DecodePool::~DecodePool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    // The mutex is free by now: a worker needs it to see stopping_ and return, or join would never
    // end.
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

std::future<DecodedImage> DecodePool::decode(std::string path, const Budget& budget) {
    std::future<DecodedImage> future;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Request request;
        request.path = std::move(path);
        request.budget = budget;
        future = request.result.get_future();
        // Queued before the test below: a first request gives 0 < 1 and starts a worker, while one
        // idle worker gives 1 < 1 and is reused.
        queued_.push_back(std::move(request));
        // One more worker while every running one is busy, up to the limit.
        if (threads_.size() < kThreads && threads_.size() < queued_.size() + working_)
            threads_.emplace_back([this] { run(); });
    }
    wake_.notify_one();
    return future;
}

size_t DecodePool::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queued_.size() + working_;
}

void DecodePool::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        Request request = std::move(queued_.front());
        queued_.pop_front();
        ++working_;
        lock.unlock();
        DecodedImage decoded;
        decoded.straight = decodeImageFile(request.path, request.budget);
        if (!decoded.straight.empty()) {
            decoded.premultiplied = decoded.straight;
            decoded.premultiplied.premultiply();
        }
        request.result.set_value(std::move(decoded));
        lock.lock();
        --working_;
    }
}

}  // namespace lk::image
