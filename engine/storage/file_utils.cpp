/*
 * Finds, reads and writes files over plain folders and resource archives alike. A relative name is
 * tried against the search paths in order; a hit inside an archive yields a full path containing
 * the archive separator, which findInArchive() later splits to reach the entry. Writes go to the
 * writable directory unless the path is absolute, and they pass through a temporary beside the
 * target that is renamed into place, so a reader sees either the old contents or the new. mutex_
 * guards the search paths and the writable directory, and disk work is done outside it.
 */
#include "engine/storage/file_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/storage/resource_archive.h"

namespace lk::storage {
namespace {

constexpr const char* kTag = "Files";
// A temporary is the target's name, this, and mkstemp's six letters or digits.
constexpr const char* kTemporaryTail = ".tmp-";
namespace fs = std::filesystem;

// An empty path stays empty; adding the slash would turn it into the root folder.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// write() may take fewer bytes than asked, so the loop moves on by what was taken, and a call
// interrupted by a signal is repeated. On failure errno is left for the caller to report.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Makes a finished rename survive a power cut as well.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Best effort: the rename has already happened, so a folder that cannot be opened is not
    // reported as a failed write.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils files;
    return files;
}

// Accepts a folder, an archive file, or an archive file followed by the separator and a folder
// inside it. With `base`, the separator and `ui`, the file is `base`, the prefix becomes `ui/`,
// and the stored path is the three joined.
FileUtils::SearchPath FileUtils::makeSearchPath(const std::string& path) {
    SearchPath entry{withTrailingSlash(path), nullptr, ""};
    const size_t inside = path.find(kArchiveSeparator);
    const std::string file = path.substr(0, inside);
    std::error_code error;
    // A path that does not exist is kept as a plain folder, so it starts to work if the folder is
    // created later.
    if (inside == std::string::npos && !fs::is_regular_file(file, error)) return entry;
    entry.archive = ResourceArchive::open(file);
    if (inside != std::string::npos) {
        entry.prefix = path.substr(inside + std::strlen(kArchiveSeparator));
        if (!entry.prefix.empty() && entry.prefix.back() != '/') entry.prefix += '/';
    }
    // Ends with the separator or with the prefix's slash, so appending a relative name gives a
    // full path that findInArchive() can split.
    entry.path = file + kArchiveSeparator + entry.prefix;
    return entry;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::vector<SearchPath> made;
    // Entries are built, and archives opened, before the lock is taken, so lookups on other
    // threads do not wait for it.
    for (const auto& p : paths) made.push_back(makeSearchPath(p));
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_ = std::move(made);
}

void FileUtils::addSearchPath(const std::string& path, bool atFront) {
    SearchPath made = makeSearchPath(path);
    std::lock_guard<std::mutex> lock(mutex_);
    auto where = atFront ? searchPaths_.begin() : searchPaths_.end();
    searchPaths_.insert(where, std::move(made));
}

// Gives the stored forms, with trailing slashes and separators added, which can differ from the
// strings passed in.
std::vector<std::string> FileUtils::searchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> paths;
    for (const auto& entry : searchPaths_) paths.push_back(entry.path);
    return paths;
}

// True means the part before the separator names an archive on the current search paths; whether
// the entry exists is left to the caller. The shared pointer keeps the archive alive after the
// lock is released, even if the search paths are replaced meanwhile.
bool FileUtils::findInArchive(const std::string& full, std::shared_ptr<ResourceArchive>& archive,
                              std::string& entry) const {
    const size_t inside = full.find(kArchiveSeparator);
    if (inside == std::string::npos) return false;
    const std::string file = full.substr(0, inside);
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& search : searchPaths_) {
        if (search.archive && search.archive->path() == file) {
            archive = search.archive;
            entry = full.substr(inside + std::strlen(kArchiveSeparator));
            return true;
        }
    }
    return false;
}

bool FileUtils::setWritablePath(const std::string& path) {
    std::error_code error;
    if (path.empty()) return false;
    fs::create_directories(path, error);
    // The outcome is judged by whether the directory is there, so one that already existed
    // succeeds. On failure the previous writable path stays in force.
    if (!fs::is_directory(path, error)) {
        LK_LOGE(kTag, "cannot create the writable directory %s", path.c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = withTrailingSlash(path);
    return true;
}

std::string FileUtils::writablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writablePath_;
}

// Gives an empty string when nothing matches. An absolute path is tried on disk first and then as
// an archive name; for a relative one the earliest search path that has it wins, so an entry added
// at the front overrides the others.
std::string FileUtils::fullPathFor(const std::string& path) const {
    if (path.empty()) return {};
    std::error_code error;
    std::shared_ptr<ResourceArchive> archive;
    std::string entry;
    if (isAbsolutePath(path)) {
        if (fs::exists(path, error)) return path;
        if (findInArchive(path, archive, entry) && (archive->hasFile(entry) || archive->hasFolder(entry)))
            return path;
        return {};
    }
    std::vector<SearchPath> searched;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Works on a copy, so the mutex is not held during the disk checks below.
        searched = searchPaths_;
    }
    for (const auto& search : searched) {
        if (!search.archive) {
            std::string candidate = joinPath(search.path, path);
            if (fs::exists(candidate, error)) return candidate;
            continue;
        }
        const std::string name = search.prefix + path;
        // With prefix `ui/` and path `a.png` the entry looked up is `ui/a.png`; search.path
        // already contains the prefix, so only the relative name is appended.
        if (search.archive->hasFile(name) || search.archive->hasFolder(name)) return search.path + path;
    }
    return {};
}

