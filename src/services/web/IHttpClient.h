#pragma once

#include <string>

#include "base/Delegate.h"
#include "services/web/WWWTransferChunk.h"

namespace Quondel::WWWNet {

/// What came back from a server, or why nothing did.
struct HttpReply {
    /// 0 when the transfer failed.
    int Status = 0;
    std::string Body;
    WWWHeaders Headers;
    std::string Failure;
    bool IsTimeOver = false;
};

/// Carries requests out without holding up a frame.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Answers once, in a later frame; or raises, and never answers, when it rejects the request.
    /// A time limit below 1 leaves the client's own.
    virtual void Send(const WWWTransferChunk& request, int timeLimitSeconds, Delegate<void(HttpReply)> answer) = 0;
};

}  // namespace Quondel::WWWNet
