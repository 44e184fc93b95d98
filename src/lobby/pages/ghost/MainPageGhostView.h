#pragma once

#include "framework/containers/InHierarchyPrefabFactory.h"
#include "lobby/pages/MainPageViewBase.h"

namespace Quondel {

class Camera;
class GhostCollectionBoxUI;
class ScrollView;
class Text;

/// The ghost page: a card for every collection of the workbook, and above them the damage that the collections
/// add together. Levelling a collection spends its ghosts.
class MainPageGhostView : public MainPageViewBase {
public:
    static void Describe(Fields<MainPageGhostView>& fields);

    void OnFireOpenPage() override;
    void OnFireClosePage() override;

    /// Builds the cards the first time, and then refreshes every card and the header.
    void OnUpdateView();
    /// Only the cards that the camera sees animate their ghosts.
    void OnExecuteBoxVisibleCheck();

private:
    void WhenCreated() override;
    bool IsShown() const;
    void OnScrolled(Vec2) { OnExecuteBoxVisibleCheck(); }
    Routine CheckOnceLaidOut();
    void OnFireActiveGhostCollection(GhostCollectionBoxUI& card);
    void OnLevelUpAnswered(GhostCollectionBoxUI& card, bool ok);
    void OnUpdateFightDamage();
    void OnOpenSetting();

    Ref<GhostCollectionBoxUI> collectionBoxUIPrefab_;
    Ref<ScrollView> scrollView_;
    Ref<Text> damagePointText_;

    bool isInitialized_ = false;
    InHierarchyPrefabFactory<GhostCollectionBoxUI> collectionBoxUIs_;
    Ref<Camera> mainCamera_;
};

}  // namespace Quondel
