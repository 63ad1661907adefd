#pragma once

#include "platform/render/display/DisplayEvents.h"

namespace Platform {

/// Hears that its node gained or lost the selection.
class ISelectionHandler {
public:
    virtual ~ISelectionHandler() = default;
    virtual void OnSelectionChanged(bool isSelected) = 0;
};

/// Takes keys while its node is selected.
class IKeyHandler {
public:
    virtual ~IKeyHandler() = default;
    virtual void OnKey(Key key) = 0;
};

/// Takes typed text while its node is selected, for which the system's keyboard is raised.
class ITypingHandler {
public:
    virtual ~ITypingHandler() = default;
    virtual void OnTyped(const std::string& text) = 0;
};

} // namespace Platform
