#include "playerdata/SaveFile.h"

#include <filesystem>
#include <system_error>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "framework/io/DataFileManager.h"
#include "playerdata/records/PlayerGameDbSet.h"

namespace Quondel {
namespace {

namespace fs = std::filesystem;

/// Looks at the header alone, since this build may be unable to read the rest.
bool WasWrittenByNewerBuild(std::string_view json) {
    try {
        const Json root = Json::Parse(json);
        const Json* meta = root.Find("meta");
        if (!meta) return false;
        const Json* format = meta->Find("version");
        if (format && !format->IsNull() && PlayerDBSetMetaData::IsNewerFormat(format->Text())) return true;
        const Json* version = meta->Find("app-version");
        return version && !version->IsNull() && PlayerDBSetMetaData{.AppVersion = version->Text()}.IsFromNewerBuild();
    } catch (const JsonError&) {
        return false;
    }
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

fs::path CopyPath(int number) {
    return PX::IO::AppDataFilePath(Format("{0}.damaged-{1}", SaveFile::Name, number));
}

/// Where the file is kept: the copy that holds its bytes already, or else the first free number.
fs::path CopyPathFor(const fs::path& file) {
    for (int number = 1;; ++number) {
        const fs::path copy = CopyPath(number);
        if (!Exists(copy) || HoldTheSameBytes(copy, file)) return copy;
    }
}

/// Keeps what stands at the save's name beside it, before the first write replaces it. A plain file is copied, so
/// that a whole save stays at its name whatever stops the writes; a copy that holds the same bytes is kept once.
/// Anything else, such as a pipe or a link to a device, holds no game, and is moved aside.
void KeepCopyOf(const fs::path& file) {
    const fs::path copy = CopyPathFor(file);
    if (Exists(copy)) return;
    std::error_code error;
    if (fs::is_regular_file(file, error)) {
        CopyFile(file, copy);
    } else {
        fs::rename(file, copy, error);
        if (error) throw FileError(Format("Cannot move {0} aside: {1}", file.native(), error.message()), error.value());
    }
    Log::Warning("The saved game, which could not be used as it stood, is kept as {0}", copy.native());
}

bool IsTooLarge(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(file, error);
    if (error || bytes <= SaveFile::MaxBytes) return false;
    Log::Error("The saved game {0} holds {1} bytes, far more than any game takes", file.native(), bytes);
    return true;
}

}  // namespace

std::shared_ptr<PlayerGameDbSet> SaveFile::Load() {
    state_ = State::Unclaimed;
    keepsCopy_ = false;
    if (IsTooLarge(PX::IO::AppDataFilePath(Name))) return nullptr;
    const std::string json = PX::IO::DataFileManager::ReadFile(Name, MaxBytes).value_or("");
    state_ = WasWrittenByNewerBuild(json) ? State::Newer : State::Unclaimed;
    if (state_ == State::Newer) return nullptr;

    // A damaged block decrypts to noise. Inside a key that is still JSON, and the key's data would quietly be lost.
    if (WellFormedUtf8(json) != json) {
        Log::Error("The saved game {0} is garbled", Source());
        return nullptr;
    }
    bool isMended = false;
    auto db = ConvertUserDataFromJson(json, Source(), &isMended);
    // The first save would put the mended values over the only copy of what the player had.
    keepsCopy_ = db && isMended;
    return db;
}

void SaveFile::Write(std::string_view json) {
    const fs::path file = PX::IO::AppDataFilePath(Name);
    if (state_ == State::Newer) throw FileError(Format("{0} belongs to a newer build", file.native()));
    if ((state_ == State::Unclaimed || keepsCopy_) && Exists(file)) KeepCopyOf(file);
    keepsCopy_ = false;
    Adopt();
    // Names come from outside, and a malformed one must not make the file look garbled.
    PX::IO::DataFileManager::WriteFile(Name, WellFormedUtf8(json));
}

std::optional<fs::path> SaveFile::CopyOfUnusedFile() const {
    const fs::path file = PX::IO::AppDataFilePath(Name);
    if (state_ != State::Unclaimed || !Exists(file)) return std::nullopt;
    return CopyPathFor(file);
}

std::string SaveFile::Source() {
    return PX::IO::AppDataFilePath(Name).native();
}

void SaveFile::Remove() {
    PX::IO::DataFileManager::RemoveFile(Name);
}

}  // namespace Quondel
