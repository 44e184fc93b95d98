#include "config/stages/FightCommonChapterConfigDirector.h"

#include <stdexcept>

#include "base/Format.h"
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
    static const Rows<FightChapterConfig> none;
    const List list = ListOf(mode);
    return list ? this->*list : none;
}

std::shared_ptr<FightChapterConfig> FightCommonChapterConfigDirector::FindChapter(FightPlayMode mode,
                                                                                  int chapter) const {
    return FindRow(Chapters(mode), &FightChapterConfig::ChapterNumber, chapter);
}

std::shared_ptr<FightChapterConfig> FightCommonChapterConfigDirector::AppendChapter(
    FightPlayMode mode, std::shared_ptr<FightChapterConfig> chapter) {
    const List list = ListOf(mode);
    if (!list || FindChapter(mode, chapter->ChapterNumber)) return nullptr;
    return (this->*list).emplace_back(std::move(chapter));
}

void FightCommonChapterConfigDirector::OnAfterDeserialize() const {
    for (const FightPlayMode mode : EnumValues<FightPlayMode>()) {
        for (const auto& chapter : Chapters(mode)) {
            if (FindChapter(mode, chapter->ChapterNumber) == chapter) continue;
            throw std::runtime_error(Format("key is already: {0} chapter {1}", mode, chapter->ChapterNumber));
        }
    }
}

void FightCommonChapterConfigDirector::Describe(Fields<FightCommonChapterConfigDirector>& fields) {
    fields.Add("NormalChapters", &FightCommonChapterConfigDirector::normal_);
    fields.Add("SelectPlayChapters", &FightCommonChapterConfigDirector::challenge_);
    fields.Add("BossChapters", &FightCommonChapterConfigDirector::boss_);
    fields.Add("StoryChapters", &FightCommonChapterConfigDirector::story_);
    fields.Add("FightDefence", &FightCommonChapterConfigDirector::defence_);
}

FightCommonChapterConfigDirector::List FightCommonChapterConfigDirector::ListOf(FightPlayMode mode) {
    switch (mode) {
        case FightPlayMode::FightNormal: return &FightCommonChapterConfigDirector::normal_;
        case FightPlayMode::FightChallenge: return &FightCommonChapterConfigDirector::challenge_;
        case FightPlayMode::FightBoss: return &FightCommonChapterConfigDirector::boss_;
        case FightPlayMode::FightStoryMode: return &FightCommonChapterConfigDirector::story_;
        case FightPlayMode::FightDefence: return &FightCommonChapterConfigDirector::defence_;
        default: return nullptr;
    }
}

}  // namespace Quondel::inline Datastructure
