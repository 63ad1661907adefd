#pragma once

#include "foundation/game/ids/WorldIds.h"
#include "foundation/game/saving/IUserDataSerializationService.h"

namespace Duskmere {

/// The saved moment of the week. A new player's story opens late on Monday.
class CalendarUserData final : public IUserDataSerializer {
public:
    static constexpr char SaveKey[] = "CalendarUserData";

    explicit CalendarUserData(IUserDataSerializationService& serialization)
        : _saving(serialization.RegisterUserDataSerializer(this)) {}

    TimeOfDay CurrentTimeOfDay = TimeOfDay::DUSKMERE;
    DayOfTheWeek CurrentDayOfTheWeek = DayOfTheWeek::MONDAY;

    Json Serialize() const override;
    /// Whatever is missing goes back to a new player's.
    void Deserialize(const Json& saved);
    void Dispose() { _saving.Reset(); }

private:
    Subscription _saving;
};

} // namespace Duskmere
