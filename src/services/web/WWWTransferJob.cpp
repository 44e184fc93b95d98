/*
 * Carries one request from Exec to a single callback. Exec gives Send a closure that turns the
 * client's reply into a result with ToResult and passes it to Finish, which stores it and calls
 * back. A request that is rejected with an exception reaches Finish through the next-frame queue
 * instead, so its callback does not run inside Exec either.
 */
#include "services/web/WWWTransferJob.h"

#include <stdexcept>

#include "base/Log.h"
#include "base/Text.h"
#include "services/NextFrameQueue.h"

namespace Quondel::WWWNet {
namespace {

void LogFailure(std::string_view url, std::string_view reason, std::string_view trace, std::string_view inner = "") {
    Log::Error("msg=[Url={0}/{1}], trace=[{2}] inner=[{3}]", url, reason, trace, inner);
}

}  // namespace

WWWTransferJob::WWWTransferJob(std::shared_ptr<WWWTransferChunk> chunk, std::int64_t uniqNumber, IHttpClient& client)
    : UniqNumber(uniqNumber), chunk_(std::move(chunk)), client_(client) {}

void WWWTransferJob::Exec(Callback callback) {
    // Both closures hold this reference, which keeps the job alive until it answers. It needs a
    // job that a shared_ptr already owns.
    const std::shared_ptr self = shared_from_this();
    // A copy, because Dispose or RecycleChunk may let go of the request before the reply comes,
    // and the log still names the address.
    const std::string url = chunk_ ? chunk_->Url : "";
    try {
        Send([self, url, callback](HttpReply reply) { self->Finish(self->ToResult(std::move(reply), url), callback); });
    } catch (const std::exception& error) {
        LogFailure(url, error.what(), "sending the request", Log::InnerText(error));
        PostToNextFrame([self, callback] { self->Finish({.HttpStatusCode = WWWStatusCode::UnknownError}, callback); });
    }
}

void WWWTransferJob::Dispose() {
    if (chunk_) chunk_->Dispose();
    chunk_.reset();
}

void WWWTransferJob::Send(Delegate<void(HttpReply)> answer) {
    if (!IsValid()) throw std::invalid_argument("The request has no address");
    if (chunk_->HttpMethod().empty()) throw std::invalid_argument("Only GET and POST can be sent");
    // Counted after both checks, so a request without an address or with a verb such as PUT leaves
    // the count alone.
    ++chunk_->TryCount;
    client_.Send(*chunk_, TimeOutPerSecond, std::move(answer));
}

WWWTransferResult WWWTransferJob::ToResult(HttpReply reply, const std::string& url) const {
    // A timeout sets IsNetworkError and IsTimeOver but not IsHttpError; any other failure sets
    // IsNetworkError and IsHttpError.
    if (reply.Status == 0) {
        LogFailure(url, reply.Failure, "waiting for the reply");
        return {.HttpStatusCode = WWWStatusCode::UnknownError,
                .IsHttpError = !reply.IsTimeOver,
                .IsNetworkError = true,
                .IsTimeOver = reply.IsTimeOver};
    }
    const auto status = static_cast<WWWStatusCode>(reply.Status);
    // Only 200 passes: a 204 ends as an error too, with its number kept and its body and headers
    // dropped.
    if (status != WWWStatusCode::OK) return {.HttpStatusCode = status, .IsHttpError = true};

    WWWTransferResult result{.Response = std::string(SkipByteOrderMark(reply.Body)), .HttpStatusCode = status};
    // The request may have been let go while the reply was on its way, and then nobody is left to
    // ask for headers.
    if (chunk_ && chunk_->IsNeedResponseHeader) result.Head = std::move(reply.Headers);
    return result;
}

void WWWTransferJob::Finish(WWWTransferResult result, const Callback& callback) {
    // State and result are stored before the callback, which reads them from the job.
    current_ = result.HttpStatusCode == WWWStatusCode::OK ? WWWRequestStates::Finished : WWWRequestStates::Error;
    result_ = std::move(result);
    callback(*this);
}

void FetchText(std::string url, Delegate<void(std::string)> callback, IHttpClient& client) {
    auto request = std::make_shared<WWWTransferChunk>();
    request->Url = std::move(url);
    std::make_shared<WWWTransferJob>(std::move(request), -1, client)->Exec([callback](WWWTransferJob& job) {
        callback(job.Result()->Response);
    });
}

}  // namespace Quondel::WWWNet
