#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/attribution/IUAManager.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/scene/Component.h"
#include "platform/services/IAttributionSdk.h"

namespace Tolvane::Weyrholt::Client {

/// The game's account with the attribution service. Both values come with the deployment.
struct AdjutorSettings {
    std::string AppId;
    std::string DevKey;

    static void Describe(TypeBuilder<AdjutorSettings>& type);
};

/// Starts the attribution service at each boot, and tells it who the player is at each login.
class AdjutorUAManager final : public Component,
                               public IUAManager,
                               public IConversionReceiver,
                               IEventListener<LoginDataEvent> {
public:
    explicit AdjutorUAManager(AdjutorSettings settings) : _settings(std::move(settings)) {}

    static void Describe(TypeBuilder<AdjutorUAManager>& type);

    void Initialize() override;

    // The game plays the same wherever the player came from.
    void OnConversionDataSuccess(const std::string&) override {}
    void OnConversionDataFail(const std::string&) override {}
    void OnAppOpenAttribution(const std::string&) override {}
    void OnAppOpenAttributionFailure(const std::string&) override {}

private:
    void OnCreate() override;
    Task<> OnEvent(LoginDataEvent event) override;

    AdjutorSettings _settings;
    Injected<IEventBus> _eventBus;
    Injected<IAttributionSdk> _sdk;
};

} // namespace Tolvane::Weyrholt::Client
