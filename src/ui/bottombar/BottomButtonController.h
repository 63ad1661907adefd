#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Platform {
class Button;
}

namespace Duskmere {

/// One widget of the bottom bar.
class BottomButtonController final : public Component {
public:
    static void Describe(TypeBuilder<BottomButtonController>& type);

    /// The view that it stands for.
    std::string ScreenId;
    bool SelectedByDefault = false;
    bool Selected = false;

    void AddListener(std::function<void()> listener);
    void ClearListeners() { _listeners.clear(); }

    /// A widget whose button is disabled keeps its look. The selected one hides its label.
    void SetViewOptions(Vector3 scale, Color color, bool selected);

private:
    Handle<Button> _button;
    Handle<Node> _text;
    std::vector<Subscription> _listeners;
};

} // namespace Duskmere