bool FileUtils::exists(const std::string& path) const { return !fullPathFor(path).empty(); }

bool FileUtils::isDirectory(const std::string& path) const {
    std::string full = fullPathFor(path);
    std::error_code error;
    std::shared_ptr<ResourceArchive> archive;
    std::string entry;
    // The archive is asked first, because the file system knows nothing of names inside it.
    if (!full.empty() && findInArchive(full, archive, entry)) return archive->hasFolder(entry);
    return !full.empty() && fs::is_directory(full, error);
}

bool FileUtils::isRegularFile(const std::string& path) const {
    std::string full = fullPathFor(path);
    std::error_code error;
    std::shared_ptr<ResourceArchive> archive;
    std::string entry;
    if (!full.empty() && findInArchive(full, archive, entry)) return archive->hasFile(entry);
    return !full.empty() && fs::is_regular_file(full, error);
}

bool FileUtils::readFile(const std::string& path, std::vector<uint8_t>& out, std::string* error,
                         size_t maxBytes) const {
    out.clear();
    // Every failure leaves `out` empty with its memory released, so a partial read never reaches
    // the caller.
    auto fail = [&](const std::string& name, const std::string& reason) {
        out.clear();
        out.shrink_to_fit();
        if (error) *error = name + ": " + reason;
        return false;
    };
    const std::string full = fullPathFor(path);
    if (full.empty()) return fail(path, "not found");
    std::shared_ptr<ResourceArchive> archive;
    std::string entry;
    if (findInArchive(full, archive, entry)) {
        std::string reason;
        // A name that is both a file and a folder in the archive is read as the file.
        if (archive->hasFolder(entry) && !archive->hasFile(entry)) return fail(full, "is a folder");
        if (!archive->read(entry, out, reason, maxBytes)) return fail(full, reason);
        return true;
    }
    int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(full, std::strerror(errno));
    struct stat info {};
    // Checks the opened descriptor, not the path, so the answer concerns the very file that is
    // read. If fstat() fails, `info` is still zeroed and the message is the general one.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(full, S_ISDIR(info.st_mode) ? "is a folder" : "is not a regular file");
    }
    // Refused before the reserve below, so an oversized file costs no allocation.
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return fail(full, std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
                              " allowed");
    }
    out.reserve(static_cast<size_t>(info.st_size));
    uint8_t chunk[65536];
    // The size from fstat() is just a hint; the loop reads to the real end. `out` never exceeds
    // maxBytes, so the subtraction below cannot wrap: with a limit of 100 and 90 bytes held, 20
    // more are refused because 20 > 10.
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            // Saved first, since close() may change errno.
            const int readErrno = errno;
            ::close(fd);
            return fail(full, std::strerror(readErrno));
        }
        if (got == 0) break;
        // The file may grow while it is read.
        if (static_cast<size_t>(got) > maxBytes - out.size()) {
            ::close(fd);
            return fail(full, "more than the " + std::to_string(maxBytes) + " bytes allowed");
        }
        out.insert(out.end(), chunk, chunk + got);
    }
    ::close(fd);
    return true;
}

// A failed read and an empty file both give an empty vector; callers that must tell them apart use
// readFile().
std::vector<uint8_t> FileUtils::readBytes(const std::string& path, size_t maxBytes) const {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!readFile(path, bytes, &error, maxBytes)) LK_LOGW(kTag, "cannot read %s", error.c_str());
    return bytes;
}

std::string FileUtils::readText(const std::string& path, size_t maxBytes) const {
    std::vector<uint8_t> bytes = readBytes(path, maxBytes);
    return std::string(bytes.begin(), bytes.end());
}

// An absolute path is returned as it is and needs no writable directory. An empty result means
// there is nowhere to write, and callers stop on it.
std::string FileUtils::writableTarget(const std::string& path) const {
    if (isAbsolutePath(path)) return path;
    std::string base = writablePath();
    if (base.empty() || path.empty()) {
        LK_LOGE(kTag, "no writable directory for %s", path.c_str());
        return {};
    }
    return joinPath(base, path);
}

