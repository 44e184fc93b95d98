#pragma once

namespace Quondel {

/// The lobby's pages, in the order of the bottom menu. NumValues also stands for no page.
enum class PageView { ShopView, HeroView, FightNormalView, FightSelectPlayView, GhostView, NumValues };

/// The mode dialog that the lobby opens when it starts, for a player who comes back from that mode's fight.
enum class PostCommadOpenScene {
    NONE,
    OPEN_BOSS_MODE_POPUP,
    OPEN_STORY_MODE_POPUP,
    OPEN_DEFENCE_MODE_POPUP,
    OPEN_CHALLENGEMODE_POPUP,
};

}  // namespace Quondel
