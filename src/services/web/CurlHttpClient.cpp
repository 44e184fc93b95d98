/*
 * Carries web requests through libcurl's multi interface without blocking the game. Client::Send
 * builds a Transfer, which sets up one easy handle and owns all that the handle points to, and
 * adds it to the multi handle. Poll runs at the start of each engine frame, moves all transfers
 * on, and passes the ended ones to Finish, which answers the caller. Answers therefore come from
 * Poll and never from inside Send. A request that cannot be set up makes Send raise instead, and
 * is not answered.
 */
#include "services/web/CurlHttpClient.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include <curl/curl.h>

#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/EngineLocal.h"

namespace Quondel::WWWNet {
namespace {

// Makes a C release function into a stateless deleter, so a unique_ptr can own a libcurl object.
template <auto Free>
struct Freeing {
    void operator()(auto* object) const { Free(object); }
};

std::string TooLarge() {
    return Format("The reply is larger than {0} bytes", MaxReplyBytes);
}

/// One request as libcurl holds it, with its reply so far.
class Transfer {
public:
    Transfer(const WWWTransferChunk& request, int timeLimitSeconds, const std::string& trusted,
             Delegate<void(HttpReply)> answer)
        : answer_(std::move(answer)) {
        Set(CURLOPT_URL, request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects have a protocol list of their own, so the one above does not cover them.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 10L);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for its time limits, which do not go well with a
        // program that has several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or giving up would wait for a name look-up that hangs
        // Covers the whole transfer, redirects included. Zero or less sets no limit.
        if (timeLimitSeconds > 0) Set(CURLOPT_TIMEOUT, long{timeLimitSeconds});
        if (!trusted.empty()) SetTrust(trusted);

        Set(CURLOPT_PREREQFUNCTION, &BeforeRequest);
        Set(CURLOPT_PREREQDATA, this);
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxReplyBytes));
        Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
        Set(CURLOPT_WRITEDATA, this);
        // libcurl writes here for as long as the handle lives, which is one reason why a Transfer
        // cannot be copied.
        Set(CURLOPT_ERRORBUFFER, failure_);
        SetBody(request);
        SetHeaders(request);
    }
    Transfer(const Transfer&) = delete;

    CURL* Easy() const { return easy_.get(); }

    void Finish(CURLcode code) {
        // libcurl made this refusal itself from the announced length, so it gets the same wording
        // as the cut-off in ReceiveBody.
        if (code == CURLE_FILESIZE_EXCEEDED) refusal_ = TooLarge();
        // This means only that a reply arrived: a 404 also comes this way, with its status and
        // body and no Failure.
        if (code == CURLE_OK) {
            ReadStatusAndHeaders();
        } else {
            // Replaces the whole reply, so a body received in part is not handed on. The reason
            // given is the most exact one there is: this side's refusal, then libcurl's detailed
            // message, then the general text for the code.
            reply_ = {.Failure = !refusal_.empty() ? refusal_
                                 : failure_[0]     ? failure_
                                                   : curl_easy_strerror(code),
                      .IsTimeOver = code == CURLE_OPERATION_TIMEDOUT};
        }
        answer_(std::move(reply_));
    }

private:
    /// A reply that does not say its length is cut off here; one that says it is too long is refused by libcurl.
    static std::size_t ReceiveBody(char* bytes, std::size_t, std::size_t count, void* data) {
        Transfer& transfer = *static_cast<Transfer*>(data);
        std::string& body = transfer.reply_.Body;
        // Compares with the room that is left instead of adding first, so the sum cannot overflow;
        // the body never exceeds the limit, so the difference cannot go below zero.
        if (count > MaxReplyBytes - body.size()) {
            transfer.refusal_ = TooLarge();
            // Taking fewer bytes than were offered makes libcurl end the transfer with an error.
            return 0;
        }
        body.append(bytes, count);
        return count;
    }

    /// Runs before every request, the first and each redirect's, once the connection is made.
    static int BeforeRequest(void* data, char*, char*, int, int) {
        Transfer& transfer = *static_cast<Transfer*>(data);
        const char* scheme = nullptr;
        curl_easy_getinfo(transfer.Easy(), CURLINFO_SCHEME, &scheme);
        const bool isSecure = scheme && EqualsIgnoreCase(scheme, "https");
        // Going from http to https is allowed, and from then on each further request must be https
        // too. Stopping here, before the request is sent, keeps its headers and body off the plain
        // connection.
        if (transfer.wasSecure_ && !isSecure) {
            transfer.refusal_ = "A redirect from https to http was refused";
            return CURL_PREREQFUNC_ABORT;
        }
        transfer.wasSecure_ = isSecure;
        return CURL_PREREQFUNC_OK;
    }

