/*
 * Keeps the chapters of each fight mode in an array of lists indexed by the mode's number.
 * Describe stores each list under the key that its row in FightModes gives. Chapter numbers are
 * unique within a mode: AppendChapter turns down a number that is taken, and OnAfterDeserialize
 * checks the lists that came from a file.
 */
#include "config/stages/FightCommonChapterConfigDirector.h"

#include <stdexcept>

#include "base/Format.h"
#include "config/FightModes.h"
#include "config/stages/FightStageConfigIOExtention.h"

namespace Quondel::inline Datastructure {

void FightChapterConfig::Describe(Fields<FightChapterConfig>& fields) {
    fields.Add("Ver", &FightChapterConfig::Version);
    fields.Add("Number", &FightChapterConfig::ChapterNumber);
    fields.Add("Name", &FightChapterConfig::Name);
    fields.Add("MaxStage", &FightChapterConfig::MaxStageCount)
        .Label("스테이지 수")
        .Range(1, FightStageConfigIOExtention::MaxStageNumber);
}

const Rows<FightChapterConfig>& FightCommonChapterConfigDirector::Chapters(FightPlayMode mode) const {
    // The function returns a reference, so the empty list has to outlive the call.
    static const Rows<FightChapterConfig> none;
    // A negative mode wraps to a huge unsigned number, so the one comparison below catches values
    // on both sides of the range.
    const auto index = static_cast<std::size_t>(mode);
    return index < lists_.size() ? lists_[index] : none;
}

std::shared_ptr<FightChapterConfig> FightCommonChapterConfigDirector::FindChapter(FightPlayMode mode,
                                                                                  int chapter) const {
    return FindRow(Chapters(mode), &FightChapterConfig::ChapterNumber, chapter);
}

std::shared_ptr<FightChapterConfig> FightCommonChapterConfigDirector::AppendChapter(
    FightPlayMode mode, std::shared_ptr<FightChapterConfig> chapter) {
    Rows<FightChapterConfig>* list = ListOf(mode);
    // The chapter must not be null, as its number is read here. An invalid mode also ends in null,
    // before the chapter is looked at.
    if (!list || FindChapter(mode, chapter->ChapterNumber)) return nullptr;
    return list->emplace_back(std::move(chapter));
}

void FightCommonChapterConfigDirector::OnAfterDeserialize() const {
    for (const FightPlayMode mode : EnumValues<FightPlayMode>()) {
        for (const auto& chapter : Chapters(mode)) {
            // The search stops at the first chapter with the number, so a repeated one finds
            // another object than itself. With numbers 1, 2, 2 the third entry finds the second
            // and raises. The same number in two modes is allowed.
            if (FindChapter(mode, chapter->ChapterNumber) == chapter) continue;
            throw std::runtime_error(Format("key is already: {0} chapter {1}", mode, chapter->ChapterNumber));
        }
    }
}

void FightCommonChapterConfigDirector::Describe(Fields<FightCommonChapterConfigDirector>& fields) {
    for (const FightModeRow& row : FightModes) {
        const auto index = static_cast<std::size_t>(row.Mode);
        // The lambdas take the index by value because they are called after this loop step has
        // ended.
        fields.Add(
            row.ChapterList,
            [index](const FightCommonChapterConfigDirector& director) -> const Rows<FightChapterConfig>& {
                return director.lists_[index];
            },
            [index](FightCommonChapterConfigDirector& director, Rows<FightChapterConfig> list) {
                director.lists_[index] = std::move(list);
            });
    }
}

Rows<FightChapterConfig>* FightCommonChapterConfigDirector::ListOf(FightPlayMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    return index < lists_.size() ? &lists_[index] : nullptr;
}

}  // namespace Quondel::inline Datastructure
