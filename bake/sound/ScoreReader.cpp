/*
 * Turns the lines of sound sources into scores with timed notes. Lines are first grouped into
 * blocks of a head and its indented body; then instruments and chords go into one shared library
 * while music and effects are set aside. Arranging starts once all blocks have been seen, so a
 * piece may use what is defined further down or in another source. Words and names are views into
 * the sources' text, which must outlive the reading; the finished scores own their data.
 */
#include "bake/sound/ScoreReader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>

#include "base/Parse.h"
#include "base/Text.h"

namespace Quondel::Bake {
namespace {

/// A line as a keyword and its arguments.
struct Statement : SourceLine {
    // Cuts off a remark at the first " #"; the space is what keeps a sharp such as "F#5" whole.
    // The line must hold a word before that, or front would have nothing to return. ContentLines
    // sees to it by dropping blank lines and those that begin with "#".
    explicit Statement(const SourceLine& line) : SourceLine(line) {
        Text = Text.substr(0, Text.find(" #"));
        Args = Words(Text);
        Keyword = Args.front();
        Args.erase(Args.begin());
    }

    std::string_view Word(std::size_t index) const {
        if (index >= Args.size()) Fail("\"{0}\" needs another argument", Keyword);
        return Args[index];
    }

    float Value(std::size_t index, float min, float max) const {
        const std::optional<float> value = ParseFloat(Word(index));
        if (!value || *value < min || *value > max) Fail("\"{0}\" is no number from {1} to {2}", Word(index), min, max);
        return *value;
    }

    // The lower limit keeps out zero: the synthesiser divides by attack, release, decay and bend
    // time.
    float Seconds(std::size_t index) const { return Value(index, 0.001f, 10); }

    std::string_view Keyword;
    std::vector<std::string_view> Args;
};

/// A line at the margin and the indented ones below it.
struct Block {
    Statement Head;
    std::vector<Statement> Body;
};

/// Pitches that sound together.
using Chord = std::vector<int>;

template <class T>
using ByName = std::map<std::string_view, T>;

struct Library {
    ByName<Instrument> Instruments;
    ByName<Chord> Chords;
};

// Names must be unique within one map only. A chord may share its name with an instrument, but
// music and an effect may not share a path, since both are kept in one map.
template <class T>
void Define(ByName<T>& known, const Statement& line, T value) {
    if (!known.emplace(line.Word(0), std::move(value)).second) line.Fail("\"{0}\" is defined twice", line.Word(0));
}

template <class T>
const T& Find(const ByName<T>& known, std::string_view name, const SourceLine& line) {
    const auto found = known.find(name);
    if (found == known.end()) line.Fail("\"{0}\" is not defined", name);
    return found->second;
}

// Only a leading space makes a line part of a body. The comparison of files keeps an indented line
// at the top of one source from joining the last block of the source before it.
std::vector<Block> ReadBlocks(const std::vector<Source>& sources) {
    std::vector<Block> blocks;
    for (const SourceLine& line : ContentLines(sources)) {
        if (!line.Text.starts_with(' ')) {
            blocks.push_back({Statement(line)});
        } else if (!blocks.empty() && blocks.back().Head.File == line.File) {
            blocks.back().Body.emplace_back(line);
        } else {
            line.Fail("an indented line belongs below an instrument, music or effect");
        }
    }
    return blocks;
}

/// "C4", "F#5" or "Bb2".
int ReadPitch(std::string_view word, const SourceLine& line) {
    // A letter's position is its distance from C in semitones, with blanks for the black keys: D
    // is 2, E is 4, F is 5.
    constexpr std::string_view Keyboard = "C D EF G A B";
    const std::size_t letter = word.size() >= 2 ? Keyboard.find(word.front()) : Keyboard.npos;
    if (letter != Keyboard.npos && word.back() >= '0' && word.back() <= '8') {
        // The added octave puts "C4" at 12 * 5 + 0 = 60. "F#5" becomes 12 * 6 + 5 + 1 = 78, and
        // "Bb2" becomes 12 * 3 + 11 - 1 = 46.
        const int natural = 12 * (word.back() - '0' + 1) + static_cast<int>(letter);
        const std::string_view accidental = word.substr(1, word.size() - 2);
        if (accidental.empty()) return natural;
        if (accidental == "#") return natural + 1;
        if (accidental == "b") return natural - 1;
    }
    line.Fail("\"{0}\" is not a note", word);
}

Chord ReadChord(std::span<const std::string_view> words, const SourceLine& line) {
    Chord chord;
    for (const std::string_view word : words) chord.push_back(ReadPitch(word, line));
    return chord;
}

// Sines and noises add up, whereas a second envelope, vibrato or bend replaces the first. Whatever
// is left out keeps the default of Instrument or Partial, so a partial without a third argument
// does not decay while it is held.
Instrument ReadInstrument(const Block& block) {
    Instrument instrument;
    for (const Statement& line : block.Body) {
        if (line.Keyword == "sine" || line.Keyword == "noise") {
            Partial partial{line.Keyword == "noise", line.Value(0, 0.1f, 100), line.Value(1, 0, 10)};
            if (line.Args.size() > 2) partial.Decay = line.Seconds(2);
            instrument.Partials.push_back(partial);
        } else if (line.Keyword == "envelope") {
            instrument.Attack = line.Seconds(0);
            instrument.Release = line.Seconds(1);
        } else if (line.Keyword == "vibrato") {
            instrument.VibratoRate = line.Value(0, 0, 50);
            instrument.VibratoDepth = line.Value(1, 0, 12);
        } else if (line.Keyword == "bend") {
            instrument.Bend = line.Value(0, -48, 48);
            instrument.BendTime = line.Seconds(1);
        } else {
            line.Fail("an instrument has no \"{0}\"", line.Keyword);
        }
    }
    if (instrument.Partials.empty()) block.Head.Fail("an instrument needs a sine or noise");
    return instrument;
}

/// Spells out the notes of one "music" or "effect" block.
class Arranger {
public:
    Arranger(const Library& library, const Block& block) : library_(library) {
        score_.Path = block.Head.Word(0);
        score_.Loops = block.Head.Keyword == "music";
        // Nothing is timed yet, so tempo, swing and harmony may stand before or after the tracks.
        // Bars, however, join the latest track above them.
        for (const Statement& line : block.Body) Read(line);
        // Still zero when no track has a bar with a word in it. Arrange relies on this check, as
        // the methods it calls divide by the count.
        if (stepsInBar_ == 0) block.Head.Fail("there is nothing to play");
    }

