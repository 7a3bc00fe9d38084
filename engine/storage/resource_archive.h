// A zip archive read as a resource folder: a package's assets (an APK's
// "assets/"), or a resource folder zipped whole. The file service keeps one
// for each search path that names an archive and asks it for entries by
// name; folders are implied by the entries' names. Reads may come from any
// thread: one lock guards the archive handle, and each read takes it for
// the one entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct zip;

namespace lk::storage {

class ResourceArchive {
public:
    // nullptr (with a log line) when `path` is not a readable zip archive.
    static std::shared_ptr<ResourceArchive> open(const std::string& path);
    ~ResourceArchive();
    ResourceArchive(const ResourceArchive&) = delete;
    ResourceArchive& operator=(const ResourceArchive&) = delete;

    const std::string& path() const { return path_; }
    // An entry that holds a file (not a folder).
    bool hasFile(const std::string& name) const;
    // A folder entry, or any entry under "name/".
    bool hasFolder(const std::string& name) const;
    // The entry's bytes; false with the reason in `error` when it is missing,
    // a folder, larger than `maxBytes`, or fails to read (a bad checksum too).
    bool read(const std::string& name, std::vector<uint8_t>& out, std::string& error, size_t maxBytes) const;

private:
    ResourceArchive(zip* archive, std::string path);
    int64_t locate(const std::string& name) const;

    mutable std::mutex mutex_;
    zip* archive_;
    std::string path_;
};

}  // namespace lk::storage
