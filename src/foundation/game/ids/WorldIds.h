/*
 * Defines the typed ids for times, places, actions and battles, some with constants for well-known
 * names. Each struct passes itself to `TypedId`, which gives it a `Class` object of its own, and
 * inherits the constructor that takes a name. The constants are no closed set: an id can be made
 * from any name, and nothing here checks it. Equality comes from `StringId` and ignores the class,
 * so ids of two kinds with the same name compare equal.
 */
#pragma once

#include "foundation/game/ids/StringId.h"

namespace Duskmere {

/// One of a day's three time slots.
struct TimeOfDay : TypedId<TimeOfDay> {
    using TypedId::TypedId;

    static const TimeOfDay DAY, NIGHT, DUSKMERE;
};

// The constants are defined out here because the struct is still incomplete inside its own body.
// `inline` lets many source files include the header and share one object. Their constructors run
// at start-up, so a static object elsewhere may use them only if this header is included above it.
inline const TimeOfDay TimeOfDay::DAY{"Day"};
inline const TimeOfDay TimeOfDay::NIGHT{"Night"};
inline const TimeOfDay TimeOfDay::DUSKMERE{"Duskmere"};

struct DayOfTheWeek : TypedId<DayOfTheWeek> {
    using TypedId::TypedId;

    static const DayOfTheWeek MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY;
};

// The name is hashed exactly as written, without case folding, so data must spell the day "MON" to
// match.
inline const DayOfTheWeek DayOfTheWeek::MONDAY{"MON"};
inline const DayOfTheWeek DayOfTheWeek::TUESDAY{"TUE"};
inline const DayOfTheWeek DayOfTheWeek::WEDNESDAY{"WED"};
inline const DayOfTheWeek DayOfTheWeek::THURSDAY{"THU"};
inline const DayOfTheWeek DayOfTheWeek::FRIDAY{"FRI"};
inline const DayOfTheWeek DayOfTheWeek::SATURDAY{"SAT"};
inline const DayOfTheWeek DayOfTheWeek::SUNDAY{"SUN"};

struct LocationId : TypedId<LocationId> {
    using TypedId::TypedId;
};

/// The backdrop of a story scene.
struct EnvironmentId : TypedId<EnvironmentId> {
    using TypedId::TypedId;
};

struct PlanetId : TypedId<PlanetId> {
    using TypedId::TypedId;
};

/// Whether an action is played alone or with a chosen contact.
struct SimActionType : TypedId<SimActionType> {
    using TypedId::TypedId;

    static const SimActionType ALONE, INVITE;
};

inline const SimActionType SimActionType::ALONE{"Alone"};
inline const SimActionType SimActionType::INVITE{"Invite"};

/// How a repeatable activity pays out.
struct GrindingActionMechanic : TypedId<GrindingActionMechanic> {
    using TypedId::TypedId;

    static const GrindingActionMechanic SHOP, MATCH, SUBSCRIPTION;
};

inline const GrindingActionMechanic GrindingActionMechanic::SHOP{"Shop"};
inline const GrindingActionMechanic GrindingActionMechanic::MATCH{"Match"};
inline const GrindingActionMechanic GrindingActionMechanic::SUBSCRIPTION{"Subscription"};

struct ActionShopItemId : TypedId<ActionShopItemId> {
    using TypedId::TypedId;
};

struct ActionMatchingGroupId : TypedId<ActionMatchingGroupId> {
    using TypedId::TypedId;
};

struct BattleId : TypedId<BattleId> {
    using TypedId::TypedId;
};

} // namespace Duskmere
