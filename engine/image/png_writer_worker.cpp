/*
 * Jobs pass through three stages under one mutex: queued_, then counted in working_ while the
 * worker encodes and writes them, then written_ until the owner pumps. Encoding and disk work run
 * with the mutex released, so the owner can go on adding saves meanwhile.
 */
#include "engine/image/png_writer_worker.h"

#include "engine/base/log.h"
#include "engine/image/image_decoder.h"
#include "engine/image/png_writer.h"
#include "engine/storage/paired_files.h"

namespace lk::image {

PngWriterWorker::~PngWriterWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock, so the worker can't miss it between testing its wait condition and
        // falling asleep.
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void PngWriterWorker::save(Image premultiplied, std::string path, bool withAlpha, Done done) {
    Job job;
    job.files.push_back(File{std::move(premultiplied), std::move(path), withAlpha});
    job.done = std::move(done);
    queue(std::move(job));
}

void PngWriterWorker::saveTogether(std::vector<File> files, std::string marker, Done done) {
    Job job;
    job.files = std::move(files);
    job.marker = std::move(marker);
    job.done = std::move(done);
    queue(std::move(job));
}

void PngWriterWorker::queue(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.push_back(std::move(job));
        // The thread stays joinable once started, so later saves reuse it. It blocks on the mutex
        // until this scope ends.
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

// Encodes every image before touching the disk: with three files and the second one empty, nothing
// is written.
bool PngWriterWorker::write(Job& job) {
    std::vector<storage::FileBytes> encoded;
    for (File& file : job.files) {
        if (file.premultiplied.empty()) {
            LK_LOGE("image", "nothing to save to %s", file.path.c_str());
            return false;
        }
        encoded.push_back({file.path, writePng(file.premultiplied, file.withAlpha ? PngSource::Premultiplied
                                                                                  : PngSource::Opaque)});
        // Frees the pixels once encoded, so a large set doesn't hold all its images and all its
        // PNG bytes together.
        file.premultiplied = Image();
    }
    if (job.marker.empty())
        return encoded.size() == 1 && writeFileAtomically(encoded[0].path, encoded[0].bytes);
    return storage::writeFilesTogether(job.marker, encoded);
}

void PngWriterWorker::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        // At the end the queue is still written out: no save is lost.
        if (queued_.empty()) return;
        Job job = std::move(queued_.front());
        queued_.pop_front();
        // Raised under the same lock as the pop, so waitForAll() can't see an empty queue and take
        // this job for finished.
        ++working_;
        lock.unlock();
        job.written = write(job);
        job.files.clear();
        // Saves come a few a visit: between them the encoder's buffers go
        // back (before the save counts as finished).
        lock.lock();
        if (queued_.empty()) {
            lock.unlock();
            releasePngBuffers();
            lock.lock();
        }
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
    // Steps run without the mutex, so one may call save() or pending() without deadlock. Jobs with
    // no step still count in the result.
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
    // Two queued, one being written and one awaiting pump() give 4.
    return queued_.size() + working_ + written_.size();
}

}  // namespace lk::image
