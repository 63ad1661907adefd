#pragma once

#include <memory>
#include <string>

namespace Platform {

/// A place in an asset file.
struct SourceLocation {
    std::shared_ptr<const std::string> File;
    int Line = 0;

    /// "file:line".
    std::string ToString() const { return File ? *File + ":" + std::to_string(Line) : "(made in code)"; }
};

/// A base for what is written in asset files and should be able to say where.
class Authored {
public:
    const SourceLocation& Origin() const { return _origin; }
    void SetOrigin(SourceLocation origin) { _origin = std::move(origin); }

protected:
    ~Authored() = default;

private:
    SourceLocation _origin;
};

} // namespace Platform
