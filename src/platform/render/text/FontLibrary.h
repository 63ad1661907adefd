#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

struct _FcConfig;

namespace Platform {

class FontFace;

/// Finds the system's fonts by family and keeps them open. Faces live as long as the library.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    /// The closest face there is. `weight` runs from 100 to 900; 400 is regular and 700 bold.
    FontFace& Find(const std::string& family, int weight, bool italic);
    /// The face for what another one lacks.
    FontFace& Fallback(int weight) { return Find("DejaVu Sans", weight, false); }

private:
    std::unique_ptr<FontFace> Open(const std::string& family, int weight, bool italic);

    std::unique_ptr<_FcConfig, void (*)(_FcConfig*)> _config;
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<FontFace>> _faces;
};

} // namespace Platform