bool FileUtils::writeBytes(const std::string& path, const void* data, size_t size) const {
    const std::string target = writableTarget(path);
    if (target.empty()) return false;
    const std::string folder = fs::path(target).parent_path().string();
    // The temporary sits in the target's own folder because rename() replaces a file in one step
    // only within one file system.
    std::string temporary = target + kTemporaryTail + "XXXXXX";
    // mkstemp() fills in the six X's in place and creates the file. Missing parent folders are not
    // created here, so they make the write fail at this point.
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        LK_LOGE(kTag, "cannot write %s: %s", target.c_str(), std::strerror(errno));
        return false;
    }
    // mkstemp() creates the file readable by its owner alone, hence the fchmod(). The data is
    // synced before the rename, or a power cut could leave the target's name on incomplete
    // contents.
    bool ok =
        ::fchmod(fd, 0644) == 0 && writeAll(fd, static_cast<const uint8_t*>(data), size) && ::fsync(fd) == 0;
    int savedErrno = errno;
    // close() stands first so that it runs even when an earlier step has failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        LK_LOGE(kTag, "cannot write %s: %s", target.c_str(), std::strerror(savedErrno));
        return false;
    }
    syncFolder(folder);
    return true;
}

bool FileUtils::writeBytes(const std::string& path, const std::vector<uint8_t>& data) const {
    return writeBytes(path, data.data(), data.size());
}

bool FileUtils::writeText(const std::string& path, const std::string& text) const {
    return writeBytes(path, text.data(), text.size());
}

bool FileUtils::rename(const std::string& from, const std::string& to) const {
    const std::string source = writableTarget(from), target = writableTarget(to);
    if (source.empty() || target.empty()) return false;
    // An existing file at the target is replaced.
    if (::rename(source.c_str(), target.c_str()) != 0) {
        LK_LOGE(kTag, "cannot rename %s to %s: %s", source.c_str(), target.c_str(), std::strerror(errno));
        return false;
    }
    syncFolder(fs::path(target).parent_path().string());
    return true;
}

bool FileUtils::remove(const std::string& path) const {
    const std::string target = writableTarget(path);
    if (target.empty()) return false;
    std::error_code error;
    // Removing something that is not there returns false without a log line; a folder goes only
    // when it is empty.
    bool removed = fs::remove(target, error);
    if (error) LK_LOGW(kTag, "cannot remove %s: %s", path.c_str(), error.message().c_str());
    return removed;
}

bool FileUtils::createDirectories(const std::string& path) const {
    const std::string target = writableTarget(path);
    if (target.empty()) return false;
    std::error_code error;
    fs::create_directories(target, error);
    if (!fs::is_directory(target, error)) {
        LK_LOGE(kTag, "cannot create the folder %s", target.c_str());
        return false;
    }
    return true;
}

// An absolute `rest` wins over the base. `save` and `save/` joined with `a.txt` both give
// `save/a.txt`.
std::string FileUtils::joinPath(const std::string& base, const std::string& rest) {
    if (base.empty() || isAbsolutePath(rest)) return rest;
    if (rest.empty()) return base;
    return withTrailingSlash(base) + rest;
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

bool FileUtils::isTemporaryName(const std::string& name) {
    const size_t tail = std::strlen(kTemporaryTail);
    // The 5-character tail, six more and at least one of the target's name make 12: `a.tmp-Ab3xYz`
    // passes, while `.tmp-Ab3xYz` with 11 does not.
    if (name.size() < tail + 6 + 1) return false;
    size_t at = name.size() - 6 - tail;
    if (name.compare(at, tail, kTemporaryTail) != 0) return false;
    for (size_t k = name.size() - 6; k < name.size(); ++k) {
        char c = name[k];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// Takes the folder as given, without search paths or the writable directory, and returns how many
// files were removed. The age limit spares temporaries that a write in progress may still be
// using.
int FileUtils::removeStaleTemporaries(const std::string& folder, bool recursive,
                                      std::chrono::seconds olderThan) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return 0;
    const auto limit = fs::file_time_type::clock::now() - olderThan;
    int removed = 0;
    auto consider = [&](const fs::directory_entry& entry) {
        // Kept apart from `error`, which the loops below test, so trouble with one file does not
        // end the walk.
        std::error_code failure;
        if (!entry.is_regular_file(failure) || !isTemporaryName(entry.path().filename().string())) return;
        // When the time cannot be read the call returns the earliest possible time, which would
        // look stale, so the error is tested as well.
        if (entry.last_write_time(failure) > limit || failure) return;
        if (fs::remove(entry.path(), failure)) {
            ++removed;
            LK_LOGI(kTag, "removed %s, left by an interrupted write", entry.path().c_str());
        }
    };
    // Folders that may not be opened are passed over instead of ending the walk; other iteration
    // errors stop it, and the count so far is returned.
    const auto options = fs::directory_options::skip_permission_denied;
    if (recursive) {
        for (fs::recursive_directory_iterator it(folder, options, error), end; !error && it != end;
             it.increment(error))
            consider(*it);
    } else {
        for (fs::directory_iterator it(folder, options, error), end; !error && it != end; it.increment(error))
            consider(*it);
    }
    return removed;
}

}  // namespace lk::storage
