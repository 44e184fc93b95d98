#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/stages/FightBuilderConfigs.h"
#include "framework/containers/InHierarchyPrefabFactory.h"
#include "tools/leveleditor/DevToolEditor.h"
#include "tools/leveleditor/field/ToolFightFieldViewLogic.h"

namespace Quondel {

class Button;
class CanvasGroup;
class Dropdown;
class InputField;
class ScrollView;
class Text;
class ToolPropertyPanel;

/// One step of a motion in the motion list: its name and kind, its place in the play order and the pause before it.
class ToolTweenMotionSequenceBoxUI : public Component {
public:
    using Callback = std::function<void(ToolTweenMotionSequenceBoxUI&)>;

    static void Describe(Fields<ToolTweenMotionSequenceBoxUI>& fields);

    Ref<Text> TweenName;
    Ref<Text> TweenType;
    Ref<InputField> InputSeqeunceNum;
    Ref<InputField> InputSequenceInterval;
    Ref<Button> SelectButton;
    Ref<Button> RemoveButton;

    std::shared_ptr<TransformTweenSequenceConfig> Config;
    Ref<ToolFightFieldViewLogic> ViewLogic;
    std::shared_ptr<TransformTweenSequence> Sequence;
    Callback SelectedCallback;
    Callback RemoveCallback;
    Callback ChangeSequenceCallback;

    ToolTweenMotionSequenceBoxUI& TryInit(std::shared_ptr<TransformTweenSequenceConfig> config,
                                          std::shared_ptr<TransformTweenSequence> sequence,
                                          Ref<ToolFightFieldViewLogic> field);
    void OnUpdateView();
    void DoCleanup();

private:
    void WhenCreated() override;
    void InternalOnChangeSequenceNum(const std::string& text);
    void InternalOnChangeInterval(const std::string& text);
    /// Runs a copy: the callback may free this row.
    void Report(const Callback& callback);
};

/// What sets the three object windows apart.
struct ToolFieldObjectKind {
    ToolFightFieldViewLogic::ToolFieldObjectType Type;
    /// Units of the window for each unit of the world.
    float PortraitScale;
    /// The record's fields in the property view.
    std::vector<std::string_view> PropertyKeys;
    /// A monster may animate itself, which hides the motion panel, and keeps a pool of looks.
    bool HasSelfAnimation;
    /// A monster keeps a step that a barrage trigger names, and previews with its barrages.
    bool HasBarrages;
    /// Whether each preview locks the other's button while it runs.
    bool PreviewsLockEachOther;
};

/// The window of one object of the open wave: a property view, a portrait, and the object's motion with its play
/// order, loop settings, new steps, a preview of the motion and one of every object of the wave. Every edit goes into
/// the record at once; the stage window saves it.
class ToolFieldObjectEditor : public ToolEditorWindow {
public:
    using Callback = std::function<void(ToolFieldObjectEditor&)>;

    static constexpr std::string_view PreviewTag = "Preview";

    static void Describe(Fields<ToolFieldObjectEditor>& fields);

    Ref<ToolPropertyPanel> DefaultView;
    Ref<Button> TweenMovePosButton;
    Ref<Button> TweenMoveJumpButton;
    Ref<Button> TweenSacleButton;
    /// The names of the steps that the three buttons create.
    Ref<InputField> TweenMovePosName;
    Ref<InputField> TweenMoveJumpName;
    Ref<InputField> TweenSacleName;
    Ref<Button> PreviewButton;
    Ref<Button> AllPreviewButton;
    /// "RemoveMonsterButton" in the monster window.
    Ref<Button> RemoveButton;
    Ref<Button> ObjectCopyButton;
    Ref<Node> CharViewParent;
    Ref<ToolTweenMotionSequenceBoxUI> TweenSequencePrefab;
    Ref<ScrollView> TweenSequenceScroll;
    Ref<CanvasGroup> ActiveTweenSequenceView;
    Ref<CanvasGroup> ActiveTweenMotionView;
    Ref<Dropdown> DropLoopType;
    Ref<InputField> InputDelay;
    Ref<InputField> InputLoopCount;
    Ref<Text> AllPreviewTxt;
    Ref<Text> PreviewTxt;

