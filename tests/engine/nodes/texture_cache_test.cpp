// The texture cache on the null render device: prefetched decodes, and
// files rewritten since their texture was read, pictures uploaded in bands
// of rows under a pixel budget.
#include "engine/nodes/texture_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <thread>

#include "engine/image/decode_pool.h"
#include "engine/image/image_decoder.h"
#include "engine/image/png_codec.h"
#include "engine/render/render_device.h"

using lk::Color4B;
using lk::image::Image;
using lk::nodes::TextureCache;

namespace {

// Runs the process-wide texture cache against real PNG files in a temporary folder. A path is
// prefetched, its decode finishes elsewhere, and then either addImage takes the result or repeated
// uploadPrefetched calls turn it into a texture under a limit on pictures or pixels. Because the
// cache outlives a single test, the fixture empties it before and after. A derived fixture sets a
// render device that records row bands, which shows what rows went up in what call. The last test
// drives the decode pool without the cache.
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's files;
        // within one process the tests share the name, so TearDown has to remove the folder.
        dir = std::filesystem::temp_directory_path() / ("lk_texture_cache_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        TextureCache::shared().removeAllTextures();
    }
    void TearDown() override {
        TextureCache::shared().removeAllTextures();
        std::filesystem::remove_all(dir);
    }
    // Writing the same name again with another width is how the tests change a file. Alpha 128
    // matters: premultiplying roughly halves 9, 8, 7, so a pixel that reads back as (9, 8, 7, 128)
    // must come from the straight image.
    std::string write(const char* name, int width, int height = 2) {
        std::string path = (dir / name).string();
        EXPECT_TRUE(lk::image::writeFileAtomically(
            path, lk::image::encodePng(Image(width, height, Color4B(9, 8, 7, 128)))));
        return path;
    }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(TextureCacheTest, APrefetchedDecodeIsTakenByTheNextLoad) {
    auto& cache = TextureCache::shared();
    std::string path = write("a.png", 5);
    // The same path given twice makes one pending decode, not two.
    cache.prefetch({path, path});
    EXPECT_EQ(cache.prefetchedCount(), 1u);
    auto texture = cache.addImage(path, true);
    ASSERT_TRUE(texture);
    // The load used up the pending decode, so a finished picture is not held twice.
    EXPECT_EQ(cache.prefetchedCount(), 0u);
    EXPECT_EQ(texture->pixelsWide(), 5);
    // The kept image is the straight one, not the premultiplied upload.
    ASSERT_TRUE(texture->image());
    EXPECT_EQ(texture->image()->pixelAt(0, 0), Color4B(9, 8, 7, 128));
    // Loaded and unchanged: nothing more to decode.
    cache.prefetch({path});
    EXPECT_EQ(cache.prefetchedCount(), 0u);
}

TEST_F(TextureCacheTest, UnusedTexturesGoWhileDecodesForTheNextScreenMayStay) {
    auto& cache = TextureCache::shared();
    const std::string held = write("held.png", 3), unused = write("unused.png", 4),
                      ahead = write("ahead.png", 6);
    // This reference is what makes the texture count as used. The result of the next addImage is
    // discarded, which leaves that texture to the cache alone.
    auto kept = cache.addImage(held);
    cache.addImage(unused);
    cache.prefetch({ahead});
    cache.removeUnusedTexturesKeepingPrefetched();
    EXPECT_EQ(cache.getTextureForKey(held), kept);
    EXPECT_FALSE(cache.getTextureForKey(unused));
    EXPECT_EQ(cache.prefetchedCount(), 1u) << "the decode waits for its screen";
    // The plain variant drops pending decodes as well, while the held texture survives both calls.
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.prefetchedCount(), 0u);
    EXPECT_EQ(cache.getTextureForKey(held), kept);
}

TEST_F(TextureCacheTest, ARewrittenFileIsReadAgainAndAnUnchangedOneIsNot) {
    auto& cache = TextureCache::shared();
    std::string path = write("work.png", 4);
    auto first = cache.addImage(path);
    ASSERT_TRUE(first);
    EXPECT_FALSE(cache.dropIfChanged(path));
    EXPECT_EQ(cache.addImage(path), first);

    write("work.png", 6);
    // Prefetching a loaded file does nothing while it is unchanged, but the rewritten one is
    // decoded again even though its old texture is still in the cache.
    cache.prefetch({path});
    EXPECT_EQ(cache.prefetchedCount(), 1u);
    EXPECT_TRUE(cache.dropIfChanged(path));
    auto second = cache.addImage(path);
    ASSERT_TRUE(second);
    // The old texture is still held by `first`, so the new one cannot have been given the same
    // address and the comparison is meaningful.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->pixelsWide(), 6);
    EXPECT_EQ(cache.prefetchedCount(), 0u);

    // A file that has gone counts as changed: its texture is dropped, and the load after that
    // gives null instead of the old picture.
    std::filesystem::remove(path);
    EXPECT_TRUE(cache.dropIfChanged(path));
    EXPECT_FALSE(cache.addImage(path));
}

