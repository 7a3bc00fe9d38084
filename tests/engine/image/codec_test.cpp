/*
 * Checks that images survive encoding and decoding, and that bad input is refused in a controlled
 * way. The inputs are mostly built in memory by the helpers: a pattern with varying alpha, a
 * one-colour JPEG made with libjpeg, and a JPEG whose header announces a false size. A refused
 * image comes back empty with its reason logged, and in the optional error string where one is
 * passed; each LogCapture must therefore exist before the call it watches. Tests that need files
 * work in temporary folders. The include of cstdio has to stay ahead of jpeglib.h, which uses FILE
 * without declaring it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <filesystem>

#include "engine/base/log.h"
#include "engine/image/image_decoder.h"
#include "engine/image/png_codec.h"
#include "tests/engine/storage/temp_dir.h"
#include "tests/support/hostile_files.h"

using lk::Color4B;
using lk::image::Image;

namespace {

// Red follows the column, green the row, and blue alternates, so moved pixels show up. Column 0
// has alpha 0 but keeps its green and blue, which a codec that premultiplies would lose. Values
// wrap in larger images, as 7 * 40 = 280 becomes 24.
Image checker(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           Color4B(uint8_t(x * 40), uint8_t(y * 30), uint8_t((x + y) % 2 ? 255 : 0),
                                   uint8_t(x == 0 ? 0 : 64 + y * 20)));
    return image;
}

std::vector<uint8_t> encodeJpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // libjpeg reports errors through this pointer, so it has to be set before the compressor is
    // created.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the output itself, and the caller has to
    // free it.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = w;
    info.image_height = h;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // TRUE holds the quantisation tables to baseline limits, so the frame header gets the marker
    // FF C0 that jpegAnnouncing looks for.
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(w * 3);
    for (int x = 0; x < w; ++x) row[x * 3] = r, row[x * 3 + 1] = g, row[x * 3 + 2] = b;
    // The library advances next_scanline with each row written; the same row serves for the whole
    // height.
    while (info.next_scanline < info.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&info, &p, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer and size are final only after jpeg_finish_compress. Destroying the compressor
    // does not release the buffer, hence the separate free.
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    free(buffer);
    return out;
}

}  // namespace

TEST(PngCodec, RoundTripKeepsEveryPixelWithAlpha) {
    Image source = checker(7, 5);
    Image decoded = lk::image::decodeImage(lk::image::encodePng(source));
    ASSERT_EQ(decoded.width(), 7);
    ASSERT_EQ(decoded.height(), 5);
    // PNG is lossless, so the bytes must match exactly, including the colour under fully
    // transparent pixels.
    EXPECT_EQ(decoded.bytes(), source.bytes());
}

TEST(JpegCodec, DecodesOpaqueRgba) {
    Image decoded = lk::image::decodeImage(encodeJpeg(16, 8, 200, 40, 90));
    ASSERT_EQ(decoded.width(), 16);
    ASSERT_EQ(decoded.height(), 8);
    Color4B p = decoded.pixelAt(5, 5);
    // JPEG is lossy, but a single flat colour comes back within a few steps. It stores no alpha,
    // so the decoder has to supply 255.
    EXPECT_NEAR(p.r, 200, 4);
    EXPECT_NEAR(p.g, 40, 4);
    EXPECT_NEAR(p.b, 90, 4);
    EXPECT_EQ(p.a, 255);
}

TEST(ImageDecoder, CorruptOrTruncatedInputGivesEmptyImageAndLogs) {
    std::vector<uint8_t> png = lk::image::encodePng(checker(32, 32));
    std::vector<uint8_t> jpeg = encodeJpeg(32, 32, 1, 2, 3);
    std::vector<uint8_t> pngBadBody = png;
    // The 8-byte signature and 25-byte header chunk before this, and the 12-byte end chunk after
    // it, stay intact, so the damage is only met once the size has been read.
    for (size_t i = 40; i < pngBadBody.size() - 12; ++i) pngBadBody[i] ^= 0x5A;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"garbage", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"png cut in header", std::vector<uint8_t>(png.begin(), png.begin() + 20)},
        {"png cut in data", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {"png scrambled data", pngBadBody},
        {"jpeg marker only", {0xFF, 0xD8, 0xFF}},
        {"jpeg cut in header", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 30)},
    };
    for (const Case& c : cases) {
        lk::LogCapture log;
        // Copy into an exact-size heap buffer so a read past the end is visible to sanitizers.
        std::vector<uint8_t> exact(c.bytes);
        Image image = lk::image::decodeImage(exact.data(), exact.size());
        EXPECT_TRUE(image.empty()) << c.name;
        EXPECT_FALSE(log.lines().empty()) << c.name;
    }
}

TEST(Image, PremultiplyThenUnpremultiplyKeepsColoursClose) {
    Image image(1, 3);
    image.setPixel(0, 0, Color4B(200, 100, 50, 255));
    image.setPixel(0, 1, Color4B(200, 100, 50, 128));
    image.setPixel(0, 2, Color4B(200, 100, 50, 0));
    image.premultiply();
    // 200 * 128 / 255 is about 100.4, stored as 100. Going back gives 100 * 255 / 128, about
    // 199.2, so half-transparent colours return only roughly, while opaque ones are exact.
    EXPECT_EQ(image.pixelAt(0, 1), Color4B(100, 50, 25, 128));
    // Alpha 0 wipes the colour for good, so this pixel is not checked again after unpremultiply.
    EXPECT_EQ(image.pixelAt(0, 2), Color4B(0, 0, 0, 0));
    image.unpremultiply();
    EXPECT_EQ(image.pixelAt(0, 0), Color4B(200, 100, 50, 255));
    Color4B half = image.pixelAt(0, 1);
    EXPECT_NEAR(half.r, 200, 2);
    EXPECT_NEAR(half.g, 100, 2);
    EXPECT_NEAR(half.b, 50, 2);
}

TEST(ImageDecoder, AtomicWriteLeavesNoTemporaryAndMissingFileLogs) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("lk_image_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "out.png").string();
    ASSERT_TRUE(lk::image::writeFileAtomically(path, lk::image::encodePng(checker(3, 3))));
    // Counts the folder's entries: exactly one means the picture is there and no temporary file
    // was left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(lk::image::decodeImageFile(path).width(), 3);
    {
        // A failed encoding gives no bytes: refused, reported, and the good file stays.
        lk::LogCapture refused;
        EXPECT_FALSE(lk::image::writeFileAtomically(path, {}));
        EXPECT_TRUE(refused.contains("out.png"));
        EXPECT_EQ(lk::image::decodeImageFile(path).width(), 3);
    }
    {
        // A relative path is the current folder's, as for any other file call.
        const auto before = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        EXPECT_TRUE(lk::image::writeFileAtomically("relative.png", lk::image::encodePng(checker(2, 2))));
        // The current folder belongs to the whole process, so it is put back before anything else
        // runs.
        std::filesystem::current_path(before);
        EXPECT_EQ(lk::image::decodeImageFile((dir / "relative.png").string()).width(), 2);
    }
    lk::LogCapture log;
    EXPECT_TRUE(lk::image::decodeImageFile((dir / "missing.png").string()).empty());
    EXPECT_TRUE(log.contains("missing.png"));
    std::filesystem::remove_all(dir);
}

namespace {

// An 8 x 8 JPEG whose frame header is rewritten to announce width x height.
std::vector<uint8_t> jpegAnnouncing(uint16_t width, uint16_t height) {
    std::vector<uint8_t> jpeg = encodeJpeg(8, 8, 9, 9, 9);
    // Starts after the two-byte start marker; the bound keeps the furthest byte touched, i + 8,
    // inside the data.
    for (size_t i = 2; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            // After the marker come two length bytes and one for precision, then height and width,
            // high byte first: 60000 is written as EA 60.
            jpeg[i + 5] = uint8_t(height >> 8), jpeg[i + 6] = uint8_t(height);
            jpeg[i + 7] = uint8_t(width >> 8), jpeg[i + 8] = uint8_t(width);
            break;
        }
    return jpeg;
}

}  // namespace

TEST(ImageDecoder, AHeaderOverTheUsesBudgetIsRefusedWithOneLineBeforeDecoding) {
    // The limits are inclusive: 64 x 32 still decodes, while 65 columns or 33 rows are refused.
    const lk::image::Budget small{64, 32};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool fits;
    } cases[] = {
        {"png 16384 square", lk::testing::hugeHeaderPng(), false},
        {"png one column too wide", lk::image::encodePng(checker(65, 2)), false},
        {"png one row too high", lk::image::encodePng(checker(2, 33)), false},
        {"png at the budget", lk::image::encodePng(checker(64, 32)), true},
        {"jpeg 60000 square", jpegAnnouncing(60000, 60000), false},
        {"jpeg at the budget", encodeJpeg(64, 32, 1, 2, 3), true},
    };
    for (const Case& c : cases) {
        lk::LogCapture log;
        std::string error;
        Image image = lk::image::decodeImage(c.bytes, small, &error);
        EXPECT_EQ(image.empty(), !c.fits) << c.name;
        // Pictures that fit have no error text or log line to check.
        if (c.fits) continue;
        EXPECT_NE(error.find("over the budget of 64 x 32"), std::string::npos) << c.name << ": " << error;
        // One refusal gives one line, so the same failure is not reported again on its way up.
        EXPECT_EQ(log.lines().size(), 1u) << c.name;
    }
    // The default budget is what shipped pictures may be.
    EXPECT_TRUE(lk::image::decodeImage(lk::testing::hugeHeaderPng()).empty());
    EXPECT_EQ(lk::image::screenBudget(1024, 768).maxWidth, 2048);
}

TEST(ImageDecoder, UnreadableFilesAreReturnedAsErrorsNamingTheFile) {
    lk::testing::TempDir dir;
    const std::string hugeOnDisk = dir.write("huge.png", lk::testing::asText(lk::testing::hugeHeaderPng()));
    // A folder with a picture's name exists and can be found, so it needs an answer of its own,
    // different from "not found".
    std::filesystem::create_directories(dir.file("folder.png"));
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir.file("folder.png"), "is a folder"},
        {dir.file("missing.png"), "not found"},
        {hugeOnDisk, "over the budget"},
        {dir.write("text.png", "hello"), "unknown image format"},
    };
    for (const Case& c : cases) {
        lk::LogCapture log;
        std::string error;
        // Declared outside the macro so that the result can still be examined after the no-throw
        // check.
        Image image;
        EXPECT_NO_THROW(image = lk::image::decodeImageFile(c.path, lk::image::kAssetBudget, &error))
            << c.path;
        EXPECT_TRUE(image.empty()) << c.path;
        // The caller gets both the path and the reason in one string, enough to report it without
        // adding anything.
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(log.lines().size(), 1u) << c.path;
    }
}