    Score Arrange() && {
        std::size_t bars = harmony_.size();
        // The longest harmony or staff sets the length of the piece, and Play repeats the shorter
        // staves to fill it.
        for (const Staff& staff : staves_) bars = std::max(bars, staff.Bars.size());
        score_.Length = TimeOf(bars * stepsInBar_);
        for (const Staff& staff : staves_) score_.Tracks.push_back(Play(staff, bars));
        return std::move(score_);
    }

private:
    struct Bar {
        SourceLine Line;
        std::vector<std::string_view> Words;
    };

    /// A track as it is written.
    struct Staff {
        Statement Head;
        std::vector<Bar> Bars;
    };

    static std::vector<Bar> ReadBars(std::string_view text, const SourceLine& line) {
        std::vector<Bar> bars;
        for (const std::string_view bar : Split(text, '|')) {
            if (!Trim(bar).empty()) bars.push_back({line, Words(bar)});
        }
        return bars;
    }

    void Read(const Statement& line) {
        if (line.Keyword == "tempo") {
            // The second argument is the number of steps in a beat, without its fraction: "tempo
            // 120 4" makes a step of 60 / 120 / 4 = 0.125 seconds.
            stepsInBeat_ = static_cast<std::size_t>(line.Value(1, 1, 16));
            step_ = 60.0 / line.Value(0, 20, 400) / stepsInBeat_;
        } else if (line.Keyword == "step") {
            step_ = line.Seconds(0);
        } else if (line.Keyword == "swing") {
            swing_ = line.Value(0, 0, 0.5f);
        } else if (line.Keyword == "room") {
            score_.Room = line.Value(0, 0, 1);
        } else if (line.Keyword == "peak") {
            score_.Peak = line.Value(0, -60, 0);
        } else if (line.Keyword == "harmony") {
            // Trimming puts the keyword at the very front, so cutting off its length leaves just
            // the bars.
            for (Bar& bar : ReadBars(Trim(line.Text).substr(line.Keyword.size()), line)) harmony_.push_back(bar);
        } else if (line.Keyword == "track") {
            staves_.push_back({line});
        } else if (line.Keyword == "|" && !staves_.empty()) {
            for (Bar& bar : ReadBars(line.Text, line)) AddBar(std::move(bar));
        } else {
            line.Fail("\"{0}\" is out of place in a score", line.Keyword);
        }
    }

    // The first bar of the piece fixes the step count for all tracks. Later bars must match it,
    // because Play finds a bar and its word from the step number by division alone.
    void AddBar(Bar bar) {
        if (stepsInBar_ == 0) stepsInBar_ = bar.Words.size();
        if (bar.Words.size() != stepsInBar_) {
            bar.Line.Fail("a bar has {0} steps, but the first has {1}", bar.Words.size(), stepsInBar_);
        }
        staves_.back().Bars.push_back(std::move(bar));
    }

