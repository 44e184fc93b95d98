/*
 * Renders a score by adding up sine waves and filtered noise. The tones of all tracks go into one
 * mix that grows as needed, which then gets its reverberation and loses its lowest frequencies.
 * After that a loop is folded onto its own start, while an effect has its tail trimmed. Scaling to
 * the peak comes last, because the steps before it change the loudest sample. Noise starts from
 * the same default seed for each partial, so repeated runs agree.
 */
#include "bake/sound/Synthesiser.h"

#include <map>
#include <random>

#include "base/Math.h"

namespace Quondel::Bake {
namespace {

/// Anything higher would fold back as a whistle.
constexpr float HighestFrequency = 0.45f * SampleRate;
/// The time in which reverberation sinks by 60 dB.
constexpr float RoomTime = 1.6f;

std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

/// A note's course, sample by sample.
struct Contour {
    std::vector<float> Frequency;
    std::vector<float> Loudness;
};

// The course covers the held time and the release after it. Loudness is the product of a rise and
// a fall, so a note let go during its attack fades from where it is without a jump.
Contour Trace(const Instrument& voice, int pitch, std::size_t heldSamples) {
    constexpr float VibratoOnset = 0.3f;
    const float held = static_cast<float>(heldSamples) / SampleRate;

    Contour contour;
    for (std::size_t i = 0; i < heldSamples + SamplesIn(voice.Release); ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        const float bend = voice.Bend * std::exp(-time / voice.BendTime);
        const float vibrato =
            voice.VibratoDepth * SmoothStep(time / VibratoOnset) * std::sin(2 * Pi * voice.VibratoRate * time);
        // Pitch 69 is 440 Hz, and 12 semitones double the frequency: pitch 81 gives 880 Hz, pitch
        // 60 about 261.6 Hz.
        contour.Frequency.push_back(440 * std::exp2((pitch - 69 + bend + vibrato) / 12));
        contour.Loudness.push_back(SmoothStep(time / voice.Attack) * SmoothStep(1 - (time - held) / voice.Release));
    }
    return contour;
}

class SineWave {
public:
    // The phase, in turns, is summed sample by sample, so a changing frequency bends the wave
    // without a break. Dropping whole turns keeps the float precise.
    float Next(float frequency) {
        phase_ += frequency / SampleRate;
        phase_ -= static_cast<int>(phase_);
        return frequency < HighestFrequency ? std::sin(2 * Pi * phase_) : 0;
    }

private:
    float phase_ = 0;
};

/// White noise through a state-variable band-pass filter.
class NoiseBand {
public:
    float Next(float frequency) {
        constexpr float Damping = 0.7f;
        const float white = 2.0f * random_() / std::minstd_rand::max() - 1;
        // The tangent grows without bound towards half the sample rate, so the frequency is
        // capped. A band above the limit thus stays at it, where a sine falls silent.
        const float gain = std::tan(Pi * std::min(frequency, HighestFrequency) / SampleRate);
        const float band = (band_ + gain * (white - low_)) / (1 + gain * (gain + Damping));
        band_ = 2 * band - band_;
        low_ += 2 * gain * band;
        return band;
    }

private:
    std::minstd_rand random_;
    float band_ = 0;
    float low_ = 0;
};

void AddPartial(Samples& tone, const Partial& partial, const Contour& contour, auto oscillator) {
    constexpr float Inaudible = 1e-4f;
    // Multiplied in once per sample, this brings the level to 1/e after Decay seconds. An infinite
    // decay gives exactly 1, and the level stays.
    const float decay = std::exp(-1 / (partial.Decay * SampleRate));
    float level = partial.Level;
    for (std::size_t i = 0; i < tone.size() && level > Inaudible; ++i, level *= decay) {
        tone[i] += level * contour.Loudness[i] * oscillator.Next(partial.Ratio * contour.Frequency[i]);
    }
}

Samples Tone(const Instrument& voice, int pitch, std::size_t heldSamples) {
    const Contour contour = Trace(voice, pitch, heldSamples);
    Samples tone(contour.Loudness.size());
    for (const Partial& partial : voice.Partials) {
        if (partial.IsNoise) {
            AddPartial(tone, partial, contour, NoiseBand());
        } else {
            AddPartial(tone, partial, contour, SineWave());
        }
    }
    return tone;
}

void AddTrack(Samples& mix, const Track& track) {
    // A track plays few different notes, so each is made once.
    std::map<std::pair<int, std::size_t>, Samples> tones;
    for (const Note& note : track.Notes) {
        const std::size_t held = SamplesIn(note.Length);
        // The voice is not part of the key, because the map serves a single track. Lengths count
        // in samples, so notes that round to the same count share a tone.
        Samples& tone = tones[{note.Pitch, held}];
        if (tone.empty()) tone = Tone(track.Voice, note.Pitch, held);

        const std::size_t start = SamplesIn(note.Start);
        mix.resize(std::max(mix.size(), start + tone.size()));
        for (std::size_t i = 0; i < tone.size(); ++i) mix[start + i] += note.Level * tone[i];
    }
}

// A slow average follows the samples and is taken away from them, which leaves what changes
// faster.
void RemoveBelow(float frequency, Samples& samples) {
    const float follow = 2 * Pi * frequency / SampleRate;
    float low = 0;
    for (float& sample : samples) {
        low += follow * (sample - low);
        sample -= low;
    }
}

/// Adds echoes that repeat after a delay, each duller and quieter than the last.
void AddEchoes(Samples& wet, const Samples& dry, std::size_t delay) {
    // Enough rounds to fill RoomTime multiply to 0.001, which is -60 dB, whatever the delay. For
    // 601 samples the factor is about 0.89.
    const float feedback = std::pow(0.001f, delay / (RoomTime * SampleRate));
    Samples line(dry);
    float dulled = 0;
    for (std::size_t i = delay; i < dry.size(); ++i) {
        dulled = Lerp(dulled, line[i - delay], 0.6f);
        // Written back into the line that is being read, so an echo returns after a further delay
        // as the next one.
        line[i] += feedback * dulled;
        wet[i] += dulled;
    }
}

/// An all-pass filter: it smears echoes without colouring them.
void Diffuse(Samples& samples, std::size_t delay) {
    // A single sample of 1 comes out as -0.5 at once, 0.75 after one delay and 0.375 after two.
    Samples line(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float delayed = i >= delay ? line[i - delay] : 0;
        line[i] = samples[i] + 0.5f * delayed;
        samples[i] = delayed - 0.5f * line[i];
    }
}

void AddRoom(Samples& mix, float amount) {
    // The silence added here gives the echoes room to ring out; wet must have the same size, as
    // both are indexed together.
    mix.resize(mix.size() + SamplesIn(RoomTime));
    Samples wet(mix.size());
    // Prime delays, so that the echoes never line up into a pitch.
    for (const std::size_t delay : {601, 683, 773, 877, 971, 1087}) AddEchoes(wet, mix, delay);
    for (const std::size_t delay : {241, 109, 47}) Diffuse(wet, delay);
    RemoveBelow(250, wet);
    for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += 0.25f * amount * wet[i];
}

// The length must not be zero. A tail longer than the loop goes round several times: with a length
// of 1000, sample 2300 is added to sample 300.
void WrapRound(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

float PeakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void TrimTail(Samples& samples) {
    const float quiet = 0.005f * PeakOf(samples);
    while (!samples.empty() && std::abs(samples.back()) < quiet) samples.pop_back();
    // The last tenth fades out, down to 0 at the final sample. Below ten samples the count is zero
    // and the loop, with its division, does not run.
    const std::size_t fade = samples.size() / 10;
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void Normalise(Samples& samples, float decibels) {
    const float peak = PeakOf(samples);
    // Silence has no peak to scale and would lead to a division by zero.
    if (peak == 0) return;
    const float gain = std::pow(10.0f, decibels / 20) / peak;
    for (float& sample : samples) sample *= gain;
}

}  // namespace

Samples Synthesise(const Score& score) {
    Samples mix;
    for (const Track& track : score.Tracks) AddTrack(mix, track);
    AddRoom(mix, score.Room);
    RemoveBelow(25, mix);
    if (score.Loops) {
        // Wrapping must follow AddRoom, so that the reverberation past the end is also carried to
        // the start.
        WrapRound(mix, SamplesIn(score.Length));
    } else {
        TrimTail(mix);
    }
    Normalise(mix, score.Peak);
    return mix;
}

}  // namespace Quondel::Bake
