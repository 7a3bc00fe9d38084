// TaviRes's first-run unpacking: the disguised archive restored to
// "dat.zip" in the writable directory and its "Resources/" folder extracted
// beside it by a worker that the process joins before it ends. Only the
// worker writes the progress values.
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "engine/zip/zip_reader.h"
#include "services/settings.h"
#include "services/tavi_res.h"
#include "services/tavi_user_data.h"

#ifndef LUKIRA_UNPACK_MAX_ENTRIES
// A build may define its own limit; the same holds for the byte limit below.
#define LUKIRA_UNPACK_MAX_ENTRIES 4096
#endif
#ifndef LUKIRA_UNPACK_MAX_BYTES
// 64 times 1,048,576, that is 67,108,864 bytes. The ull suffix makes the shift 64 bits wide.
#define LUKIRA_UNPACK_MAX_BYTES (64ull << 20)
#endif

std::atomic<bool> TaviRes::unzDone{false};
std::atomic<int> TaviRes::unzTotal{0};
std::atomic<int> TaviRes::unzProcessed{0};
// Set by the caller before the thread starts and cleared as the thread's last act, whether or not
// unpacking succeeded. Success is told by unzDone alone.
std::atomic<bool> TaviRes::unzRunning{false};
const int TaviRes::kMaxUnpackEntries = LUKIRA_UNPACK_MAX_ENTRIES;
const uint64_t TaviRes::kMaxUnpackBytes = LUKIRA_UNPACK_MAX_BYTES;

namespace {

namespace fs = std::filesystem;
using lk::storage::FileUtils;

constexpr const char* kTag = "TaviRes";
constexpr const char* kArchiveAsset = "internal/data/tavi.app";
constexpr const char* kPasswordAsset = "internal/data/log_xs.bdc";
constexpr const char* kRestoredArchive = "dat.zip";
constexpr const char* kResourceFolder = "Resources/";
constexpr size_t kMarkerLength = 6;
// Offsets 0 to 19999 are tried as the marker's start.
constexpr size_t kMarkerSearchEnd = 20000;
constexpr size_t kChunkSize = 8192;

// Polled after each chunk read in copyEntry, so a stop takes effect between chunks, not in the
// middle of a write.
std::atomic<bool> stopRequested{false};

// The one unpacking worker. Made on the first unpacking, after the file
// service, so it is destroyed (and joins) before the file service is.
struct Worker {
    std::mutex mutex;
    std::thread thread;
    void join() {
        std::lock_guard<std::mutex> lock(mutex);
        // A thread that was never started or is already joined is not joinable, so repeated calls
        // do nothing.
        if (thread.joinable()) thread.join();
    }
    ~Worker() {
        // Set before joining, so that a long copy ends at its next chunk instead of holding up the
        // end of the process.
        stopRequested = true;
        join();
    }
};

Worker& worker() {
    static Worker instance;
    return instance;
}

// True when `fullPath`, once normalised, lies strictly inside `folder`.
bool staysInside(const std::string& folder, const std::string& fullPath) {
    fs::path relative =
        fs::path(fullPath).lexically_normal().lexically_relative(fs::path(folder).lexically_normal());
    return !relative.empty() && *relative.begin() != ".." && *relative.begin() != ".";
}

struct Budget {
    // One budget serves a whole archive, so the limit is on the sum of all its unpacked entries.
    uint64_t bytesLeft = TaviRes::kMaxUnpackBytes;
};

// Copies the open current entry into a new file at `path`; false on a read
// or write error, a stop request, or more bytes than the budget holds (the
// partial file is then removed).
bool copyEntry(lk::zip::ZipReader& archive, const std::string& path, Budget& budget) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    char buffer[kChunkSize];
    bool ok = true;
    for (;;) {
        int read = archive.readCurrentFile(buffer, sizeof buffer);
        if (read == 0) break;
        // The reader returns a negative number on error, 0 at the entry's end and otherwise the
        // number of bytes read.
        if (read < 0 || stopRequested) {
            ok = false;
            break;
        }
        // Tested before the write, so the chunk that breaks the limit never reaches the disk. With
        // 5000 bytes left a chunk of 8192 is refused, while one of exactly 5000 passes and leaves
        // 0.
        if (static_cast<uint64_t>(read) > budget.bytesLeft) {
            LK_LOGE(kTag, "the archive unpacks to more than %llu bytes: refused",
                    static_cast<unsigned long long>(TaviRes::kMaxUnpackBytes));
            // Closed first because some platforms, Windows among them, do not remove an open file.
            std::fclose(out);
            std::remove(path.c_str());
            return false;
        }
        budget.bytesLeft -= static_cast<uint64_t>(read);
        if (std::fwrite(buffer, 1, static_cast<size_t>(read), out) != static_cast<size_t>(read)) {
            ok = false;
            break;
        }
    }
    // Closing flushes the buffered rest, so a full disk may show up only here.
    if (std::fclose(out) != 0) ok = false;
    return ok;
}

