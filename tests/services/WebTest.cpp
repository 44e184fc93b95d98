/*
 * Runs web transfers and the version check against real servers on the loopback address, one plain
 * and one with TLS, each listening on its own thread. A test points a request at a server, and
 * PollUntil then steps the engine until the answer comes through a callback. The ten-second limit
 * of the version check is reached by running game time instead. Failures are also read from the
 * captured log, where an error that a test does not take makes it fail.
 */
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "app/DebugFlagChecker.h"
#include "base/BuildSettings.h"
#include "base/Json.h"
#include "services/Answers.h"
#include "services/web/ClientVersionCheckUILogic.h"
#include "services/web/CurlHttpClient.h"
#include "services/web/WWWTransferJob.h"
#include "services/web/WebEndpoint.h"
#include "support/LogCapture.h"

namespace Quondel::WWWNet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the loops that wait for another thread from spinning at full speed.
void Nap() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Doubled braces stand for single ones in the format, so 7 gives {"AOSV": 7}.
std::string DocumentOf(int build) {
    return Format(R"({{"AOSV": {0}}})", build);
}

/// A real HTTP server on a free port of this machine.
class LoopbackServer {
public:
    /// What "/page" answers, and "/slow" too once it is released.
    std::string Page = "hello";
    // Atomic because the test sets it while a server thread polls it. Page and RedirectTo have no
    // such protection, so change them only while no request is being answered.
    std::atomic<bool> IsReleased = false;
    /// Where "/onward" sends the client.
    std::string RedirectTo;

    LoopbackServer() {
        using Request = const httplib::Request&;
        using Response = httplib::Response&;
        // Holds the server's address and not the text, so each reply carries what Page says at
        // that moment, even through the copies that other handlers capture.
        const auto page = [this](Request, Response response) { response.set_content(Page, "text/plain"); };
        server_.Get("/page", page);
        server_.Get("/quondel/ver/CurrentVersion.html", page);
        server_.Get("/slow", [this, page](Request request, Response response) {
            while (!IsReleased) Nap();
            page(request, response);
        });
        server_.Get("/empty", [](Request, Response) {});
        server_.Get("/error", [page](Request request, Response response) {
            page(request, response);
            response.status = 503;
        });
        server_.Get("/dropped", [](Request, Response response) {
            // Announces 1000 bytes, writes one and gives up, so the client sees a reply that
            // breaks off in the middle.
            response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("{", 1);
                return false;
            });
        });
        server_.Get("/moved", [](Request, Response response) { response.set_redirect("/page"); });
        server_.Get("/onward", [this](Request, Response response) { response.set_redirect(RedirectTo); });
        server_.Get("/unmeasured", [this](Request, Response response) {
            // A chunked reply states no length beforehand, so the client can only learn its size
            // by counting what arrives.
            response.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                sink.write(Page.data(), Page.size());
                sink.done();
                return true;
            });
        });
        server_.Get("/escape", [](Request, Response response) { response.set_redirect("file:///etc/passwd"); });
        // Sends back the body, its content type and the X-Sent header under another name, so a
        // test can tell from the reply what the request carried.
        server_.Post("/echo", [](Request request, Response response) {
            response.set_header("X-Seen", request.get_header_value("X-Sent"));
            response.set_content(request.body, request.get_header_value("Content-Type"));
        });
        // Closes each connection after one reply, so that no idle one lingers into the shutdown.
        server_.set_keep_alive_max_count(1);

        // Keeps a proxy that is set in the environment from receiving the loopback requests. It
        // comes before the thread starts, since changing the environment while another thread
        // reads it is a race.
        setenv("no_proxy", "127.0.0.1", 1);
        // Binding apart from listening makes the port known before the thread starts, and Url
        // needs it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) Nap();
    }

    ~LoopbackServer() {
        // Must come before the join: a "/slow" handler loops until this is set, and the server's
        // thread could not end while it does.
        IsReleased = true;
        server_.stop();
        thread_.join();
    }

    std::string Url(std::string_view path) const { return Format("http://127.0.0.1:{0}{1}", port_, path); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

class WebTest : public testing::Test {
protected:
    /// Runs frames in which no game time passes, since the server takes real time.
    void PollUntil(FunctionRef<bool()> isDone) {
        // Gives up after 20 real seconds without failing by itself; the caller's next expectation
        // reports the missing answer.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!isDone() && std::chrono::steady_clock::now() < deadline) {
            engine->Step(0);
            Nap();
        }
    }

    /// Sends a request and sees to it that it is answered once, and not inside the call.
    std::shared_ptr<WWWTransferJob> Transfer(WWWTransferChunk request, int timeLimit = 30) {
        auto job = std::make_shared<WWWTransferJob>(std::make_shared<WWWTransferChunk>(request));
        job->TimeOutPerSecond = timeLimit;
        int calls = 0;
        job->Exec([&](WWWTransferJob&) { ++calls; });
        EXPECT_EQ(calls, 0);
        PollUntil([&] { return calls > 0; });
        // Five more seconds of game time give a second, unwanted answer the chance to show up.
        engine.Step(5);
        EXPECT_EQ(calls, 1);
        return job;
    }

    /// Starts a version check, which leaves its verdicts in `verdicts`.
    void StartCheck() {
        view->FireCheckVersion([this](bool isCurrent, std::shared_ptr<const VersionChecksum> answer) {
            document = answer;
            // The document tells the two negative verdicts apart: "outdated" came with one that
            // was read, "failed" came with null.
            verdicts.push_back(isCurrent ? "current" : answer ? "outdated" : "failed");
        });
    }

    // Returns the verdicts of one check. After the first it runs 11 more seconds, past the check's
    // limit of ten, so that a second verdict would be in the list too. The exchange leaves the
    // list empty for the next round.
    std::vector<std::string> Check() {
        StartCheck();
        EXPECT_TRUE(view->IsActiveInHierarchy());
        PollUntil([&] { return !verdicts.empty(); });
        EXPECT_FALSE(view->IsActiveInHierarchy());
        engine.Run(11);
        return std::exchange(verdicts, {});
    }

    // Members are destroyed from the bottom up, so the view goes before the engine, and the log
    // goes last and still catches errors from the teardown of the others.
    LogCapture log;
    LoopbackServer server;
    TestEngine engine;
    Ref<ClientVersionCheckUILogic> view = Node::Create("VersionCheck")->Add<ClientVersionCheckUILogic>();
    std::vector<std::string> verdicts;
    std::shared_ptr<const VersionChecksum> document;
};

