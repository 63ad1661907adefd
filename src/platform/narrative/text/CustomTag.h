#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class NarrativeManager;

/// An author's shorthand for text tags, which counts in every line while it is enabled.
class CustomTag final : public Component {
public:
    static void Describe(TypeBuilder<CustomTag>& type);

    std::string TagStartSymbol;
    std::string ReplaceTagStartWith;
    std::string TagEndSymbol;
    std::string ReplaceTagEndWith;

    /// An end is replaced only when the tag has both its symbol and its replacement.
    std::string Apply(std::string text) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Injected<NarrativeManager> _manager;
};

} // namespace Platform
