// The engine's file service: read-only resources found through ordered search
// paths (first hit wins), and one writable directory that the host sets. A
// search path is a folder, or a zip archive read as one: "res.zip", or
// "package.apk!/assets/" for a folder inside it. A file found in an archive
// has the full path "<archive>!/<entry>", which the readers here (and so the
// image decoder, sheets, skeletons and settings) accept like any other;
// something that opens paths itself must read through `readFile`.
// Whole-file reads and atomic whole-file writes; failures are an empty result
// or false plus a log line, never an exception. One process-wide instance
// (`FileUtils::instance()`); configure it on the main thread before workers
// start, after that reads and writes may come from any thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace lk::storage {

class ResourceArchive;

class FileUtils {
public:
    static FileUtils& instance();
    // Between an archive and a path inside it: "res.zip!/gfx/a.png".
    static constexpr const char* kArchiveSeparator = "!/";

    // Folders searched, in order, for relative read paths. Each is kept with a
    // trailing "/".
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool atFront = false);
    std::vector<std::string> searchPaths() const;

    // Sets the writable directory and creates it when missing; false (and the
    // old setting kept) when it cannot be created. Kept with a trailing "/".
    bool setWritablePath(const std::string& path);
    // Empty until the host sets it.
    std::string writablePath() const;

    // An absolute path is returned as it is when it exists (in an archive
    // too); a relative one is tried under each search path in order. Empty
    // when nothing is found.
    std::string fullPathFor(const std::string& path) const;
    // A file or folder, resolved as fullPathFor does.
    bool exists(const std::string& path) const;
    bool isDirectory(const std::string& path) const;
    // True only for a regular file (a folder, a device or a pipe is not).
    bool isRegularFile(const std::string& path) const;

    // The one reader of whole files, resolved as fullPathFor does. False,
    // `out` empty and the reason in `error` (naming the file) when it is
    // missing, a folder, fails to read, or holds more than `maxBytes`;
    // neither logs nor throws.
    bool readFile(const std::string& path, std::vector<uint8_t>& out, std::string* error = nullptr,
                  size_t maxBytes = SIZE_MAX) const;
    // Whole reads as above. Unreadable: empty and a log line.
    std::vector<uint8_t> readBytes(const std::string& path, size_t maxBytes = SIZE_MAX) const;
    std::string readText(const std::string& path, size_t maxBytes = SIZE_MAX) const;

    // Whole writes. A relative path is taken under the writable directory.
    // The data goes to a temporary file in the same folder, is synced, and is
    // renamed over the target: on failure the old file stays and no temporary
    // file is left.
    bool writeBytes(const std::string& path, const void* data, size_t size) const;
    bool writeBytes(const std::string& path, const std::vector<uint8_t>& data) const;
    bool writeText(const std::string& path, const std::string& text) const;

    // Removes a file or an empty folder (relative: under the writable directory).
    bool remove(const std::string& path) const;
    // Renames a file over `to` in one step (both relative: under the
    // writable directory) and syncs the folder, so the new name survives a
    // power cut. False, with a log line, when it fails.
    bool rename(const std::string& from, const std::string& to) const;
    // Creates a folder and its parents (relative: under the writable directory).
    bool createDirectories(const std::string& path) const;

    // Removes the temporaries that writeBytes makes ("<name>.tmp-XXXXXX") and
    // that a kill left behind in `folder` (and its subfolders when
    // `recursive`): those last changed more than `olderThan` ago, so another
    // game writing into the same folder keeps the ones it is writing.
    // Returns how many were removed.
    static int removeStaleTemporaries(const std::string& folder, bool recursive,
                                      std::chrono::seconds olderThan);
    // True for a name of the form writeBytes gives its temporaries.
    static bool isTemporaryName(const std::string& name);

    // Joins two parts with exactly one "/" between them; an absolute second
    // part is returned unchanged.
    static std::string joinPath(const std::string& base, const std::string& rest);
    static bool isAbsolutePath(const std::string& path);

private:
    FileUtils() = default;
    std::string writableTarget(const std::string& path) const;

    // One search path: a folder ("dir/") or a folder inside an archive.
    struct SearchPath {
        std::string path;  // as searchPaths() gives it, with a trailing "/"
        std::shared_ptr<ResourceArchive> archive;
        std::string prefix;  // the folder inside the archive ("" or "assets/")
    };
    static SearchPath makeSearchPath(const std::string& path);
    // For "<archive>!/<entry>": the archive of a search path and the entry.
    bool findInArchive(const std::string& full, std::shared_ptr<ResourceArchive>& archive,
                       std::string& entry) const;

    mutable std::mutex mutex_;
    std::vector<SearchPath> searchPaths_;
    std::string writablePath_;
};

}  // namespace lk::storage
