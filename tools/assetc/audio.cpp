/*
 * Turns a text score or a 16-bit WAV file into mono float samples, adjusts their loudness and
 * encodes them as Ogg Vorbis. renderScore first reads every line into voices and events, then
 * mixes each event into one buffer, with parsePitch, waveSample and envelope supplying frequency,
 * waveform and volume. The `level` word is only recorded in the Sound; the gain is applied by
 * normalise, which takes its target as an argument and measures with loudestWindowDb. Malformed
 * input is reported by throwing std::runtime_error.
 */
#include "tools/assetc/audio.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>

#include "tools/assetc/image.h"

namespace assetc {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Voice {
    std::string wave = "sine";  // sine, triangle, square, saw, noise
    double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1, gain = 1.0;
    std::vector<double> harmonics{1.0};
    double vibratoRate = 0, vibratoDepth = 0;  // Hz, fraction of the pitch
    double lowpass = 0;                        // Hz, 0 = off
    double pitchDrop = 0;                      // fraction of the pitch lost over the note (drums, plucks)
};

// Pitches are in Hz, and a plain note has both equal. Beats become seconds only at mixing time, so
// a `tempo` line counts for the whole score wherever it stands.
struct Event {
    double beat = 0, length = 0;  // in beats
    double pitchFrom = 0, pitchTo = 0;
    std::string voice;
    double gain = 1.0;
};

// A token that starts with a digit is a frequency in Hz. Otherwise it is a letter, an optional #
// or b, and an octave, turned into a MIDI number where A4 = 69 = 440 Hz. F#5 gives (5 + 1) * 12 +
// 6 = 78, about 740 Hz; "F#" without an octave throws.
double parsePitch(const std::string& token) {
    if (!token.empty() && (std::isdigit(static_cast<unsigned char>(token[0])))) return std::stod(token);
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    if (token.empty() || !steps.count(token[0])) throw std::runtime_error("bad pitch \"" + token + "\"");
    int semitone = steps.at(token[0]);
    size_t i = 1;
    if (i < token.size() && token[i] == '#')
        ++semitone, ++i;
    else if (i < token.size() && token[i] == 'b')
        --semitone, ++i;
    if (i >= token.size()) throw std::runtime_error("bad pitch \"" + token + "\"");
    int octave = std::stoi(token.substr(i));
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// `phase` counts cycles and only its fraction matters. Noise ignores it and draws one random
// number per call. The last branch sums sines at whole multiples of the pitch, so the wave still
// joins up when the fraction returns to 0; the weights are not scaled down, so a sum may pass 1.
double waveSample(const Voice& v, double phase, std::mt19937& noise) {
    double t = phase - std::floor(phase);
    if (v.wave == "noise") return std::uniform_real_distribution<double>(-1.0, 1.0)(noise);
    if (v.wave == "triangle") return 4.0 * std::fabs(t - 0.5) - 1.0;
    if (v.wave == "square") return t < 0.5 ? 0.6 : -0.6;
    if (v.wave == "saw") return 2.0 * t - 1.0;
    double s = 0;
    for (size_t h = 0; h < v.harmonics.size(); ++h) s += v.harmonics[h] * std::sin(2 * kPi * t * (h + 1));
    return s;
}

// `held` is when the note is let go. The release starts from the level reached at that moment, so
// a note shorter than its attack does not jump: with attack 0.1 and held 0.05 it fades from 0.5.
// The fade is squared, leaving a quarter of that level halfway through the release.
double envelope(const Voice& v, double t, double held) {
    double level;
    if (t < v.attack)
        level = t / v.attack;
    else if (t < v.attack + v.decay)
        level = 1.0 - (1.0 - v.sustain) * (t - v.attack) / v.decay;
    else
        level = v.sustain;
    if (t > held) {
        double heldLevel = held < v.attack             ? held / v.attack
                           : held < v.attack + v.decay ? 1.0 - (1.0 - v.sustain) * (held - v.attack) / v.decay
                                                       : v.sustain;
        double r = (t - held) / v.release;
        level = r >= 1.0 ? 0.0 : heldLevel * (1.0 - r) * (1.0 - r);
    }
    return level;
}

Voice parseVoice(std::istringstream& in) {
    Voice v;
    std::string option;
    while (in >> option) {
        size_t eq = option.find('=');
        if (eq == std::string::npos) throw std::runtime_error("voice option needs a value: " + option);
        std::string key = option.substr(0, eq), value = option.substr(eq + 1);
        if (key == "wave")
            v.wave = value;
        else if (key == "attack")
            v.attack = std::max(1e-4, std::stod(value));
        else if (key == "decay")
            v.decay = std::max(1e-4, std::stod(value));
        else if (key == "sustain")
            v.sustain = std::stod(value);
        else if (key == "release")
            v.release = std::max(1e-4, std::stod(value));
        else if (key == "gain")
            v.gain = std::stod(value);
        else if (key == "lowpass")
            v.lowpass = std::stod(value);
        else if (key == "drop")
            v.pitchDrop = std::stod(value);
        else if (key == "vibrato") {
            // "5:0.01" means 5 Hz and a depth of 0.01; "5" alone takes the depth 0.003.
            size_t colon = value.find(':');
            v.vibratoRate = std::stod(value.substr(0, colon));
            v.vibratoDepth = colon == std::string::npos ? 0.003 : std::stod(value.substr(colon + 1));
        } else if (key == "harmonics") {
            // The list replaces the default single harmonic: "1,0.5" is the fundamental plus its
            // octave at half strength.
            v.harmonics.clear();
            std::istringstream list(value);
            for (std::string h; std::getline(list, h, ',');) v.harmonics.push_back(std::stod(h));
        } else {
            throw std::runtime_error("unknown voice option " + key);
        }
    }
    return v;
}

}  // namespace

Sound renderScore(const std::string& text, const std::string& sourceName) {
    Sound sound;
    double tempo = 60.0, lengthBeats = 0;
    bool loop = false;
    std::map<std::string, Voice> voices;
    std::vector<Event> events;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        // A comment starts with "#" at the line's start or after a blank ("F#5" is a pitch).
        for (size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1))
            if (at == 0 || std::isspace(static_cast<unsigned char>(line[at - 1]))) {
                line.erase(at);
                break;
            }
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;
        try {
            if (word == "rate")
                in >> sound.rate;
            else if (word == "tempo")
                in >> tempo;
            else if (word == "length")
                in >> lengthBeats;
            else if (word == "loop")
                loop = true;
            else if (word == "level")
                in >> sound.levelDb;
            else if (word == "voice") {
                std::string name;
                in >> name;
                voices[name] = parseVoice(in);
            } else if (word == "note" || word == "glide") {
                Event e;
                std::string from, to;
                in >> e.beat >> e.length >> from;
                if (word == "glide") in >> to;
                in >> e.voice;
                // The gain is optional, and a failed read may leave 0 in the variable, so 1.0 is
                // set again.
                if (!(in >> e.gain)) e.gain = 1.0;
                e.pitchFrom = parsePitch(from);
                e.pitchTo = word == "glide" ? parsePitch(to) : e.pitchFrom;
                events.push_back(e);
            } else if (word == "seq") {
                std::string voice, token;
                double beat = 0, step = 0;
                in >> voice >> beat >> step;
                // Each token is a chord, or "-" for a rest, with an optional "*steps" that is cut
                // off first and so covers the whole chord. After "seq lead 0 0.5", the tokens
                // "C4+E4 - G4*2" put C4 and E4 at beat 0, a rest at 0.5, and G4 at beat 1 for one
                // beat.
                while (in >> token) {
                    double steps = 1;
                    size_t star = token.find('*');
                    if (star != std::string::npos) {
                        steps = std::stod(token.substr(star + 1));
                        token = token.substr(0, star);
                    }
                    if (token != "-") {
                        std::istringstream chord(token);
                        for (std::string p; std::getline(chord, p, '+');)
                            events.push_back({beat, step * steps, parsePitch(p), parsePitch(p), voice, 1.0});
                    }
                    beat += step * steps;
                }
            } else if (word == "repeat") {
                double from = 0, length = 0;
                int times = 0;
                in >> from >> length >> times;
                // Copies are gathered apart because growing `events` inside the loop would
                // invalidate its iterators. Only events read so far are copied: "repeat 0 4 2"
                // takes a note at beat 1 to beats 5 and 9.
                std::vector<Event> copies;
                for (const Event& e : events)
                    if (e.beat >= from && e.beat < from + length)
                        for (int t = 1; t <= times; ++t) {
                            Event c = e;
                            c.beat += length * t;
                            copies.push_back(c);
                        }
                events.insert(events.end(), copies.begin(), copies.end());
            } else {
                throw std::runtime_error("unknown word \"" + word + "\"");
            }
            // Running out of words sets both fail and eof, which the reading loops and the
            // optional gain rely on. A failure before the end of the line means text where a
            // number belongs.
            if (in.fail() && !in.eof()) throw std::runtime_error("bad number");
        } catch (const std::exception& e) {
            throw std::runtime_error(sourceName + ":" + std::to_string(lineNo) + ": " + e.what());
        }
    }
    // Checked after all lines, so a voice may be defined below the notes that use it. It also
    // keeps the voices[...] lookups below from adding default voices.
    for (const Event& e : events)
        if (!voices.count(e.voice)) throw std::runtime_error(sourceName + ": unknown voice " + e.voice);
    if (loop && lengthBeats <= 0) throw std::runtime_error(sourceName + ": a loop needs a length");

    const double secondsPerBeat = 60.0 / tempo;
    // A loop is exactly the given length, while other scores grow to fit the last release.
    double endSeconds = lengthBeats * secondsPerBeat;
    if (!loop)
        for (const Event& e : events)
            endSeconds = std::max(endSeconds, (e.beat + e.length) * secondsPerBeat + voices[e.voice].release);
    const size_t total = static_cast<size_t>(std::ceil(endSeconds * sound.rate));
    if (total == 0) throw std::runtime_error(sourceName + ": the score is silent");
    sound.samples.assign(total, 0.0f);
    // The fixed seed gives a score the same noise on each run. All events share the generator, so
    // adding a noise event changes the noise of those after it.
    std::mt19937 noise(12345u);
    for (const Event& e : events) {
        const Voice& v = voices[e.voice];
        double start = e.beat * secondsPerBeat, held = e.length * secondsPerBeat;
        size_t first = static_cast<size_t>(std::llround(start * sound.rate));
        size_t count = static_cast<size_t>((held + v.release) * sound.rate);
        double phase = 0, filtered = 0;
        // Coefficient of a one-pole low-pass filter; 1.0 lets the wave through unchanged. A 1000
        // Hz cutoff at rate 44100 gives about 0.133.
        double alpha = v.lowpass > 0 ? 1.0 - std::exp(-2 * kPi * v.lowpass / sound.rate) : 1.0;
        for (size_t i = 0; i < count; ++i) {
            double t = static_cast<double>(i) / sound.rate;
            double progress = std::min(1.0, t / std::max(held, 1e-6));
            // Interpolates by ratio, so a glide covers equal musical intervals in equal times:
            // from 220 to 440 Hz, the midpoint is about 311 Hz. `progress` stays at 1 during the
            // release, which keeps the final pitch.
            double freq = e.pitchFrom * std::pow(e.pitchTo / e.pitchFrom, progress);
            freq *= 1.0 - v.pitchDrop * std::min(1.0, t / (held + v.release));
            if (v.vibratoRate > 0) freq *= 1.0 + v.vibratoDepth * std::sin(2 * kPi * v.vibratoRate * t);
            // Phase is accumulated, not computed as freq * t, because a changing frequency would
            // otherwise make the wave jump.
            phase += freq / sound.rate;
            double s = waveSample(v, phase, noise);
            filtered += alpha * (s - filtered);
            size_t at = first + i;
            if (at >= total) {
                if (!loop) break;
                at %= total;  // the tail wraps to the start: the loop point is seamless
            }
            sound.samples[at] += static_cast<float>(filtered * envelope(v, t, held) * v.gain * e.gain);
        }
    }
    return sound;
}

