/*
 * Walks a zip archive through libzip with a cursor, current_, and at most one open entry, file_.
 * Moving the cursor closes the open entry first, and reading works only between openCurrentFile()
 * and closeCurrentFile(). An archive opened from memory reads from bytes_, so those bytes must
 * stay unchanged until close(). readAll() is built on the same public steps, so it moves the
 * cursor and closes whatever entry the caller had open.
 */
#include "engine/zip/zip_reader.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/base/log.h"

namespace lk::zip {
namespace {

constexpr const char* kTag = "Zip";

bool isSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

ZipReader::ZipReader(::zip* archive, std::vector<uint8_t> bytes)
    : archive_(archive), bytes_(std::move(bytes)) {
    if (archive_) entryCount_ = zip_get_num_entries(archive_, 0);
}

ZipReader::~ZipReader() { close(); }

std::unique_ptr<ZipReader> ZipReader::openFile(const std::string& path) {
    int error = 0;
    ::zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        zip_error_t details;
        zip_error_init_with_code(&details, error);
        LK_LOGW(kTag, "cannot open %s: %s", path.c_str(), zip_error_strerror(&details));
        zip_error_fini(&details);
        return nullptr;
    }
    return std::unique_ptr<ZipReader>(new ZipReader(archive, {}));
}

// The reader is built first, without an archive, so that the bytes are in their final place before
// libzip points into them. The constructor therefore cannot count the entries, and that is done at
// the end here.
std::unique_ptr<ZipReader> ZipReader::openMemory(std::vector<uint8_t> bytes) {
    if (bytes.empty()) {
        LK_LOGW(kTag, "cannot open an archive in memory: no bytes");
        return nullptr;
    }
    // The reader keeps the bytes; the source only borrows them.
    std::unique_ptr<ZipReader> reader(new ZipReader(nullptr, std::move(bytes)));
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(reader->bytes_.data(), reader->bytes_.size(), 0, &error);
    if (source) {
        reader->archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
        // A successful open takes over the source; after a failed one it still belongs to the
        // caller and must be freed.
        if (!reader->archive_) zip_source_free(source);
    }
    if (!reader->archive_) {
        LK_LOGW(kTag, "cannot open an archive in memory: %s", zip_error_strerror(&error));
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    reader->entryCount_ = zip_get_num_entries(reader->archive_, 0);
    return reader;
}

int ZipReader::getGlobalInfo(ZipGlobalInfo* info) const {
    if (!archive_ || !info) return kParamError;
    info->entryCount = static_cast<uint64_t>(entryCount_);
    return kOk;
}

int ZipReader::getCurrentFileInfo(ZipEntryInfo* info, char* name, size_t nameSize) const {
    if (!archive_ || current_ >= entryCount_) return kParamError;
    zip_stat_t stat;
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(current_), 0, &stat) != 0) return kBadZipFile;
    const char* entryName = (stat.valid & ZIP_STAT_NAME) && stat.name ? stat.name : "";
    if (info) {
        info->uncompressedSize = stat.size;
        info->compressedSize = stat.comp_size;
        info->encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
        size_t length = std::strlen(entryName);
        info->isFolder = length > 0 && entryName[length - 1] == '/';
    }
    if (name && nameSize > 0) {
        // Leaves room for the terminator: with nameSize 4, "abcdef" copies min(6, 3) = 3 bytes and
        // the zero goes to name[3].
        size_t length = std::min(std::strlen(entryName), nameSize - 1);
        std::memcpy(name, entryName, length);
        name[length] = '\0';
    }
    return kOk;
}

int ZipReader::goToFirstFile() {
    if (!archive_) return kParamError;
    closeCurrentFile();
    current_ = 0;
    return entryCount_ > 0 ? kOk : kEndOfList;
}

int ZipReader::goToNextFile() {
    if (!archive_) return kParamError;
    closeCurrentFile();
    if (current_ + 1 >= entryCount_) {
        // Parks the cursor past the end, where getCurrentFileInfo() and openCurrentFile() refuse
        // to work. With 3 entries, a step from index 2 finds 2 + 1 >= 3 and leaves 3; further
        // steps stay there.
        current_ = entryCount_;
        return kEndOfList;
    }
    ++current_;
    return kOk;
}