    void SetTrust(const std::string& pem) {
        // The copy flag lets libcurl keep its own bytes, so the string may change or go after this
        // call.
        curl_blob blob{.data = const_cast<char*>(pem.data()), .len = pem.size(), .flags = CURL_BLOB_COPY};
        Set(CURLOPT_CAINFO_BLOB, &blob);
        // Withdraws the default certificate directory, which would otherwise be trusted beside the
        // given certificates.
        Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    void Set(CURLoption option, auto value) {
        const CURLcode code = curl_easy_setopt(Easy(), option, value);
        // An option that is refused stops the request from being built, so it never runs with a
        // setting missing.
        if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
    }

    void SetBody(const WWWTransferChunk& request) {
        if (request.Method == WWWRequestMethod::GET) {
            if (!request.Body.empty()) throw std::invalid_argument("A GET cannot carry a body");
            return;
        }
        // The size must come before the body, because libcurl copies that many bytes when it gets
        // the body; without it, the copy would end at the first zero byte. Setting the body also
        // makes the request a POST.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
    }

    void SetHeaders(const WWWTransferChunk& request) {
        AddHeader("Content-Type", request.ContentType);  // an empty one withdraws libcurl's default
        for (const auto& [name, value] : request.Head) AddHeader(name, value);
        // libcurl keeps only the pointer, so the list must live as long as the handle uses it.
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void AddHeader(const std::string& name, const std::string& value) {
        const std::string line = name + ": " + value;
        // A line break in a value would end the header early and turn the rest into another one.
        if (line.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("A header has a line break");
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }

    void ReadStatusAndHeaders() {
        // Selects the headers of the final reply, leaving out those of the redirects before it.
        constexpr int LastRedirect = -1;
        long status = 0;
        curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
        reply_.Status = static_cast<int>(status);
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(Easy(), CURLH_HEADER, LastRedirect, header));) {
            std::string& values = reply_.Headers[header->name];
            // A header that comes more than once is joined in order: "a" and then "b" give "a,b".
            values.append(values.empty() ? "" : ",").append(header->value);
        }
    }

    Delegate<void(HttpReply)> answer_;
    HttpReply reply_;
    /// Why this side ended the transfer.
    std::string refusal_;
    bool wasSecure_ = false;
    char failure_[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, Freeing<curl_slist_free_all>> headers_;
    // Declared last and so destroyed first, while the header list and error buffer that it points
    // to still exist.
    std::unique_ptr<CURL, Freeing<curl_easy_cleanup>> easy_{curl_easy_init()};
};

class Client final : public IHttpClient, public Tracked {
public:
    std::string Trusted;

    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        Engine::Current().FrameBegins.Add({this, &Client::Poll});
    }

    ~Client() override {
        // Handles leave the multi handle before they are freed, and libcurl's global state goes
        // last. Transfers still under way are dropped without an answer.
        for (const auto& [easy, transfer] : transfers_) curl_multi_remove_handle(multi_, easy);
        transfers_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void Send(const WWWTransferChunk& request, int timeLimitSeconds, Delegate<void(HttpReply)> answer) override {
        // The certificates are read now, so a later change to Trusted affects only requests sent
        // after it.
        auto transfer = std::make_unique<Transfer>(request, timeLimitSeconds, Trusted, std::move(answer));
        CURL* easy = transfer->Easy();
        const CURLMcode code = curl_multi_add_handle(multi_, easy);
        if (code != CURLM_OK) throw std::runtime_error(curl_multi_strerror(code));
        transfers_[easy] = std::move(transfer);
    }

private:
    void Poll() {
        if (transfers_.empty()) return;
        int count = 0;
        // Does what can be done at once and returns without waiting for the network.
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            // The result is passed by value, because the message is no longer valid once Finish
            // removes its handle.
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
    }

    void Finish(CURL* easy, CURLcode code) {
        curl_multi_remove_handle(multi_, easy);
        // Taken out of the map before the answer runs, so the answer may send another request; the
        // extracted node keeps the Transfer alive until it returns.
        const auto ended = transfers_.extract(easy);
        // An answer that raises is caught here, so the other transfers that ended in this frame
        // are still answered.
        Log::Guard("the answer to a web request", [&] { ended.mapped()->Finish(code); });
    }

    CURLM* multi_ = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

EngineLocal<Client> client;

}  // namespace

IHttpClient& CurlHttpClient() {
    return *client;
}

void TrustOnlyCertificates(std::string pem) {
    // Replaces the earlier certificates instead of adding to them, so all that are needed must be
    // in this one text.
    client->Trusted = std::move(pem);
}

}  // namespace Quondel::WWWNet
