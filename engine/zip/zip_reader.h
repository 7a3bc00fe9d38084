// Reads zip archives entry by entry, the way an extractor walks them: open an
// archive (a file or bytes in memory), read its global information, go to the
// first or next entry, read the current entry's information, open it (with a
// traditional PKWARE password when it is encrypted), read it in chunks, close
// it. Results are 0 (`kOk`) on success and negative on failure. One reader
// belongs to one thread at a time; readers are independent of each other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct zip;
struct zip_file;

namespace lk::zip {

constexpr int kOk = 0;
constexpr int kEndOfList = -100;  // no next entry
constexpr int kError = -1;
constexpr int kParamError = -102;  // no archive, no current entry, bad buffer
constexpr int kBadZipFile = -103;  // the entry cannot be opened or read (wrong password too)
constexpr int kCrcError = -105;    // the entry's data does not match its checksum
// Name buffers of this size hold any name the extractor accepts.
constexpr size_t kNameBufferSize = 512;

struct ZipGlobalInfo {
    uint64_t entryCount = 0;
};

struct ZipEntryInfo {
    uint64_t uncompressedSize = 0;
    uint64_t compressedSize = 0;
    bool encrypted = false;
    bool isFolder = false;  // the name ends in "/"
};

// One entry read whole by `ZipReader::readAll`.
struct ZipEntry {
    std::string name;
    std::vector<uint8_t> data;
};

class ZipReader {
public:
    // nullptr when the file is missing or not a readable archive. The reader
    // starts on the first entry.
    static std::unique_ptr<ZipReader> openFile(const std::string& path);
    static std::unique_ptr<ZipReader> openMemory(std::vector<uint8_t> bytes);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    int getGlobalInfo(ZipGlobalInfo* info) const;
    // The current entry's name goes into `name` (cut to nameSize - 1 bytes and
    // always terminated); `info` and `name` may be null.
    int getCurrentFileInfo(ZipEntryInfo* info, char* name, size_t nameSize) const;
    int goToFirstFile();
    int goToNextFile();  // kEndOfList after the last entry

    int openCurrentFile();
    // An empty or null password opens the entry as unencrypted.
    int openCurrentFile(const char* password);
    // Bytes read (at most `size`), 0 at the end, negative on error.
    int readCurrentFile(void* buffer, unsigned size);
    int closeCurrentFile();
    // Also done by the destructor.
    void close();

    // Every entry, in archive order, with its bytes (empty for folders); false
    // on the first entry that cannot be read, or once the entries together
    // unpack to more than `maxBytes` (a small archive can announce gigabytes).
    static constexpr size_t kReadAllLimit = size_t{64} << 20;
    bool readAll(std::vector<ZipEntry>* entries, const std::string& password = {},
                 size_t maxBytes = kReadAllLimit);

    // True for names an extractor must refuse: absolute ("/x", "\x", "C:x") or
    // with a ".." component between "/" or "\" separators.
    static bool isUnsafeName(const std::string& name);

private:
    ZipReader(::zip* archive, std::vector<uint8_t> bytes);

    ::zip* archive_ = nullptr;
    std::vector<uint8_t> bytes_;  // the archive itself when opened from memory
    int64_t entryCount_ = 0;
    int64_t current_ = 0;
    zip_file* file_ = nullptr;
};

}  // namespace lk::zip