    Track Play(const Staff& staff, std::size_t bars) const {
        if (staff.Bars.empty() || bars % staff.Bars.size() != 0) {
            staff.Head.Fail("{0} bars do not repeat evenly over {1}", staff.Bars.size(), bars);
        }
        Track track{Find(library_.Instruments, staff.Head.Word(0), staff.Head)};
        const float level = staff.Head.Value(1, 0, 10);

        std::size_t firstHeld = 0;
        for (std::size_t step = 0; step < bars * stepsInBar_; ++step) {
            const Bar& bar = staff.Bars[step / stepsInBar_ % staff.Bars.size()];
            const std::string_view word = bar.Words[step % stepsInBar_];
            // Marks where the notes now sounding begin. A rest moves the mark to the end too, so a
            // "-" after it lengthens nothing.
            if (word != "-") firstHeld = track.Notes.size();
            for (const int pitch : Struck(word, step, bar.Line)) {
                track.Notes.push_back({.Pitch = pitch, .Start = TimeOf(step), .Level = level * Accent(step)});
            }
            // This also runs on the step that strikes the notes, which gives them their first step
            // of length. In "C4+E4 - ." the "-" then moves the end of both to the start of step 2,
            // and the rest leaves them alone.
            for (Note& held : std::span(track.Notes).subspan(firstHeld)) held.Length = TimeOf(step + 1) - held.Start;
        }
        return track;
    }

    // Rests and holds both strike nothing; Play tells them apart. A word of digits from 1 to 9
    // picks notes of the current chord, counted from 1: over C4 E4 G4, "13" gives C4 and G4. Any
    // other word is read as note names joined by "+".
    Chord Struck(std::string_view word, std::size_t step, const SourceLine& line) const {
        if (word == "." || word == "-") return {};
        if (word.find_first_not_of("123456789") != word.npos) return ReadChord(Split(word, '+'), line);

        if (harmony_.empty()) line.Fail("\"{0}\" picks notes of a chord, but there is no harmony", word);
        const Chord& chord = HarmonyAt(step);
        Chord picked;
        for (const char digit : word) {
            const std::size_t index = digit - '1';
            if (index >= chord.size()) line.Fail("the chord has no note {0}", index + 1);
            picked.push_back(chord[index]);
        }
        return picked;
    }

    /// The chords named in a bar share it equally.
    const Chord& HarmonyAt(std::size_t step) const {
        const Bar& bar = harmony_[step / stepsInBar_ % harmony_.size()];
        // Multiplying before dividing keeps this in whole numbers and below the number of names.
        // With 8 steps and 2 chords, steps 0 to 3 give 0 and steps 4 to 7 give 1.
        return Find(library_.Chords, bar.Words[step % stepsInBar_ * bar.Words.size() / stepsInBar_], bar.Line);
    }

    // Odd steps come late by a share of a step. With a swing of 0.5 and steps of 0.1 seconds, step
    // 1 starts at 0.15 and step 2 at 0.2.
    double TimeOf(std::size_t step) const { return (step + (step % 2 == 1 ? swing_ : 0.0)) * step_; }

    /// Leaning on the bar and the beat keeps a tune from sounding like a machine.
    float Accent(std::size_t step) const {
        // Without a tempo a beat is one step, so all steps but the first of a bar get 0.9.
        if (step % stepsInBar_ == 0) return 1;
        return step % stepsInBeat_ == 0 ? 0.9f : 0.75f;
    }

    const Library& library_;
    Score score_;
    double step_ = 0.1;
    double swing_ = 0;
    std::size_t stepsInBeat_ = 1;
    std::size_t stepsInBar_ = 0;
    std::vector<Bar> harmony_;
    std::vector<Staff> staves_;
};

}  // namespace

std::vector<Score> ReadScores(const std::vector<Source>& sources) {
    const std::vector<Block> blocks = ReadBlocks(sources);

    Library library;
    // These point into blocks, which must not change while they are in use.
    ByName<const Block*> pieces;
    for (const Block& block : blocks) {
        const Statement& head = block.Head;
        if (head.Keyword == "instrument") {
            Define(library.Instruments, head, ReadInstrument(block));
        } else if (head.Keyword == "chord" && head.Args.size() > 1 && block.Body.empty()) {
            Define(library.Chords, head, ReadChord(std::span(head.Args).subspan(1), head));
        } else if (head.Keyword == "music" || head.Keyword == "effect") {
            // The path later goes below the output folder. Joining a path that starts at the root
            // would replace that folder, and ".." would climb out of it.
            if (head.Word(0).starts_with('/') || head.Word(0).find("..") != std::string_view::npos) {
                head.Fail("\"{0}\" leaves the audio folder", head.Word(0));
            }
            Define(pieces, head, &block);
        } else {
            head.Fail("expected an instrument, a one-line chord, music or an effect");
        }
    }

    std::vector<Score> scores;
    for (const auto& [path, block] : pieces) scores.push_back(Arranger(library, *block).Arrange());
    return scores;
}

}  // namespace Quondel::Bake
