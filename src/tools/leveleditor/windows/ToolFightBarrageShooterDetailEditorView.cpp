/*
 * Shows one bullet pattern in a property form and holds a working copy of its script while it is
 * edited. Opening starts from the kind's defaults, replaces them with the saved script if that
 * parses, and binds the form to the result. Edits reach the pattern only through the context,
 * which reads the record and the script back from this view when it saves. Closing stops the
 * preview and then drops the pattern and the context, after which the save and preview buttons do
 * nothing until the next opening.
 */
#include "tools/leveleditor/windows/ToolFightBarrageShooterDetailEditorView.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "tools/leveleditor/base/ToolPropertyPanel.h"
#include "tools/leveleditor/windows/ToolFightBarragePatternEditor.h"

namespace Quondel {
namespace {

constexpr std::string_view BulletFolder = "Fight/Bullet/Enemy";

/// Shared by every view, and read anew whenever one is made, so that a template added meanwhile is offered.
std::vector<std::string>& BulletNames() {
    // One list for the whole program: the reference from ResNumbers stays valid, but its contents
    // are replaced when another view is created.
    static std::vector<std::string> names;
    return names;
}

/// What every kind starts with; the kinds differ in the rest.
template <class Script>
Script Common(float startAngle, float shotInterval, float speed) {
    Script script;
    // Later assignments win: the common values follow the clearing, and DefaultScript then sets
    // the kind's own. SPIRAL, for one, replaces the 10 bullets set here with 50.
    ClearShotScript(script);
    script.StartDelay = 0;
    script.ShotInterval = shotInterval;
    script.BulletCount = 10;
    script.LifeTime = 5;
    script.Speed = speed;
    script.AccSpeed = 0;
    script.Damage = 10;
    script.IsBreakable = true;
    // Compiled only for scripts that have such a member; for the others the argument is ignored.
    if constexpr (requires { script.StartAngle; }) script.StartAngle = startAngle;
    return script;
}

}  // namespace

AnyShotScript ToolFightBarrageShooterDetailEditorView::DefaultScript(FightBulletBarrageShooterType type) {
    using enum FightBulletBarrageShooterType;
    switch (type) {
        case NWAY: {
            auto script = Common<NwayShotScript>(180, 0, 1.5f);
            script.ShiftAngle = 10;
            script.ShotCount = 1;
            return script;
        }
        case SEQUENCE_NWAY: {
            auto script = Common<SequenceNwayShotScript>(180, 0, 1.5f);
            script.ShiftAngle = 10;
            script.BulletInterval = 0.5f;
            script.ShotCount = 1.0f;
            return script;
        }
        case SPIRAL: {
            auto script = Common<SpiralShotScript>(0, 0.5f, 3.5f);
            script.ShiftAngle = 10.5f;
            script.BulletInterval = 0.1f;
            script.ShotCount = 2;
            script.BulletCount = 50;
            script.SpiralWayCount = 4;
            return script;
        }
        case CIRCLE: {
            // Its speed is in degrees a second round the ring.
            auto script = Common<CircleShotScript>(180, 0, 20);
            script.ShotCount = 1;
            script.Radius = 1.2f;
            return script;
        }
        case SHIFT_DISTANCE_NWAY: {
            auto script = Common<ShiftDistanceNwayShotScript>(0, 0, 1.5f);
            script.ShiftDistance = 0.8f;
            script.BulletInterval = 0.2f;
            script.ShotCount = 1;
            return script;
        }
        case CIRCLE_NWAY:
        // A value outside the enum also gets a CIRCLE_NWAY script, so every path returns one.
        default: {
            auto script = Common<CircleNwayShotScript>(180, 0, 1.5f);
            script.ShotCount = 1;
            script.Radius = 1.2f;
            script.NWayAngle = 180;
            script.NWaySpeed = 0.5f;
            return script;
        }
    }
}

const std::vector<std::string>& ToolFightBarrageShooterDetailEditorView::ResNumbers() {
    return BulletNames();
}

void ToolFightBarrageShooterDetailEditorView::Describe(Fields<ToolFightBarrageShooterDetailEditorView>& fields) {
    fields.Add("ShooterName", &ToolFightBarrageShooterDetailEditorView::ShooterName);
    fields.Add("Properties", &ToolFightBarrageShooterDetailEditorView::Properties);
    fields.Add("InputResNumber", &ToolFightBarrageShooterDetailEditorView::InputResNumber);
    fields.Method("InternalOnFirePreviewAction", &ToolFightBarrageShooterDetailEditorView::InternalOnFirePreviewAction);
    fields.Method("InternalOnFireSaveAction", &ToolFightBarrageShooterDetailEditorView::InternalOnFireSaveAction);
}

void ToolFightBarrageShooterDetailEditorView::WhenCreated() {
    std::vector<std::string>& names = BulletNames();
    // The list outlives the views, so without this a second view would append every name again.
    names.clear();
    // Listed in name order, which is the bullets' numbering: "001" is bullet 1.
    for (const std::string& path : Resources::List<Template>(BulletFolder)) {
        // Keeps what follows the last slash: "Fight/Bullet/Enemy/001" becomes "001".
        names.push_back(path.substr(path.rfind('/') + 1));
    }
    InputResNumber->SetOptions(names);
    InputResNumber->Changed.Add({this, &ToolFightBarrageShooterDetailEditorView::InternalInputChangeValueResNumber});
    // The form writes x and y of a position and zeroes z; a pattern's start keeps the depth it was read with.
    Properties->Changed.Add({this, [this](std::string_view key) {
                                 if (key != "StartPosition") return;
                                 std::visit([this](BarrageShotScript& held) { held.StartPosition.z = loadedDepth_; },
                                            *script_);
                             }});
    // Hidden at first, unless a pattern has been opened by the time this runs; hiding it then
    // would undo OpenEditorView.
    if (!IsEditing()) GetNode().SetActive(false);
}

void ToolFightBarrageShooterDetailEditorView::OpenEditorView(std::shared_ptr<FightBulletBarrageShotConfig> shot,
                                                             IToolFightBarragePatternEditorContext& context) {
    if (!shot) return;
    shot_ = std::move(shot);
    context_ = &context;
    ShooterName->Value = "고유명 : " + shot_->UniqueName;
    GetNode().SetActive(true);

    // An empty text marks a pattern that was never saved. Read here because the save at the end
    // fills it.
    const bool isNew = shot_->JsonScript.empty();
    // A fresh record, so that a panel bound to the last one lets go of it.
    script_ = std::make_shared<AnyShotScript>(DefaultScript(shot_->ShooterType));
    if (!isNew) {
        // Parsed in a copy, so that merely viewing a pattern does not set the Shooter of the
        // monster's own record.
        FightBulletBarrageShotConfig reading = *shot_;
        // A text that does not parse leaves the defaults, which the log reports.
        if (reading.BuildShooter() && reading.Shooter) *script_ = *reading.Shooter;
    }
    // Taken after the saved script is in place. With a saved z of 3, an edit of x makes the form
    // write z as 0, and the Changed handler puts the 3 back.
    loadedDepth_ = std::visit([](const BarrageShotScript& held) { return held.StartPosition.z; }, *script_);
    // The pointer aims at the script inside the variant but shares ownership of the whole variant.
    // Putting another kind into *script_ after this would destroy what the form is bound to, so
    // the saved script is assigned before.
    std::visit([this]<class Script>(Script& held) { Properties->Bind(std::shared_ptr<Script>(script_, &held)); },
               *script_);
    InternalOnUpdateView();
    // Comes last because the context calls back for the pattern and its script, which must both be
    // ready.
    if (isNew) context_->OnFireSaveActiveShooterEditor(*this);
}

void ToolFightBarrageShooterDetailEditorView::CloseEditorView() {
    // Asked while the pattern and the context are still held. On a view already closed context_ is
    // null, so closing twice is harmless. The script stays until the next opening replaces it.
    if (context_) context_->OnFireStopPreviewActiveShooterEditor(*this);
    Properties->Unbind();
    shot_ = nullptr;
    context_ = nullptr;
    GetNode().SetActive(false);
}

void ToolFightBarrageShooterDetailEditorView::InternalOnUpdateView() {
    Properties->Refresh();
    const int res = std::visit([](const BarrageShotScript& held) { return held.ResNumber; }, *script_);
    const int count = static_cast<int>(ResNumbers().size());
    // A number outside the list shows the nearest entry and stays until another is chosen.
    if (count > 0) InputResNumber->SetValueSilently(std::clamp(res - 1, 0, count - 1));
}

void ToolFightBarrageShooterDetailEditorView::InternalInputChangeValueResNumber(int index) {
    if (!IsEditing() || index < 0 || index >= static_cast<int>(ResNumbers().size())) return;
    // The reverse of the step above: index 2 stores 3. It relies on the templates being numbered
    // from 001 without gaps, since the name itself is not read.
    std::visit([index](BarrageShotScript& held) { held.ResNumber = index + 1; }, *script_);
}

void ToolFightBarrageShooterDetailEditorView::InternalOnFirePreviewAction() {
    if (IsEditing() && context_) context_->OnFirePreviewActiveShooterEditor(*this);
}

void ToolFightBarrageShooterDetailEditorView::InternalOnFireSaveAction() {
    // The result can be dropped, as the window itself reports success or failure.
    if (IsEditing() && context_) context_->OnFireSaveActiveShooterEditor(*this);
}

}  // namespace Quondel
