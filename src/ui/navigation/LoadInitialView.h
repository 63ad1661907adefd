#pragma once

#include "platform/assets/AssetCheck.h"
#include "platform/container/Injected.h"
#include "platform/scene/Component.h"
#include "ui/Namespaces.h"

namespace Duskmere {

class IScreensNavigationService;

/// Opens a scene's first view, and makes it a checkpoint.
class LoadInitialView final : public Component, public ISelfChecking {
public:
    static void Describe(TypeBuilder<LoadInitialView>& type);

    void Check(AssetCheck& check) const override;

private:
    void OnStart() override;

    std::string _initialView;
    Injected<IScreensNavigationService> _screensNavigationService;
};

} // namespace Duskmere
