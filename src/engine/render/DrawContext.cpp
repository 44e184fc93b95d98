/*
 * Builds the key that draw order is sorted by: the rank of the sorting layer, the order within it
 * and the node's negated z, with ranks numbered from 0 in the order a text resource lists the
 * names.
 */
#include "engine/render/DrawContext.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/EngineLocal.h"

namespace Quondel {
namespace {

class SortingLayers {
public:
    SortingLayers() {
        const auto file = Resources::Load<TextResource>("SortingLayers");
        if (!file) return;
        for (const std::string_view name : Words(file->Text)) ranks_.emplace_back(name, std::ssize(ranks_));
        defaultRank_ = RankOf("Default");
    }

    int RankOf(std::string_view name) {
        if (name.empty()) return defaultRank_;
        for (const auto& [known, rank] : ranks_) {
            if (known == name) return rank;
        }
        Log::Error("There is no sorting layer \"{0}\"", name);
        // An unknown name is remembered with the default rank, so its error is logged once.
        return ranks_.emplace_back(name, defaultRank_).second;
    }

private:
    std::vector<std::pair<std::string, int>> ranks_;
    int defaultRank_ = 0;
};

EngineLocal<SortingLayers> sortingLayers;

}  // namespace

SortKey SortKey::Of(std::string_view sortingLayer, int order, const Node& node) {
    return {sortingLayers->RankOf(sortingLayer), order, -node.Position().z};
}

}  // namespace Quondel
