#pragma once

#include <optional>
#include <vector>

#include "config/hero/FightInstantConfigs.h"
#include "framework/dialogs/DialogUI.h"

namespace Quondel {

class FightInstantPropertyListViewUi;

/// Draws a few bonuses from a group, and lets the player pick exactly one for the rest of the fight.
class FightInstantPropertySelectPopupDialog final : public PX::UI::DialogUI {
public:
    using Property = FightInstantHeroPropertyInfo;
    using Answer = Delegate<void(const std::optional<Property>&)>;

    static void Describe(Fields<FightInstantPropertySelectPopupDialog>& fields);

    /// Answers once: with the pick, or with none, before this returns, when there is nothing to offer.
    static Ref<FightInstantPropertySelectPopupDialog> OpenPopup(int group, int count,
                                                                const std::vector<Property>& picked, Answer answer);

    bool OnBackButtonCloseAction() override { return false; }

private:
    void OnWillOpen() override;

    void TryInit(int group, int count, const std::vector<Property>& picked);
    void AddCard(const Property& property);
    void Choose(Node& card, const Property& property);

    /// One for each group.
    std::vector<Ref<Node>> layouts_;
    Ref<FightInstantPropertyListViewUi> pickedList_;

    std::vector<Ref<Node>> cards_;
    Ref<Node> cardPrefab_;
    Answer answer_;
    bool isChoosing_ = false;
};

}  // namespace Quondel
