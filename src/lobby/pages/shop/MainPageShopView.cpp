/*
 * Puts the shop's content into this page's frame and starts the shop music when the page opens.
 */
#include "lobby/pages/shop/MainPageShopView.h"

#include "app/AppContext.h"
#include "framework/audio/BGMControl.h"
#include "lobby/dialogs/shop/IngameShopPopupDialog.h"

namespace Quondel {
namespace {

constexpr float MusicVolume = 0.8f;

}  // namespace

void MainPageShopView::Describe(Fields<MainPageShopView>& fields) {
    fields.Inherit<MainPageViewBase>();
    fields.Add("ShopViewRect", &MainPageShopView::shopViewRect_);
}

void MainPageShopView::OnFireOpenPage() {
    MainPageViewBase::OnFireOpenPage();
    IngameShopPopupDialog::OpenPopup(shopViewRect_);
    AppContext::BGM()->PlayAudio("Audio/BGM/Main/Shop01", MusicVolume);
}

void MainPageShopView::OnFireClosePage() {
    // The content stands in this page's frame, so it is closed before the base class closes the
    // page.
    IngameShopPopupDialog::ClosePopup();
    MainPageViewBase::OnFireClosePage();
}

}  // namespace Quondel
