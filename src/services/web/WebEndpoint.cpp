#include "services/web/WebEndpoint.h"

#include "base/BuildSettings.h"
#include "config/VersionChecksum.h"
#include "engine/EngineLocal.h"
#include "engine/platform/Platform.h"
#include "framework/json/JsonWriter.h"
#include "services/NextFrameQueue.h"
#include "services/web/WWWTransferJob.h"

namespace Quondel::WebEndpoint {
namespace {

constexpr const char* VersionPath = "/quondel/ver/CurrentVersion.html";
constexpr const char* TimePath = "/quondel/ver/CurrentTime.php";

/// Calls this very build current, and leaves the game's calendar to the workbook.
std::string VersionPage() {
    return PX::JsonIO::JsonWriter::WriteToString(VersionChecksum{
        .AndroidVersion = BuildSettings::BuildNumber,
        .ServerMaintenance = false,
        .BossModeUseConfigTime = false,
    });
}

/// The reader compares this with its local clock, and only a time that names its zone is converted first.
std::string TimePage() {
    Json page = Json::Object();
    page.Set("CurrentUTC", Json::String(Platform::Current().UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ")));
    return page.Print();
}

/// Stands in for the web host.
class LocalWebHost final : public WWWNet::IHttpClient {
    void Send(const WWWNet::WWWTransferChunk& request, int, Delegate<void(WWWNet::HttpReply)> answer) override {
        const auto page = request.Url == VersionPath ? VersionPage : TimePage;
        PostToNextFrame([page, answer] { answer({.Status = 200, .Body = page()}); });
    }
};

struct Site {
    std::string Origin = BuildSettings::WebHost.empty() ? "" : "https://" + std::string(BuildSettings::WebHost);
    LocalWebHost Local;
};

EngineLocal<Site> site;

}  // namespace

void Fetch(WebPage page, Delegate<void(std::string)> callback) {
    const char* path = page == WebPage::CurrentVersion ? VersionPath : TimePath;
    WWWNet::IHttpClient& client = site->Origin.empty() ? site->Local : WWWNet::CurlHttpClient();
    WWWNet::FetchText(site->Origin + path, std::move(callback), client);
}

void SetOrigin(std::string origin) {
    site->Origin = std::move(origin);
}

}  // namespace Quondel::WebEndpoint