TEST_F(WebTest, EveryEndOfATransferIsAnsweredOnce) {
    struct Case {
        std::string Url;
        int Status;
        std::string Response;
        bool IsHttpError, IsNetworkError;
    };
    // A 503 keeps its status but loses its body, though the server sent "hello". The empty address
    // ends with 16 like the other failures, yet sets neither error flag.
    const Case cases[] = {
        {server.Url("/page"), 200, "hello", false, false}, {server.Url("/moved"), 200, "hello", false, false},
        {server.Url("/empty"), 200, "", false, false},     {server.Url("/error"), 503, "", true, false},
        {server.Url("/dropped"), 16, "", true, true},      {server.Url("/escape"), 16, "", true, true},
        {"file:///etc/passwd", 16, "", true, true},        {"", 16, "", false, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.Url);
        const auto job = Transfer({.Url = expected.Url});
        const WWWTransferResult& result = job->Result().value();
        EXPECT_EQ(job->Current(), expected.Status == 200 ? WWWRequestStates::Finished : WWWRequestStates::Error);
        EXPECT_EQ(ToNumber(result.HttpStatusCode), expected.Status);
        EXPECT_EQ(result.Response, expected.Response);
        EXPECT_EQ(result.IsHttpError, expected.IsHttpError);
        EXPECT_EQ(result.IsNetworkError, expected.IsNetworkError);
        EXPECT_FALSE(result.IsTimeOver);
        // None of these requests asked for the response headers, so none are handed over.
        EXPECT_TRUE(result.Head.empty());
        // A failure is one line: the address and the reason, then where it happened and what it came from.
        const auto failure =
            testing::MatchesRegex("msg=\\[Url=" + expected.Url + "/[^\n]+\\], trace=\\[[a-z ]+\\] inner=\\[.*\\]");
        // Taken in each round, so that an error counts against the case that caused it.
        const std::vector<std::string> errors = log.TakeErrors();
        if (expected.Status == 16) {
            EXPECT_THAT(errors, ElementsAre(failure));
        } else {
            EXPECT_THAT(errors, testing::IsEmpty());
        }
    }
    EXPECT_EQ(ToNumber(WWWTransferResult().HttpStatusCode), 0);
}

TEST_F(WebTest, ATransferEndsAtItsTimeLimit) {
    // The handler holds its reply until it is released, which does not happen during the transfer,
    // so only the limit of one second can end it.
    const auto job = Transfer({.Url = server.Url("/slow")}, 1);
    EXPECT_TRUE(job->Result()->IsTimeOver && job->Result()->IsNetworkError && !job->Result()->IsHttpError);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("/slow")));
}

/// An https server on this machine with a certificate of its own, which no one trusts unless told to.
class SecureServer {
public:
    std::string Page = "secret";
    std::string RedirectTo;

