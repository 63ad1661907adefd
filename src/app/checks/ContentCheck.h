#pragma once

#include "platform/assets/AssetCheck.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/json/Json.h"

#include <filesystem>

namespace Duskmere {

/// Holds the backend's configuration against the assets: an id there often implies a file here.
class ContentCheck {
public:
    /// A text of the configuration, and where its row begins.
    struct Mention {
        std::string Text;
        Platform::SourceLocation Where;
    };

    struct Row {
        Platform::Json Cells;
        Platform::SourceLocation Where;

        /// Its text is empty when the row has no text under that key.
        Mention At(const std::string& key) const;
    };

    ContentCheck(Platform::AssetCheck& assetCheck, std::filesystem::path contentFolder)
        : _assetCheck(assetCheck), _contentFolder(std::move(contentFolder)) {}

    Platform::AssetCheck& Faults() const { return _assetCheck; }

    /// The rows of a section; none when its file cannot be read, which the configuration check names.
    std::vector<Row> Rows(std::string_view section) const;

    /// Reports a missing asset, unless the mention is empty. In `pathPattern`, "{0}" is the mention's text. A file
    /// there that cannot be read is reported as its own fault, once, and the check goes on.
    template <class Kind>
    void RequireAsset(const Mention& mention, std::string_view pathPattern) const {
        if (mention.Text.empty()) {
            return;
        }
        const std::string path = Platform::Format(pathPattern, mention.Text);
        _assetCheck.ReportFailures(mention.Where, [&] {
            if (!_assetCheck.Assets().Exists<Kind>(path)) {
                _assetCheck.Report(mention.Where,
                                   Platform::Format("There is no {0} '{1}'", Platform::TypeOf<Kind>(), path));
            }
        });
    }

private:
    Platform::AssetCheck& _assetCheck;
    std::filesystem::path _contentFolder;
};

} // namespace Duskmere
