// TaviRes's first-run unpacking: the disguised archive restored to
// "dat.zip" in the writable directory and extracted beside it by a detached
// worker. Only the worker writes the progress values.
#include <climits>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "engine/zip/zip_reader.h"
#include "services/settings.h"
#include "services/tavi_res.h"
#include "services/tavi_user_data.h"

std::atomic<bool> TaviRes::unzDone{false};
std::atomic<int> TaviRes::unzTotal{0};
std::atomic<int> TaviRes::unzProcessed{0};
std::atomic<bool> TaviRes::unzRunning{false};

namespace {

namespace fs = std::filesystem;
using lk::storage::FileUtils;

constexpr const char* kTag = "TaviRes";
constexpr const char* kArchiveAsset = "internal/data/tavi.app";
constexpr const char* kPasswordAsset = "internal/data/log_xs.bdc";
constexpr const char* kRestoredArchive = "dat.zip";
constexpr const char* kResourceFolder = "Resources/";
constexpr size_t kMarkerLength = 6;
constexpr size_t kMarkerSearchEnd = 20000;
constexpr size_t kChunkSize = 8192;

// True when `fullPath`, once normalised, still lies inside `folder`.
bool staysInside(const std::string& folder, const std::string& fullPath) {
    fs::path relative = fs::path(fullPath).lexically_normal().lexically_relative(fs::path(folder).lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

// Copies the open current entry into a new file at `path`; false on a read or write error.
bool copyEntry(lk::zip::ZipReader& archive, const std::string& path) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    char buffer[kChunkSize];
    bool ok = true;
    for (;;) {
        int read = archive.readCurrentFile(buffer, sizeof buffer);
        if (read == 0) break;
        if (read < 0 || std::fwrite(buffer, 1, static_cast<size_t>(read), out) != static_cast<size_t>(read)) {
            ok = false;
            break;
        }
    }
    if (std::fclose(out) != 0) ok = false;
    return ok;
}

// Extracts the current entry (its information already read as `name`).
bool extractEntry(lk::zip::ZipReader& archive, const std::string& target, const std::string& name,
                  const std::string& password) {
    std::string fullPath = target + name;
    if (lk::zip::ZipReader::isUnsafeName(name) || !staysInside(target, fullPath)) {
        LK_LOGE(kTag, "archive entry %s would land outside %s: refused", name.c_str(), target.c_str());
        return false;
    }
    auto& files = FileUtils::instance();
    std::string folder = TaviRes::basename(fullPath);
    if (!name.empty() && name.back() == '/') return files.createDirectories(folder);
    if (!files.isDirectory(folder) && !files.createDirectories(folder)) return false;
    int opened = password.empty() ? archive.openCurrentFile() : archive.openCurrentFile(password.c_str());
    if (opened != lk::zip::kOk) return false;
    return copyEntry(archive, fullPath);
}

}  // namespace

void TaviRes::_removeArchiveMarker(std::vector<uint8_t>& bytes, const std::string& marker) {
    const size_t length = kMarkerLength;
    for (size_t at = 0; marker.size() == length && at < kMarkerSearchEnd && at + length <= bytes.size(); ++at) {
        if (std::equal(marker.begin(), marker.end(), bytes.begin() + static_cast<long>(at))) {
            bytes.erase(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + length));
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
    if (respath.size() <= 4) {
        respath = files.writablePath() + kResourceFolder;
        TaviUserData::SaveStringData("resourcespath", respath);
    }
    std::string secondPiece = files.readText(kPasswordAsset);
    std::vector<uint8_t> archive = files.readBytes(kArchiveAsset);
    if (archive.empty()) return;  // the file service has logged the unreadable asset
    _removeArchiveMarker(archive, Settings::instance().archiveMarker());
    std::string zipPath = files.writablePath() + kRestoredArchive;
    if (!files.writeBytes(zipPath, archive)) return;
    std::string password = Settings::instance().passwordPiece() + secondPiece;
    unzRunning = true;
    std::thread([zipPath, password] {
        unzipFile(zipPath, true, password);
        unzRunning = false;
    }).detach();
}

bool TaviRes::unzipFile(std::string zipPath, bool deleteAfter, std::string password) {
    unzDone = false;
    size_t separator = zipPath.find_last_of("/\\");
    if (separator == std::string::npos) return false;
    std::string target = zipPath.substr(0, separator + 1);
    std::string resolved = FileUtils::instance().fullPathFor(zipPath);
    // An archive inside a packaged resource archive is read into memory.
    const bool packaged = resolved.find(FileUtils::kArchiveSeparator) != std::string::npos;
    auto archive = packaged ? lk::zip::ZipReader::openMemory(FileUtils::instance().readBytes(resolved))
                            : lk::zip::ZipReader::openFile(resolved.empty() ? zipPath : resolved);
    if (!archive) return false;
    lk::zip::ZipGlobalInfo global;
    if (archive->getGlobalInfo(&global) != lk::zip::kOk) return false;  // the reader closes on destruction
    const int total = static_cast<int>(std::min<uint64_t>(global.entryCount, INT_MAX));
    unzProcessed = 0;
    unzTotal = total;
    char name[lk::zip::kNameBufferSize];
    for (int i = 1; i <= total; ++i) {
        unzProcessed = i;
        if (archive->getCurrentFileInfo(nullptr, name, sizeof name) != lk::zip::kOk) return false;
        bool extracted = extractEntry(*archive, target, name, password);
        archive->closeCurrentFile();
        if (!extracted) return false;
        if (i < total && archive->goToNextFile() != lk::zip::kOk) return false;
    }
    archive->close();
    if (deleteAfter) FileUtils::instance().remove(zipPath);
    unzDone = true;
    return true;
}

std::string TaviRes::getUnzipProgress() {
    int total = unzTotal, processed = unzProcessed;
    if (total > 0 && total == processed) return "(done)";
    return "(" + std::to_string(processed) + "/" + std::to_string(total) + ")";
}

bool TaviRes::getUnzIsDone() { return unzDone; }

bool TaviRes::isUnzipRunning() { return unzRunning; }
