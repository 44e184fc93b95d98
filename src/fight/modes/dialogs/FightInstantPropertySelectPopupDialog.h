#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "config/hero/FightInstantConfigs.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class FightInstantPropertyCell;
class FightInstantPropertyListViewUi;

/// Draws a few bonuses from a group, and lets the player pick exactly one for the rest of the fight.
class FightInstantPropertySelectPopupDialog final : public GameDialog {
public:
    using Property = FightInstantHeroPropertyInfo;
    using Answer = Delegate<void(const std::optional<Property>&)>;

    static constexpr std::string_view Template = "Prefab/Popup/AddBonusViewPopup";

    static void Describe(Fields<FightInstantPropertySelectPopupDialog>& fields);

    /// Answers once, as the dialog closes: with the pick, or with none when there was nothing to offer.
    static Ref<FightInstantPropertySelectPopupDialog> OpenPopup(int group, int count,
                                                                const std::vector<Property>& picked, Answer answer);

    bool OnBackButtonCloseAction() override { return false; }

private:
    using Pick = std::shared_ptr<std::optional<Property>>;

    void OnWillOpen() override;

    void TryInit(int group, int count, const std::vector<Property>& picked, Pick pick);
    void AddCard(const Property& property);
    void Choose(FightInstantPropertyCell& card, const Property& property);

    /// The layout of each group, and its card template.
    std::vector<Ref<Node>> layouts_;
    std::vector<Ref<FightInstantPropertyCell>> cardTemplates_;
    Ref<FightInstantPropertyListViewUi> pickedList_;

    std::vector<Ref<FightInstantPropertyCell>> cards_;
    Ref<FightInstantPropertyCell> cardTemplate_;
    Pick pick_;
    bool isChoosing_ = false;
};

}  // namespace Quondel
