#pragma once

#include "platform/assets/AssetCheck.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/json/Json.h"

#include <filesystem>

namespace Duskmere {

/// Holds the backend's configuration against the assets: an id there often implies a file here.
class ContentCheck {
public:
    /// A text of the configuration, and where it stands.
    struct Mention {
        std::string Text;
        Platform::SourceLocation Where;
    };

    ContentCheck(Platform::AssetCheck& assetCheck, std::filesystem::path contentFolder)
        : _assetCheck(assetCheck), _contentFolder(std::move(contentFolder)) {}

    Platform::AssetCheck& Faults() const { return _assetCheck; }

    /// The rows of a section; none, and a fault, when its file cannot be read.
    Platform::Json Rows(std::string_view section) const;

    /// Each text that is not empty under that key, in the rows of a section.
    std::vector<Mention> Column(std::string_view section, const std::string& key) const;

    /// Where a text first stands in a section's file.
    Platform::SourceLocation Locate(std::string_view section, std::string_view text) const;

    /// Reports a missing asset. In `pathPattern`, "{0}" is the mention's text.
    template <class Kind>
    void RequireAsset(const Mention& mention, std::string_view pathPattern) const {
        const std::string path = Platform::Format(pathPattern, mention.Text);
        if (!_assetCheck.Assets().Exists<Kind>(path)) {
            _assetCheck.Report(mention.Where,
                               Platform::Format("There is no {0} '{1}'", Platform::TypeOf<Kind>(), path));
        }
    }

private:
    std::filesystem::path FileOf(std::string_view section) const;

    Platform::AssetCheck& _assetCheck;
    std::filesystem::path _contentFolder;
};

} // namespace Duskmere
