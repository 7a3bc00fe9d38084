// Navigation state that outlives a screen, the picture catalogue and the
// transition curtain between the chooser and the canvas. Static members
// only; they live as long as the process and are not stored. Main thread.
#pragma once

#include "scenes/catalogue/part_positions.h"

namespace lk::scene {
class Node;
}

class CustomVar {
public:
    // 1 while the screen being built must open the transition curtain.
    static int doTransition;
    // The picture to colour, 0 to 29.
    static int selected;
    // The chooser page (1 to 5) shown when the chooser is next built.
    static int lastPage;
    // Where the parental gate leads after a correct answer (2: the about page).
    static int persetujuanPath;
    // Horizontal offset of the curtain's start places; nothing changes it.
    static int jarakX;

    // Closes the curtain over the layer of the screen about to be left.
    static void transisiIn(lk::scene::Node* layer, bool offset);
    // Opens the curtain on the layer of the screen being built.
    static void transisiOut(lk::scene::Node* layer, bool offset);
    // Starts decoding, off the main thread, the curtain's pictures that are
    // not loaded, so that a later transisiIn or transisiOut only uploads them.
    static void prefetchCurtain();

    // ---- picture catalogue (scenes/colouring/picture_catalogue.cpp) ----
    // Number of colourable parts of each picture, by identifier.
    static const decltype(catalogue::kTotalParts)& totalParts;
    // Part positions per picture: entry k is the centre of part image k + 1.
    static const decltype(catalogue::kArtAstronot)& ArtAstronot;
    static const decltype(catalogue::kArtDentist)& ArtDentist;
    static const decltype(catalogue::kArtDokter)& ArtDokter;
    static const decltype(catalogue::kArtGuru)& ArtGuru;
    static const decltype(catalogue::kArtIlmuwan)& ArtIlmuwan;
    static const decltype(catalogue::kArtKoki)& ArtKoki;
    static const decltype(catalogue::kArtMasinis)& ArtMasinis;
    static const decltype(catalogue::kArtMontir)& ArtMontir;
    static const decltype(catalogue::kArtMusisi)& ArtMusisi;
    static const decltype(catalogue::kArtNelayan)& ArtNelayan;
    static const decltype(catalogue::kArtPelayan)& ArtPelayan;
    static const decltype(catalogue::kArtPelukis)& ArtPelukis;
    static const decltype(catalogue::kArtPemadam)& ArtPemadam;
    static const decltype(catalogue::kArtPenari)& ArtPenari;
    static const decltype(catalogue::kArtPenjahit)& ArtPenjahit;
    static const decltype(catalogue::kArtPenyanyi)& ArtPenyanyi;
    static const decltype(catalogue::kArtPerawat)& ArtPerawat;
    static const decltype(catalogue::kArtPesepakbola)& ArtPesepakbola;
    static const decltype(catalogue::kArtPetani)& ArtPetani;
    static const decltype(catalogue::kArtPilot)& ArtPilot;
    static const decltype(catalogue::kArtPolisi)& ArtPolisi;
    static const decltype(catalogue::kArtPotograper)& ArtPotograper;
    static const decltype(catalogue::kArtProgrammer)& ArtProgrammer;
    static const decltype(catalogue::kArtSupir)& ArtSupir;
    static const decltype(catalogue::kArtSuster)& ArtSuster;
    static const decltype(catalogue::kArtTeknisi)& ArtTeknisi;
    static const decltype(catalogue::kArtTentara)& ArtTentara;
    static const decltype(catalogue::kArtTukangBangunan)& ArtTukangBangunan;
    static const decltype(catalogue::kArtTukangKayu)& ArtTukangKayu;
    static const decltype(catalogue::kArtTukangPosPos)& ArtTukangPosPos;
    // The thirty tables by picture identifier.
    static const lk::Vec2* const partPositions[catalogue::kPictureCount];
    // ---- end of the picture catalogue ----
};
