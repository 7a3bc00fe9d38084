// The picture catalogue as members of CustomVar, and the names of a
// picture's files. The numbers live once, in scenes/catalogue/
// part_positions.h, which the asset tools share; these members refer to it.
#include "scenes/colouring/picture_catalogue.h"

#include <cstdio>

#include "engine/storage/file_utils.h"
#include "scenes/custom_var.h"

// Binds CustomVar's catalogue members by reference to the shared tables, gathers the pictures'
// position arrays into one table, and builds the names of a picture's files. One picture number
// ties it together: it indexes the part counts and the positions and is printed into the asset and
// work-file names, so table order and folder numbering must agree. The names come from one local
// formatter that fills in a pattern. Work-file and photo names come out bare, and
// inWritableDirectory turns them into full paths.
const decltype(catalogue::kTotalParts)& CustomVar::totalParts = catalogue::kTotalParts;
// In these references decltype keeps the whole array type, length included. Nothing is copied, and
// a table that changes its length in the shared header needs no edit here.
const decltype(catalogue::kArtAstronot)& CustomVar::ArtAstronot = catalogue::kArtAstronot;
const decltype(catalogue::kArtDentist)& CustomVar::ArtDentist = catalogue::kArtDentist;
const decltype(catalogue::kArtDokter)& CustomVar::ArtDokter = catalogue::kArtDokter;
const decltype(catalogue::kArtGuru)& CustomVar::ArtGuru = catalogue::kArtGuru;
const decltype(catalogue::kArtIlmuwan)& CustomVar::ArtIlmuwan = catalogue::kArtIlmuwan;
const decltype(catalogue::kArtKoki)& CustomVar::ArtKoki = catalogue::kArtKoki;
const decltype(catalogue::kArtMasinis)& CustomVar::ArtMasinis = catalogue::kArtMasinis;
const decltype(catalogue::kArtMontir)& CustomVar::ArtMontir = catalogue::kArtMontir;
const decltype(catalogue::kArtMusisi)& CustomVar::ArtMusisi = catalogue::kArtMusisi;
const decltype(catalogue::kArtNelayan)& CustomVar::ArtNelayan = catalogue::kArtNelayan;
const decltype(catalogue::kArtPelayan)& CustomVar::ArtPelayan = catalogue::kArtPelayan;
const decltype(catalogue::kArtPelukis)& CustomVar::ArtPelukis = catalogue::kArtPelukis;
const decltype(catalogue::kArtPemadam)& CustomVar::ArtPemadam = catalogue::kArtPemadam;
const decltype(catalogue::kArtPenari)& CustomVar::ArtPenari = catalogue::kArtPenari;
const decltype(catalogue::kArtPenjahit)& CustomVar::ArtPenjahit = catalogue::kArtPenjahit;
const decltype(catalogue::kArtPenyanyi)& CustomVar::ArtPenyanyi = catalogue::kArtPenyanyi;
const decltype(catalogue::kArtPerawat)& CustomVar::ArtPerawat = catalogue::kArtPerawat;
const decltype(catalogue::kArtPesepakbola)& CustomVar::ArtPesepakbola = catalogue::kArtPesepakbola;
const decltype(catalogue::kArtPetani)& CustomVar::ArtPetani = catalogue::kArtPetani;
const decltype(catalogue::kArtPilot)& CustomVar::ArtPilot = catalogue::kArtPilot;
const decltype(catalogue::kArtPolisi)& CustomVar::ArtPolisi = catalogue::kArtPolisi;
const decltype(catalogue::kArtPotograper)& CustomVar::ArtPotograper = catalogue::kArtPotograper;
const decltype(catalogue::kArtProgrammer)& CustomVar::ArtProgrammer = catalogue::kArtProgrammer;
const decltype(catalogue::kArtSupir)& CustomVar::ArtSupir = catalogue::kArtSupir;
const decltype(catalogue::kArtSuster)& CustomVar::ArtSuster = catalogue::kArtSuster;
const decltype(catalogue::kArtTeknisi)& CustomVar::ArtTeknisi = catalogue::kArtTeknisi;
const decltype(catalogue::kArtTentara)& CustomVar::ArtTentara = catalogue::kArtTentara;
const decltype(catalogue::kArtTukangBangunan)& CustomVar::ArtTukangBangunan = catalogue::kArtTukangBangunan;
const decltype(catalogue::kArtTukangKayu)& CustomVar::ArtTukangKayu = catalogue::kArtTukangKayu;
const decltype(catalogue::kArtTukangPosPos)& CustomVar::ArtTukangPosPos = catalogue::kArtTukangPosPos;
// Each entry is a bare pointer to a picture's first position, so the array's length is lost here
// and readers take it from totalParts at the same index. The order is the picture number: 0 is
// ArtAstronot, 29 is ArtTukangPosPos. An entry left out at the end would become null without a
// compile error.
const lk::Vec2* const CustomVar::partPositions[catalogue::kPictureCount] = {
    CustomVar::ArtAstronot,       CustomVar::ArtDentist,    CustomVar::ArtDokter,
    CustomVar::ArtGuru,           CustomVar::ArtIlmuwan,    CustomVar::ArtKoki,
    CustomVar::ArtMasinis,        CustomVar::ArtMontir,     CustomVar::ArtMusisi,
    CustomVar::ArtNelayan,        CustomVar::ArtPelayan,    CustomVar::ArtPelukis,
    CustomVar::ArtPemadam,        CustomVar::ArtPenari,     CustomVar::ArtPenjahit,
    CustomVar::ArtPenyanyi,       CustomVar::ArtPerawat,    CustomVar::ArtPesepakbola,
    CustomVar::ArtPetani,         CustomVar::ArtPilot,      CustomVar::ArtPolisi,
    CustomVar::ArtPotograper,     CustomVar::ArtProgrammer, CustomVar::ArtSupir,
    CustomVar::ArtSuster,         CustomVar::ArtTeknisi,    CustomVar::ArtTentara,
    CustomVar::ArtTukangBangunan, CustomVar::ArtTukangKayu, CustomVar::ArtTukangPosPos,
};

namespace {

// A pattern with one number ignores the second argument, as printf allows. The longest result, a
// part path with two 11-character numbers, has 34 characters, well inside the buffer; a longer
// pattern would be cut at 63.
std::string format(const char* pattern, int first, int second = 0) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, first, second);
    return text;
}

}  // namespace

namespace picture_files {

// Picture 0, part 1 gives "gfx/Art0/1.png". Parts count from 1 but positions from 0, so this part
// stands at partPositions[0][0].
std::string partImagePath(int picture, int partNumber) {
    return format("gfx/Art%d/%d.png", picture, partNumber);
}
std::string lineArtPath(int picture) { return format("gfx/Art%d/LineArt.png", picture); }
std::string figureWorkName(int picture) { return format("Art%dOBJWork.png", picture); }
std::string backgroundWorkName(int picture) { return format("Art%dBGWork.png", picture); }
std::string workPairMarkerName(int picture) { return format("Art%dWork.pair", picture); }
std::string oldPictureName(int picture) { return format("Art%dFile.png", picture); }
// The name carries no picture number, so photos of all pictures share one numbering, and two
// photos with the same number would get the same name.
std::string photoName(int number) { return format("OmbiraLukira-%d.png", number); }

// The writable path is asked for on each call and not kept.
std::string inWritableDirectory(const std::string& name) {
    return lk::storage::FileUtils::joinPath(lk::storage::FileUtils::instance().writablePath(), name);
}

}  // namespace picture_files
