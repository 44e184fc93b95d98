#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/Fields.h"
#include "config/GameEnums.h"
#include "config/workbook/Rows.h"

namespace Quondel::inline Datastructure {

/// One chapter of a fight mode.
struct FightChapterConfig {
    int Version = 2;
    int ChapterNumber = 0;
    std::string Name;
    int MaxStageCount = 0;

    bool IsValid() const { return ChapterNumber > 0 && MaxStageCount > 0; }

    static void Describe(Fields<FightChapterConfig>& fields);
};

/// The chapter list: which chapters each fight mode has.
class FightCommonChapterConfigDirector {
public:
    /// In file order.
    const Rows<FightChapterConfig>& Chapters(FightPlayMode mode) const;
    std::shared_ptr<FightChapterConfig> FindChapter(FightPlayMode mode, int chapter) const;
    /// Answers the chapter; null, changing nothing, when its number is taken.
    std::shared_ptr<FightChapterConfig> AppendChapter(FightPlayMode mode, std::shared_ptr<FightChapterConfig> chapter);

    /// Raises when a mode lists a chapter twice.
    void OnAfterDeserialize() const;
    static void Describe(Fields<FightCommonChapterConfigDirector>& fields);

private:
    /// Null for what is no mode.
    Rows<FightChapterConfig>* ListOf(FightPlayMode mode);

    /// By mode.
    std::array<Rows<FightChapterConfig>, ToNumber(FightPlayMode::NumValues)> lists_;
};

}  // namespace Quondel::inline Datastructure
