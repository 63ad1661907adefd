/*
 * Holds one flag that login restores, the game sets and the serialization service collects.
 * Accepting the terms only changes memory; the next collected state carries it.
 */
#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "foundation/game/saving/IGameUserDataService.h"
#include "foundation/game/saving/IUserDataSerializationService.h"
#include "platform/container/Roles.h"

namespace Duskmere {

/// The saved state that belongs to no feature: whether the terms were accepted, as [true] or [false].
class GameUserDataService final : public Object,
                                  public IGameUserDataService,
                                  public IUserDataSerializer,
                                  public IDisposable,
                                  IEventListener<LoginDataEvent> {
public:
    // Used for both registering and reading back, so changing it would cut players off from what
    // they saved.
    static constexpr char SaveKey[] = "GameUserDataService";

    GameUserDataService(Handle<IUserDataSerializationService> serialization, Handle<IEventBus> eventBus);

    bool AcceptedTermsAndServices() const override { return _accepted; }
    void TermsAndServicesWereAccepted() override { _accepted = true; }

    Json Serialize() const override;
    void Deserialize(const Json& saved);
    void Dispose() override;

private:
    Task<> OnEvent(LoginDataEvent event) override;

    bool _accepted = false;
    // Both subscriptions are declared after the flag, so they are destroyed before it.
    Subscription _saving;
    Subscription _login;
};

} // namespace Duskmere
