/*
 * Exercises application-wide services: language and volume settings, safe area callbacks, the
 * resource cache, serialised containers, the log history and the debug overlay. The settings tests
 * restart the engine to separate what is stored in the preferences from what lives in memory.
 * Others step the engine, because asynchronous loads and debug shapes take effect only as frames
 * pass.
 */
#include "engine/audio/AudioListener.h"
#include "framework/containers/ObjectCache.h"
#include "framework/containers/SerializableDictionary.h"
#include "framework/core/Application.h"
#include "framework/core/ResourcesCashUtil.h"
#include "framework/debug/DebugDraw.h"
#include "framework/debug/LogHistory.h"
#include "framework/json/JsonReader.h"
#include "framework/json/JsonWriter.h"
#include "support/FrameworkTest.h"

namespace Quondel::PX {
namespace {

using CoreServicesTest = FrameworkTest;

TEST_F(CoreServicesTest, TheLanguageIsTheStoredOneOrElseTheSystems) {
    using enum InGameLanguage;
    // A stored 4 wins over the system's ko, while 0 and 99 leave the choice to the system. A
    // system language such as de, which has no match here, ends in English.
    const std::tuple<int, const char*, InGameLanguage> cases[] = {
        {0, "de", English}, {0, "ko", Korean}, {4, "ko", Japanese}, {3, "ja", Japanese}, {99, "ko", Korean}};
    for (const auto& [stored, system, expected] : cases) {
        engine_.Restart();
        // Fetched again after each restart, not carried over from the previous case.
        Platform& platform = Platform::Current();
        platform.Preferences.SetInt("language", stored);
        platform.Language = system;
        EXPECT_EQ(Application::Language(), expected) << stored << system;
        // The choice is written back, so an unusable number such as 99 is replaced.
        EXPECT_EQ(platform.Preferences.GetInt("language"), ToNumber(expected));
    }
}

TEST_F(CoreServicesTest, MutingLastsUntilItIsUndone) {
    Application::SettingAudioVolume();
    Application::ToggleVolumeMute();
    engine_.Step();
    engine_.Restart();
    Application::SettingAudioVolume();
    // The volume is 0 after a restart, so the muting must have come from the preferences.
    EXPECT_EQ(AudioListener::Volume(), 0);

    Application::ToggleVolumeMute();
    EXPECT_EQ(AudioListener::Volume(), 1);
    // The default of -1 tells a stored 0 from an entry that is not there at all.
    EXPECT_EQ(Platform::Current().Preferences.GetInt("audio", -1), 0);
}

TEST_F(CoreServicesTest, SafeAreaCallbacksRunAtFirstAndOnEachChange) {
    int calls = 0;
    Application::OnAddUpdateScreenSafeAreaCallback([&] { ++calls; });
    Application::OnProcUpdateLogic();
    // The area has not changed since the previous call, so the count stays at 1.
    Application::OnProcUpdateLogic();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Application::IsAdjustFixScreenSafeArea());

    Platform::Current().SafeArea.Max.y = 0.9f;
    Application::OnProcUpdateLogic();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Application::IsAdjustFixScreenSafeArea());
}

TEST_F(CoreServicesTest, AResourceCacheRemembersWhatIsMissingUntilItIsCleaned) {
    ResourcesCashUtil<TextResource> cache;
    EXPECT_FALSE(cache.GetResources("Late"));
    engine_.AddContent("Late.txt", "here");
    // Still null although the file now exists, since the first failed lookup is remembered until
    // DoCleanUp.
    EXPECT_FALSE(cache.GetResources("Late", true));
    ExpectError("ResourcesCashUtil : Late is not exist ");

    cache.DoCleanUp();
    std::string received;
    const auto receive = [&](const std::shared_ptr<TextResource>& resource) { received += resource->Text; };
    cache.ExecGetResourcesLegacyAsync("Late", receive);
    // The first asynchronous request has to load, so nothing arrives within the call. Once the
    // resource is cached, the second request answers immediately, which makes it "herehere"
    // without another step.
    EXPECT_EQ(received, "");
    engine_.Step(2);
    cache.ExecGetResourcesLegacyAsync("Late", receive);
    EXPECT_EQ(received, "herehere");
    // The name is already taken by the loaded resource, so the new one is turned down.
    EXPECT_FALSE(cache.AddResources("Late", std::make_shared<TextResource>()));
}

TEST(SerializableDictionary, TravelsAsTwoListsOfEqualLength) {
    SerializableDictionary<std::string, int> map{{"old", 1}};
    // Replaces the old content, and the later value of a repeated key wins: a becomes 3.
    JsonIO::JsonReader::ReadFromString(R"({"Keys": ["a", "b", "a"], "Values": [1, 2, 3]})", map);
    // One key against two values is rejected as a whole, leaving the map as the first read made
    // it.
    JsonIO::JsonReader::ReadFromString(R"({"Keys": ["c"], "Values": [4, 5]})", map);
    EXPECT_EQ(JsonIO::JsonWriter::WriteToString(map), R"({"Keys":[ "a", "b" ], "Values":[ "3", "2" ]})");
}

TEST(ObjectCache, IsLastInFirstOut) {
    ObjectCache<std::string> cache;
    cache.Add("a");
    cache.Add("b");
    // The third Pop meets an empty cache and returns a default-constructed value.
    for (const char* expected : {"b", "a", ""}) EXPECT_EQ(cache.Pop(), expected);
}

TEST_F(CoreServicesTest, TheLogHistoryKeepsTheLatestMessages) {
    const LogHistory& history = LogHistory::Instance();
    for (int i = 0; i < LogHistory::Capacity; ++i) Log::Info("line {0}", i);
    Log::Guard("the shop", [] { throw std::runtime_error("sold out"); });
    ExpectError("sold out");

    EXPECT_EQ(history[0].Condition, "line 1");
    // The first line of a trace says where the message came from.
    EXPECT_THAT(history[0].StackTrace, testing::MatchesRegex("CoreServicesTest\\.cpp:[0-9]+\n"));
    const LogHistory::Entry last = history[LogHistory::Capacity - 1];
    EXPECT_EQ(last.Type, LogType::Exception);
    EXPECT_THAT(last.StackTrace, testing::MatchesRegex("base/Log\\.h:[0-9]+\n\\[the shop\\]"));
    // An index just past the end yields an empty entry.
    EXPECT_EQ(history[history.Count()].Condition, "");
}

TEST_F(CoreServicesTest, DebugShapesWaitUntilTheyHaveBeenShown) {
    DebugDraw& overlay = *DebugDraw::Instance();
    DebugDraw::DrawLine({0, 0}, {2, 0}, 1);
    DebugDraw::DrawCircle({0, 0}, 1, 0.1f);
    engine_.Step();
    // One quad for the line and 30 for the circle, all kept after a step because the overlay was
    // not visible. ASSERT is used since the next check reads the first quad.
    ASSERT_EQ(overlay.Quads().size(), 31u);
    // A line of width 1 is widened by 0.5 to either side of its axis.
    EXPECT_EQ(overlay.Quads()[0], (DebugDraw::Quad{{{0, -0.5f}, {0, 0.5f}, {2, 0.5f}, {2, -0.5f}}}));

    overlay.IsVisible = true;
    engine_.Step();
    EXPECT_TRUE(overlay.Quads().empty());
}

}  // namespace
}  // namespace Quondel::PX
