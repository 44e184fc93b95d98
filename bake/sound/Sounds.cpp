/*
 * Synthesises the scores and packs their samples into RIFF wave files, built in strings from the
 * inside out: numbers become bytes, bytes become chunks, and an outer chunk wraps them.
 */
#include "bake/sound/Sounds.h"

#include "bake/sound/ScoreReader.h"
#include "bake/sound/Synthesiser.h"
#include "base/Math.h"

namespace Quondel::Bake {
namespace {

// Shifting makes the result independent of the host's byte order: 22050 is 0x5622, so four bytes
// hold 22 56 00 00.
std::string LittleEndian(std::uint32_t value, int byteCount) {
    std::string bytes;
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

// The size covers the body alone. RIFF pads bodies of odd length, but those built here are all
// even.
std::string Chunk(const std::string& tag, const std::string& body) {
    return tag + LittleEndian(body.size(), 4) + body;
}

std::string WaveFile(const Samples& samples) {
    constexpr int Uncompressed = 1;
    constexpr int Channels = 1;
    constexpr int SampleBytes = 2;
    const std::string format = LittleEndian(Uncompressed, 2) + LittleEndian(Channels, 2) + LittleEndian(SampleRate, 4) +
                               LittleEndian(SampleRate * SampleBytes, 4) + LittleEndian(SampleBytes, 2) +
                               LittleEndian(8 * SampleBytes, 2);
    std::string data;
    for (const float sample : samples) data += LittleEndian(Saturate<std::int16_t>(sample * 32768), SampleBytes);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace

Outputs BakeSounds(const std::vector<Source>& sources) {
    Outputs outputs;
    for (const Score& score : ReadScores(sources)) outputs[score.Path + ".wav"] = WaveFile(Synthesise(score));
    return outputs;
}

}  // namespace Quondel::Bake
