/*
 * Compares the picture tables and file names with literal values, so that an accidental edit to
 * either shows up as a failure. A picture's id is its index in totalParts and in partPositions
 * alike. Positions are indexed from 0 within a picture, while part image files are numbered from
 * 1.
 */
#include "scenes/colouring/picture_catalogue.h"

#include <gtest/gtest.h>

#include <iterator>
#include <numeric>

#include "scenes/custom_var.h"

TEST(PictureCatalogue, CountsMatchTheTablesAndAddUpTo392) {
    // The place in this list is the picture id, so its order must match totalParts: ArtPenjahit is
    // entry 14 and is held against expected[14], 29 parts.
    const size_t sizes[] = {
        std::size(CustomVar::ArtAstronot),   std::size(CustomVar::ArtDentist),
        std::size(CustomVar::ArtDokter),     std::size(CustomVar::ArtGuru),
        std::size(CustomVar::ArtIlmuwan),    std::size(CustomVar::ArtKoki),
        std::size(CustomVar::ArtMasinis),    std::size(CustomVar::ArtMontir),
        std::size(CustomVar::ArtMusisi),     std::size(CustomVar::ArtNelayan),
        std::size(CustomVar::ArtPelayan),    std::size(CustomVar::ArtPelukis),
        std::size(CustomVar::ArtPemadam),    std::size(CustomVar::ArtPenari),
        std::size(CustomVar::ArtPenjahit),   std::size(CustomVar::ArtPenyanyi),
        std::size(CustomVar::ArtPerawat),    std::size(CustomVar::ArtPesepakbola),
        std::size(CustomVar::ArtPetani),     std::size(CustomVar::ArtPilot),
        std::size(CustomVar::ArtPolisi),     std::size(CustomVar::ArtPotograper),
        std::size(CustomVar::ArtProgrammer), std::size(CustomVar::ArtSupir),
        std::size(CustomVar::ArtSuster),     std::size(CustomVar::ArtTeknisi),
        std::size(CustomVar::ArtTentara),    std::size(CustomVar::ArtTukangBangunan),
        std::size(CustomVar::ArtTukangKayu), std::size(CustomVar::ArtTukangPosPos),
    };
    const int expected[30] = {9,  10, 9, 10, 9,  9,  25, 14, 17, 10, 11, 10, 14, 17, 29,
                              10, 8,  9, 13, 18, 17, 10, 8,  16, 10, 20, 14, 12, 13, 11};
    for (int id = 0; id < 30; ++id) {
        // The stated count and the real table length are separate values, so both are checked; a
        // count larger than its table would let a loop over the parts read past the end.
        EXPECT_EQ(CustomVar::totalParts[id], expected[id]) << id;
        EXPECT_EQ(sizes[id], static_cast<size_t>(expected[id])) << id;
    }
    // The thirty counts add up to 392 parts.
    EXPECT_EQ(std::accumulate(std::begin(CustomVar::totalParts), std::end(CustomVar::totalParts), 0), 392);
    // Lengths alone would not show two tables swapped, as pictures 0 and 2 both have 9 parts, so
    // one inner entry and the last are tied to their tables by name.
    EXPECT_EQ(CustomVar::partPositions[14], CustomVar::ArtPenjahit);
    EXPECT_EQ(CustomVar::partPositions[29], CustomVar::ArtTukangPosPos);
}

TEST(PictureCatalogue, PositionsAreThoseOfTheTables) {
    // Index 10 of picture 29 is the last of its 11 parts. Parts 14 and 20 of picture 6 share one
    // point.
    struct Case {
        int picture, index;
        float x, y;
    } cases[] = {
        {0, 0, 512, 246},  {29, 10, 500, 537},     {5, 0, 403.6f, 274.7f}, {12, 0, 222.25f, 192},
        {6, 14, 509, 114}, {6, 20, 509, 114},      {14, 28, 568, 318},     {16, 7, 533, 54},
        {22, 0, 595, 292}, {12, 13, 581.25f, 493},
    };
    // The comparison is exact, so a table value must round to the same float as the literal here.
    for (const Case& c : cases) {
        EXPECT_EQ(CustomVar::partPositions[c.picture][c.index].x, c.x) << c.picture << "/" << c.index;
        EXPECT_EQ(CustomVar::partPositions[c.picture][c.index].y, c.y) << c.picture << "/" << c.index;
    }
}

TEST(PictureCatalogue, FileNamesUseTheIdentifierWithoutLeadingZeros) {
    EXPECT_EQ(picture_files::partImagePath(0, 1), "gfx/Art0/1.png");
    // The last of picture 29's 11 parts, whose position is found at index 10.
    EXPECT_EQ(picture_files::partImagePath(29, 11), "gfx/Art29/11.png");
    EXPECT_EQ(picture_files::lineArtPath(0), "gfx/Art0/LineArt.png");
    // The figure and the background of one picture get separate work files.
    EXPECT_EQ(picture_files::figureWorkName(7), "Art7OBJWork.png");
    EXPECT_EQ(picture_files::backgroundWorkName(7), "Art7BGWork.png");
    EXPECT_EQ(picture_files::oldPictureName(3), "Art3File.png");
    EXPECT_EQ(picture_files::photoName(12), "OmbiraLukira-12.png");
}
