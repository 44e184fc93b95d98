/*
 * Builds a popup afresh at every opening and destroys it at closing, so popup_ alone tells whether
 * the list is open. Open clones the template, fills it with a toggle for each option, lays it out,
 * trims it, centres the chosen row and moves it inside the popup; the order matters, as each step
 * measures what the one before left. A tapped row ends in Choose; a tap beside the list, the back
 * key and the loss of the keyboard end in Close.
 */
#include "engine/ui/controls/Dropdown.h"

#include "base/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/Layout.h"

namespace Quondel {
namespace {

constexpr int PopupOrder = 30000;

/// That of the nearest canvas that names one.
std::string SortingLayerOf(const Node& node) {
    const Ref<Canvas> canvas = node.Get<Canvas>();
    if (canvas && !canvas->SortingLayer.empty()) return canvas->SortingLayer;
    return node.Parent() ? SortingLayerOf(*node.Parent()) : "";
}

/// Takes the room that the rows leave empty off the bottom of a list.
void Shorten(Node& list, const ScrollView& view) {
    const float spare = std::max(view.Viewport().Size().y - view.Content->Size().y, 0.0f);
    // The size shrinks about the pivot, so the list is also moved to keep its top edge in place:
    // with 40 to spare and a pivot at 0.5 it rises by 20, with a pivot at 1 not at all.
    list.SetSizeDelta(list.SizeDelta() - Vec2(0, spare));
    list.SetAnchoredPosition(list.AnchoredPosition() + Vec2(0, spare * (1 - list.Pivot().y)));
}

void KeepInside(Node& node, const Rect& area) {
    const Rect bounds = node.WorldBounds();
    const Vec2 shift = glm::max(area.Min - bounds.Min, Vec2(0)) + glm::min(area.Max - bounds.Max, Vec2(0));
    node.SetPosition(Vec2(node.Position()) + shift);
}

}  // namespace

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Inherit<Control>();
    fields.Add("Caption", &Dropdown::Caption);
    fields.Add("List", &Dropdown::List);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows of an open list carry indices into the old options.
    Close();
    options_ = std::move(options);
    SetValueSilently(0);
}

void Dropdown::SetValue(int index) {
    const int previous = value_;
    SetValueSilently(index);
    if (value_ != previous) Changed.Fire(value_);
}

void Dropdown::SetValueSilently(int index) {
    // The lower bound comes last: without options the upper one is -1, and the result must still
    // be 0.
    value_ = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
    Caption->Value = options_.empty() ? "" : options_[value_];
}

void Dropdown::Open() {
    if (IsOpen() || options_.empty() || !IsUsable()) return;
    popup_ = CreatePopup();

    // Sized beside the original, where its anchors mean what the template meant.
    Node& list = *List->Clone(List->Parent());
    const Vec2 size = list.Size();
    const Vec3 position = list.LocalPosition();
    list.SetAnchors({});
    list.SetSize(size);
    list.SetLocalPosition(position);
    list.SetParent(popup_, Node::Keep::WorldPose);

    const Node& chosenRow = FillList(list);
    list.SetActive(true);
    Layout::Run(list);
    if (const Ref<ScrollView> view = list.GetInTree<ScrollView>()) {
        Shorten(list, *view);
        view->CentreOn(chosenRow);
    }
    KeepInside(list, popup_->WorldBounds());
    KeyboardFocus::Give(this);
}

void Dropdown::Close() {
    // Emptied first, since dropping the keyboard can lead back here through WhenKeyboardIsLost;
    // the second call then finds nothing to do.
    const Ref<Node> popup = std::exchange(popup_, nullptr);
    if (!popup) return;
    popup->SetActive(false);
    popup->Destroy();
    KeyboardFocus::Drop(*this);
}

void Dropdown::WhenDisabled() {
    Control::WhenDisabled();
    Close();
}

void Dropdown::WhenKeyPressed(Key key) {
    if (key == Key::Back) Close();
}

/// Covers the canvas, so that a tap beside the list only closes it.
Node& Dropdown::CreatePopup() {
    Node& popup = *Node::Create(GetNode().Name + "Options", Canvas::RootOf(GetNode())->GetNode());
    popup.Stretch();
    popup.Add<InvisibleUIGraphic>();

    Canvas& canvas = *popup.Add<Canvas>();
    canvas.OverrideSorting = true;
    canvas.SortingLayer = SortingLayerOf(GetNode());
    canvas.SortingOrder = PopupOrder;

    Button& backdrop = *popup.Add<Button>();
    // The list is a child of this node and would shrink along with it.
    backdrop.PressedScale = 1;
    backdrop.Clicked.Add({this, &Dropdown::Close});
    return popup;
}

Node& Dropdown::FillList(Node& list) {
    Node& model = list.GetInTree<Toggle>()->GetNode();
    model.SetActive(false);

    Ref<Node> chosenRow;
    for (int index = 0; index < std::ssize(options_); ++index) {
        Node& row = *model.Clone(model.Parent());
        row.Name = Format("Option{0}", index);
        row.GetInTree<Text>()->Value = options_[index];
        Toggle& toggle = row.At<Toggle>("");
        toggle.SetOnSilently(index == value_);
        // The new state is ignored on purpose: a tap on the chosen row turns it off, yet it must
        // still close the list. SetValue then finds the same index and stays silent.
        toggle.Changed.Add({this, [this, index](bool) { Choose(index); }});
        row.SetActive(true);
        if (index == value_) chosenRow = row;
    }
    // Never null, as Open turns back without options and value_ is kept within them.
    return *chosenRow;
}

void Dropdown::Choose(int index) {
    // Closed before Changed can fire, so a listener finds IsOpen false.
    Close();
    SetValue(index);
}

}  // namespace Quondel
