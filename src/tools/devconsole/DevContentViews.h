#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/AsksRules.h"
#include "framework/containers/InHierarchyPrefabFactory.h"
#include "tools/devconsole/DevView.h"

namespace Quondel {

class GameDataLogic;
class GameResources;
class GrayScaleButtonControl;
class Image;
class NetClientLogic;
class ScrollView;
class Sprite;
class Text;

/// The three kinds of content that the console lists with the amounts held.
enum class DevContentKind { Item, Ghost, CommonItem };

/// All that sets one content list apart from the others. A row is bound to a record's number in the workbook.
struct DevContentTraits {
    using Grant = void (NetClientLogic::*)(int number, int count, Delegate<void(bool)> done);
    using GrantAll = void (NetClientLogic::*)(Delegate<void(bool)> done);

    /// The records' numbers, in the workbook's order.
    std::vector<int> (*Numbers)(const GameDataLogic& data);
    /// Empty for a number that the workbook lacks.
    std::string (*Name)(const GameDataLogic& data, int number);
    /// 0 for what the player does not hold.
    int (*Owned)(const NetClientLogic& logic, int number);
    std::shared_ptr<Sprite> (*Icon)(GameResources& resources, const GameDataLogic& data, int number);
    /// The grade's background; null for the lists that show none.
    std::shared_ptr<Sprite> (*Background)(GameResources& resources, const GameDataLogic& data, int number);
    /// Whether what is not held is drawn grey.
    bool GreyWhenNotOwned;
    Grant GrantCount;
    /// Null where the grant-all button does nothing.
    GrantAll GrantEvery;

    static const DevContentTraits& Of(DevContentKind kind);
};

/// One record of a content list: its icon, which grants more, its name and the amount held.
class DevContentShortBoxUI : public Component, public AsksRules {
public:
    static void Describe(Fields<DevContentShortBoxUI>& fields);

    int ItemNumber() const { return itemNumber_; }

    void OnUpdateItem(int itemNumber, IDevConsoleSceneContext& context);
    void OnUpdateView();

protected:
    explicit DevContentShortBoxUI(DevContentKind kind) : traits_(DevContentTraits::Of(kind)) {}

private:
    void OnAcquire();

    const DevContentTraits& traits_;
    Ref<GrayScaleButtonControl> sdIconControl_;
    Ref<Image> bgImage_;
    Ref<Text> nameText_;
    Ref<Text> infoText_;
    int itemNumber_ = 0;
    IDevConsoleSceneContext* context_ = nullptr;
};

/// A content list page. It is filled at its first showing; a grant refreshes it.
class DevContentView : public DevView {
public:
    static void Describe(Fields<DevContentView>& fields);

    void TryInit() override;
    void OnUpdateView() override;

protected:
    explicit DevContentView(DevContentKind kind) : traits_(DevContentTraits::Of(kind)) {}

private:
    void OnFireAllAcquire();

    const DevContentTraits& traits_;
    Ref<DevContentShortBoxUI> boxUIPrefab_;
    Ref<ScrollView> scrollRect_;
    bool isInitialized_ = false;
    InHierarchyPrefabFactory<DevContentShortBoxUI> boxUIs_;
};

// The members of the family, named for the templates.

class DevItemShortBoxUI final : public DevContentShortBoxUI {
public:
    DevItemShortBoxUI() : DevContentShortBoxUI(DevContentKind::Item) {}
};
class DevGhostShortBoxUI final : public DevContentShortBoxUI {
public:
    DevGhostShortBoxUI() : DevContentShortBoxUI(DevContentKind::Ghost) {}
};
class DevCommonItemShortBoxUI final : public DevContentShortBoxUI {
public:
    DevCommonItemShortBoxUI() : DevContentShortBoxUI(DevContentKind::CommonItem) {}
};

class DevViewItem final : public DevContentView {
public:
    DevViewItem() : DevContentView(DevContentKind::Item) {}
};
class DevViewGhost final : public DevContentView {
public:
    DevViewGhost() : DevContentView(DevContentKind::Ghost) {}
};
class DevViewCommonItem final : public DevContentView {
public:
    DevViewCommonItem() : DevContentView(DevContentKind::CommonItem) {}
};

}  // namespace Quondel
