#include "engine/image/image_decoder.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"
#include "engine/image/jpeg_codec.h"
#include "engine/image/png_codec.h"

namespace lk::image {

Image decodeImage(const uint8_t* data, size_t size) {
    if (looksLikePng(data, size)) return decodePng(data, size);
    if (looksLikeJpeg(data, size)) return decodeJpeg(data, size);
    LK_LOGE("image", "unknown image format (%zu bytes)", size);
    return {};
}

Image decodeImage(const std::vector<uint8_t>& bytes) { return decodeImage(bytes.data(), bytes.size()); }

Image decodeImageFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        LK_LOGE("image", "cannot open %s", path.c_str());
        return {};
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Image image = decodeImage(bytes);
    if (image.empty()) LK_LOGE("image", "cannot decode %s", path.c_str());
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
