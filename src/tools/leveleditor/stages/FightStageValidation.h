#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/GameEnums.h"
#include "config/stages/FightCommonChapterConfigDirector.h"
#include "config/stages/FightCommonStageConfig.h"
#include "config/stages/FightStageConfigIOExtention.h"

namespace Quondel {

/// The animations of each monster template's skeleton, by the template's name ("001").
using MonsterAnimNameTable = std::map<std::string, std::set<std::string, std::less<>>, std::less<>>;

/// The level editor's check of a stage, for mistakes that a fight would only show at play time. It reports in the
/// editor's own Korean, and needs no window: the stage window, the copy back into the content and the tests all run it.
class FightStageValidation {
public:
    /// A stage of a chapter list that fails, with the first problem found, or why it could not be read.
    struct StageProblem {
        int Chapter = 0;
        /// The stage's own number, or the number it was looked for under when it could not be read. Chapter and stage
        /// are 0 when the chapter list itself could not be read, and nothing was checked.
        int Stage = 0;
        std::string Message;

        bool operator==(const StageProblem&) const = default;
    };

    /// Made from every template directly in "Fight/Monster/" before the first scene loads, so that no check waits for
    /// it; a program that loads no scene makes it on first use. A template added later is not seen until
    /// ClearMonsterAnimNames.
    static const MonsterAnimNameTable& MonsterAnimNames();
    static void ClearMonsterAnimNames();
    /// The start-up hook: reads the templates without cloning them. One without a "View" that shows a skeleton is left
    /// out.
    static void BuildMonsterAnimNames();

    /// False for a template that the table lacks.
    static bool InternalHashMonsterObjectAnimation(const MonsterAnimNameTable& names, std::string_view templateName,
                                                   std::string_view animation);

    /// The first problem, in the order of the waves and of their monsters; none when there is none. Unsaved edits
    /// count, since the stage is taken as it is.
    static std::optional<std::string> InternalGetValidCheckStageConfigMessage(const FightCommonStageConfig& stage,
                                                                              const MonsterAnimNameTable& names);

    /// What the stage window's check of its open stage says: that there is no stage without a chapter, else the first
    /// problem or that there is none.
    static std::string ValidCheckOpenStageMessage(const FightChapterConfig* chapter,
                                                  const FightCommonStageConfig* stage,
                                                  const MonsterAnimNameTable& names);

    /// Every stage that the local chapter list gives the mode, read from its local copy. A stage that is missing or
    /// cannot be read is a problem too, and so is a stage count beyond the four digits of a stage file's name: such a
    /// chapter is checked up to MaxStageNumber.
    static std::vector<StageProblem> CheckAllLocalStages(FightPlayMode mode, const MonsterAnimNameTable& names);
    /// What the stage window says of CheckAllLocalStages: which stages fail, or that all pass.
    static std::string InternalGetValidCheckAllStage(FightPlayMode mode, const MonsterAnimNameTable& names);
    static std::string AllStageReport(const std::vector<StageProblem>& problems);

    static constexpr int MaxStageNumber = FightStageConfigIOExtention::MaxStageNumber;
    static constexpr int MaxChapterNumber = FightStageConfigIOExtention::MaxChapterNumber;

    static constexpr std::string_view NoStageMessage = "스테이지가 유효하지 않습니다.";
    static constexpr std::string_view NoProblemMessage = "아직까진 문제가 없는것 같습니다..";
    static constexpr std::string_view AllPassedMessage = "검증 통과하였습니다.";
    static constexpr std::string_view MissingStageMessage = "스테이지 파일이 없거나 읽을 수 없습니다.";
    static constexpr std::string_view UnreadableChapterListMessage =
        "챕터 목록 파일을 읽을 수 없어 검증하지 못했습니다. 읽지 못한 파일은 따로 옮겨 두었습니다.";
    static constexpr std::string_view TooManyStagesMessage = "챕터의 스테이지 수가 9999를 넘습니다.";
};

}  // namespace Quondel
