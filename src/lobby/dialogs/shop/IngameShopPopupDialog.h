#pragma once

#include <vector>

#include "widgets/dialogs/GameDialog.h"

namespace Quondel {

inline namespace Datastructure {
struct LevelingPackageConfig;
}

class ExchangeItemBoxUi;
class PageView;
class ScrollView;
class ShopLevelPackageBoxUi;
class ShopProductTimeLimitBoxUI;

/// The shop page's content, which stands inside the page instead of over the lobby: the cards of the time-limited
/// products, the fixed draws, guarantees, tickets and daily gifts of its template, and a strip of levelling packages
/// that pages to the last one still for sale, and the offers of one exchange. The back key leaves it open.
class IngameShopPopupDialog : public GameDialog {
public:
    static constexpr std::string_view Template = "Prefab/Popup/IngameCommonShopPopupDialog";
    static constexpr std::string_view Name = "IngameCommonShopPopupDialog";

    static void Describe(Fields<IngameShopPopupDialog>& fields);
    static Ref<IngameShopPopupDialog> OpenPopup(Ref<Node> parent);
    static void ClosePopup();

    /// Binds the cards and makes those of the packages that are offered now.
    void TryInit(Ref<Node> parent);
    void OnUpdateView() override;
    bool OnBackButtonCloseAction() override { return false; }

    /// The ids of the package cards, in the order they were made.
    const std::vector<int>& CurrentLevelPackageList() const { return currentLevelPackageList_; }
    void OnFireCheckExistNextLevelPackage(int page);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnWillOpen() override;
    void OnWillClose() override;

    /// Whether the package may be offered to this player now.
    static bool IsOffered(const LevelingPackageConfig& package);
    std::vector<Ref<ShopLevelPackageBoxUi>> LiveCards() const;
    void ShowPackages(bool shown);
    Routine OnFireLevelPackagePosition();
    void OnOpenSetting();
    void BindExchange();

    std::vector<Ref<ShopProductTimeLimitBoxUI>> timeLimitItemBox_;
    Ref<ScrollView> scrollRectView_;
    Ref<Node> levelPackageItemView_;
    Ref<Node> levelPackageNewButton_;
    Ref<PageView> levelPackageScrollSnap_;
    std::vector<Ref<ExchangeItemBoxUi>> exchangeItemBox_;
    int exchangeGroup_ = 0;

    Ref<Node> parent_;
    std::vector<int> currentLevelPackageList_;
    std::vector<Ref<ShopLevelPackageBoxUi>> cards_;
};

}  // namespace Quondel
