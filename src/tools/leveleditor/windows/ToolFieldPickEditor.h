#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/containers/InHierarchyPrefabFactory.h"
#include "tools/leveleditor/DevToolEditor.h"

namespace Quondel {

class ButtonControl;
class ScrollView;
class Text;

/// One cell of a picker: a live copy of a template under "CharView", and a button over it.
class ToolFieldPickCell : public Component {
public:
    static void Describe(Fields<ToolFieldPickCell>& fields);

    Ref<Node> CharView;
    Ref<ButtonControl> Button;
    Ref<Text> Label;
};

/// What sets the two pickers apart.
struct ToolFieldPickKind {
    /// The folder whose templates are offered; only those directly in it.
    std::string_view Folder;
    /// Units of the window for each unit of the world.
    float Scale;
    /// Readies a copy to stand still in a cell.
    void (*SetUp)(Node& copy);
};

/// A grid of live copies of every monster or every obstacle template, which tells its opener the name of the one
/// that is clicked. It never closes itself: the opener decides, so that several objects may be placed in a row. The
/// grid is built at the first opening and kept.
class ToolFieldPickEditor : public ToolEditorWindow {
public:
    /// The template's name and the picker.
    using Callback = std::function<void(const std::string&, ToolFieldPickEditor&)>;

    static void Describe(Fields<ToolFieldPickEditor>& fields);

    Ref<ScrollView> ScrollRect;
    /// Kept inactive in the window.
    Ref<ToolFieldPickCell> BoxUIPrefab;
    /// Set by the opener before each opening; forgotten on closing.
    Callback SelectedCallback;

    bool IsInitialized() const { return isInitialized_; }
    const InHierarchyPrefabFactory<ToolFieldPickCell>& BoxUIs() const { return cells_; }

    void OnTryInit(Callback select) { SelectedCallback = std::move(select); }
    /// Reports the name, when someone listens.
    void InternalSelectAction(const std::string& name);

protected:
    explicit ToolFieldPickEditor(const ToolFieldPickKind& kind) : kind_(kind) {}

    void WhenCreated() override;
    void OnWillOpenEditor() override { InternalOnIsInitialized(); }
    void OnWillCloseEditor() override { SelectedCallback = nullptr; }

private:
    void InternalOnIsInitialized();

    const ToolFieldPickKind& kind_;
    InHierarchyPrefabFactory<ToolFieldPickCell> cells_;
    bool isInitialized_ = false;
};

/// Every monster, as "Fight/Monster/" names them.
class ToolFieldMonsterPickEditor final : public ToolFieldPickEditor {
public:
    static constexpr std::string_view WindowName = "ToolFieldMonsterPickEditor";
    static void Describe(Fields<ToolFieldMonsterPickEditor>& fields) { fields.Inherit<ToolFieldPickEditor>(); }

    ToolFieldMonsterPickEditor();
    void InternalMonsterSelectAction(const std::string& name) { InternalSelectAction(name); }
};

/// Every obstacle, as "Fight/Obstacle/" names them.
class ToolFieldObstaclePickEditor final : public ToolFieldPickEditor {
public:
    static constexpr std::string_view WindowName = "ToolFieldObstaclePickEditor";
    static void Describe(Fields<ToolFieldObstaclePickEditor>& fields) { fields.Inherit<ToolFieldPickEditor>(); }

    ToolFieldObstaclePickEditor();
    void InternalObstacleSelectAction(const std::string& name) { InternalSelectAction(name); }
};

}  // namespace Quondel
