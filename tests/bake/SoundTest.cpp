/*
 * Reads scores written as text and checks the notes, lengths and error positions, then synthesises
 * some of them and measures the samples. Read puts a small library beside the score under test, so
 * that tests can use its instrument and chords by name. The synthesiser tests build on the reader,
 * so a fault there can show up in them too.
 */
#include "bake/sound/ScoreReader.h"
#include "bake/sound/Synthesiser.h"

namespace Quondel::Bake {
namespace {

using testing::FieldsAre;

Score Read(const std::string& text) {
    return ReadScores({{"score", text}, {"library", "instrument pure\n sine 1 1\nchord C C3 E3\nchord F F3 A3"}}).at(0);
}

TEST(ScoreReader, SpellsOutHoldsChordsAndRepeats) {
    const Score score = Read(R"(music tune
        tempo 60 2
        swing 0.5
        harmony C | C F
        track pure 1
            | F#4 - | - Bb4+C5 |  # across the bar line
        track pure 0.5
            | . 2 |)");

    EXPECT_EQ(score.Length, 2);
    // A step lasts 0.5 s, and the swing moves the second of each pair from 0.5 to 0.75 and from
    // 1.5 to 1.75. F#4 is held over three steps, so it lasts until 1.75. Notes on the late steps
    // sound at 0.75 of the track's level.
    EXPECT_THAT(score.Tracks.at(0).Notes,
                testing::ElementsAre(FieldsAre(66, 0, 1.75, 1), FieldsAre(70, 1.75, 0.25, 0.75f),
                                     FieldsAre(72, 1.75, 0.25, 0.75f)));
    // The single bar is played twice. Its 2 picks the second note of the chord in force: E3 (52)
    // from C, then A3 (57) from F.
    EXPECT_THAT(score.Tracks.at(1).Notes,
                testing::ElementsAre(FieldsAre(52, 0.75, 0.25, 0.375f), FieldsAre(57, 1.75, 0.25, 0.375f)));
}

TEST(ScoreReader, NamesTheLineOfAMistake) {
    const std::pair<std::string, std::string> cases[] = {
        {"effect e\n track pure 1\n | C4 . | C4 |", "score:3: a bar has 1 steps"},
        {"effect e\n track pure 1\n | H4 |", "score:3: \"H4\" is not a note"},
        {"effect e\n track lute 1\n | C4 |", "score:2: \"lute\" is not defined"},
        {"effect e\n track pure\n | C4 |", "score:2: \"track\" needs"},
        {"effect e\n step 0", "score:2: \"0\" is no number"},
        {"effect e\n | C4 |", "score:2: \"|\" is out of place"},
        {"effect ../e", "score:1: \"../e\" leaves"},
        {"music m", "score:1: there is nothing"},
        {"music m\n track pure 1\n | 1 |", "score:3: \"1\" picks"},
        {"music m\n harmony C\n track pure 1\n | 3 |", "score:4: the chord has no note 3"},
        {"music m\n harmony C | F | C\n track pure 1\n | 1 | 2 |", "score:3: 2 bars do not repeat"},
        {"chord F F2", "library:4: \"F\" is defined twice"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Read(mistake.first); },
                    testing::ThrowsMessage<SourceError>(testing::StartsWith(mistake.second)));
    }
}

TEST(Synthesiser, PlaysAnEffectInTuneFromSilenceToSilence) {
    const Samples samples = Synthesise(Read("effect e\n step 1\n peak -20\n track pure 1\n | A4 |"));

    // The loop below reads one sample past the first second, so there must be more than SampleRate
    // of them.
    ASSERT_GT(samples.size(), SampleRate);
    int cycles = 0;
    // Counts rises through zero; a pure A4 makes 440 of them in a second.
    for (int i = 0; i < SampleRate; ++i) cycles += samples[i] < 0 && samples[i + 1] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
    // A peak of -20 dB is an amplitude of 10^(-20/20) = 0.1.
    EXPECT_NEAR(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.1f, 1e-5f);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
}

TEST(Synthesiser, ALoopSoundsAsIfItHadAlreadyBeenPlaying) {
    const std::string head = "music m\n step 0.2\n room 0.5\n track pure 1\n";
    const Samples once = Synthesise(Read(head + " | . A4 |"));
    const Samples twice = Synthesise(Read(head + " | . A4 | . A4 |"));

    // Two steps of 0.2 s make 0.4 s, so the tail does not lengthen the loop.
    ASSERT_EQ(once.size(), SampleRate * 2 / 5);
    EXPECT_THAT(Samples(twice.begin() + once.size(), twice.end()), testing::Pointwise(testing::FloatNear(1e-3f), once));
    // The first step is a rest, so sound this early can only be the tail of the A4 at the loop's
    // end.
    EXPECT_GT(*std::max_element(once.begin(), once.begin() + 100), 0.1f);
}

}  // namespace
}  // namespace Quondel::Bake
