// The picture catalogue's fixed data: how many colourable parts each of the
// thirty pictures has and where each part image's centre sits on the canvas
// (design units, y up, origin lower left). Header-only constant data, shared
// by the asset tools (which crop every part image around these points) and
// the game. Any thread.
#pragma once

#include "engine/base/vec2.h"

namespace catalogue {

// Length of the four arrays indexed by picture identifier: kTotalParts, kPartPositions,
// kTableNames and kProfessionNames. Too many initialisers stop the build, but raising this without
// adding rows compiles and leaves the new rows zero or null. The tables become bare pointers in
// kPartPositions, so their lengths are lost there and kTotalParts is the bound: for picture 1,
// valid k runs from 0 to 9.
inline constexpr int kPictureCount = 30;

// Number of colourable parts of each picture, by picture identifier.
inline constexpr int kTotalParts[kPictureCount] = {
    9,  10, 9, 10, 9,  9,  25, 14, 17, 10, 11, 10, 14, 17, 29,
    10, 8,  9, 13, 18, 17, 10, 8,  16, 10, 20, 14, 12, 13, 11,
};

// Part positions, one table per picture; entry k is the centre of part image k + 1.
inline constexpr lk::Vec2 kArtAstronot[] = {
    {512.0f, 246.0f}, {511.0f, 269.0f}, {511.0f, 272.0f}, {511.0f, 269.0f}, {511.0f, 283.0f},
    {512.0f, 435.0f}, {511.0f, 435.0f}, {510.0f, 362.0f}, {511.0f, 491.0f},
};
// Picture 1, 10 entries. Index and part number differ by one: kPartPositions[1][8] is {549, 30},
// the centre of part image 9.
inline constexpr lk::Vec2 kArtDentist[] = {
    {538.0f, 234.0f}, {491.0f, 556.0f}, {656.0f, 285.0f}, {539.0f, 214.0f}, {541.0f, 277.0f},
    {565.0f, 358.0f}, {489.0f, 471.0f}, {542.0f, 134.0f}, {549.0f, 30.0f},  {608.0f, 248.0f},
};
// Picture 2, 9 entries. Part 8 at y = 28 is the lowest centre in the thirty tables; as y runs up,
// it lies near the bottom edge.
inline constexpr lk::Vec2 kArtDokter[] = {
    {499.0f, 222.0f}, {499.0f, 89.0f},  {499.0f, 432.0f}, {497.0f, 200.0f}, {498.0f, 388.0f},
    {498.0f, 340.0f}, {495.0f, 499.0f}, {499.0f, 28.0f},  {590.0f, 284.0f},
};
// Picture 3, 10 entries. They follow part numbers, not places: part 5 at y = 534 stands between
// parts at 245 and 265, so sorting them would give images another part's centre.
inline constexpr lk::Vec2 kArtGuru[] = {
    {557.0f, 204.0f}, {544.0f, 197.0f}, {543.0f, 398.0f}, {556.0f, 245.0f}, {400.0f, 534.0f},
    {546.0f, 265.0f}, {559.0f, 317.0f}, {495.0f, 461.0f}, {566.0f, 134.0f}, {568.0f, 44.0f},
};
// Picture 4, 9 entries. Parts 8 and 9 lie to either side of part 1 at nearly its height: x = 371
// and 655 around 511.
inline constexpr lk::Vec2 kArtIlmuwan[] = {
    {511.0f, 194.0f}, {511.0f, 83.0f}, {509.0f, 267.0f}, {510.0f, 186.0f}, {511.0f, 401.0f},
    {512.0f, 455.0f}, {511.0f, 33.0f}, {371.0f, 191.0f}, {655.0f, 192.0f},
};
// Picture 5, 9 entries. Every x ends in .6 and every y in .7, so the parts are whole units apart;
// rounding only some of them would shift parts against each other.
inline constexpr lk::Vec2 kArtKoki[] = {
    {403.6f, 274.7f}, {413.6f, 118.7f}, {410.6f, 377.7f}, {401.6f, 292.7f}, {363.6f, 462.7f},
    {443.6f, 47.7f},  {659.6f, 292.7f}, {825.6f, 298.7f}, {286.6f, 534.7f},
};
// Picture 6, 25 entries. Parts 15, 21 and 22 share the centre {509, 114}, so a position does not
// identify a part; only the index does. The repeats must stay, or later parts would move up to
// wrong numbers.
inline constexpr lk::Vec2 kArtMasinis[] = {
    {666.0f, 317.0f}, {649.0f, 366.0f}, {574.0f, 493.0f}, {337.0f, 198.0f}, {671.0f, 327.0f},
    {393.0f, 278.0f}, {446.0f, 469.0f}, {446.0f, 402.0f}, {446.0f, 440.0f}, {307.0f, 463.0f},
    {312.0f, 415.0f}, {241.0f, 272.0f}, {534.0f, 127.0f}, {504.0f, 124.0f}, {509.0f, 114.0f},
    {508.0f, 114.0f}, {682.0f, 384.0f}, {654.0f, 363.0f}, {648.0f, 402.0f}, {710.0f, 424.0f},
    {509.0f, 114.0f}, {509.0f, 114.0f}, {725.0f, 522.0f}, {662.0f, 503.0f}, {685.0f, 507.0f},
};
// Picture 7, 14 entries. Parts 11, 12 and 13 share x = 495 and differ only in y: 48, 42 and 52.
inline constexpr lk::Vec2 kArtMontir[] = {
    {487.0f, 285.0f}, {612.0f, 64.0f},  {649.0f, 65.0f},  {487.0f, 434.0f}, {501.0f, 346.0f},
    {415.0f, 197.0f}, {583.0f, 325.0f}, {567.0f, 100.0f}, {579.0f, 91.0f},  {466.0f, 498.0f},
    {495.0f, 48.0f},  {495.0f, 42.0f},  {495.0f, 52.0f},  {500.0f, 200.0f},
};
// Picture 8, 17 entries. Neighbours on the canvas can be far apart in the table: part 3 at {505,
// 258} and part 17 at {506, 250}.
inline constexpr lk::Vec2 kArtMusisi[] = {
    {516.0f, 223.0f}, {557.0f, 115.0f}, {505.0f, 258.0f}, {676.0f, 195.0f}, {515.0f, 194.0f},
    {467.0f, 194.0f}, {536.0f, 367.0f}, {539.0f, 366.0f}, {544.0f, 287.0f}, {507.0f, 51.0f},
    {506.0f, 113.0f}, {506.0f, 75.0f},  {498.0f, 337.0f}, {623.0f, 81.0f},  {488.0f, 506.0f},
    {490.0f, 441.0f}, {506.0f, 250.0f},
};
// Picture 9, 10 entries. Parts 1, 2 and 10 are stacked on x = 510, at y = 255, 551 and 447.
inline constexpr lk::Vec2 kArtNelayan[] = {
    {510.0f, 255.0f}, {510.0f, 551.0f}, {509.0f, 151.0f}, {658.0f, 125.0f}, {663.0f, 140.0f},
    {653.0f, 194.0f}, {523.0f, 251.0f}, {508.0f, 360.0f}, {387.0f, 193.0f}, {510.0f, 447.0f},
};
// Picture 10, 11 entries, four to a row here. Part 10, index 9, has the highest centre in the
// thirty tables, y = 586.
inline constexpr lk::Vec2 kArtPelayan[] = {
    {480.0f, 274.0f}, {459.0f, 284.0f}, {457.0f, 271.0f}, {628.0f, 264.0f},
    {469.0f, 456.0f}, {470.0f, 147.0f}, {591.0f, 339.0f}, {468.0f, 42.0f},
    {615.0f, 290.0f}, {446.0f, 586.0f}, {466.0f, 232.0f},
};
// Picture 11, 10 entries. Parts 8 and 9 are 2 units apart in x and 16 in y, at {523, 77} and {521,
// 61}.
inline constexpr lk::Vec2 kArtPelukis[] = {
    {515.0f, 137.0f}, {482.0f, 468.0f}, {513.0f, 278.0f}, {647.0f, 379.0f}, {516.0f, 395.0f},
    {499.0f, 274.0f}, {422.0f, 462.0f}, {523.0f, 77.0f},  {521.0f, 61.0f},  {399.0f, 535.0f},
};
// Picture 12, 14 entries. Every x ends in .25, which a float holds exactly, while every y is
// whole. Parts 1 and 6 have the smallest and largest x in the thirty tables, 222.25 and 832.25.
inline constexpr lk::Vec2 kArtPemadam[] = {
    {222.25f, 192.0f}, {536.25f, 299.0f}, {556.25f, 278.0f}, {576.25f, 177.0f}, {376.25f, 282.0f},
    {832.25f, 160.0f}, {830.25f, 152.0f}, {491.25f, 366.0f}, {561.25f, 547.0f}, {570.25f, 448.0f},
    {646.25f, 201.0f}, {579.25f, 124.0f}, {580.25f, 144.0f}, {581.25f, 493.0f},
};
// Picture 13, 17 entries. Parts 3 and 6 share the centre {512, 159}, and part 4 lies 2 units below
// them.
inline constexpr lk::Vec2 kArtPenari[] = {
    {513.0f, 296.0f}, {512.0f, 195.0f}, {512.0f, 159.0f}, {512.0f, 157.0f}, {511.0f, 522.0f},
    {512.0f, 159.0f}, {513.0f, 184.0f}, {513.0f, 508.0f}, {512.0f, 69.0f},  {513.0f, 309.0f},
    {521.0f, 123.0f}, {512.0f, 584.0f}, {513.0f, 583.0f}, {512.0f, 573.0f}, {512.0f, 406.0f},
    {512.0f, 128.0f}, {511.0f, 128.0f},
};
// Picture 14, 29 entries, the longest table. Parts 17 and 26 are one unit apart, at {717, 212} and
// {717, 213}, yet are separate entries.
inline constexpr lk::Vec2 kArtPenjahit[] = {
    {571.0f, 270.0f}, {263.0f, 219.0f}, {265.0f, 220.0f}, {573.0f, 140.0f}, {558.0f, 452.0f},
    {717.0f, 283.0f}, {718.0f, 259.0f}, {717.0f, 232.0f}, {710.0f, 182.0f}, {746.0f, 169.0f},
    {694.0f, 142.0f}, {748.0f, 133.0f}, {689.0f, 110.0f}, {751.0f, 100.0f}, {714.0f, 83.0f},
    {718.0f, 125.0f}, {717.0f, 212.0f}, {566.0f, 420.0f}, {364.0f, 200.0f}, {364.0f, 118.0f},
    {364.0f, 257.0f}, {386.0f, 310.0f}, {401.0f, 281.0f}, {402.0f, 242.0f}, {552.0f, 522.0f},
    {717.0f, 213.0f}, {575.0f, 63.0f},  {576.0f, 54.0f},  {568.0f, 318.0f},
};
// Picture 15, 10 entries. Parts 2 and 8 share x = 530 and lie 58 units apart, at y = 104 and 162.
inline constexpr lk::Vec2 kArtPenyanyi[] = {
    {495.0f, 230.0f}, {530.0f, 104.0f}, {457.0f, 439.0f}, {512.0f, 394.0f}, {455.0f, 334.0f},
    {345.0f, 300.0f}, {456.0f, 485.0f}, {530.0f, 162.0f}, {546.0f, 42.0f},  {492.0f, 262.0f},
};
// Picture 16, 8 entries. Its label is "nurse", close to that of picture 24, but that one has its
// own table of 10.
inline constexpr lk::Vec2 kArtPerawat[] = {
    {540.0f, 224.0f}, {477.0f, 261.0f}, {476.0f, 436.0f}, {536.0f, 316.0f},
    {480.0f, 283.0f}, {457.0f, 284.0f}, {535.0f, 489.0f}, {533.0f, 54.0f},
};
// Picture 17, 9 entries. Parts 2 and 3 nearly coincide, at {432, 67} and {430, 66}.
inline constexpr lk::Vec2 kArtPesepakbola[] = {
    {521.0f, 221.0f}, {432.0f, 67.0f},  {430.0f, 66.0f},  {525.0f, 142.0f}, {522.0f, 176.0f},
    {525.0f, 68.0f},  {512.0f, 295.0f}, {508.0f, 441.0f}, {525.0f, 47.0f},
};
// Picture 18, 13 entries. Parts 4 and 5 are neighbours in the table but 326 units apart on the
// canvas, at y = 493 and 167 on x = 661.
inline constexpr lk::Vec2 kArtPetani[] = {
    {674.0f, 240.0f}, {738.0f, 146.0f}, {741.0f, 84.0f},  {661.0f, 493.0f}, {661.0f, 167.0f},
    {647.0f, 269.0f}, {585.0f, 328.0f}, {646.0f, 388.0f}, {410.0f, 288.0f}, {480.0f, 105.0f},
    {373.0f, 270.0f}, {334.0f, 454.0f}, {421.0f, 358.0f},
};
// Picture 19, 18 entries. Parts 6 and 7 differ by one unit in y, 304 and 303, on x = 488.
inline constexpr lk::Vec2 kArtPilot[] = {
    {493.0f, 251.0f}, {502.0f, 127.0f}, {498.0f, 254.0f}, {454.0f, 417.0f}, {468.0f, 316.0f},
    {488.0f, 304.0f}, {488.0f, 303.0f}, {476.0f, 328.0f}, {662.0f, 310.0f}, {610.0f, 338.0f},
    {600.0f, 307.0f}, {672.0f, 297.0f}, {455.0f, 419.0f}, {502.0f, 45.0f},  {429.0f, 545.0f},
    {441.0f, 482.0f}, {421.0f, 547.0f}, {439.0f, 496.0f},
};
// Picture 20, 17 entries. Pictures 8 and 13 have 17 as well, so comparing counts would not reveal
// these tables being swapped.
inline constexpr lk::Vec2 kArtPolisi[] = {
    {511.0f, 241.0f}, {513.0f, 290.0f}, {510.0f, 112.0f}, {511.0f, 302.0f}, {515.0f, 411.0f},
    {554.0f, 243.0f}, {512.0f, 292.0f}, {511.0f, 422.0f}, {512.0f, 168.0f}, {509.0f, 236.0f},
    {510.0f, 170.0f}, {512.0f, 199.0f}, {511.0f, 38.0f},  {512.0f, 562.0f}, {512.0f, 469.0f},
    {511.0f, 502.0f}, {512.0f, 492.0f},
};
// Picture 21, 10 entries. The last, index 9, is part 10 at {597, 65}, just below part 9 at {595,
// 78}.
inline constexpr lk::Vec2 kArtPotograper[] = {
    {516.0f, 219.0f}, {564.0f, 126.0f}, {346.0f, 357.0f}, {483.0f, 365.0f}, {299.0f, 306.0f},
    {510.0f, 363.0f}, {508.0f, 470.0f}, {534.0f, 244.0f}, {595.0f, 78.0f},  {597.0f, 65.0f},
};
// Picture 22, 8 entries, as few as picture 16 and no table has fewer. Index 8 would already read
// past the end.
inline constexpr lk::Vec2 kArtProgrammer[] = {
    {595.0f, 292.0f}, {630.0f, 204.0f}, {552.0f, 371.0f}, {670.0f, 195.0f},
    {664.0f, 241.0f}, {461.0f, 277.0f}, {464.0f, 146.0f}, {549.0f, 485.0f},
};
// Picture 23, 16 entries. Parts 6 and 7 share y = 156 and lie 217 units apart, at x = 537 and 754.
inline constexpr lk::Vec2 kArtSupir[] = {
    {560.0f, 336.0f}, {541.0f, 394.0f}, {508.0f, 464.0f}, {273.0f, 356.0f},
    {555.0f, 358.0f}, {537.0f, 156.0f}, {754.0f, 156.0f}, {383.0f, 166.0f},
    {681.0f, 296.0f}, {498.0f, 320.0f}, {772.0f, 238.0f}, {743.0f, 375.0f},
    {766.0f, 233.0f}, {769.0f, 172.0f}, {366.0f, 162.0f}, {591.0f, 328.0f},
};
// Picture 24, 10 entries. Parts 2 and 7 are 2 units apart, at {414, 233} and {414, 231}.
inline constexpr lk::Vec2 kArtSuster[] = {
    {512.0f, 196.0f}, {414.0f, 233.0f}, {512.0f, 267.0f}, {512.0f, 340.0f}, {521.0f, 427.0f},
    {522.0f, 425.0f}, {414.0f, 231.0f}, {512.0f, 425.0f}, {512.0f, 33.0f},  {508.0f, 373.0f},
};
// Picture 25, 20 entries, five to a row, so part 16 opens the fourth row: index 15, {366, 245}.
inline constexpr lk::Vec2 kArtTeknisi[] = {
    {631.0f, 168.0f}, {600.0f, 90.0f},  {574.0f, 60.0f},  {577.0f, 91.0f},  {554.0f, 129.0f},
    {572.0f, 61.0f},  {615.0f, 257.0f}, {583.0f, 375.0f}, {675.0f, 150.0f}, {670.0f, 211.0f},
    {359.0f, 40.0f},  {334.0f, 82.0f},  {337.0f, 84.0f},  {466.0f, 173.0f}, {469.0f, 103.0f},
    {366.0f, 245.0f}, {360.0f, 258.0f}, {493.0f, 226.0f}, {723.0f, 293.0f}, {558.0f, 475.0f},
};
// Picture 26, 14 entries. Parts 11 and 12 are close, at {553, 220} and {554, 228}.
inline constexpr lk::Vec2 kArtTentara[] = {
    {477.0f, 456.0f}, {477.0f, 130.0f}, {476.0f, 491.0f}, {474.0f, 554.0f}, {472.0f, 561.0f},
    {522.0f, 348.0f}, {479.0f, 327.0f}, {475.0f, 172.0f}, {480.0f, 341.0f}, {478.0f, 168.0f},
    {553.0f, 220.0f}, {554.0f, 228.0f}, {477.0f, 63.0f},  {480.0f, 235.0f},
};
// Picture 27, 12 entries, four to a row, so part 9 opens the third row: index 8, {611, 459}.
inline constexpr lk::Vec2 kArtTukangBangunan[] = {
    {486.0f, 284.0f}, {672.0f, 68.0f},  {738.0f, 61.0f},  {473.0f, 148.0f},
    {443.0f, 282.0f}, {481.0f, 397.0f}, {369.0f, 239.0f}, {371.0f, 267.0f},
    {611.0f, 459.0f}, {683.0f, 364.0f}, {396.0f, 527.0f}, {469.0f, 74.0f},
};
// Picture 28, 13 entries. Parts 3 and 4 share the centre {584, 226}; both entries are needed to
// keep part 5 at index 4.
inline constexpr lk::Vec2 kArtTukangKayu[] = {
    {535.0f, 111.0f}, {395.0f, 305.0f}, {584.0f, 226.0f}, {584.0f, 226.0f}, {422.0f, 200.0f},
    {455.0f, 290.0f}, {607.0f, 266.0f}, {458.0f, 522.0f}, {444.0f, 308.0f}, {524.0f, 395.0f},
    {459.0f, 502.0f}, {403.0f, 122.0f}, {427.0f, 304.0f},
};
// Picture 29, the last valid identifier, kPictureCount - 1. Its 11 entries end with part 11 at
// {500, 537}.
inline constexpr lk::Vec2 kArtTukangPosPos[] = {
    {491.0f, 228.0f}, {497.0f, 115.0f}, {511.0f, 334.0f}, {544.0f, 407.0f},
    {496.0f, 54.0f},  {376.0f, 295.0f}, {498.0f, 209.0f}, {548.0f, 147.0f},
    {675.0f, 202.0f}, {587.0f, 197.0f}, {500.0f, 537.0f},
};

// The thirty tables by picture identifier.
inline constexpr const lk::Vec2* kPartPositions[kPictureCount] = {
    kArtAstronot, kArtDentist, kArtDokter,   kArtGuru,           kArtIlmuwan,    kArtKoki,
    kArtMasinis,  kArtMontir,  kArtMusisi,   kArtNelayan,        kArtPelayan,    kArtPelukis,
    kArtPemadam,  kArtPenari,  kArtPenjahit, kArtPenyanyi,       kArtPerawat,    kArtPesepakbola,
    kArtPetani,   kArtPilot,   kArtPolisi,   kArtPotograper,     kArtProgrammer, kArtSupir,
    kArtSuster,   kArtTeknisi, kArtTentara,  kArtTukangBangunan, kArtTukangKayu, kArtTukangPosPos,
};

// Table names by picture identifier ("ArtAstronot", ...).
inline constexpr const char* kTableNames[kPictureCount] = {
    "ArtAstronot", "ArtDentist", "ArtDokter",   "ArtGuru",           "ArtIlmuwan",    "ArtKoki",
    "ArtMasinis",  "ArtMontir",  "ArtMusisi",   "ArtNelayan",        "ArtPelayan",    "ArtPelukis",
    "ArtPemadam",  "ArtPenari",  "ArtPenjahit", "ArtPenyanyi",       "ArtPerawat",    "ArtPesepakbola",
    "ArtPetani",   "ArtPilot",   "ArtPolisi",   "ArtPotograper",     "ArtProgrammer", "ArtSupir",
    "ArtSuster",   "ArtTeknisi", "ArtTentara",  "ArtTukangBangunan", "ArtTukangKayu", "ArtTukangPosPos",
};

// What each picture shows, in English, by picture identifier.
inline constexpr const char* kProfessionNames[kPictureCount] = {
    "astronaut",      "dentist",      "doctor",      "teacher",   "scientist",
    "cook",           "train driver", "mechanic",    "musician",  "fisherman",
    "waiter",         "painter",      "firefighter", "dancer",    "tailor",
    "singer",         "nurse",        "footballer",  "farmer",    "pilot",
    "police officer", "photographer", "programmer",  "driver",    "nurse (hospital sister)",
    "technician",     "soldier",      "builder",     "carpenter", "postman",
};

// Centre of every outline image on the canvas.
inline constexpr lk::Vec2 kLineArtCentre{512.0f, 326.0f};

}  // namespace catalogue