    SecureServer() {
        // Valid from an hour ago to an hour ahead, so that the dates are no reason to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(certificate_.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate_.get()), 3600);
        X509_NAME* name = X509_get_subject_name(certificate_.get());
        // The name is the host that Url uses. The first -1 has the length taken from the
        // terminated string, the second appends the entry at the end.
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Naming the subject as its own issuer is what makes the certificate self-signed.
        X509_set_issuer_name(certificate_.get(), name);
        X509_set_pubkey(certificate_.get(), key_.get());
        // The signature covers the fields set above, so it has to come after all of them.
        X509_sign(certificate_.get(), key_.get(), EVP_sha256());

        // Built only now, because the server needs the finished certificate; that is why the
        // member is optional.
        server_.emplace(certificate_.get(), key_.get());
        server_->Get("/page", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(Page, "text/plain");
        });
        server_->Get("/onward", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(RedirectTo);
        });
        server_->set_keep_alive_max_count(1);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) Nap();
    }

    ~SecureServer() {
        server_->stop();
        thread_.join();
        // Trust changes a setting that is not part of this object, so it has to be replaced here
        // or it would outlast the server.
        TrustOnlyCertificates("");
    }

    std::string Url(std::string_view path) const { return Format("https://127.0.0.1:{0}{1}", port_, path); }

    void Trust() const {
        const std::shared_ptr<BIO> text(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(text.get(), certificate_.get());
        char* bytes = nullptr;
        // The bytes belong to the BIO and have no terminator, so they are copied by size while
        // text is still alive.
        const long size = BIO_get_mem_data(text.get(), &bytes);
        TrustOnlyCertificates(std::string(bytes, size));
    }

private:
    // The key and the blank certificate exist before the constructor's body, which fills in the
    // one and signs it with the other. Declared above the server, they also outlive it.
    std::shared_ptr<EVP_PKEY> key_{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
    std::shared_ptr<X509> certificate_{X509_new(), X509_free};
    std::optional<httplib::SSLServer> server_;
    std::jthread thread_;
    int port_ = 0;
};

TEST_F(WebTest, ASelfSignedCertificateIsRefused) {
    const SecureServer impostor;
    const auto job = Transfer({.Url = impostor.Url("/page")});
    EXPECT_TRUE(job->Result()->IsNetworkError);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("certificate")));
}

TEST_F(WebTest, ARedirectNeverLeavesHttpsForHttp) {
    SecureServer secure;
    secure.Trust();
    secure.RedirectTo = server.Url("/page");
    // Makes a chain of two hops, from http to https and back to http. The start is plain, yet the
    // second hop must still be refused.
    server.RedirectTo = secure.Url("/onward");
    struct Case {
        std::string Url, Response;
    };
    // The first row shows that the certificate is accepted, so the other two can only fail because
    // of their redirects.
    const Case cases[] = {
        {secure.Url("/page"), "secret"},
        {server.Url("/onward"), ""},
        {secure.Url("/onward"), ""},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.Url);
        const auto job = Transfer({.Url = expected.Url});
        EXPECT_EQ(job->Result()->Response, expected.Response);
        if (expected.Response.empty()) {
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("from https to http")));
        }
    }
    // From http to https is no downgrade.
    server.RedirectTo = secure.Url("/page");
    EXPECT_EQ(Transfer({.Url = server.Url("/onward")})->Result()->Response, "secret");
}

TEST_F(WebTest, AReplyLargerThanAnyDocumentFailsWhetherItSaysItsLengthOrNot) {
    for (const std::string path : {"/page", "/unmeasured"}) {
        SCOPED_TRACE(path);
        // Exactly the limit still passes; the one byte added below is what makes the reply fail,
        // and nothing of it is handed over.
        server.Page = std::string(MaxReplyBytes, 'x');
        EXPECT_EQ(Transfer({.Url = server.Url(path)})->Result()->Response.size(), MaxReplyBytes);

        server.Page += 'x';
        const auto job = Transfer({.Url = server.Url(path)});
        EXPECT_EQ(job->Result()->Response, "");
        EXPECT_TRUE(job->Result()->IsNetworkError);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(Format("larger than {0} bytes", MaxReplyBytes))));
    }
}

