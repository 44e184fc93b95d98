/*
 * Binds the shared advance flow to a single costume, chosen by index when the dialog is opened,
 * and fills in the hooks the base class calls.
 */
#pragma once

#include "lobby/dialogs/hero/AdvancePopupDialog.h"

namespace Quondel {

/// Awakens one of the player's costumes, with a chance of success.
class CostumeAdvancePopupDialog : public AdvancePopupDialog<HeroCostumeAdvanceLevelUpConfig, CostumeLevelInfoView> {
public:
    static constexpr std::string_view Template = "Prefab/Popup/CostumeWakeUpPopup";

    static void Describe(Fields<CostumeAdvancePopupDialog>& fields);

    /// `costumeIndex` is the costume's Index in the workbook.
    static Ref<CostumeAdvancePopupDialog> OpenPopup(int costumeIndex);
    // Stores the index and draws nothing; it has to be set before FindLevels runs, which looks the
    // costume up by it.
    void TryInit(int costumeIndex) { costumeId_ = costumeIndex; }

private:
    std::optional<Levels> FindLevels() override;
    void DrawHeader(const Levels& levels) override;
    void DrawLevelInfo(CostumeLevelInfoView& view, const HeroCostumeAdvanceLevelUpConfig* level) override;
    void DrawLastLevelInfo(const HeroCostumeAdvanceLevelUpConfig* current) override;
    TextKey AskKey() const override { return "common/msg/awakeask"_key; }
    Offer AttemptOffer() const override;
    void Attempt(Answer answer) override;
    // Shows a message and closes the dialog, so the outdated levels cannot be tried again.
    void OnRefused() override;

    // Looked up on each call and null when no costume has the stored index; FindLevels makes that
    // test for the drawing hooks.
    std::shared_ptr<const HeroCostumeItemConfig> Costume() const;

    Ref<Text> nameText_;
    Ref<Text> advLevelText_;
    Ref<Text> gradeText_;
    int costumeId_ = -1;
};

}  // namespace Quondel