int ZipReader::openCurrentFile() { return openCurrentFile(nullptr); }

int ZipReader::openCurrentFile(const char* password) {
    if (!archive_ || current_ >= entryCount_) return kParamError;
    // Opening the same entry again therefore restarts it from its first byte.
    closeCurrentFile();
    const zip_uint64_t index = static_cast<zip_uint64_t>(current_);
    file_ = (password && *password) ? zip_fopen_index_encrypted(archive_, index, 0, password)
                                    : zip_fopen_index(archive_, index, 0);
    if (!file_) {
        LK_LOGW(kTag, "cannot open entry %lld: %s", static_cast<long long>(current_), zip_strerror(archive_));
        return kBadZipFile;
    }
    return kOk;
}

int ZipReader::readCurrentFile(void* buffer, unsigned size) {
    if (!file_ || (!buffer && size > 0)) return kParamError;
    zip_int64_t read = zip_fread(file_, buffer, size);
    if (read >= 0) return static_cast<int>(read);
    // A checksum mismatch gets its own code, so callers can tell damaged data from an entry that
    // cannot be read.
    const bool badChecksum = zip_error_code_zip(zip_file_get_error(file_)) == ZIP_ER_CRC;
    LK_LOGW(kTag, "cannot read entry %lld: %s", static_cast<long long>(current_), zip_file_strerror(file_));
    return badChecksum ? kCrcError : kBadZipFile;
}

int ZipReader::closeCurrentFile() {
    if (!file_) return kOk;
    int rc = zip_fclose(file_);
    file_ = nullptr;
    return rc == 0 ? kOk : kCrcError;
}

void ZipReader::close() {
    closeCurrentFile();
    // zip_discard() releases the archive without writing anything back. In the destructor this
    // runs before bytes_ is destroyed, so a memory archive never outlives its data. Resetting the
    // fields makes a second close() do nothing.
    if (archive_) zip_discard(archive_);
    archive_ = nullptr;
    entryCount_ = 0;
    current_ = 0;
}

// An archive without entries succeeds with an empty list. If an entry cannot be opened or read,
// the entries gathered before it stay in the list; going over the limit empties it.
bool ZipReader::readAll(std::vector<ZipEntry>* entries, const std::string& password, size_t maxBytes) {
    if (!entries || !archive_) return false;
    entries->clear();
    size_t total = 0;
    std::vector<uint8_t> chunk(8192);
    for (int rc = goToFirstFile(); rc == kOk; rc = goToNextFile()) {
        ZipEntryInfo info;
        char name[kNameBufferSize];
        if (getCurrentFileInfo(&info, name, sizeof name) != kOk) return false;
        ZipEntry entry{name, {}};
        if (!info.isFolder) {
            if (openCurrentFile(password.c_str()) != kOk) return false;
            int read = 0;
            while ((read = readCurrentFile(chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
                // total never exceeds maxBytes, so this subtraction cannot wrap, while adding
                // first could. With maxBytes 10000, a chunk of 8192 leaves 1808, and a following
                // chunk of 2000 is refused.
                if (static_cast<size_t>(read) > maxBytes - total) {
                    closeCurrentFile();
                    entries->clear();
                    return false;
                }
                total += static_cast<size_t>(read);
                entry.data.insert(entry.data.end(), chunk.begin(), chunk.begin() + read);
            }
            // Closing can report an error as well, so an entry is added only after its close
            // succeeds.
            if (read < 0 || closeCurrentFile() != kOk) return false;
        }
        entries->push_back(std::move(entry));
    }
    return true;
}

bool ZipReader::isUnsafeName(const std::string& name) {
    if (!name.empty() && isSeparator(name[0])) return true;
    // The cast is needed because isalpha() is undefined for negative values, which a plain char
    // may hold for non-ASCII bytes.
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) return true;
    // Compares whole components, split at either slash: "a/../b" is refused, while "a..b/c"
    // passes.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = start;
        while (end < name.size() && !isSeparator(name[end])) ++end;
        if (name.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace lk::zip
