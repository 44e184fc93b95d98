/*
 * Binds the table of ladder rivals to its fields and gives a rival's translated name. Name passes
 * the row's GhostNumber to NameKey and translates the key that comes back, so the screen and a
 * check of the keys share one spelling.
 */
#include "config/progress/SingleStageRankingRewardConfig.h"

#include "config/ConfigContext.h"

namespace Quondel::inline Datastructure {

std::string SingleStageRankingRewardConfig::Name() const {
    return Translate(TextKey::BuiltFromRow(NameKey(GhostNumber)));
}

std::string SingleStageRankingRewardConfig::NameKey(int ghost) {
    // Padded to three digits: ghost 7 gives "common/singleranking/ghost/name/007". Being static,
    // it needs the number and no row.
    return Format("common/singleranking/ghost/name/{0:D3}", ghost);
}

void SingleStageRankingRewardConfig::Describe(Fields<SingleStageRankingRewardConfig>& fields) {
    fields.Add("Group", &SingleStageRankingRewardConfig::Group);
    // The column ID fills Index, the order of passing; the ghost's own number comes from GhostID
    // below.
    fields.Add("ID", &SingleStageRankingRewardConfig::Index);
    fields.Add("Rank", &SingleStageRankingRewardConfig::Rank);
    fields.Add("GhostID", &SingleStageRankingRewardConfig::GhostNumber);
    fields.Add("BgImage", &SingleStageRankingRewardConfig::BgImageNum);
    fields.Add("Chapter", &SingleStageRankingRewardConfig::Chapter);
    fields.Add("Stage", &SingleStageRankingRewardConfig::Stage);
    fields.Add("RewardType", &SingleStageRankingRewardConfig::RewardType);
    fields.Add("RewardIdentity", &SingleStageRankingRewardConfig::RewardIdentity);
    fields.Add("RewardCount", &SingleStageRankingRewardConfig::RewardCount);
}

}  // namespace Quondel::inline Datastructure