TEST_F(TextureCacheTest, IsReadyWhenALoadWouldNeitherReadNorDecode) {
    auto& cache = TextureCache::shared();
    std::string path = write("panel.png", 4);
    EXPECT_FALSE(cache.isReady(path)) << "a file not read yet";
    // A missing file has to be ready, or a caller that waits for isReady before loading would wait
    // for ever.
    EXPECT_TRUE(cache.isReady((dir / "missing.png").string())) << "nothing to wait for";
    cache.prefetch({path});
    // The bound on the calls turns a decode that does not finish into a failed expectation instead
    // of a hanging test.
    for (int call = 0; call < 100000 && !cache.isReady(path); ++call) std::this_thread::yield();
    EXPECT_TRUE(cache.isReady(path)) << "its decode has finished";
    ASSERT_TRUE(cache.addImage(path));
    EXPECT_TRUE(cache.isReady(path)) << "loaded";
    write("panel.png", 6);
    EXPECT_FALSE(cache.isReady(path)) << "rewritten since it was loaded";
}

TEST_F(TextureCacheTest, PrefetchedDecodesAreUploadedAtMostSoManyACallAndAFailedOneIsDropped) {
    auto& cache = TextureCache::shared();
    const std::vector<std::string> paths = {write("a.png", 3), write("b.png", 4), write("c.png", 5)};
    std::vector<std::string> asked = paths;
    asked.push_back((dir / "missing.png").string());
    cache.prefetch(asked);
    // The missing file counts as pending too, until its failed decode is noticed by
    // uploadPrefetched.
    ASSERT_EQ(cache.prefetchedCount(), 4u);
    size_t left = 4;
    for (int call = 0; call < 100000 && left > 0; ++call) {
        const size_t before = cache.size();
        left = cache.uploadPrefetched(1);
        // A call may add nothing, when no decode has finished or the one handled has failed, but
        // with a limit of 1 it may not add two. The four requests thus end as three textures and
        // nothing left.
        EXPECT_LE(cache.size(), before + 1);
        if (left > 0) std::this_thread::yield();
    }
    ASSERT_EQ(left, 0u);
    ASSERT_EQ(cache.size(), 3u);
    for (const std::string& path : paths) {
        auto texture = cache.getTextureForKey(path);
        ASSERT_TRUE(texture) << path;
        EXPECT_EQ(cache.addImage(path), texture);  // taken from the cache, not read again
    }
    EXPECT_FALSE(cache.getTextureForKey(asked.back()));
}

namespace {

using Band = std::pair<int, int>;  // first row, row count

// The cache on a null device of its own, which records the row bands filled.
class BandedUploadTest : public TextureCacheTest {
protected:
    void SetUp() override {
        TextureCacheTest::SetUp();
        lk::render::setRenderDevice(&device);
    }
    // The cache is emptied while the device that made its textures is still set. Then the device
    // is unset, because it is a member and ends with the fixture.
    void TearDown() override {
        TextureCacheTest::TearDown();
        lk::render::setRenderDevice(nullptr);
    }
    // Gives the bands recorded since the test began, so tests with several cases must skip those
    // of earlier cases.
    std::vector<Band> bands() const {
        std::vector<Band> rows;
        for (const auto& band : device.rowBands()) rows.emplace_back(band.firstRow, band.rowCount);
        return rows;
    }
    // Calls uploadPrefetched with `maxPixels` until a band comes (the decode
    // may not be finished at first); returns what the call that filled it returned.
    size_t uploadABand(size_t maxPixels) {
        const size_t before = device.rowBands().size();
        size_t left = 0;
        // Calls that find the decode unfinished fill no band and are repeated. The loop stops at
        // the first new band, so the caller can examine the state between two bands; if none comes
        // within the bound, the expectation below fails.
        for (int call = 0; call < 1000000 && device.rowBands().size() == before; ++call) {
            // SIZE_MAX lifts the limit on pictures, leaving the pixel budget as the one limit at
            // work.
            left = TextureCache::shared().uploadPrefetched(SIZE_MAX, maxPixels);
            if (device.rowBands().size() == before) std::this_thread::yield();
        }
        EXPECT_EQ(device.rowBands().size(), before + 1) << "one band a call for one picture";
        return left;
    }
    lk::render::NullRenderDevice device;
};

}  // namespace

