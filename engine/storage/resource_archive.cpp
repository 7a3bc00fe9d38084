/*
 * Reads a zip archive through a single libzip handle, opened read-only and owned by the object
 * until its destructor. Lookups and whole-entry reads first turn a name into an entry index with
 * `locate`, then work by index. `locate` takes no lock itself, so its callers must already hold
 * `mutex_`, which is not recursive.
 */
#include "engine/storage/resource_archive.h"

#include <zip.h>

#include "engine/base/log.h"

namespace lk::storage {

std::shared_ptr<ResourceArchive> ResourceArchive::open(const std::string& path) {
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        // With no handle to ask, the message has to be built from the bare code.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        LK_LOGE("files", "cannot open the archive %s: %s", path.c_str(), zip_error_strerror(&error));
        zip_error_fini(&error);
        return nullptr;
    }
    return std::shared_ptr<ResourceArchive>(new ResourceArchive(archive, path));
}

ResourceArchive::ResourceArchive(zip* archive, std::string path)
    : archive_(archive), path_(std::move(path)) {}

// Discarding closes the handle without writing anything back to the archive file.
ResourceArchive::~ResourceArchive() { zip_discard(archive_); }

int64_t ResourceArchive::locate(const std::string& name) const {
    if (name.empty()) return -1;
    return zip_name_locate(archive_, name.c_str(), 0);
}

bool ResourceArchive::hasFile(const std::string& name) const {
    if (name.empty() || name.back() == '/') return false;
    std::lock_guard<std::mutex> lock(mutex_);
    return locate(name) >= 0;
}

bool ResourceArchive::hasFolder(const std::string& name) const {
    std::string folder = name;
    // The trailing slash keeps the prefix test on whole folder names: "gfx" becomes "gfx/", which
    // does not match "gfx2/a.png".
    if (!folder.empty() && folder.back() != '/') folder += '/';
    std::lock_guard<std::mutex> lock(mutex_);
    if (folder.empty() || folder == "/") return true;
    if (locate(folder) >= 0) return true;
    // Archives made without folder entries still imply their folders.
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0);
        if (entry && std::string(entry).compare(0, folder.size(), folder) == 0) return true;
    }
    return false;
}

bool ResourceArchive::read(const std::string& name, std::vector<uint8_t>& out, std::string& error,
                           size_t maxBytes) const {
    out.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    const int64_t index = name.empty() || name.back() == '/' ? -1 : locate(name);
    if (index < 0) {
        error = "not found";
        return false;
    }
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &info) != 0 ||
        !(info.valid & ZIP_STAT_SIZE)) {
        error = zip_strerror(archive_);
        return false;
    }
    // Tested on the declared size before the buffer is allocated, so an oversized entry costs no
    // memory.
    if (info.size > maxBytes) {
        error = std::to_string(info.size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
        return false;
    }
    zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        error = zip_strerror(archive_);
        return false;
    }
    out.resize(static_cast<size_t>(info.size));
    size_t done = 0;
    // One call may deliver fewer bytes than asked, so reading goes on from `done`; 0 (end of data)
    // or a negative result (error) stops it early.
    while (done < out.size()) {
        zip_int64_t got = zip_fread(file, out.data() + done, out.size() - done);
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    // Closing checks the entry's checksum once it was read to the end.
    const bool checked = zip_fclose(file) == 0;
    // A short read or a failed close drops the partial bytes, so `out` is filled only on success.
    if (done != out.size() || !checked) {
        out.clear();
        error = "cannot read the entry from the archive";
        return false;
    }
    return true;
}

}  // namespace lk::storage
