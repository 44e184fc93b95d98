/*
 * Tells whether a saved game comes from a later build than this one, and binds the account and
 * login records to their stored keys. The test takes AppVersion apart at its last blank, compares
 * the version text number by number and the build number as an int, and weighs the format number
 * on its own. Text that cannot be read never counts as later.
 */
#include "playerdata/records/PlayerInfo.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/BuildSettings.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "config/Const_Values.h"

namespace Quondel::inline NetDatastructure {
namespace {

/// Lists a text that is left out of the file while it is empty.
template <class Record>
void AddUnlessEmpty(Fields<Record>& fields, std::string_view key, std::string Record::*text) {
    using Stored = std::optional<std::string>;
    // An empty text and a missing key are the same thing here: loading a record without the key
    // clears the text.
    fields.Add(
        key, [text](const Record& record) { return (record.*text).empty() ? Stored() : Stored(record.*text); },
        [text](Record& record, const Stored& stored) { record.*text = stored.value_or(""); });
}

/// The numbers of a version text such as "1.0.12"; none when it holds anything else.
std::optional<std::vector<int>> VersionNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string_view part : Split(text, '.')) {
        const std::optional<int> number = ParseInt(part);
        // Only plain digits pass, so one part with a sign or a blank, such as "+1", turns down the
        // whole text.
        if (!number || *number < 0 || part.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

/// Whether the version text is later than this build's, "1.0.1" and "1.0.01" being the same. One that cannot be read is
/// not: it says nothing of the build that wrote it.
bool IsLaterVersion(std::string_view text) {
    const std::optional<std::vector<int>> theirs = VersionNumbers(text);
    const std::optional<std::vector<int>> ours = VersionNumbers(BuildSettings::Version);
    if (!theirs || !ours) return false;
    // The shorter version is filled up with zeros, so "1.2" equals "1.2.0". The first pair that
    // differs decides, and as numbers, so "1.10" is later than "1.9".
    const std::size_t length = std::max(theirs->size(), ours->size());
    for (std::size_t i = 0; i < length; ++i) {
        const int their = i < theirs->size() ? (*theirs)[i] : 0;
        const int our = i < ours->size() ? (*ours)[i] : 0;
        if (their != our) return their > our;
    }
    return false;
}

}  // namespace

int PlayerDBSetMetaData::BuildVersion() const {
    const std::size_t blank = AppVersion.rfind(' ');
    if (blank == std::string::npos) return 0;
    return ParseNumberClamped<int>(AppVersion.substr(blank + 1), NumberStyle::Integer).value_or(0);
}

bool PlayerDBSetMetaData::IsFromNewerBuild() const {
    // Comes before the look at AppVersion, so that a newer format is enough even when that text is
    // empty.
    if (Version > Const_Values::USER_DBSET_VERSION) return true;
    if (AppVersion.empty()) return false;
    // A version alone has no build number to weigh, and stands or falls by itself.
    const std::size_t blank = AppVersion.rfind(' ');
    if (blank == std::string::npos) return IsLaterVersion(AppVersion);
    // "1.0.12 345" is weighed as build 345 and version "1.0.12". The build number must be cut off
    // first, or VersionNumbers would refuse the last part for its blank.
    return BuildVersion() > BuildSettings::BuildNumber || IsLaterVersion(AppVersion.substr(0, blank));
}

bool PlayerDBSetMetaData::IsNewerFormat(std::string_view versionText) {
    // A number beyond int is read as the nearest int, and so still counts as newer instead of as
    // unreadable.
    const std::optional<int> version = ParseNumberClamped<int>(versionText, NumberStyle::Integer);
    return version && *version > Const_Values::USER_DBSET_VERSION;
}

void PlayerDBSetMetaData::Describe(Fields<PlayerDBSetMetaData>& fields) {
    // These keys are the stored format: under a changed key, the value in an existing save would
    // no longer be found.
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
    // Holds LastActiveDate, which is apart from the SaveDate that the metadata stores under
    // "date".
    fields.Add("savedate", &PlayerInfo::LastActiveDate);
}

}  // namespace Quondel::inline NetDatastructure
