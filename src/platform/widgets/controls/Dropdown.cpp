/*
 * Lets the player pick one option from a list that exists only while it is open. Show builds the
 * list from the two templates below the root canvas, a change of an item's toggle hides it and
 * passes the index to SetValue, and Hide destroys it. AddOption updates neither the caption nor an
 * open list, so RefreshShownValue has to follow it.
 */
#include "platform/widgets/controls/Dropdown.h"

#include "platform/assets/Template.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/graphics/Label.h"

namespace Platform {
namespace {

constexpr float ListGap = 12;

} // namespace

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    using Self = Dropdown;
    type.Base<Selectable>();
    type.Fields<&Self::_value, &Self::_options, &Self::_caption, &Self::_list, &Self::_item>();
    type.Property<&Self::GetValue, &Self::SetValue>();
}

void Dropdown::SetValue(int index) {
    // With 3 options this is 2, so an index of 7 becomes 2 and -1 becomes 0. Without options it is
    // 0, which keeps the upper bound from falling below the lower.
    const int last = std::max(static_cast<int>(_options.size()) - 1, 0);
    if (std::exchange(_value, std::clamp(index, 0, last)) != _value) {
        RefreshShownValue();
        ValueChanged.Raise(_value);
    }
}

void Dropdown::ClearOptions() {
    Hide();
    _options.clear();
    RefreshShownValue();
}

void Dropdown::AddOption(std::string text) {
    _options.push_back(std::move(text));
}

void Dropdown::RefreshShownValue() {
    if (_caption) {
        _caption->SetText(_value >= 0 && _value < std::ssize(_options) ? _options[_value] : "");
    }
}

void Dropdown::Show() {
    const Canvas* canvas = GetRectTransform().RootCanvas();
    if (_openList || !canvas || !_list || !_item) {
        return;
    }
    _openList = &canvas->GetNode().CreateChild("OpenDropdown");
    // Created ahead of the list, so it lies behind it; a click on it closes the list without a
    // choice.
    _openList->CreateChild("DropdownBlocker").AddComponent<Button>().Clicked.Listen(this, [this] { Hide(); });
    Node& list = _openList->InstantiateChild(*_list);
    Node& items = list.GetComponentInChildren<ScrollView>()->Content().GetNode();
    for (int index = 0; index < std::ssize(_options); ++index) {
        AddItem(items, index);
    }
    PlaceList(RectTransform::Of(list));
}

void Dropdown::Hide() {
    if (Node* list = std::exchange(_openList, nullptr).Get()) {
        list->Destroy();
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) {
        Show();
    }
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The list hangs below the root canvas and not below this node, so disabling the node would
    // leave it open.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::AddItem(Node& parent, int index) {
    Node& item = parent.InstantiateChild(*_item);
    for (const Handle<Label>& label : item.GetComponentsInChildren<Label>(Inactive::Include)) {
        label->SetText(_options[index]);
    }
    const Handle<Toggle> toggle = item.GetComponent<Toggle>();
    toggle->SetIsOn(index == _value);
    // Connected after SetIsOn, so marking the current choice does not close the list. The new
    // state is ignored: a tap that turns the chosen item off closes it too.
    toggle->ValueChanged.Listen(this, [this, index](bool) {
        Hide();
        SetValue(index);
    });
}

void Dropdown::PlaceList(RectTransform& list) const {
    const RectTransform& screen = *list.Parent();
    const Rect pixels = GetRectTransform().ScreenBounds();
    const Rect field = Rect::Between(screen.ScreenToLocal(pixels.Min()), screen.ScreenToLocal(pixels.Max()));
    // In the upper half the list opens downwards and hangs by its top edge: a field whose bottom
    // lies at 300 puts that edge at 288.
    const bool opensDown = field.Center().y > screen.GetRect().Center().y;
    list.SetSizeWithCurrentAnchors(Horizontal, field.Width);
    list.SetPivot({0.5F, opensDown ? 1 : 0});
    list.SetAnchoredPosition({field.Center().x, opensDown ? field.Y - ListGap : field.Max().y + ListGap});
}

} // namespace Platform
