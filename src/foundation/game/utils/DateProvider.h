/*
 * Passes the platform clock's UTC time on through an interface, so that the game's rules depend on
 * that interface and not on the clock.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Clock.h"

namespace Duskmere {

/// The date and time as the game's rules see it.
class IDateProvider {
public:
    virtual ~IDateProvider() = default;
    virtual UtcTime GetTimestamp() const = 0;
    virtual PreciseUtcTime GetPreciseTimestamp() const = 0;
};

class DateProvider final : public Object, public IDateProvider {
public:
    explicit DateProvider(Handle<IClock> clock) : _clock(std::move(clock)) {}

    // Nothing is cached: two calls in a row may give different times.
    UtcTime GetTimestamp() const override { return _clock->UtcNow(); }
    PreciseUtcTime GetPreciseTimestamp() const override { return _clock->PreciseUtcNow(); }

private:
    Handle<IClock> _clock;
};

} // namespace Duskmere