// Extracts the current entry (its information already read as `name`) into
// target + name, which must lie inside target + "Resources/".
bool extractEntry(lk::zip::ZipReader& archive, const std::string& target, const std::string& name,
                  const std::string& password, Budget& budget) {
    const std::string fullPath = target + name;
    const std::string resources = target + kResourceFolder;
    // With a start position of 0, rfind looks only at the beginning of the name, which makes this
    // a prefix test.
    const bool underResources = name.rfind(kResourceFolder, 0) == 0;
    // The prefix alone is not enough: "Resources/../x" has it but resolves outside the folder. The
    // entry "Resources/" itself needs its own exception, since staysInside refuses the folder.
    if (lk::zip::ZipReader::isUnsafeName(name) || !underResources ||
        (name != kResourceFolder && !staysInside(resources, fullPath))) {
        LK_LOGE(kTag, "archive entry %s is not inside %s: refused", name.c_str(), resources.c_str());
        return false;
    }
    auto& files = FileUtils::instance();
    std::string folder = TaviRes::basename(fullPath);
    // A trailing slash marks a folder entry, which has no content to copy.
    if (!name.empty() && name.back() == '/') return files.createDirectories(folder);
    // An archive need not list a folder before the files in it, so it is created on demand.
    if (!files.isDirectory(folder) && !files.createDirectories(folder)) return false;
    int opened = password.empty() ? archive.openCurrentFile() : archive.openCurrentFile(password.c_str());
    if (opened != lk::zip::kOk) return false;
    return copyEntry(archive, fullPath, budget);
}

}  // namespace

void TaviRes::_removeArchiveMarker(std::vector<uint8_t>& bytes, const std::string& marker) {
    const size_t length = kMarkerLength;
    for (size_t at = 0; marker.size() == length && at < kMarkerSearchEnd && at + length <= bytes.size();
         ++at) {
        if (std::equal(marker.begin(), marker.end(), bytes.begin() + static_cast<long>(at))) {
            bytes.erase(bytes.begin() + static_cast<long>(at),
                        bytes.begin() + static_cast<long>(at + length));
            return;
        }
    }
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<long>(std::min(length, bytes.size())));
}

void TaviRes::unzipResources() {
    if (unzRunning) {
        LK_LOGW(kTag, "unzipResources: an unpacking is still running; this call is refused");
        return;
    }
    auto& files = FileUtils::instance();
    respath = TaviUserData::LoadStringData("resourcespath", "");
    // Four characters or fewer, the empty default included, counts as no stored path; the default
    // folder is then used and saved for later runs.
    if (respath.size() <= 4) {
        respath = files.writablePath() + kResourceFolder;
        TaviUserData::SaveStringData("resourcespath", respath);
    }
    std::string secondPiece = files.readText(kPasswordAsset);
    std::vector<uint8_t> archive = files.readBytes(kArchiveAsset, static_cast<size_t>(kMaxUnpackBytes));
    if (archive.empty()) return;  // the file service has logged the unreadable asset
    _removeArchiveMarker(archive, Settings::instance().archiveMarker());
    std::string zipPath = files.writablePath() + kRestoredArchive;
    if (!files.writeBytes(zipPath, archive)) return;
    std::string password = Settings::instance().passwordPiece() + secondPiece;
    Worker& unpacking = worker();
    // A finished thread stays joinable until joined, and assigning over a joinable std::thread
    // would terminate the program.
    unpacking.join();  // an earlier worker has ended: unzRunning is false
    stopRequested = false;
    // Set before the thread exists; set afterwards, it could overwrite the false of a worker that
    // had already finished.
    unzRunning = true;
    // Taken only after join() has returned, because join() locks the same non-recursive mutex.
    std::lock_guard<std::mutex> lock(unpacking.mutex);
    // Path and password are captured by copy, since this function returns while the worker is
    // still using them.
    unpacking.thread = std::thread([zipPath, password] {
        unzipFile(zipPath, true, password);
        unzRunning = false;
    });
}

