/*
 * Downloads the version document and compares it with this build's number, showing the node
 * meanwhile. FireCheckVersion starts both the download and a timer, and whichever ends first goes
 * through Answer, which closes the view and calls back. The ticket makes the loser harmless: a
 * reply carrying an old number is ignored.
 */
#include "services/web/ClientVersionCheckUILogic.h"

#include "app/DebugFlagChecker.h"
#include "base/BuildSettings.h"
#include "base/Log.h"
#include "engine/animation/Tweens.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/json/JsonReader.h"
#include "services/web/WWWTransferJob.h"
#include "services/web/WebEndpoint.h"

namespace Quondel {
namespace {

constexpr float TimeLimitSeconds = 10;
constexpr float FadeSeconds = 0.5f;

}  // namespace

std::shared_ptr<const VersionChecksum> ClientVersionCheckUILogic::ReadDocument(std::string_view text) {
    std::shared_ptr<const VersionChecksum> document;
    Log::Guard("the version document", [&] {
        document = ReadingJsonOf("the version document",
                                 [&] { return PX::JsonIO::JsonReader::ReadShared<VersionChecksum>(text); });
    });
    // Text that parses but fails its own validity check counts as no document, just like text that
    // does not parse.
    return document && document->IsValid() ? document : nullptr;
}

void ClientVersionCheckUILogic::Describe(Fields<ClientVersionCheckUILogic>& fields) {
    fields.Inherit<Component>();
    fields.Add("MainCanvs", &ClientVersionCheckUILogic::MainCanvs);
    fields.Method("OnStartMainCanvasView", &ClientVersionCheckUILogic::OnStartMainCanvasView);
}

void ClientVersionCheckUILogic::FireCheckVersion(Callback callback) {
    if (!Platform::Current().IsNetworkReachable) return callback(false, nullptr);

    SetActive(true);
    callback_ = std::move(callback);
    DownloadVersionChecksum();
    // Clears a timer left by an earlier check, which would otherwise cut this one short.
    CancelCalls();
    CallAfter(TimeLimitSeconds, &ClientVersionCheckUILogic::CheckTimeOver);
}

void ClientVersionCheckUILogic::OnStartMainCanvasView() {
    if (!GetNode().IsActive()) return;
    // Starts from fully transparent, so a view shown for a second time fades in again.
    MainCanvs->Alpha = 0;
    Tweens::Fade(*MainCanvs, 1, FadeSeconds);
}

void ClientVersionCheckUILogic::DownloadVersionChecksum() {
    // The reply keeps the number it was started with. If a check starts as 5 and times out, Answer
    // moves the ticket to 6, and the late reply is dropped before its text is parsed.
    const Delegate<void(std::string)> receive = {this, [this, ticket = ++ticket_](std::string text) {
                                                     if (ticket == ticket_) Answer(ReadDocument(text));
                                                 }};
    const std::string& overrideUrl = DebugFlagChecker::Current().VersionInfoOverrideUrl;
    if (overrideUrl.empty()) {
        WebEndpoint::Fetch(WebPage::CurrentVersion, receive);
    } else {
        WWWNet::FetchText(overrideUrl, receive);
    }
}

void ClientVersionCheckUILogic::CheckTimeOver() {
    Answer(nullptr);
}

void ClientVersionCheckUILogic::Answer(std::shared_ptr<const VersionChecksum> document) {
    // The check is over before the caller hears of it, so nothing that the caller does or raises can answer it again.
    ++ticket_;
    // Moved out of the member first, so the callback may start a new check without its own being
    // overwritten or lost.
    const Callback callback = std::exchange(callback_, nullptr);
    DisableViewLogic();
    // Build 120 against a current version of 118 or 120 is current, against 121 it is not; without
    // a document the result is false.
    callback(document && BuildSettings::BuildNumber >= document->CurrentVersion(), document);
}

void ClientVersionCheckUILogic::DisableViewLogic() {
    // The fade may still be running when the answer comes, and must not go on working on a hidden
    // view.
    if (MainCanvs) Tweens::Kill(*MainCanvs);
    CancelCalls();
    SetActive(false);
}

}  // namespace Quondel
