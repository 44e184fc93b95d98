/*
 * Checks when sounds start, hold and end, and what the SDL mixer is told to do. The timing tests
 * run once with SDL's dummy driver and once with a driver name that does not exist, and expect the
 * same answers, so the game's own clock has to decide when a sound is over. Tests that look at
 * mixer channels open the dummy driver first.
 */
#include <SDL2/SDL_mixer.h>

#include "engine/EngineTime.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

namespace Quondel {
namespace {

// The variable is set only around Open, so that it does not leak into whatever opens a device
// later in the process.
void OpenDevice(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, true);
    AudioDevice::Get().Open();
    unsetenv("SDL_AUDIODRIVER");
}

class AudioTest : public testing::Test {
protected:
    TestEngine Game;
    std::shared_ptr<AudioClip> Jingle = Resources::Load<AudioClip>("Audio/Fx/clear");
    Ref<AudioSource> Speaker = Node::Create("Speaker")->Add<AudioSource>();
};

/// The same answers from a sound driver that works and from one that is not there.
class AudioTimingTest : public AudioTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { OpenDevice(GetParam()); }

    // Pins the end to a window of 0.05 s on either side of the given time.
    void ExpectEndAfter(float seconds) {
        Game.Run(seconds - 0.05f);
        EXPECT_TRUE(Speaker->IsPlaying());
        Game.Run(0.1f);
        EXPECT_FALSE(Speaker->IsPlaying());
    }

    LogCapture Logged;
};

INSTANTIATE_TEST_SUITE_P(Drivers, AudioTimingTest, testing::Values("dummy", "absent"));

TEST_P(AudioTimingTest, OneShotsOverlapAndIgnoreTheTimeScale) {
    // With the time scale at 0 the sounds must still run out.
    EngineTime::SetScale(0);
    Speaker->PlayOneShot(Jingle);
    Game.Run(0.5f);
    Speaker->PlayOneShot(Jingle);
    // Measured from the second copy, which started 0.5 s after the first, so the first one's end
    // must not stop the source.
    ExpectEndAfter(Jingle->Length());
}

TEST_P(AudioTimingTest, PlayRestartsAClipButResumesAPausedOne) {
    Speaker->Clip = Jingle;
    Speaker->Play();
    Game.Run(0.25f);
    // Playing a running clip starts it over. Had it gone on instead, the end below would come 0.25
    // s too early.
    Speaker->Play();
    Game.Run(0.5f);
    Speaker->Pause();
    EXPECT_FALSE(Speaker->IsPlaying());
    Game.Run(5);
    Speaker->Play();
    ExpectEndAfter(Jingle->Length() - 0.5f);
}

TEST_P(AudioTimingTest, APausedListenerHoldsSoundsAndDropsNewOneShots) {
    Speaker->PlayOneShot(Jingle);
    Game.Run(0.5f);
    AudioListener::SetPaused(true);
    Game.Run(5);
    // Dropped, not put off: if it sounded after the listener resumed, the source would play for
    // the full length and miss the expected end by 0.5 s.
    Speaker->PlayOneShot(Jingle);
    AudioListener::SetPaused(false);
    ExpectEndAfter(Jingle->Length() - 0.5f);
}

TEST_F(AudioTest, ALoopFromATemplatePlaysWhileItsNodeIsActive) {
    const Ref<Node> node =
        Game.Build(R"(<Node><AudioSource Clip="Audio/Fx/tick" Loop="true" PlayWhenEnabled="true"/></Node>)");
    const Ref<AudioSource> source = node->Get<AudioSource>();
    Game.Run(1);
    EXPECT_TRUE(source->IsPlaying());

    node->SetActive(false);
    // Neither call may start anything while the node is inactive.
    source->Play();
    source->PlayOneShot(Jingle);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, TheMixerFollowsVolumesAndBothPauses) {
    OpenDevice("dummy");
    Speaker->Clip = Jingle;
    Speaker->Loop = true;
    Speaker->Play();
    Speaker->SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    // The volumes multiply, 0.5 * 0.5. Passing -1 asks for a channel's volume without changing it.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);

    AudioListener::SetPaused(true);
    EXPECT_TRUE(Mix_Paused(0));
    // The source's own pause has to outlast the listener's, so the channel stays paused until the
    // source plays again.
    Speaker->Pause();
    AudioListener::SetPaused(false);
    EXPECT_TRUE(Mix_Paused(0));
    Speaker->Play();
    EXPECT_FALSE(Mix_Paused(0));

    EXPECT_TRUE(Mix_Playing(0));
    Speaker->GetNode().DestroyImmediately();
    EXPECT_FALSE(Mix_Playing(0));
}

TEST_F(AudioTest, AShowerOfEffectsLeavesRoomForMusic) {
    OpenDevice("dummy");
    const auto longEffect = Resources::Load<AudioClip>("Audio/BGM/Start/Intro");
    for (int i = 0; i < 5; ++i) Speaker->PlayOneShot(longEffect);
    EXPECT_EQ(Mix_Playing(-1), 1) << "copies started in one frame are one sound";

    // One copy per frame, so these are not merged. The looping clip must still get a channel of
    // its own afterwards.
    for (int i = 0; i < 100; ++i) {
        Game.Step();
        Speaker->PlayOneShot(longEffect);
    }
    const int effects = Mix_Playing(-1);
    Speaker->Clip = Jingle;
    Speaker->Loop = true;
    Speaker->Play();
    EXPECT_EQ(Mix_Playing(-1), effects + 1);
}

// Twelve bars are 48 beats of 0.6 s, which makes 28.8 s.
TEST_F(AudioTest, ClipsKnowTheirLengthAndABrokenOneIsAnError) {
    // Twelve bars of four beats at 100 a minute.
    EXPECT_NEAR(Resources::Load<AudioClip>("Audio/BGM/Main/hero01")->Length(), 28.8f, 0.001f);

    LogCapture log;
    Game.AddContent("Broken.wav", "RIFF");
    EXPECT_EQ(Resources::Load<AudioClip>("Broken"), nullptr);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::StartsWith("Broken.wav: ")));
}

}  // namespace
}  // namespace Quondel
