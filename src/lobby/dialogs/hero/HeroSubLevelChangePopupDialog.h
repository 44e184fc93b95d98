/*
 * Declares a dialog that compares two arrow levels, one column of widgets for the old and one for
 * the new, both filled by the same helper.
 */
#pragma once

#include <cstdint>

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class Image;
class Text;

/// Announces the stronger arrow that a hero level-up brought.
class HeroSubLevelChangePopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/WeaponUpgradePopup";

    static void Describe(Fields<HeroSubLevelChangePopupDialog>& fields);

    // Both damages come first, then both levels. An int turns into a 64-bit damage without a word,
    // so a mixed-up order still compiles.
    static Ref<HeroSubLevelChangePopupDialog> OpenPopup(std::int64_t preDamage, std::int64_t nextDamage, int preLevel,
                                                        int nextLevel);
    void TryInit(std::int64_t preDamage, std::int64_t nextDamage, int preLevel, int nextLevel);

private:
    static void Draw(Image& icon, Text& levelText, Text& damageText, std::int64_t damage, int level);

    Ref<Image> preArrowIconImage_;
    Ref<Text> preArrowLevelText_;
    Ref<Text> preArrowDamageText_;
    Ref<Image> nextArrowIconImage_;
    Ref<Text> nextArrowLevelText_;
    Ref<Text> nextArrowDamageText_;
};

}  // namespace Quondel
