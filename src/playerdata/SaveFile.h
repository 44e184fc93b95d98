#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quondel {

inline namespace NetDatastructure {
struct PlayerGameDbSet;
}

/// The saved game's file. It never writes over a game that this run has not taken up: such a file is kept aside first,
/// as a copy beside it, or, when a newer build wrote it, left alone for good. The file stays whole at its name until
/// its replacement is renamed in place, so a write that fails or is stopped at any step leaves a whole save there.
class SaveFile {
public:
    static constexpr std::string_view Name = "DbSet";
    /// Many times what the fullest game takes. A larger file is damaged, and is not read: a list of a million entries
    /// would hold the game up for many seconds.
    static constexpr std::uintmax_t MaxBytes = 1 << 20;

    /// Null when there is no file, when it is damaged, and when it is a newer build's. A game with values that did not
    /// read is loaded, and its file is kept aside at the first write, as a damaged one is.
    std::shared_ptr<PlayerGameDbSet> Load();
    /// Says that the loaded game is the one being played, so that saves may replace it.
    void Adopt() { state_ = State::Ours; }
    /// Says that the game taken up differs from its file in what the load could not see, so that the first write keeps
    /// the file aside, as it does one whose values did not read.
    void KeepAside() { keepsCopy_ = true; }
    /// What the log calls the file.
    static std::string Source();
    bool IsFromNewerBuild() const { return state_ == State::Newer; }
    /// Where a file that has not been taken up is kept when the first write keeps it aside; none when there is no such
    /// file.
    std::optional<std::filesystem::path> CopyOfUnusedFile() const;

    /// Raises FileError, with the old game intact at its name, when it cannot; a copy that was due and not made is
    /// made at the next write.
    void Write(std::string_view json);
    /// Deletes the file. The copies that were kept aside stay, as every other file does. Raises FileError.
    static void Remove();

private:
    enum class State { Unclaimed, Ours, Newer };

    State state_ = State::Unclaimed;
    bool keepsCopy_ = false;
};

}  // namespace Quondel
