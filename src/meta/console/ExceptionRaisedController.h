#pragma once

#include "foundation/eventbus/IEventListener.h"
#include "meta/console/ILogsService.h"
#include "platform/container/Injected.h"
#include "platform/scene/Component.h"

namespace Duskmere {

/// A warning sign on a canvas of its own, hidden until it is told of an exception. In a build for players nothing tells
/// it.
class ExceptionRaisedController final : public Component, public IEventListener<ExceptionRaised> {
public:
    static void Describe(TypeBuilder<ExceptionRaisedController>& type);

    const std::optional<UtcTime>& LastExceptionDatetime() const { return _lastExceptionDatetime; }
    Task<> OnEvent(ExceptionRaised event) override;

private:
    void OnCreate() override;

    std::optional<UtcTime> _lastExceptionDatetime;
    Injected<IClock> _clock;
};

} // namespace Duskmere
