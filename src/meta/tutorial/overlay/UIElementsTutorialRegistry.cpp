/*
 * Keeps a stack of registrations for each id, the newest at the back. An id stays in the map only
 * while its stack has an entry, so a found stack can be read or popped at its back.
 */
#include "meta/tutorial/overlay/UIElementsTutorialRegistry.h"

#include "platform/core/Log.h"

namespace Tolvane::Weyrholt::Client {

void UIElementsTutorialRegistry::RegisterUIElement(const std::string& id, Handle<RectTransform> element) {
    if (_registry.Contains(id)) {
        Log::Warning("There's already a UI Element in the registry with id " + id + ". It will be replaced");
    }
    // The older element stays beneath: after A and then B the id means B, and one unregistration
    // makes it A again.
    _registry[id].push_back(element);
    UIElementRegistered.Raise(id, element);
}

void UIElementsTutorialRegistry::UnregisterUIElement(const std::string& id) {
    auto* elements = _registry.Find(id);
    if (!elements) {
        throw ArgumentError("There's no UI Element in the registry with id " + id);
    }
    elements->pop_back();
    if (elements->empty()) {
        _registry.Remove(id);
    }
    UIElementUnregistered.Raise(id);
}

Handle<RectTransform> UIElementsTutorialRegistry::TryGetElement(const std::string& id) const {
    return _registry.Contains(id) ? (*this)[id] : nullptr;
}

} // namespace Tolvane::Weyrholt::Client
