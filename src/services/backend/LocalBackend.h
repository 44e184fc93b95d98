#pragma once

#include <deque>
#include <filesystem>
#include <string>

#include "services/backend/IBackendClient.h"

namespace Quondel {

/// The embedded backend: an SQLite file in the data folder, with only the players who have signed in on this machine.
///
/// A request is one transaction, carried out when it is made so that an upload survives the game's last frame, and
/// answered in the next frame. The file is open only meanwhile; while it is locked or damaged, requests fail.
/// Leaderboards start again with each season of the defence mode.
class LocalBackend : public IBackendClient {
public:
    static std::filesystem::path File();

    /// Makes one coming request fail without effect.
    void InjectError(BackendError error) { injected_.push_back(std::move(error)); }
    /// From now on this account can do nothing. Raises when the file cannot be written.
    void Ban(std::string_view playerId);

    void SetTitleId(std::string_view titleId) override { titleId_ = titleId; }
    bool IsLoggedIn() const override { return !playerId_.empty(); }
    void LogIn(std::string_view customId, BackendReply<BackendProfile> reply) override;
    void SetDisplayName(std::string_view name, BackendReply<> reply) override;
    void SetAvatarUrl(std::string_view url, BackendReply<> reply) override;
    void WritePrivateData(std::string_view key, std::string_view text, BackendReply<> reply) override;
    void ReadPrivateData(std::string_view key, BackendReply<std::string> reply) override;
    void SubmitStatistic(std::string_view statistic, int value, BackendReply<> reply) override;
    void ReadTopRanking(std::string_view statistic, int maxRows, BackendReply<BackendRanking> reply) override;
    void ReadOwnRanking(std::string_view statistic, BackendReply<BackendRanking> reply) override;
    void WritePlayerEvent(std::string_view name, const Json& body, BackendReply<> reply) override;

private:
    /// Runs `work(database, result)` as one transaction, and posts the reply.
    template <class Result, class Work>
    void Serve(const BackendReply<Result>& reply, Work work);
    /// The same for a request that needs a player who is logged in and not banned.
    template <class Result, class Work>
    void ServePlayer(const BackendReply<Result>& reply, Work work);
    /// A request that is one statement.
    template <class... Values>
    void Write(const BackendReply<>& reply, const char* sql, const Values&... values);

    std::string titleId_;
    std::string playerId_;
    std::deque<BackendError> injected_;
};

}  // namespace Quondel
