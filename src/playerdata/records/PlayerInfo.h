#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Fields.h"
#include "framework/core/Application.h"

namespace Quondel::inline NetDatastructure {

/// Which build wrote a saved game, and when.
struct PlayerDBSetMetaData {
    int Version = 1;
    DateTime SaveDate;
    DateTime UploadDate;
    /// The version text, a blank and the build number.
    std::string AppVersion;
    AppEnvironment Environment = AppEnvironment::Production;

    bool IsValid() const { return Version > 0; }
    /// The number after the last blank of AppVersion; 0 when there is none or it cannot be read, and the nearest that
    /// an int holds for one beyond.
    int BuildVersion() const;
    /// Such a game may hold keys that this build does not know, and would lose by saving it: one whose build number or
    /// version text is later than this build's, whatever the other says, or whose format is newer. A game without an
    /// AppVersion is not, nor is one whose build number is 0 and whose version is not later, or cannot be read.
    bool IsFromNewerBuild() const;
    /// Whether the text of a format number names a newer format than this build's. One that cannot be read does not.
    static bool IsNewerFormat(std::string_view versionText);

    static void Describe(Fields<PlayerDBSetMetaData>& fields);
};

enum class UserLoginPlatform { None, IOSGameCenter, AOSGooglePlay, Unknown };

void Describe(EnumTable<UserLoginPlatform>& table);

/// The player's account with the games service.
struct UserPlayerGameCenterInfo {
    std::string UserID;
    std::string UserNickName;

    bool IsValid() const { return !UserID.empty() && !UserNickName.empty(); }

    static void Describe(Fields<UserPlayerGameCenterInfo>& fields);
};

/// The player's account with the backend.
struct UserBackendInfo {
    std::string UserID;
    std::string UserNickName;
    /// The id that the account was signed up under, and logs in with.
    std::string SignUpUserId;
    std::string AvatarImageUrl;

    bool IsValid() const { return !UserID.empty(); }
    bool IsValidCheckFull() const { return IsValid() && !UserNickName.empty(); }

    static void Describe(Fields<UserBackendInfo>& fields);
};

/// Who the player is, and when they last played.
struct PlayerInfo {
    UserLoginPlatform Platform = UserLoginPlatform::Unknown;
    UserPlayerGameCenterInfo UserGameCenter;
    UserBackendInfo UserBackend;
    /// None follows the device.
    InGameLanguage Language = InGameLanguage::None;
    DateTime LastLoginDate;
    /// The last change to the saved game. Idle rewards count from here.
    DateTime LastActiveDate;

    bool IsValid() const { return UserGameCenter.IsValid(); }

    static void Describe(Fields<PlayerInfo>& fields);
};

}  // namespace Quondel::inline NetDatastructure
