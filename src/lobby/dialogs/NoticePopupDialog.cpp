/*
 * Shows one-time notices about newly opened content and leads the player there on OK.
 * OnFireOpenCheck asks IsDue, which compares the parameter with a stored preference, and OpenPopup
 * then picks the template by type. TryInit stores the new preference while it draws, so a notice
 * counts as seen once shown, not once confirmed. OnFireOK closes the dialog and sends the command
 * that belongs to the type.
 */
#include "lobby/dialogs/NoticePopupDialog.h"

#include "app/AppContext.h"
#include "app/InGameCommandManager.h"
#include "base/Parse.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "lobby/shop/ShopLevelPackageBoxUi.h"
#include "playerdata/records/Workbook.h"
#include "widgets/HeroAvatar.h"

namespace Quondel {
namespace {

using NoticeType = NoticePopupDialog::NoticeType;

// Indexed by IndexOf, so the order must follow the notice types after None: OpenEquipmentSlot, the
// second, leads to OpenHeroWeaponView. A new type needs its entry at the matching place.
constexpr IngameCommandVal Commands[] = {
    IngameCommandVal::OpenChallengeModeView, IngameCommandVal::OpenHeroWeaponView,
    IngameCommandVal::OpenShopView,          IngameCommandVal::OpenGiantGhostView,
    IngameCommandVal::OpenStoryModeView,     IngameCommandVal::OpenDefenceModeView,
    IngameCommandVal::OpenHeroCostumeView,
};

bool HasNotice(NoticeType type) {
    // A range test, so a new notice type has to lie between these two or the bounds must move.
    return type >= NoticeType::OpenChallengeMode && type <= NoticeType::UnlockCostume;
}

std::size_t IndexOf(NoticeType type) {
    // Call only for a type that passed HasNotice. A value of 0 would wrap around to the largest
    // size_t and index far outside the tables.
    return static_cast<std::size_t>(type) - 1;
}

Preferences& Stored() {
    return Platform::Current().Preferences;
}

/// The level of a levelling package; 0 for none.
int PackageLevel(int packageId) {
    const auto package = Workbook().FightModeConfigsManagement().GetLevelPackageConfig(packageId);
    return package ? package->Level : 0;
}

/// Whether the notice is to be shown for that parameter.
bool IsDue(NoticeType type, std::string_view param) {
    const std::optional<int> number = ParseInt(param);
    // The number is turned back into text so that the key matches the one ShowCostume writes.
    const std::string costume = number ? ToString(*number) : std::string(param);
    const std::string key =
        NoticePopupDialog::PreferenceKey(type, type == NoticeType::UnlockCostume ? costume : std::string());
    switch (type) {
        // The default of 1 means challenge 1 is never announced; on a fresh store 2 is the first
        // one due. Slots start from 0, so slot 1 already is.
        case NoticeType::OpenChallengeMode: return number && Stored().GetInt(key, 1) < *number;
        case NoticeType::OpenEquipmentSlot: return number && Stored().GetInt(key, 0) < *number;
        // Levels are compared, not package ids. With level 10 stored, a package of level 20 is due
        // and another of level 10 is not. An unknown package has level 0 and so is not due.
        case NoticeType::OpenLevelingPack: return number && Stored().GetInt(key, 0) < PackageLevel(*number);
        case NoticeType::OpenGiantGhost:
        case NoticeType::OpenStoryMode:
        case NoticeType::OpenDefenceMode:
        case NoticeType::UnlockCostume: return Stored().GetInt(key, 0) != 1;
        default: return false;
    }
}

}  // namespace

void Describe(EnumTable<NoticeType>& table) {
    using enum NoticeType;
    table.AddNamed<None, OpenChallengeMode, OpenEquipmentSlot, OpenLevelingPack, OpenGiantGhost, OpenStoryMode,
                   OpenDefenceMode, UnlockCostume>();
}

void NoticePopupDialog::Describe(Fields<NoticePopupDialog>& fields) {
    using Self = NoticePopupDialog;
    fields.Inherit<GameDialog>();
    fields.Add("TargetView", &Self::targetView_);
    // A template may lack these two views, which is why ShowCostume checks both before use.
    fields.Add("CostumeNameText", &Self::costumeNameText_).Optional();
    fields.Add("HeroView", &Self::heroView_).Optional();
    fields.Method("OnFireOK", &Self::OnFireOK);
}

std::string NoticePopupDialog::PreferenceKey(NoticeType type, std::string_view costume) {
    // The suffix gives each costume a key of its own, while any other type has a single key. These
    // keys are stored on the device, so changing the format makes notices already seen due again.
    return Format("Notice{0}{1}", type, costume);
}

bool NoticePopupDialog::OnFireOpenCheck(NoticeType type, std::string_view param) {
    // The check must come before OpenPopup, as opening stores the value that ends the notice being
    // due.
    if (!HasNotice(type) || !IsDue(type, param)) return false;
    OpenPopup(type, param);
    return true;
}

Ref<NoticePopupDialog> NoticePopupDialog::OpenPopup(NoticeType type, std::string_view param) {
    if (!HasNotice(type)) return nullptr;
    const std::string_view path = Templates[IndexOf(type)];
    // The dialog is named after the last part of its template path, so "a/b/Card" gives "Card".
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return OpenFrom<NoticePopupDialog>(path, name, [&](NoticePopupDialog& dialog) { dialog.TryInit(type, param); });
}

void NoticePopupDialog::TryInit(NoticeType type, std::string_view param) {
    // Kept even if nothing gets drawn below, because OnFireOK needs it to choose the command.
    type_ = type;
    const std::optional<int> number = ParseInt(param);
    const bool isNumbered = type == NoticeType::OpenChallengeMode || type == NoticeType::OpenEquipmentSlot ||
                            type == NoticeType::OpenLevelingPack || type == NoticeType::UnlockCostume;
    // A numbered notice without its number draws nothing.
    switch (isNumbered && !number ? NoticeType::None : type) {
        case NoticeType::OpenChallengeMode:
            // The number itself is stored, not a flag: after 3 has been shown, 2 and 3 are no
            // longer due but 4 is.
            Stored().SetInt(PreferenceKey(type), *number);
            ShowOnlyChild(GameResources::ChallengeNoticeSection(*number));
            break;
        case NoticeType::OpenEquipmentSlot:
            Stored().SetInt(PreferenceKey(type), *number);
            ShowOnlyChild(GameResources::WeaponSlotNoticeSection(*number));
            break;
        case NoticeType::OpenLevelingPack: ShowLevelingPack(*number); break;
        case NoticeType::UnlockCostume: ShowCostume(*number); break;
        case NoticeType::OpenGiantGhost:
        case NoticeType::OpenStoryMode:
        // These have no number to compare, so a plain 1 marks them as seen for good.
        case NoticeType::OpenDefenceMode: Stored().SetInt(PreferenceKey(type), 1); break;
        default: break;
    }
}

void NoticePopupDialog::ShowOnlyChild(std::string_view name) {
    // If no child bears the name, all of them end up hidden.
    for (Node& child : targetView_->Children()) child.SetActive(child.Name == name);
}

void NoticePopupDialog::ReplaceCreatedView(Ref<Node> view) {
    // The dialog outlives one notice, so without this the cards or figures of earlier ones would
    // pile up. Passing null only clears.
    if (createdView_) createdView_->Destroy();
    createdView_ = view;
}

void NoticePopupDialog::ShowLevelingPack(int packageId) {
    // Stores the package's level, which is what IsDue compares with, and not its id.
    Stored().SetInt(PreferenceKey(NoticeType::OpenLevelingPack), PackageLevel(packageId));
    ReplaceCreatedView(CreateLevelPackageBox(packageId));
}

// The package's card from the shop, without its buy button, over the target view. Without a card the notice shows
// what its template holds.
Ref<Node> NoticePopupDialog::CreateLevelPackageBox(int packageId) {
    constexpr float CardScale = 0.85f;
    auto package = Workbook().FightModeConfigsManagement().GetLevelPackageConfig(packageId);
    const Ref<ShopLevelPackageBoxUi> card =
        ShopLevelPackageBoxUi::OnLoadShopLevelUpPackageBoxUi(*targetView_, std::move(package), nullptr);
    if (!card) return nullptr;
    card->HideBuyButton();
    card->GetNode().SetLocalScale(CardScale);
    return &card->GetNode();
}

void NoticePopupDialog::ShowCostume(int costume) {
    // Cleared up front, since the returns below could otherwise leave the previous costume's
    // figure beside the new name.
    ReplaceCreatedView(nullptr);
    Stored().SetInt(PreferenceKey(NoticeType::UnlockCostume, ToString(costume)), 1);
    const auto config = Workbook().GameItemDirector().FindCostumeItemConfig(costume);
    if (costumeNameText_ && config) costumeNameText_->Value = config->Name();
    if (!heroView_ || !config) return;
    if (const Ref<HeroGraphicController> figure =
            HeroGraphicController::OnLoadHeroGraphicController(*heroView_, ToNumber(config->HeroId))) {
        figure->OnExecuteSetVirtualSkin(costume);
        ReplaceCreatedView(figure->GetNode());
    }
}

void NoticePopupDialog::OnFireOK() {
    // Copied before closing, so that nothing run by the close can change which command is sent.
    const NoticeType type = type_;
    CloseDialog();
    OnFireOKButtonAction(type);
}

void NoticePopupDialog::OnFireOKButtonAction(NoticeType type) {
    if (!HasNotice(type)) return;
    // Without a command manager the notice just closes.
    if (const Ref<InGameCommandManager> commands = AppContext::CommandManager())
        commands->OnFireCommand(Commands[IndexOf(type)]);
}

}  // namespace Quondel
