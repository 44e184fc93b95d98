#pragma once

namespace Quondel {

class NetClientLogic;

/// How many prizes draws brought, by kind.
struct Draws {
    int Weapons = 0;
    int Ghosts = 0;

    bool IsEmpty() const { return Weapons == 0 && Ghosts == 0; }
    Draws& operator+=(const Draws& more);
};

/// Takes what the game gives for nothing, as a player who looks into every screen would and through the rules that
/// those screens use: the idle pile, the day's attendance gift, the quests, gauge steps, achievements and free pass
/// steps that are reached, the ghost-catching tiers, the shop's free offers and the daily gifts that need no ad. Then
/// it uses up the draw tickets held. Answers what the tickets and the free offers drew.
Draws CollectWhatIsFree(NetClientLogic& player);

/// Spends jewels on draws as a sensible player would: weapons and ghosts by turns, ten at once while it can pay for
/// that, then single draws with what is left.
Draws DrawWithJewels(NetClientLogic& player);

}  // namespace Quondel
