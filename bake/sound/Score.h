#pragma once

#include <limits>
#include <string>
#include <vector>

// Times are in seconds, and pitches in semitones, with middle C at 60.

namespace Quondel::Bake {

/// One layer of an instrument's tone: a sine wave, or a band of noise.
struct Partial {
    bool IsNoise = false;
    /// Its frequency over the note's.
    float Ratio = 1;
    float Level = 1;
    /// The time in which it sinks to about a third.
    float Decay = std::numeric_limits<float>::infinity();
};

/// What a note sounds like.
struct Instrument {
    std::vector<Partial> Partials;
    float Attack = 0.003f;
    /// How long a note takes to fade once it is let go.
    float Release = 0.05f;
    float VibratoRate = 0;
    float VibratoDepth = 0;
    /// A note starts this far off its pitch and slides home.
    float Bend = 0;
    float BendTime = 1;
};

struct Note {
    int Pitch = 0;
    double Start = 0;
    double Length = 0;
    float Level = 1;
};

struct Track {
    Instrument Voice;
    std::vector<Note> Notes;
};

/// A piece of music or an effect, with every note spelt out.
struct Score {
    /// Below "Audio/", without extension.
    std::string Path;
    bool Loops = false;
    double Length = 0;
    /// How much reverberation is mixed in.
    float Room = 0;
    /// The loudest sample, in decibels of full scale.
    float Peak = -9;
    std::vector<Track> Tracks;
};

}  // namespace Quondel::Bake
