#include "engine/image/png_writer_worker.h"

#include "engine/base/log.h"
#include "engine/image/image_decoder.h"
#include "engine/image/png_writer.h"

namespace lk::image {

PngWriterWorker::~PngWriterWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void PngWriterWorker::save(Image premultiplied, std::string path, bool withAlpha, Done done) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Job job;
        job.pixels = std::move(premultiplied);
        job.path = std::move(path);
        job.withAlpha = withAlpha;
        job.done = std::move(done);
        queued_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void PngWriterWorker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        // At the end the queue is still written out: no save is lost.
        if (queued_.empty()) return;
        Job job = std::move(queued_.front());
        queued_.pop_front();
        ++working_;
        lock.unlock();
        if (job.pixels.empty()) {
            LK_LOGE("image", "nothing to save to %s", job.path.c_str());
        } else {
            job.written = writeFileAtomically(
                job.path, writePng(job.pixels, job.withAlpha ? PngSource::Premultiplied : PngSource::Opaque));
        }
        job.pixels = Image();
        lock.lock();
        --working_;
        written_.push_back(std::move(job));
        finished_.notify_all();
    }
}

size_t PngWriterWorker::pump() {
    std::deque<Job> finished;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished.swap(written_);
    }
    for (Job& job : finished)
        if (job.done) job.done(job.written);
    return finished.size();
}

bool PngWriterWorker::waitForAll(std::chrono::milliseconds timeout) {
    bool all = false;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        all = finished_.wait_for(lock, timeout, [this] { return queued_.empty() && working_ == 0; });
    }
    pump();
    return all;
}

size_t PngWriterWorker::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queued_.size() + working_ + written_.size();
}

}  // namespace lk::image
