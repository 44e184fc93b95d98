#pragma once

#include <string>

/// What the lobby says and does about one normal chapter.
namespace Quondel::NormalChapter {

/// Spends the candy and leaves for the fight; or tells the player why not, and spends nothing.
void StartFight(int chapter);

/// The reward pass that belongs to the chapter.
int PassGroup(int chapter);
/// Where the pass's next reward lies, or that one is waiting, or that all are taken.
std::string NextRewardText(int chapter);

}  // namespace Quondel::NormalChapter
