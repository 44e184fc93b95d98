#pragma once

#include <array>
#include <string>
#include <string_view>

#include "config/resources/GameResources.h"
#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

class Text;

/// Announces once that a feature has opened, and leads to its page. What was announced is kept in the preferences,
/// not in the saved game.
class NoticePopupDialog : public GameDialog {
public:
    enum class NoticeType {
        None,
        OpenChallengeMode,
        OpenEquipmentSlot,
        OpenLevelingPack,
        OpenGiantGhost,
        OpenStoryMode,
        OpenDefenceMode,
        UnlockCostume,
    };

    /// By type, from OpenChallengeMode on.
    static constexpr std::array<std::string_view, 7> Templates = {
        GameResources::ChallengeNoticeTemplate,         GameResources::WeaponSlotNoticeTemplate,
        "Prefab/Popup/Notice_ShopPackageItemOpenPopup", "Prefab/Popup/Notice_GiantGhostOpenPopup",
        "Prefab/Popup/Notice_StoryModeOpenPopup",       "Prefab/Popup/Notice_FightDefenceOpenPopup",
        "Prefab/Popup/Notice_UnlockCostumePopup",
    };

    static void Describe(Fields<NoticePopupDialog>& fields);

    /// Opens the notice when it has not yet been shown for `param`; answers whether it asked to.
    static bool OnFireOpenCheck(NoticeType type, std::string_view param);
    /// Null for a type without a notice.
    static Ref<NoticePopupDialog> OpenPopup(NoticeType type, std::string_view param);
    /// Records the announcement, and draws it.
    void TryInit(NoticeType type, std::string_view param);
    static void OnFireOKButtonAction(NoticeType type);

    /// The preference that holds what was announced of that type; for a costume, its number follows.
    static std::string PreferenceKey(NoticeType type, std::string_view costume = {});

private:
    void ShowOnlyChild(std::string_view name);
    void ReplaceCreatedView(Ref<Node> view);
    void ShowLevelingPack(int packageId);
    Ref<Node> CreateLevelPackageBox(int packageId);
    void ShowCostume(int costume);
    void OnFireOK();

    Ref<Node> targetView_;
    Ref<Text> costumeNameText_;
    Ref<Node> heroView_;
    Ref<Node> createdView_;
    NoticeType type_ = NoticeType::None;
};

void Describe(EnumTable<NoticePopupDialog::NoticeType>& table);

}  // namespace Quondel
