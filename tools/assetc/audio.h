// Sound building for the asset tools: a small synthesiser that reads a text
// score (voices, notes, glides, note sequences, repeats), loudness
// normalisation, a WAV reader for recorded or spoken input, and an Ogg Vorbis
// writer with a fixed stream serial number, so the same input always gives
// the same bytes. Single-threaded tool code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetc {

struct Sound {
    int rate = 22050;
    std::vector<float> samples;  // mono, -1 .. 1
    double levelDb = -14.0;      // loudness the score asks for
};

// Parses and renders a score; throws with the line number on bad input.
Sound renderScore(const std::string& text, const std::string& sourceName);

// Reads a 16-bit PCM WAV file (mono, or the first channel of several).
Sound readWav(const std::string& path);

// Scales so that the loudest 50 ms window has the given RMS level in dBFS,
// then limits peaks softly below full scale.
void normalise(Sound& sound, double levelDb);

// Loudness of the loudest 50 ms window in dBFS.
double loudestWindowDb(const Sound& sound);

void writeOggVorbis(const std::string& path, const Sound& sound, float quality, uint32_t serial);

}  // namespace assetc
