#pragma once

#include <map>
#include <string>

namespace Platform {

/// Lets a caption change as it comes back: "[Knock|Knock again]" reads as its next form each time, and keeps the last.
class TextVariations {
public:
    std::string SelectVariations(const std::string& text);

private:
    std::map<std::string, std::size_t> _timesShown;
};

} // namespace Platform
