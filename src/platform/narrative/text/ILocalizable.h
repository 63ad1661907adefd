#pragma once

#include <string>

namespace Platform {

/// Something with a text that translators replace.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;

    virtual std::string GetStandardText() const = 0;
    virtual void SetStandardText(std::string standardText) = 0;
    /// A note for translators.
    virtual std::string GetDescription() const = 0;
    virtual std::string GetStringId() const = 0;
};

} // namespace Platform
