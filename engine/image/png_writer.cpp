#include "engine/image/png_writer.h"

#include <libdeflate.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include "engine/base/log.h"

namespace lk::image {
namespace {

// Level 1 of libdeflate: over five times the speed of libpng's defaults
// (zlib level 6, adaptive filters), and on the work pictures smaller than
// its output (about 0.85 of it; level 2 was no smaller and 4.2 times as
// fast on the figure work of the redrawn picture 14).
constexpr int kCompressionLevel = 1;

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

thread_local std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor;

libdeflate_compressor* threadCompressor() {
    if (!compressor) compressor.reset(libdeflate_alloc_compressor(kCompressionLevel));
    return compressor.get();
}

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value >> 24));
    out.push_back(static_cast<uint8_t>(value >> 16));
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

// Appends a chunk whose data is already at the end of `out` (`length`
// bytes after the 8 that this reserved for length and type).
void closeChunk(std::vector<uint8_t>& out, size_t start, uint32_t length) {
    uint8_t* chunk = out.data() + start;
    chunk[0] = static_cast<uint8_t>(length >> 24);
    chunk[1] = static_cast<uint8_t>(length >> 16);
    chunk[2] = static_cast<uint8_t>(length >> 8);
    chunk[3] = static_cast<uint8_t>(length);
    // The checksum covers the type and the data, not the length.
    putBigEndian(out, libdeflate_crc32(0, out.data() + start + 4, length + 4));
}

size_t openChunk(std::vector<uint8_t>& out, const char type[4]) {
    size_t start = out.size();
    out.insert(out.end(), {0, 0, 0, 0});
    out.insert(out.end(), type, type + 4);
    return start;
}

// Straight colour of premultiplied channel c at alpha a, [a][c], with the
// same rounding as Image::unpremultiply, so a file keeps exactly the
// pixels an unpremultiplied copy would. 64 KB, made once.
const uint8_t* unpremultiplyTable() {
    static const std::vector<uint8_t> table = [] {
        std::vector<uint8_t> t(256 * 256);
        for (unsigned a = 1; a < 256; ++a)
            for (unsigned c = 0; c < 256; ++c)
                t[a * 256 + c] = static_cast<uint8_t>(std::min(255u, (c * 255u + a / 2) / a));
        return t;
    }();
    return table.data();
}

// Writes one row of pixels as the file stores it: a filter byte (none)
// followed by the channels.
void storeRow(const uint8_t* pixels, int width, PngSource source, uint8_t* row) {
    *row++ = 0;
    switch (source) {
        case PngSource::Straight:
            std::memcpy(row, pixels, static_cast<size_t>(width) * 4);
            return;
        case PngSource::Opaque:
            for (int x = 0; x < width; ++x, pixels += 4, row += 3) {
                row[0] = pixels[0];
                row[1] = pixels[1];
                row[2] = pixels[2];
            }
            return;
        case PngSource::Premultiplied: {
            const uint8_t* table = unpremultiplyTable();
            for (int x = 0; x < width; ++x, pixels += 4, row += 4) {
                unsigned a = pixels[3];
                if (a == 0 || a == 255) {
                    std::memcpy(row, pixels, 4);
                    continue;
                }
                const uint8_t* straight = table + a * 256;
                row[0] = straight[pixels[0]];
                row[1] = straight[pixels[1]];
                row[2] = straight[pixels[2]];
                row[3] = static_cast<uint8_t>(a);
            }
            return;
        }
    }
}

// The bytes every thread's scratch buffers hold together.
std::atomic<size_t> scratchBytes{0};

// A buffer that keeps its memory between calls and never clears it:
// every byte used is written before it is read.
class Scratch {
public:
    ~Scratch() { release(); }
    uint8_t* reserve(size_t bytes) {
        if (bytes > capacity_) {
            release();
            data_.reset(new uint8_t[bytes]);
            capacity_ = bytes;
            scratchBytes += bytes;
        }
        return data_.get();
    }
    void release() {
        data_.reset();
        scratchBytes -= capacity_;
        capacity_ = 0;
    }

private:
    std::unique_ptr<uint8_t[]> data_;
    size_t capacity_ = 0;
};

// The scanlines and the compressed stream live in buffers of the thread's
// own; only the file itself is allocated per call.
thread_local Scratch scanlineBuffer;
thread_local Scratch compressedBuffer;

}  // namespace

std::vector<uint8_t> writePng(const Image& image, PngSource source) {
    std::vector<uint8_t> out;
    if (image.empty()) return out;
    const int channels = source == PngSource::Opaque ? 3 : 4;
    const size_t rowBytes = 1 + static_cast<size_t>(image.width()) * channels;
    const size_t scanlineBytes = rowBytes * static_cast<size_t>(image.height());
    if (scanlineBytes / rowBytes != static_cast<size_t>(image.height()) ||
        scanlineBytes > (size_t{1} << 31)) {
        LK_LOGE("image", "png: %d x %d is too large to encode", image.width(), image.height());
        return out;
    }
    libdeflate_compressor* compressor = threadCompressor();
    if (!compressor) {
        LK_LOGE("image", "png: no compressor");
        return out;
    }

    uint8_t* scanlines = scanlineBuffer.reserve(scanlineBytes);
    const uint8_t* pixels = image.bytes().data();
    const size_t stride = static_cast<size_t>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        storeRow(pixels + y * stride, image.width(), source, scanlines + y * rowBytes);
    const size_t bound = libdeflate_zlib_compress_bound(compressor, scanlineBytes);
    uint8_t* compressed = compressedBuffer.reserve(bound);
    const size_t compressedBytes =
        libdeflate_zlib_compress(compressor, scanlines, scanlineBytes, compressed, bound);
    if (compressedBytes == 0) {
        LK_LOGE("image", "png: compression failed");
        return out;
    }

    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.reserve(8 + 25 + 12 + compressedBytes + 12);
    out.insert(out.end(), kSignature, kSignature + 8);

    size_t header = openChunk(out, "IHDR");
    putBigEndian(out, static_cast<uint32_t>(image.width()));
    putBigEndian(out, static_cast<uint32_t>(image.height()));
    // 8 bits per channel, RGB (2) or RGBA (6), deflate, adaptive filtering
    // method 0, no interlace.
    out.insert(out.end(), {8, static_cast<uint8_t>(channels == 3 ? 2 : 6), 0, 0, 0});
    closeChunk(out, header, 13);

    size_t data = openChunk(out, "IDAT");
    out.insert(out.end(), compressed, compressed + compressedBytes);
    closeChunk(out, data, static_cast<uint32_t>(compressedBytes));

    size_t end = openChunk(out, "IEND");
    closeChunk(out, end, 0);
    return out;
}

void releasePngBuffers() {
    scanlineBuffer.release();
    compressedBuffer.release();
    compressor.reset();
}

size_t pngBufferBytes() { return scratchBytes; }

}  // namespace lk::image
