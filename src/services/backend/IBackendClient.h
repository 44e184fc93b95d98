#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/Json.h"

namespace Quondel {

struct BackendError {
    static constexpr int Unavailable = 1;
    static constexpr int NotLoggedIn = 2;
    static constexpr int AccountBanned = 1002;

    int Code = Unavailable;
    std::string Message;
};

/// The two ways in which a request can end. Exactly one of them is called.
template <class Result = std::monostate>
struct BackendReply {
    Delegate<void(const Result&)> Succeeded;
    Delegate<void(const BackendError&)> Failed;
};

struct BackendProfile {
    std::string PlayerId;
    std::string DisplayName;
};

/// A stretch of a leaderboard.
struct BackendRanking {
    struct Row {
        BackendProfile Player;
        /// From 0.
        int Position = 0;
        int Value = 0;
    };

    /// From 0; it rises with every reset.
    int Version = 0;
    std::optional<DateTime> NextResetUtc;
    std::vector<Row> Rows;
};

/// The service that keeps accounts, cloud saves and leaderboards. Requests take effect in the order they are made, are
/// answered in that order in a later frame, and, but for the login, act for the player who is logged in.
class IBackendClient {
public:
    virtual ~IBackendClient() = default;

    virtual void SetTitleId(std::string_view titleId) = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Creates the account when it is new. The custom id is all that guards it, so it is never logged.
    virtual void LogIn(std::string_view customId, BackendReply<BackendProfile> reply) = 0;

    virtual void SetDisplayName(std::string_view name, BackendReply<> reply) = 0;
    virtual void SetAvatarUrl(std::string_view url, BackendReply<> reply) = 0;

    /// An empty text removes the entry, and a missing entry reads as empty.
    virtual void WritePrivateData(std::string_view key, std::string_view text, BackendReply<> reply) = 0;
    virtual void ReadPrivateData(std::string_view key, BackendReply<std::string> reply) = 0;

    /// The best value since the last reset is the one that stays.
    virtual void SubmitStatistic(std::string_view statistic, int value, BackendReply<> reply) = 0;
    virtual void ReadTopRanking(std::string_view statistic, int maxRows, BackendReply<BackendRanking> reply) = 0;
    /// The player's own row. Without a value it has value 0 and position 0.
    virtual void ReadOwnRanking(std::string_view statistic, BackendReply<BackendRanking> reply) = 0;

    virtual void WritePlayerEvent(std::string_view name, const Json& body, BackendReply<> reply) = 0;
};

}  // namespace Quondel