TEST_F(WebTest, APostCarriesItsBodyAndHeaders) {
    // The body is two letters but six bytes in UTF-8, so a length counted in letters would cut it
    // short.
    const auto job = Transfer({.Method = WWWRequestMethod::POST,
                               .Url = server.Url("/echo"),
                               .Body = "유령",
                               .IsNeedResponseHeader = true,
                               .ContentType = "text/x-ghost",
                               .Head = {{"X-Sent", "boo"}}});
    EXPECT_EQ(job->Result()->Response, "유령");
    EXPECT_EQ(job->Result()->Head.Get("X-Seen"), "boo");
    EXPECT_EQ(job->Result()->Head.Get("Content-Type"), "text/x-ghost");
    EXPECT_EQ(job->Chunk()->TryCount, 1);
}

TEST_F(WebTest, ACallerThatRaisesIsNotCalledAgain) {
    WebEndpoint::SetOrigin(server.Url(""));
    server.Page = DocumentOf(1);
    int calls = 0;
    view->FireCheckVersion([&](bool, auto) {
        ++calls;
        throw std::runtime_error("the caller's own");
    });
    PollUntil([&] { return calls > 0; });
    // Runs past the ten-second limit, which must not call a second time just because the first
    // call ended in an exception.
    engine.Run(11);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("the caller's own")));
}

TEST_F(WebTest, TheVersionCheckJudgesEveryReplyOnce) {
    struct Case {
        std::string Path, Page, Verdict;
        std::size_t Errors = 0;
    };
    const int build = BuildSettings::BuildNumber;
    // Build 0 and a document without "AOSV" fail quietly, while a page that is no JSON and a reply
    // that breaks off log one error each. The 503 carries a document that would pass, so its
    // status alone decides.
    const Case cases[] = {
        {"/page", DocumentOf(build), "current"}, {"/page", DocumentOf(build + 1), "outdated"},
        {"/page", DocumentOf(0), "failed"},      {"/page", R"({"MT": false})", "failed"},
        {"/page", "<html>", "failed", 1},        {"/empty", "", "failed"},
        {"/error", DocumentOf(build), "failed"}, {"/dropped", "", "failed", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path + " " + c.Page);
        server.Page = c.Page;
        DebugFlagChecker::Current().VersionInfoOverrideUrl = server.Url(c.Path);
        EXPECT_THAT(Check(), ElementsAre(c.Verdict));
        const std::vector<std::string> errors = log.TakeErrors();
        EXPECT_EQ(errors.size(), c.Errors);
        if (c.Page == "<html>") {
            EXPECT_THAT(errors, ElementsAre(HasSubstr("msg=[the version document: ")));
        }
    }
}

TEST_F(WebTest, AVersionThatComesAfterTenSecondsIsDropped) {
    server.Page = "<html>";  // reading it would log an error
    DebugFlagChecker::Current().VersionInfoOverrideUrl = server.Url("/slow");
    StartCheck();
    engine.Run(9.9f);
    EXPECT_TRUE(verdicts.empty());
    // Brings the total to 10.1 seconds, just over the limit, while the server still holds its
    // reply.
    engine.Run(0.2f);
    EXPECT_THAT(verdicts, ElementsAre("failed"));

    server.IsReleased = true;
    // A second request to the same path gives the late reply time to arrive. It does not write to
    // verdicts, so another entry could only come from the check.
    Transfer({.Url = server.Url("/slow")});
    EXPECT_THAT(verdicts, ElementsAre("failed"));
}

TEST_F(WebTest, WithoutANetworkTheCheckFailsAtOnce) {
    // Switched off first, so that the last expectation shows whether a check that fails at once
    // turns the view on.
    view->SetActive(false);
    Platform::Current().IsNetworkReachable = false;
    StartCheck();
    // No frame has run, so the verdict was given inside the call, unlike the answer to a transfer.
    EXPECT_THAT(verdicts, ElementsAre("failed"));
    EXPECT_FALSE(view->IsActiveInHierarchy());
}

TEST_F(WebTest, WithoutAHostBothPagesComeInTheNextFrame) {
    WebEndpoint::SetOrigin("");
    Answers<std::string> time;
    StartCheck();
    WebEndpoint::Fetch(WebPage::CurrentTime, time);
    // Neither page may answer inside its call; the single frame below has to bring both.
    EXPECT_TRUE(verdicts.empty() && time.All.empty());
    engine.Step();

    // An assertion and not an expectation, because the lines below dereference the document, which
    // is null after a failed check.
    ASSERT_THAT(verdicts, ElementsAre("current"));
    EXPECT_TRUE(document->DefenceModeAvailable);
    EXPECT_FALSE(document->BossModeUseConfigTime);
    const std::string utc = Require(Json::Parse(time.Take()).Find("CurrentUTC")).Text();
    EXPECT_TRUE(utc.ends_with("Z"));
    EXPECT_EQ(DateTime::Parse(utc), DateTime(2027, 3, 2, 9, 0));
}

}  // namespace
}  // namespace Quondel::WWWNet
