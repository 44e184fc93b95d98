/*
 * Stands in for a platform games service with a profile file on this machine. Signing in loads the
 * profile, or creates it the first time, and from then on LocalPlayer() returns it. Screens and
 * scores are only logged, while completed achievements are remembered in memory until this object
 * goes.
 */
#include "services/games/LocalGamesServices.h"

#include <stdexcept>

#include "base/Log.h"
#include "framework/io/DataFileManager.h"
#include "framework/io/Security.h"
#include "services/NextFrameQueue.h"

namespace Quondel {
namespace {

namespace Files = PX::IO::DataFileManager;

constexpr std::string_view ProfileFile = "GamesProfile";

struct Profile {
    std::string Id;
    std::string Name;

    static void Describe(Fields<Profile>& fields) {
        fields.Add("id", &Profile::Id);
        fields.Add("name", &Profile::Name);
    }
};

/// A profile that cannot be read is left alone: its id is the only way to its cloud save.
GamesServicesPlayer LoadOrCreateProfile() {
    // Only a missing file leads to a new id; one that exists but cannot be read ends in the
    // exception below, with the file untouched.
    if (!Files::HasFile(ProfileFile)) {
        Files::WriteJsonFile(ProfileFile, Profile{PX::Security::GetMd5Hash(PX::Security::RandomBytes(16)), "Archer"});
    }
    // A new profile is read back as well, so a first sign-in succeeds only if the file was really
    // stored.
    const Profile profile = Files::ReadJsonFile<Profile>(ProfileFile).value_or(Profile());
    if (profile.Id.empty() || profile.Name.empty()) throw std::runtime_error("The local profile cannot be read");
    return {profile.Id, profile.Name};
}

}  // namespace

void LocalGamesServices::Activate() {
    Log::Info("Games services: using the local profile");
}

void LocalGamesServices::SignIn(Delegate<void(GamesSignInStatus)> answer) {
    const auto signIn = [this, answer] {
        // A failed load raises before the assignment, so player_ keeps its earlier value and the
        // caller still gets an answer, InternalError.
        const bool loaded = Log::Guard("the local sign-in", [this] { player_ = LoadOrCreateProfile(); });
        answer(loaded ? GamesSignInStatus::Success : GamesSignInStatus::InternalError);
    };
    // Even this immediate work is put off a frame, because callers are promised that the answer
    // never comes inside SignIn.
    PostToNextFrame({this, signIn});
}

void LocalGamesServices::ShowAchievements() {
    Log::Info("Games services: the achievements were asked for");
}

void LocalGamesServices::ShowLeaderboard(std::string_view id) {
    Log::Info("Games services: leaderboard '{0}' was asked for", id);
}

void LocalGamesServices::ReportScore(std::int64_t score, std::string_view leaderboardId) {
    Log::Info("Games services: {0} points on leaderboard '{1}'", score, leaderboardId);
}

void LocalGamesServices::ReportProgress(std::string_view achievementId, double percent) {
    Log::Info("Games services: achievement '{0}' is at {1}%", achievementId, percent);
    // Partial progress is not kept: 99 is only logged, 100 marks the achievement as completed.
    // Repeats change nothing, as this is a set.
    if (percent >= 100) completed_.emplace(achievementId);
}

bool LocalGamesServices::IsAchievementCompleted(std::string_view achievementId) const {
    return completed_.contains(achievementId);
}

}  // namespace Quondel