    Callback DeleteActionCallback;
    Callback CreateCopyObjectCallback;

    const ToolFieldObjectKind& Kind() const { return kind_; }
    const std::shared_ptr<FightBuilderConfig>& Config() const { return config_; }
    Ref<ToolFightFieldViewLogic> ViewLogic() const { return viewLogic_; }
    bool ExecPreview() const { return execPreview_; }
    bool AllExecPreview() const { return allExecPreview_; }
    Ref<Node> CharView() const { return charView_; }
    const InHierarchyPrefabFactory<ToolTweenMotionSequenceBoxUI>& TweenSequenceUIs() const { return rows_; }

    /// The object on the preview field, or null.
    virtual Ref<Node> FindFieldObject() const = 0;
    void OnUpdateView();

    void InternalOnCreateTween(const std::string& name, TransformTweenType type);
    void InternalOnPreviewTweenAnimation();
    void InternalOnAllPreviewTweenAnimation();
    void InternalOnRemoveSequenceConfig(ToolTweenMotionSequenceBoxUI& row);
    void InternalOnSelectedSequenceConfig(ToolTweenMotionSequenceBoxUI& row);
    void InternalOnUpdateTweenMontionView();
    void InternalOnUpdateTweenSequnceView();
    void StopPreviews();
    void OnRemove();
    void OnCopy();

protected:
    explicit ToolFieldObjectEditor(const ToolFieldObjectKind& kind) : kind_(kind) {}

    void WhenCreated() override;
    void OnWillOpenEditor() override;
    void OnWillCloseEditor() override;

    /// Binds the window to a record. On an open window it closes the window and its sub-windows, and opens it anew.
    void Bind(std::shared_ptr<FightBuilderConfig> config, Ref<ToolFightFieldViewLogic> field);
    /// The template of the portrait, or nothing.
    virtual std::optional<std::string> PortraitTemplate() const = 0;
    /// Puts the field object where its record says.
    virtual void PlaceFieldObject() const = 0;
    virtual void BindProperties() = 0;
    /// After the base's opening steps, and before its closing ones.
    virtual void OnOpened() {}
    virtual void OnClosing() {}
    /// Places the field object after an edit of where it stands.
    virtual void OnPropertyChanged(std::string_view key);
    /// At each refresh, before the portrait; and when the motion's settings are shown.
    virtual void OnRefresh() {}
    virtual void OnMotionShown() {}
    void InternalOnUpdateCharView();
    void ShowPortrait(bool shown) const;
    /// Opens a window over this one, with the portrait hidden until it closes.
    template <class T>
    void OpenSubWindow(std::string_view name, Delegate<void(T&)> beforeOpen) {
        const Ref<DevToolEditor> editor = DevToolEditor::Instance();
        // A window that the scene lacks opens nothing, and the portrait stays.
        if (!editor || !editor->HasEditor(name)) return;
        ShowPortrait(false);
        const Ref<ToolFieldObjectEditor> self = this;
        editor->OpenEditor<T>(name, std::move(beforeOpen), [self] {
            if (self) self->ShowPortrait(true);
        });
    }

private:
    void OnFieldObjectMoved(Node& node, ToolFightFieldViewLogic::ToolFieldObjectType type);
    void SetPreviewIdle();
    /// Stops the single preview, wherever it was started, and puts the object back.
    void StopSinglePreview();
    static void PutBack(Node& target, const FightBuilderConfig& record);
    void CreateTweenFrom(const Ref<InputField>& input, TransformTweenType type);
    void InternalOnChangeLoopType(int index);
    void InternalOnChangeLoopCount(const std::string& text);
    void InternalOnChangeDelay(const std::string& text);

    const ToolFieldObjectKind& kind_;
    std::shared_ptr<FightBuilderConfig> config_;
    Ref<ToolFightFieldViewLogic> viewLogic_;
    Ref<Node> charView_;
    bool execPreview_ = false;
    bool allExecPreview_ = false;
    InHierarchyPrefabFactory<ToolTweenMotionSequenceBoxUI> rows_;
};

/// One monster of the open wave, with its type, HP, gold and time limit, its look, its barrages and its parts.
class ToolFightMonsterEditor final : public ToolFieldObjectEditor {
public:
    static constexpr std::string_view WindowName = "ToolFightMonsterEditor";