// With 25, the storage alone exceeds the first budget, yet row 0 still goes up so that there is
// progress; later calls carry 25 / 10 = 2 whole rows. With 70 the storage uses up everything and
// again one row comes, then the other six cost 60. With 100 the 30 left after the storage pay for
// three rows, and 140 is exactly enough for storage and all seven.
TEST_F(BandedUploadTest, APictureLargerThanTheBudgetComesInWholeRowsOverSeveralCallsAndShowsOnlyComplete) {
    // A 10 x 7 picture: 10 pixels a row, 70 for its storage, charged in the first call.
    const struct {
        size_t maxPixels;
        std::vector<Band> bands;
    } cases[] = {
        {25, {{0, 1}, {1, 2}, {3, 2}, {5, 2}}},
        {10, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},
        {1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}},  // below one row: a row a call
        {70, {{0, 1}, {1, 6}}},
        {100, {{0, 3}, {3, 4}}},
        {140, {{0, 7}}},
        {SIZE_MAX, {{0, 7}}},
    };
    auto& cache = TextureCache::shared();
    const std::string path = write("large.png", 10, 7);
    for (const auto& c : cases) {
        // Without this the texture of the case before would still be loaded, and prefetch would
        // find nothing to do.
        cache.removeAllTextures();
        const size_t bandsBefore = device.rowBands().size();
        cache.prefetch({path});
        // Goes through all bands but the last: the picture stays pending and cannot be looked up
        // by its path, so nobody can draw it half filled.
        for (size_t k = 0; k + 1 < c.bands.size(); ++k) {
            EXPECT_EQ(uploadABand(c.maxPixels), 1u) << c.maxPixels << " band " << k;
            EXPECT_FALSE(cache.getTextureForKey(path)) << c.maxPixels << " band " << k;
            EXPECT_EQ(cache.prefetchedCount(), 1u);
        }
        EXPECT_EQ(uploadABand(c.maxPixels), 0u) << c.maxPixels;
        const std::vector<Band> all = bands();
        EXPECT_EQ(std::vector<Band>(all.begin() + bandsBefore, all.end()), c.bands) << c.maxPixels;
        auto texture = cache.getTextureForKey(path);
        ASSERT_TRUE(texture) << c.maxPixels;
        // The texture handed out is the very one the bands were written to, not a second upload.
        EXPECT_EQ(texture->handle(), device.rowBands().back().texture);
        EXPECT_EQ(texture->pixelsHigh(), 7);
        EXPECT_EQ(cache.addImage(path), texture);  // taken from the cache, not read again
        EXPECT_EQ(cache.uploadPrefetched(SIZE_MAX, c.maxPixels), 0u);
    }
}

TEST_F(BandedUploadTest, TheBudgetLeftAfterOnePictureBeginsTheNextAndAnUploadUnderWayGoesOnFirst) {
    auto& cache = TextureCache::shared();
    const std::string small = write("a.png", 10, 1), large = write("b.png", 10, 7);
    // The large picture's storage and row 0 are in; its remaining 60
    // pixels go on first though the small one sorts first. The small one's
    // storage and single row (20 pixels) then wait for the next call when
    // the 19 left cannot hold them, and come in the same call from 20 on.
    for (size_t maxPixels : {79, 80}) {
        cache.removeAllTextures();
        const size_t bandsBefore = device.rowBands().size();
        cache.prefetch({large});
        uploadABand(25);
        cache.prefetch({small});
        // Waits for the small picture's decode first, so that whether it goes up in the next call
        // depends on the budget alone and not on timing.
        for (int call = 0; call < 1000000 && !cache.isReady(small); ++call) std::this_thread::yield();
        ASSERT_TRUE(cache.isReady(small));
        EXPECT_TRUE(cache.isReady(large)) << "its upload is under way";
        const bool fits = maxPixels >= 80;
        EXPECT_EQ(cache.uploadPrefetched(SIZE_MAX, maxPixels), fits ? 0u : 1u) << maxPixels;
        EXPECT_TRUE(cache.getTextureForKey(large)) << maxPixels;
        EXPECT_EQ(static_cast<bool>(cache.getTextureForKey(small)), fits) << maxPixels;
        // With 79 this second call brings the small picture, whose 20 pixels now fit; with 80
        // nothing was left to do. Both budgets therefore end with the same list of bands.
        EXPECT_EQ(cache.uploadPrefetched(SIZE_MAX, maxPixels), 0u) << maxPixels;
        const std::vector<Band> all = bands();
        EXPECT_EQ(std::vector<Band>(all.begin() + bandsBefore, all.end()),
                  (std::vector<Band>{{0, 1}, {1, 6}, {0, 1}}))
            << maxPixels;
    }
}

