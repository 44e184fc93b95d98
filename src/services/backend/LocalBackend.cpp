#include "services/backend/LocalBackend.h"

#include "base/BuildSettings.h"
#include "base/Text.h"
#include "config/ConfigContext.h"
#include "config/workbook/GameConfigLookups.h"
#include "engine/platform/Platform.h"
#include "framework/io/Base64.h"
#include "framework/io/Security.h"
#include "services/NextFrameQueue.h"
#include "services/backend/Database.h"

namespace Quondel {
namespace {

constexpr const char* Schema[] = {
    "CREATE TABLE IF NOT EXISTS account (player TEXT PRIMARY KEY, login TEXT NOT NULL UNIQUE,"
    " name TEXT NOT NULL DEFAULT '', avatar TEXT NOT NULL DEFAULT '', banned INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS private_data (player TEXT, key TEXT, sealed TEXT NOT NULL, PRIMARY KEY (player, key))",
    "CREATE TABLE IF NOT EXISTS statistic (name TEXT, version INTEGER, player TEXT, value INTEGER NOT NULL,"
    " PRIMARY KEY (name, version, player))",
    "CREATE TABLE IF NOT EXISTS event (player TEXT NOT NULL, utc TEXT NOT NULL, name TEXT NOT NULL, body TEXT NOT "
    "NULL)",
};

/// A request that the backend understood and turns down.
struct Refusal : std::runtime_error {
    Refusal(int code, const char* message) : std::runtime_error(message), Code(code) {}
    int Code;
};

void Transact(FunctionRef<void(Database&)> work) {
    Database database(LocalBackend::File());
    database.InTransaction([&] {
        for (const char* table : Schema) database.Execute(table);
        work(database);
    });
}

/// Refuses a player who is unknown or banned.
BackendProfile Admit(Database& database, const std::string& playerId) {
    std::optional<BackendProfile> profile;
    database.ForEachRow("SELECT name, banned FROM account WHERE player = ?", {playerId}, [&](const auto& row) {
        if (row.Int(1) != 0) throw Refusal(BackendError::AccountBanned, "The account is banned");
        profile = {playerId, row.Text(0)};
    });
    if (!profile) throw Refusal(BackendError::NotLoggedIn, "No player is logged in");
    return *profile;
}

std::string Seal(std::string_view text) {
    return PX::IO::ToBase64(PX::Security::EncryptionHelper(BuildSettings::PassPhrase).Encrypt(text));
}

std::string Unseal(std::string_view key, std::string_view sealed) {
    const std::optional<std::string> bytes = PX::IO::FromBase64(sealed);
    if (!bytes) throw std::runtime_error(Format("The stored \"{0}\" is not Base64", key));
    try {
        return PX::Security::EncryptionHelper(BuildSettings::PassPhrase).Decrypt(*bytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(Format("The stored \"{0}\" cannot be read: {1}", key, error.what()));
    }
}

/// The present season's ranking, without rows. Before there is a workbook it never resets.
BackendRanking CurrentSeason() {
    const GameConfigLookups* gameData = ConfigContext::Current().GameData();
    if (!gameData) return {};
    const DefenceModeBaseConfig& seasons = Require(gameData->DefenceModeConfigs().BaseConfig);
    return {seasons.GetCurrentSeasonNum() - 1, seasons.GetCurrentSeasonEndTime().ToUniversalTime()};
}

/// All of it. Of equal values, the one whose player joined the season first is ahead.
BackendRanking ReadRanking(Database& database, std::string_view statistic) {
    BackendRanking ranking = CurrentSeason();
    database.ForEachRow(
        "SELECT player, account.name, value FROM statistic JOIN account USING (player)"
        " WHERE statistic.name = ? AND version = ? AND NOT banned ORDER BY value DESC, statistic.rowid",
        {statistic, ranking.Version}, [&](const auto& row) {
            ranking.Rows.push_back({{row.Text(0), row.Text(1)}, static_cast<int>(ranking.Rows.size()), row.Int(2)});
        });
    return ranking;
}

}  // namespace

std::filesystem::path LocalBackend::File() {
    return Platform::Current().DataFolder() / "Backend.sqlite";
}

template <class Result, class Work>
void LocalBackend::Serve(const BackendReply<Result>& reply, Work work) {
    BackendError error;
    if (injected_.empty()) {
        try {
            Result result;
            Transact([&](Database& database) { work(database, result); });
            return PostToNextFrame([succeeded = reply.Succeeded, result] { succeeded(result); });
        } catch (const Refusal& refusal) {
            error = {refusal.Code, refusal.what()};
        } catch (const std::exception& failure) {
            error = {BackendError::Unavailable, Format("The backend is unavailable: {0}", failure.what())};
        }
    } else {
        error = std::move(injected_.front());
        injected_.pop_front();
    }
    if (error.Code == BackendError::NotLoggedIn) playerId_.clear();
    PostToNextFrame([failed = reply.Failed, error] { failed(error); });
}

template <class Result, class Work>
void LocalBackend::ServePlayer(const BackendReply<Result>& reply, Work work) {
    Serve(reply, [&](Database& database, Result& result) {
        Admit(database, playerId_);
        work(database, result);
    });
}

template <class... Values>
void LocalBackend::Write(const BackendReply<>& reply, const char* sql, const Values&... values) {
    ServePlayer(reply, [&](Database& database, std::monostate) { database.Execute(sql, {values...}); });
}

void LocalBackend::Ban(std::string_view playerId) {
    Transact(
        [&](Database& database) { database.Execute("UPDATE account SET banned = 1 WHERE player = ?", {playerId}); });
}

void LocalBackend::LogIn(std::string_view customId, BackendReply<BackendProfile> reply) {
    playerId_.clear();
    Serve(reply, [&](Database& database, BackendProfile& profile) {
        // The file keeps a digest in the credential's place, and the public id is a digest of that.
        const std::string login = PX::IO::ToBase64(PX::Security::GenerateNewHMAC(titleId_, customId));
        const std::string playerId = ToUpper(PX::Security::GetMd5Hash(login).substr(0, 16));
        database.Execute("INSERT INTO account (player, login) VALUES (?, ?) ON CONFLICT (login) DO NOTHING",
                         {playerId, login});
        profile = Admit(database, playerId);
        playerId_ = playerId;
    });
}

void LocalBackend::SetDisplayName(std::string_view name, BackendReply<> reply) {
    Write(reply, "UPDATE account SET name = ? WHERE player = ?", name, playerId_);
}

void LocalBackend::SetAvatarUrl(std::string_view url, BackendReply<> reply) {
    Write(reply, "UPDATE account SET avatar = ? WHERE player = ?", url, playerId_);
}

void LocalBackend::WritePrivateData(std::string_view key, std::string_view text, BackendReply<> reply) {
    if (text.empty()) return Write(reply, "DELETE FROM private_data WHERE player = ? AND key = ?", playerId_, key);
    ServePlayer(reply, [&](Database& database, std::monostate) {
        database.Execute("INSERT OR REPLACE INTO private_data VALUES (?, ?, ?)", {playerId_, key, Seal(text)});
    });
}

void LocalBackend::ReadPrivateData(std::string_view key, BackendReply<std::string> reply) {
    ServePlayer(reply, [&](Database& database, std::string& text) {
        database.ForEachRow("SELECT sealed FROM private_data WHERE player = ? AND key = ?", {playerId_, key},
                            [&](const auto& row) { text = Unseal(key, row.Text(0)); });
    });
}

void LocalBackend::SubmitStatistic(std::string_view statistic, int value, BackendReply<> reply) {
    ServePlayer(reply, [&](Database& database, std::monostate) {
        database.Execute(
            "INSERT INTO statistic VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET value = max(value, excluded.value)",
            {statistic, CurrentSeason().Version, playerId_, value});
    });
}

void LocalBackend::ReadTopRanking(std::string_view statistic, int maxRows, BackendReply<BackendRanking> reply) {
    ServePlayer(reply, [&](Database& database, BackendRanking& ranking) {
        ranking = ReadRanking(database, statistic);
        std::erase_if(ranking.Rows, [&](const auto& row) { return row.Position >= maxRows; });
    });
}

void LocalBackend::ReadOwnRanking(std::string_view statistic, BackendReply<BackendRanking> reply) {
    Serve(reply, [&](Database& database, BackendRanking& ranking) {
        const BackendProfile player = Admit(database, playerId_);
        ranking = ReadRanking(database, statistic);
        std::erase_if(ranking.Rows, [&](const auto& row) { return row.Player.PlayerId != playerId_; });
        if (ranking.Rows.empty()) ranking.Rows.push_back({player});
    });
}

void LocalBackend::WritePlayerEvent(std::string_view name, const Json& body, BackendReply<> reply) {
    const std::string utc = Platform::Current().UtcNow().ToString("yyyy-MM-dd HH:mm:ss");
    Write(reply, "INSERT INTO event VALUES (?, ?, ?, ?)", playerId_, utc, name, body.Print());
}

}  // namespace Quondel
