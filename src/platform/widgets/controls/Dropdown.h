#pragma once

#include "platform/widgets/controls/Selectable.h"

namespace Platform {

class Label;
class Template;

/// A choice of one text out of several. A tap opens the `list` template, a scroll view, over the whole canvas, with a
/// copy of the `item` template, a toggle with labels, for each option.
class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    Dropdown() : Selectable(0.98F) {}

    static void Describe(TypeBuilder<Dropdown>& type);

    int GetValue() const { return _value; }
    /// Kept within the options.
    void SetValue(int index);

    const std::vector<std::string>& Options() const { return _options; }
    void ClearOptions();
    void AddOption(std::string text);
    void RefreshShownValue();

    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

    Signal<int> ValueChanged;

private:
    void OnEnable() override;
    void OnDisable() override;

    void AddItem(Node& parent, int index);
    void PlaceList(RectTransform& list) const;

    int _value = 0;
    std::vector<std::string> _options;
    Handle<Label> _caption;
    std::shared_ptr<Template> _list;
    std::shared_ptr<Template> _item;
    Handle<Node> _openList;
};

} // namespace Platform