TEST_F(BandedUploadTest, AddImageFinishesAnUploadUnderWayAndPrefetchLeavesItAsItIs) {
    auto& cache = TextureCache::shared();
    const std::string path = write("large.png", 10, 7);
    cache.prefetch({path});
    uploadABand(25);
    cache.prefetch({path});  // nothing new: no second decode, no restart
    EXPECT_EQ(cache.prefetchedCount(), 1u);
    uploadABand(25);
    auto texture = cache.addImage(path, true);
    ASSERT_TRUE(texture);
    // addImage has no budget: after row 0 and rows 1 to 2 it fills the remaining rows 3 to 6 in
    // one band, without repeating those already there.
    EXPECT_EQ(bands(), (std::vector<Band>{{0, 1}, {1, 2}, {3, 4}}));
    EXPECT_EQ(texture->handle(), device.rowBands().back().texture);
    ASSERT_TRUE(texture->image());
    EXPECT_EQ(texture->image()->pixelAt(0, 6), Color4B(9, 8, 7, 128));  // the straight image is kept
    EXPECT_EQ(cache.prefetchedCount(), 0u);
    EXPECT_EQ(cache.getTextureForKey(path), texture);
    EXPECT_EQ(cache.uploadPrefetched(SIZE_MAX, 25), 0u);
    EXPECT_EQ(device.rowBands().size(), 3u);
}

TEST_F(BandedUploadTest, RemovingTexturesDropsAnUploadUnderWayUnlessPrefetchedOnesAreKept) {
    const struct {
        const char* name;
        // A pointer to the member function lets the three ways of removing run through the same
        // steps.
        void (TextureCache::*remove)();
        bool kept;
    } cases[] = {
        {"removeUnusedTextures", &TextureCache::removeUnusedTextures, false},
        {"removeAllTextures", &TextureCache::removeAllTextures, false},
        {"removeUnusedTexturesKeepingPrefetched", &TextureCache::removeUnusedTexturesKeepingPrefetched, true},
    };
    auto& cache = TextureCache::shared();
    const std::string path = write("large.png", 10, 7);
    for (const auto& c : cases) {
        cache.removeAllTextures();
        cache.prefetch({path});
        uploadABand(25);
        const size_t bandsBefore = device.rowBands().size();
        (cache.*c.remove)();
        EXPECT_FALSE(cache.getTextureForKey(path)) << c.name;
        EXPECT_EQ(cache.prefetchedCount(), c.kept ? 1u : 0u) << c.name;
        // A kept upload goes on with rows 1 and 2 for its 25 pixels and still has four rows to go,
        // hence 1. A dropped one leaves nothing pending and fills no band.
        EXPECT_EQ(cache.uploadPrefetched(SIZE_MAX, 25), c.kept ? 1u : 0u) << c.name;
        EXPECT_EQ(device.rowBands().size(), bandsBefore + (c.kept ? 1 : 0)) << c.name;
        if (c.kept) {
            EXPECT_EQ(device.rowBands().back().firstRow, 1) << c.name << ": goes on where it stopped";
        }
    }
}

TEST(DecodePool, DroppedFuturesAndAnEarlyEndNeitherBlockNorLoseTheRest) {
    auto dir = std::filesystem::temp_directory_path() / ("lk_decode_pool_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "p.png").string();
    ASSERT_TRUE(
        lk::image::writeFileAtomically(path, lk::image::encodePng(Image(64, 64, Color4B(1, 2, 3, 255)))));
    {
        lk::image::DecodePool pool;
        for (int k = 0; k < 20; ++k) pool.decode(path);  // every future dropped at once
        // This request comes after twenty whose futures are gone, so its result shows that
        // abandoned requests do not stop the pool from serving later ones.
        auto kept = pool.decode(path);
        lk::image::DecodedImage decoded = kept.get();
        EXPECT_EQ(decoded.straight.width(), 64);
        // At alpha 255 premultiplying changes nothing, so the same colour is expected here as in
        // the file.
        EXPECT_EQ(decoded.premultiplied.pixelAt(3, 3), Color4B(1, 2, 3, 255));
        // Declared after the pool and so destroyed before it: the futures go first, and the pool
        // then ends with requests nobody is waiting for.
        std::vector<std::future<lk::image::DecodedImage>> unfinished;
        for (int k = 0; k < 50; ++k) unfinished.push_back(pool.decode(path));
        // The pool ends here with requests still queued: they are dropped, not waited for.
    }
    std::filesystem::remove_all(dir);
}
