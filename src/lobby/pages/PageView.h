#pragma once

namespace Quondel {

/// The lobby's pages, in the order of the bottom menu. NumValues also stands for no page.
enum class PageView { ShopView, HeroView, FightNormalView, FightSelectPlayView, GhostView, NumValues };

}  // namespace Quondel
