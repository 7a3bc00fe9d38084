/*
 * Picks a codec by the leading bytes and turns its empty image into a logged failure. The memory
 * and file entry points each call decodeBytes themselves, so one failure is logged once, with the
 * path when there is one. The caller's error text is written only on failure and is left as it was
 * on success. Writing goes to the file service after a check for empty input.
 */
#include "engine/image/image_decoder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/base/log.h"
#include "engine/image/jpeg_codec.h"
#include "engine/image/png_codec.h"
#include "engine/storage/file_utils.h"

namespace lk::image {

namespace {

Image decodeBytes(const uint8_t* data, size_t size, const Budget& budget, std::string& error) {
    if (looksLikePng(data, size)) return decodePng(data, size, budget, error);
    if (looksLikeJpeg(data, size)) return decodeJpeg(data, size, budget, error);
    error = "unknown image format (" + std::to_string(size) + " bytes)";
    return {};
}

}  // namespace

Budget screenBudget(int screenWidth, int screenHeight) {
    // A side of zero or less counts as 1, so the budget is at least 2 x 2; a 1080 x 1920 screen
    // gives 2160 x 3840.
    return Budget{std::max(1, screenWidth) * 2, std::max(1, screenHeight) * 2};
}

Image decodeImage(const uint8_t* data, size_t size, const Budget& budget, std::string* error) {
    std::string reason;
    Image image = decodeBytes(data, size, budget, reason);
    if (image.empty()) {
        LK_LOGE("image", "cannot decode an image: %s", reason.c_str());
        if (error) *error = reason;
    }
    return image;
}

Image decodeImage(const std::vector<uint8_t>& bytes, const Budget& budget, std::string* error) {
    return decodeImage(bytes.data(), bytes.size(), budget, error);
}

Image decodeImageFile(const std::string& path, const Budget& budget, std::string* error) {
    std::vector<uint8_t> bytes;
    std::string reason;
    Image image;
    // The read gets a size limit as well, since the header can be checked only once the bytes are
    // in memory: for kAssetBudget 4096 * 4096 * 8 plus 1 MiB, or 129 MiB.
    if (!storage::FileUtils::instance().readFile(path, bytes, &reason, budget.maxFileBytes())) {
        reason = "cannot read " + reason;
    } else {
        image = decodeBytes(bytes.data(), bytes.size(), budget, reason);
        // decodeBytes knows no path, so it is put in front of the reason here.
        if (image.empty()) reason = "cannot decode " + path + ": " + reason;
    }
    if (image.empty()) {
        LK_LOGE("image", "%s", reason.c_str());
        if (error) *error = reason;
    }
    return image;
}

bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    // No encoder gives zero bytes for a picture: an empty result is a failed
    // encoding and must not replace the file that is there.
    if (bytes.empty()) {
        LK_LOGE("image", "nothing to write to %s; the file there stays", path.c_str());
        return false;
    }
    return storage::FileUtils::instance().writeBytes(path, bytes);
}

}  // namespace lk::image
