// PngWriterWorker: saves images as PNG files away from the main loop. The
// owner hands over pixels it has already read; one worker thread prepares
// them (straight alpha, or opaque), encodes them and writes each file whole
// (a temporary beside it, then a rename), in the order they were asked for;
// a set of files can be saved as one (all new or all old after any failure).
// What was asked to follow a save runs only when the owner calls pump() or
// waitForAll(), on the owner's thread, after the file is complete or has
// failed. The worker starts with the first save; destroying this writes
// every queued file, joins the thread and drops the steps not yet run.
// Every method is for the owner's thread (the main thread) only.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/image/image.h"

namespace lk::image {

class PngWriterWorker {
public:
    // written: whether the whole file reached `path`.
    using Done = std::function<void(bool written)>;

    PngWriterWorker() = default;
    ~PngWriterWorker();
    PngWriterWorker(const PngWriterWorker&) = delete;
    PngWriterWorker& operator=(const PngWriterWorker&) = delete;

    struct File {
        Image premultiplied;
        std::string path;
        bool withAlpha = true;
    };

    // `premultiplied` RGBA, rows from the top. With `withAlpha` the file
    // keeps straight alpha; without, every pixel is written opaque. An
    // empty image, or one that does not encode, is a failed save.
    void save(Image premultiplied, std::string path, bool withAlpha, Done done);
    // Saves the files as one set (storage::writeFilesTogether with
    // `marker`): written only when every one encodes and reaches its path.
    void saveTogether(std::vector<File> files, std::string marker, Done done);
    // Runs the steps of the saves finished so far, in the order asked.
    // Returns how many ran.
    size_t pump();
    // Waits until every save asked for so far is finished or `timeout`
    // has passed, then pumps. True when none is left unfinished.
    bool waitForAll(std::chrono::milliseconds timeout);
    // Saves asked for whose steps have not run yet.
    size_t pending() const;

private:
    struct Job {
        std::vector<File> files;
        std::string marker;  // empty: one file
        Done done;
        bool written = false;
    };
    void queue(Job job);
    void run();
    static bool write(Job& job);

    mutable std::mutex mutex_;
    std::condition_variable wake_;      // the worker: a job or the end
    std::condition_variable finished_;  // the owner: a job is written
    std::deque<Job> queued_;
    std::deque<Job> written_;
    size_t working_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace lk::image
