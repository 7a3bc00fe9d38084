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
    if (!storage::FileUtils::instance().readFile(path, bytes, &reason, budget.maxFileBytes())) {
        reason = "cannot read " + reason;
    } else {
        image = decodeBytes(bytes.data(), bytes.size(), budget, reason);
        if (image.empty()) reason = "cannot decode " + path + ": " + reason;
    }
    if (image.empty()) {
        LK_LOGE("image", "%s", reason.c_str());
        if (error) *error = reason;
    }
    return image;
}

bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            LK_LOGE("image", "cannot write %s", temporary.c_str());
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            LK_LOGE("image", "short write to %s", temporary.c_str());
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        LK_LOGE("image", "cannot rename %s to %s", temporary.c_str(), path.c_str());
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace lk::image
