#include "playerdata/records/PlayerInfo.h"

#include <optional>

#include "base/BuildSettings.h"
#include "base/Parse.h"
#include "config/Const_Values.h"

namespace Quondel::inline NetDatastructure {
namespace {

/// Lists a text that is left out of the file while it is empty.
template <class Record>
void AddUnlessEmpty(Fields<Record>& fields, std::string_view key, std::string Record::*text) {
    using Stored = std::optional<std::string>;
    fields.Add(
        key, [text](const Record& record) { return (record.*text).empty() ? Stored() : Stored(record.*text); },
        [text](Record& record, const Stored& stored) { record.*text = stored.value_or(""); });
}

}  // namespace

std::optional<int> PlayerDBSetMetaData::BuildVersion() const {
    const std::size_t blank = AppVersion.rfind(' ');
    return blank == std::string::npos ? 0 : ParseInt(AppVersion.substr(blank + 1));
}

bool PlayerDBSetMetaData::IsFromNewerBuild() const {
    const std::optional<int> build = BuildVersion();
    return !build || *build > BuildSettings::BuildNumber || Version > Const_Values::USER_DBSET_VERSION;
}

bool PlayerDBSetMetaData::IsNewerFormat(std::string_view versionText) {
    const std::optional<int> version = ParseInt(versionText);
    return !version || *version > Const_Values::USER_DBSET_VERSION;
}

void PlayerDBSetMetaData::Describe(Fields<PlayerDBSetMetaData>& fields) {
    fields.Add("version", &PlayerDBSetMetaData::Version);
    fields.Add("date", &PlayerDBSetMetaData::SaveDate);
    fields.Add("uploaddate", &PlayerDBSetMetaData::UploadDate);
    fields.Add("app-version", &PlayerDBSetMetaData::AppVersion);
    fields.Add("environment", &PlayerDBSetMetaData::Environment);
}

void Describe(EnumTable<UserLoginPlatform>& table) {
    using enum UserLoginPlatform;
    table.AddNamed<None, IOSGameCenter, AOSGooglePlay, Unknown>();
}

void UserPlayerGameCenterInfo::Describe(Fields<UserPlayerGameCenterInfo>& fields) {
    AddUnlessEmpty(fields, "userid", &UserPlayerGameCenterInfo::UserID);
    AddUnlessEmpty(fields, "name", &UserPlayerGameCenterInfo::UserNickName);
}

void UserBackendInfo::Describe(Fields<UserBackendInfo>& fields) {
    AddUnlessEmpty(fields, "userid", &UserBackendInfo::UserID);
    AddUnlessEmpty(fields, "name", &UserBackendInfo::UserNickName);
    AddUnlessEmpty(fields, "signup", &UserBackendInfo::SignUpUserId);
    AddUnlessEmpty(fields, "avatar", &UserBackendInfo::AvatarImageUrl);
}

void PlayerInfo::Describe(Fields<PlayerInfo>& fields) {
    fields.Add("platform", &PlayerInfo::Platform);
    fields.Add("gamecenter", &PlayerInfo::UserGameCenter);
    fields.Add("playfab", &PlayerInfo::UserBackend);
    fields.Add("language", &PlayerInfo::Language);
    fields.Add("logindate", &PlayerInfo::LastLoginDate);
    fields.Add("savedate", &PlayerInfo::LastActiveDate);
}

}  // namespace Quondel::inline NetDatastructure
