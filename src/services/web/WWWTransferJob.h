#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "services/web/CurlHttpClient.h"
#include "services/web/WWWTransferResult.h"

namespace Quondel::WWWNet {

enum class WWWRequestStates { None, Ready, Processing, Finished, Aborted, Error };

/// One HTTP request on its way. Make it with make_shared: it keeps itself alive until it has answered.
class WWWTransferJob : public std::enable_shared_from_this<WWWTransferJob> {
public:
    using Callback = Delegate<void(WWWTransferJob&)>;

    explicit WWWTransferJob(std::shared_ptr<WWWTransferChunk> chunk, std::int64_t uniqNumber = -1,
                            IHttpClient& client = CurlHttpClient());
    WWWTransferJob(const WWWTransferJob&) = delete;
    ~WWWTransferJob() { Dispose(); }

    /// The creator's own; nothing here reads it.
    const std::int64_t UniqNumber;
    /// In seconds. Below 1 leaves the client's own limit.
    int TimeOutPerSecond = 30;

    const std::shared_ptr<WWWTransferChunk>& Chunk() const { return chunk_; }
    bool IsValid() const { return chunk_ && chunk_->IsValid(); }
    /// None until the end, then Finished or Error.
    WWWRequestStates Current() const { return current_; }
    const std::optional<WWWTransferResult>& Result() const { return result_; }

    /// Calls back once, in a later frame, however the request ends.
    void Exec(Callback callback);
    /// Disposes the request too.
    void Dispose();
    /// Lets go of the request unharmed, so that another job can send it.
    void RecycleChunk() { chunk_.reset(); }

private:
    void Send(Delegate<void(HttpReply)> answer);
    WWWTransferResult ToResult(HttpReply reply, const std::string& url) const;
    void Finish(WWWTransferResult result, const Callback& callback);

    std::shared_ptr<WWWTransferChunk> chunk_;
    IHttpClient& client_;
    WWWRequestStates current_ = WWWRequestStates::None;
    std::optional<WWWTransferResult> result_;
};

/// A plain GET. Answers once, in a later frame, with the text of the page, which is empty after any failure.
void FetchText(std::string url, Delegate<void(std::string)> callback, IHttpClient& client = CurlHttpClient());

}  // namespace Quondel::WWWNet
