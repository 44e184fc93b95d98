/*
 * Checks background music and sound effects by letting engine time pass in small amounts and then
 * looking at what the audio sources are doing. The music fixture begins each test with the Lobby
 * track on, so a request for another track has something to fade out. The effects fixture supplies
 * a small table that gives a clip a name, and its tests watch single channels.
 */
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioFx.h"
#include "framework/audio/BGMControl.h"
#include "support/FrameworkTest.h"

namespace Quondel {
namespace {

constexpr char Lobby[] = "Audio/BGM/Lobby/Lobby";
constexpr char Ghosts[] = "Audio/BGM/Main/ghost";
constexpr char Shop[] = "Audio/BGM/Main/Shop01";

class MusicTest : public FrameworkTest {
protected:
    MusicTest() {
        music_->OnStartup();
        music_->PlayAudio(Lobby);
    }

    // A paused or stopped source counts as silence, and its clip is then not looked at.
    std::string Heard() const { return music_->AudioSrc->IsPlaying() ? music_->AudioSrc->Clip->Path() : ""; }
    float Volume() const { return music_->AudioSrc->Volume(); }

    Ref<BGMControl> music_ = Node::Create("Music")->Add<BGMControl>();
};

TEST_F(MusicTest, OneFadeLeadsToTheTrackAskedForLast) {
    music_->PlayAudio(Ghosts);
    // The fade-out lasts half a second, so at 0.25 s Lobby is still on at half volume.
    engine_.Run(0.25f);
    EXPECT_EQ(Heard(), Lobby);
    EXPECT_NEAR(Volume(), 0.5f, 0.01f);

    music_->PlayAudio(Shop, 0.8f);
    // A new request changes the target without restarting the fade: at 0.25 + 0.3 = 0.55 s Shop is
    // already on at its own 0.8, while a fresh fade would have run until 0.75 s.
    engine_.Run(0.3f);
    EXPECT_EQ(Heard(), Shop);
    EXPECT_EQ(Volume(), 0.8f);
}

TEST_F(MusicTest, GoingBackDuringTheFadeKeepsTheFirstTrack) {
    music_->PlayAudio(Ghosts);
    engine_.Run(0.2f);
    // Asking for the fading track again cancels the change, and its volume climbs back to 1.
    music_->PlayAudio(Lobby);
    engine_.Run(1);
    EXPECT_EQ(Heard(), Lobby);
    EXPECT_EQ(Volume(), 1);
}

TEST_F(MusicTest, TheTrackThatIsOnAndAMissingOneChangeNothing) {
    // A request for the track already on is ignored together with its volume, which therefore
    // stays 1 and not 0.1.
    music_->PlayAudio(Lobby, 0.1f);
    music_->PlayAudio("Audio/None", 0.1f);
    ExpectError("PlayBGM = [Audio/None] Failed");
    engine_.Run(0.25f);
    EXPECT_EQ(Volume(), 1);

    music_->SetPaused(true);
    // Playing the current track again does not lift the pause; only SetPaused(false) does.
    music_->PlayAudio(Lobby);
    EXPECT_EQ(Heard(), "");
    music_->SetPaused(false);
    EXPECT_EQ(Heard(), Lobby);
}

TEST_F(MusicTest, AStoppedTrackCanBeStartedAgain) {
    music_->StopAudio(false);
    engine_.Run(0.6f);
    EXPECT_EQ(Heard(), "");
    // With nothing left to fade out the track starts within the call, before another frame runs.
    music_->PlayAudio(Lobby);
    EXPECT_EQ(Heard(), Lobby);

    music_->StopAudio(false);
    music_->StopAudio(true);
    music_->PlayAudio(Lobby);
    engine_.Run(1);
    EXPECT_EQ(Heard(), Lobby) << "the abandoned fade must not end it";
}

class EffectsTest : public FrameworkTest {
protected:
    EffectsTest() {
        engine_.AddContent("PreLoadResources.xml", R"(<Node><PreLoadResourcesData>
            <AudioClips Name="fx/hit" Audio="Audio/Fx/clear" Volume="1"/>
        </PreLoadResourcesData></Node>)");
        effects_ = AudioFx::Instance();
    }

    bool IsSounding(int channel) const { return effects_->GetAudioSource(channel)->IsPlaying(); }

    Ref<AudioFx> effects_;
};

TEST_F(EffectsTest, PlaysByNameAtOnceOrLater) {
    // Found although the table spells it fx/hit: upper and lower case do not matter in names.
    effects_->Play("fx/Hit", 1);
    effects_->Play("fx/none", 0);
    effects_->Play("fx/hit", 3);
    effects_->WaitPlay({.Audio = "fx/hit", .Wait = 0.1f, .Index = 2});
    engine_.Step();
    EXPECT_FALSE(IsSounding(0));
    EXPECT_TRUE(IsSounding(1));
    EXPECT_FALSE(IsSounding(2));

    // The channel goes on sounding until the given time has passed, and has its full volume back
    // afterwards, ready for the next effect.
    effects_->Stop(1, 0.05f);
    EXPECT_TRUE(IsSounding(1));
    engine_.Run(0.1f);
    EXPECT_FALSE(IsSounding(1));
    EXPECT_EQ(effects_->GetAudioSource(1)->Volume(), 1);
    EXPECT_TRUE(IsSounding(2));

    effects_->Stop(2);
    engine_.Step();
    EXPECT_FALSE(IsSounding(2)) << "a delayed effect plays once";
}

TEST_F(EffectsTest, ReportsTheEndOfAClipOrThatItCannotPlay) {
    std::vector<bool> answers;
    const auto note = [&](bool played) { answers.push_back(played); };
    effects_->LoadAndPlayAsync("Audio/Fx/clear", 0, note);
    effects_->LoadAndPlayAsync("Audio/None", 0, note);
    // Stops just short of the clip's end: the missing clip has answered false by now, while the
    // real one answers true only when it has finished.
    engine_.Run(Resources::Load<AudioClip>("Audio/Fx/clear")->Length() - 0.05f);
    EXPECT_EQ(answers, std::vector{false});
    engine_.Run(0.1f);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(answers, (std::vector{false, true}));
}

}  // namespace
}  // namespace Quondel
