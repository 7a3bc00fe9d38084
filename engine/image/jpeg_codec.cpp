#include "engine/image/jpeg_codec.h"

#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <csetjmp>
#include <vector>

#include "engine/base/log.h"

namespace lk::image {
namespace {

const char* kTag = "image";

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void exitOnError(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    info->err->format_message(info, message);
    LK_LOGE(kTag, "jpeg: %s", message);
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void silentMessage(j_common_ptr) {}

}  // namespace

bool looksLikeJpeg(const uint8_t* data, size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

Image decodeJpeg(const uint8_t* data, size_t size) {
    if (!looksLikeJpeg(data, size)) {
        LK_LOGE(kTag, "jpeg: not a JPEG stream (%zu bytes)", size);
        return {};
    }
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = exitOnError;
    errors.base.output_message = silentMessage;
    Image* volatile result = nullptr;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        delete result;
        LK_LOGE(kTag, "jpeg: decoding failed; empty image");
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3 || info.output_width > 16384 || info.output_height > 16384) {
        LK_LOGE(kTag, "jpeg: unsupported layout");
        jpeg_destroy_decompress(&info);
        return {};
    }
    int width = static_cast<int>(info.output_width);
    result = new Image(width, static_cast<int>(info.output_height), Color4B(0, 0, 0, 255));
    std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
    while (info.output_scanline < info.output_height) {
        int y = static_cast<int>(info.output_scanline);
        JSAMPROW rowPointer = row.data();
        jpeg_read_scanlines(&info, &rowPointer, 1);
        uint8_t* out = result->bytes().data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            out[x * 4] = row[x * 3];
            out[x * 4 + 1] = row[x * 3 + 1];
            out[x * 4 + 2] = row[x * 3 + 2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    Image out = std::move(*result);
    delete result;
    return out;
}

}  // namespace lk::image
