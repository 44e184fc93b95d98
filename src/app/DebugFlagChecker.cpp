/*
 * Keeps one set of developer flags and fills it from a JSON file. Until InstallDebugFlag has run,
 * Current gives the defaults.
 */
#include "app/DebugFlagChecker.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/EngineLocal.h"
#include "framework/json/JsonReader.h"

namespace Quondel {
namespace {

EngineLocal<DebugFlagChecker> flags;

}  // namespace

// The names given here are the keys looked for in the file.
void DebugFlagChecker::Describe(Fields<DebugFlagChecker>& fields) {
    fields.Add("VersionInfoOverrideUrl", &DebugFlagChecker::VersionInfoOverrideUrl);
    fields.Add("FailNextAd", &DebugFlagChecker::FailNextAd);
}

DebugFlagChecker& DebugFlagChecker::Current() {
    return *flags;
}

void DebugFlagChecker::InstallDebugFlag() {
    const std::filesystem::path file = PX::IO::AppDataFilePath("DebugFlag");
    try {
        const std::optional<std::string> text = ReadFile(file);
        // No file is the usual case and passes without a log entry.
        if (!text) return;
        PX::JsonIO::JsonReader::ReadFromString(SkipByteOrderMark(*text), *flags);
        Log::Info("<color=green>Debug Flag Activate.</color>");
    } catch (const std::exception& error) {
        *flags = {};
        // The reader writes straight into the shared flags, so they are reset above to drop
        // whatever was read before the failure.
        Log::Error("DebugFlag File Exists, But Activate Failed : {0} | {1}", file.string(), error.what());
    }
}

}  // namespace Quondel