Sound readWav(const std::string& path) {
    std::string bytes = readWholeFile(path);
    // The fields are copied in the host's byte order, and WAV is little-endian, so this relies on
    // a little-endian host. Neither helper checks bounds.
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    auto u16 = [&](size_t at) {
        uint16_t v = 0;
        std::memcpy(&v, bytes.data() + at, 2);
        return v;
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error(path + ": not a WAV file");
    Sound sound;
    // Zero until a "fmt " chunk is read, so sound data that comes before it is refused.
    int channels = 0, bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        size_t size = u32(at + 4);
        size_t body = at + 8;
        if (id == "fmt ") {
            channels = u16(body + 2);
            sound.rate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
        } else if (id == "data") {
            if (bits != 16 || channels < 1) throw std::runtime_error(path + ": only 16-bit PCM is read");
            size = std::min(size, bytes.size() - body);  // a streamed WAV may give a wrong size
            size_t frames = size / (2u * static_cast<unsigned>(channels));
            // Only the first channel is kept. Dividing by 32768 maps -32768 to -1.0 and 32767 to
            // just under 1.0.
            for (size_t i = 0; i < frames; ++i)
                sound.samples.push_back(static_cast<int16_t>(u16(body + i * 2 * channels)) / 32768.0f);
            return sound;
        }
        // RIFF chunks are padded to an even size: a body of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    throw std::runtime_error(path + ": no sound data");
}

// Takes the highest mean square over half-overlapping windows of 1/20 s, in dB, where a constant
// level of 1.0 gives 0. The sum is divided by the full window even when fewer samples remain, so a
// very short sound measures quieter. Silence returns -200, which normalise tests for.
double loudestWindowDb(const Sound& sound) {
    size_t window = std::max<size_t>(1, static_cast<size_t>(sound.rate / 20));
    double loudest = 0;
    for (size_t start = 0; start < sound.samples.size(); start += window / 2) {
        size_t end = std::min(sound.samples.size(), start + window);
        double sum = 0;
        for (size_t i = start; i < end; ++i) sum += static_cast<double>(sound.samples[i]) * sound.samples[i];
        loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    return loudest > 0 ? 10.0 * std::log10(loudest) : -200.0;
}

void normalise(Sound& sound, double levelDb) {
    double now = loudestWindowDb(sound);
    if (now < -150) throw std::runtime_error("cannot normalise silence");
    // Going from -20 to -14 dB gives a gain of about 2.
    float gain = static_cast<float>(std::pow(10.0, (levelDb - now) / 20.0));
    for (float& s : sound.samples) {
        float x = s * gain;
        // Soft knee above 0.8 keeps peaks under full scale without hard clipping.
        float m = std::fabs(x);
        // The curve meets the straight part at 0.8 with the same slope and never passes 0.99; 1.0
        // becomes about 0.95. Since this comes after the measurement, loud peaks can leave the
        // result a little under the target.
        if (m > 0.8f) x = std::copysign(0.8f + 0.19f * std::tanh((m - 0.8f) / 0.19f), x);
        s = x;
    }
}

void writeOggVorbis(const std::string& path, const Sound& sound, float quality, uint32_t serial) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, sound.rate, quality) != 0)
        throw std::runtime_error(path + ": the Vorbis encoder refuses these settings");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, static_cast<int>(serial));
    std::string out;
    ogg_page page;
    // A page points into memory that libogg reuses, so it is copied out at once. Without `flush`,
    // pages are taken only when libogg considers them full enough.
    auto emit = [&](bool flush) {
        while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
            out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
            out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
        }
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Vorbis needs audio to begin on a fresh page, so the three headers are flushed first.
    emit(true);
    // Has to run after each vorbis_analysis_wrote: it encodes the blocks that are ready and passes
    // their packets to the Ogg stream.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                emit(false);
            }
        }
    };
    const size_t chunk = 1024;
    for (size_t at = 0; at < sound.samples.size(); at += chunk) {
        size_t n = std::min(chunk, sound.samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        std::memcpy(buffer[0], sound.samples.data() + at, n * sizeof(float));
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    vorbis_analysis_wrote(&vd, 0);  // end of stream
    drain();
    // Forces out the last, partly filled page.
    emit(true);
    // The block and the DSP state refer to `vi`, so `vi` is cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    writeWholeFile(path, out);
}

}  // namespace assetc