// Blocks until the worker has ended. The flag is cleared only after that, so the worker cannot
// miss it and a later unzipFile does not stop at its first chunk.
void TaviRes::stopUnpacking() {
    stopRequested = true;
    worker().join();
    stopRequested = false;
}

// Returns false at the first failure, leaving unzDone false, the archive in place and the entries
// already extracted on disk.
bool TaviRes::unzipFile(std::string zipPath, bool deleteAfter, std::string password) {
    unzDone = false;
    size_t separator = zipPath.find_last_of("/\\");
    if (separator == std::string::npos) return false;
    // Keeps the separator: "/w/dat.zip" gives "/w/", and the entry "Resources/a.png" lands in
    // "/w/Resources/a.png".
    std::string target = zipPath.substr(0, separator + 1);
    std::string resolved = FileUtils::instance().fullPathFor(zipPath);
    // An archive inside a packaged resource archive is read into memory.
    const bool packaged = resolved.find(FileUtils::kArchiveSeparator) != std::string::npos;
    auto archive = packaged ? lk::zip::ZipReader::openMemory(FileUtils::instance().readBytes(resolved))
                            : lk::zip::ZipReader::openFile(resolved.empty() ? zipPath : resolved);
    if (!archive) return false;
    lk::zip::ZipGlobalInfo global;
    if (archive->getGlobalInfo(&global) != lk::zip::kOk) return false;  // the reader closes on destruction
    if (global.entryCount > static_cast<uint64_t>(kMaxUnpackEntries)) {
        LK_LOGE(kTag, "the archive holds %llu entries, more than %d: refused",
                static_cast<unsigned long long>(global.entryCount), kMaxUnpackEntries);
        return false;
    }
    // Fits an int because larger counts were refused above.
    const int total = static_cast<int>(global.entryCount);
    // Cleared before the new total is set; otherwise a reader could pair the old count with an
    // equal new total and report "(done)".
    unzProcessed = 0;
    unzTotal = total;
    char name[lk::zip::kNameBufferSize];
    Budget budget;
    for (int i = 1; i <= total; ++i) {
        // Counts the entry in hand, before it is extracted, so the progress text reaches "(done)"
        // when the last entry begins; unzDone follows once everything is written.
        unzProcessed = i;
        if (archive->getCurrentFileInfo(nullptr, name, sizeof name) != lk::zip::kOk) return false;
        bool extracted = extractEntry(*archive, target, name, password, budget);
        // Closed whatever the outcome, before the reader moves on or the function returns.
        archive->closeCurrentFile();
        if (!extracted) return false;
        // Not called after the last entry, which has no successor and would turn success into
        // failure.
        if (i < total && archive->goToNextFile() != lk::zip::kOk) return false;
    }
    // Closed before the removal below, as an open file cannot be removed on every platform.
    archive->close();
    if (deleteAfter) FileUtils::instance().remove(zipPath);
    unzDone = true;
    return true;
}

std::string TaviRes::getUnzipProgress() {
    int total = unzTotal, processed = unzProcessed;
    // The test for a positive total keeps "(0/0)", shown before any archive is opened, from
    // reading as done.
    if (total > 0 && total == processed) return "(done)";
    return "(" + std::to_string(processed) + "/" + std::to_string(total) + ")";
}

bool TaviRes::getUnzIsDone() { return unzDone; }

bool TaviRes::isUnzipRunning() { return unzRunning; }