    static void Describe(Fields<ToolFightMonsterEditor>& fields);

    ToolFightMonsterEditor();

    Ref<Button> ChangeResViewButton;
    Ref<Button> CreateCollisionObjectButton;
    /// Its label is the text of its child "Text".
    Ref<Button> DevActiveCollider;
    Ref<Text> DevActiveColliderText;
    Ref<Button> DevEditShootPatternButton;
    Ref<InputField> InputMonsterPoolList;

    Callback CreateCollisionObjectCallback;

    void TryInit(std::shared_ptr<FightMonsterBuilderConfig> config, Ref<ToolFightFieldViewLogic> field);
    std::shared_ptr<FightMonsterBuilderConfig> Record() const {
        return std::static_pointer_cast<FightMonsterBuilderConfig>(Config());
    }
    Ref<Node> FindFieldObject() const override;

    void InternalOpenMonsterPick();
    void InternalChangeMonsterResView(const std::string& name, ToolEditorWindow& picker);
    void InternalOpenShotPatternEditor();
    void InternalToggleMainCollider();
    void OnCreateCollisionObject();

    /// The pool in the form "007,1.5|012,2", and back; a piece that does not read is left out.
    static std::string MonsterPoolText(const std::vector<MonsterPoolSetting>& pool);
    static std::vector<MonsterPoolSetting> ParseMonsterPool(std::string_view text);

private:
    void WhenCreated() override;
    std::optional<std::string> PortraitTemplate() const override;
    void PlaceFieldObject() const override;
    void BindProperties() override;
    void OnRefresh() override;
    void OnMotionShown() override;
    void OnPropertyChanged(std::string_view key) override;
    void ShowColliderLabel();
    void InternalOnChangePool(const std::string& text);
};

/// One extra hit part of a monster, drawn joined to its monster while the window is open.
class ToolFightMonsterCollisionObjEditor final : public ToolFieldObjectEditor {
public:
    static constexpr std::string_view WindowName = "ToolFightMonsterCollisionEditor";
    static constexpr std::string_view TemplateFolder = "Fight/CollisionObject";

    static void Describe(Fields<ToolFightMonsterCollisionObjEditor>& fields);

    ToolFightMonsterCollisionObjEditor();

    Ref<Button> GoTargetMonsterButton;
    Ref<Dropdown> DropResNames;

    Callback SelectMonsterObjectCallback;

    void TryInit(std::shared_ptr<FightMonsterCollisionObjectConfig> config, Ref<ToolFightFieldViewLogic> field);
    std::shared_ptr<FightMonsterCollisionObjectConfig> Record() const {
        return std::static_pointer_cast<FightMonsterCollisionObjectConfig>(Config());
    }
    const std::vector<std::string>& ResNames() const { return resNames_; }
    Ref<Node> FindFieldObject() const override;

    void InternalInputChangeValueResName(int index);
    void OnGoTargetMonster();

private:
    void WhenCreated() override;
    std::optional<std::string> PortraitTemplate() const override;
    void PlaceFieldObject() const override;
    void BindProperties() override;
    void OnOpened() override;
    void OnClosing() override;
    void LinkToMonster() const;

    std::vector<std::string> resNames_;
};

/// One obstacle of the open wave, with its explosion and reflection flags.
class ToolFieldObstacleEditor final : public ToolFieldObjectEditor {
public:
    static constexpr std::string_view WindowName = "ToolFieldObstacleEditor";

    static void Describe(Fields<ToolFieldObstacleEditor>& fields);

    ToolFieldObstacleEditor();

    void TryInit(std::shared_ptr<FightObstacleBuilderConfig> config, Ref<ToolFightFieldViewLogic> field);
    std::shared_ptr<FightObstacleBuilderConfig> Record() const {
        return std::static_pointer_cast<FightObstacleBuilderConfig>(Config());
    }
    Ref<Node> FindFieldObject() const override;

private:
    std::optional<std::string> PortraitTemplate() const override;
    void PlaceFieldObject() const override;
    void BindProperties() override;
};

}  // namespace Quondel
