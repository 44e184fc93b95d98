/*
 * Binds the shared advance flow to the active hero's arrow by filling in its hooks, while drawing
 * order and outcome panels stay with the base class.
 */
#pragma once

#include "lobby/dialogs/hero/AdvancePopupDialog.h"

namespace Quondel {

/// Reforges the active hero's base arrow, with a chance of success.
class BaseWeaponAdvancePopupDialog : public AdvancePopupDialog<BaseArrowAdvanceLevelConfig, WeaponLevelInfoView> {
public:
    static constexpr std::string_view Template = "Prefab/Popup/WeaponReforgePopup";

    static void Describe(Fields<BaseWeaponAdvancePopupDialog>& fields);

    static Ref<BaseWeaponAdvancePopupDialog> OpenPopup(Action onClose = nullptr);

private:
    // Empty without an active hero; the dialog then stays open with its last drawing.
    std::optional<Levels> FindLevels() override;
    void DrawHeader(const Levels& levels) override;
    void DrawLevelInfo(WeaponLevelInfoView& view, const BaseArrowAdvanceLevelConfig* level) override;
    void DrawLastLevelInfo(const BaseArrowAdvanceLevelConfig* current) override;
    TextKey AskKey() const override { return "common/msg/forgeask"_key; }
    Offer AttemptOffer() const override;
    void Attempt(Answer answer) override;
    // Only a message: the dialog stays open and is not redrawn, so the levels drawn before remain
    // the ones the button tries for.
    void OnRefused() override { Toast("error/invailddata"_key); }

    Ref<Text> levelText_;
};

}  // namespace Quondel
