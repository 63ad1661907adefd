#pragma once

#include "foundation/framework/installers/TLInstaller.h"
#include "meta/tutorial/TutorialManager.h"

namespace Tolvane::Weyrholt::Client {

/// Binds the tutorial manager, with its catalogue and overlay, and the registry of what tutorials can point at.
class TutorialManagerInstaller final : public BaseTLInstaller {
public:
    static void Describe(TypeBuilder<TutorialManagerInstaller>& type);

    void Install(Container& container) override;

private:
    std::shared_ptr<TutorialManagerConfig> _config;
    std::shared_ptr<Template> _overlayLayer;
};

} // namespace Tolvane::Weyrholt::Client
