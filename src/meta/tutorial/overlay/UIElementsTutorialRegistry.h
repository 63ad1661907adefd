#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Signal.h"
#include "platform/widgets/RectTransform.h"

namespace Tolvane::Weyrholt::Client {

/// The parts of the screen that tutorials can point at, by id. An id refers to its latest open registration.
class IUIElementsTutorialRegistry {
public:
    virtual ~IUIElementsTutorialRegistry() = default;

    virtual void RegisterUIElement(const std::string& id, Handle<RectTransform> element) = 0;
    /// Ends the latest registration, whoever made it. Throws `ArgumentError` when there is none.
    virtual void UnregisterUIElement(const std::string& id) = 0;
    /// Empty when there is none, or it no longer exists.
    virtual Handle<RectTransform> TryGetElement(const std::string& id) const = 0;
    /// Throws `KeyNotFoundError` for an id without a registration.
    virtual Handle<RectTransform> operator[](const std::string& id) const = 0;

    bool ContainsElement(const std::string& id) const { return static_cast<bool>(TryGetElement(id)); }

    Signal<const std::string&, Handle<RectTransform>> UIElementRegistered;
    Signal<const std::string&> UIElementUnregistered;
};

class UIElementsTutorialRegistry final : public Object, public IUIElementsTutorialRegistry {
public:
    void RegisterUIElement(const std::string& id, Handle<RectTransform> element) override;
    void UnregisterUIElement(const std::string& id) override;
    Handle<RectTransform> TryGetElement(const std::string& id) const override;
    Handle<RectTransform> operator[](const std::string& id) const override { return _registry.At(id).back(); }

private:
    OrderedMap<std::string, std::vector<Handle<RectTransform>>> _registry;
};

} // namespace Tolvane::Weyrholt::Client
