#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Duskmere {

class IGenericMessagePopupQueue;

/// What the player was opening, in the words that the message uses for it.
struct GivenUpUnit {
    std::string_view Title;
    /// One sentence, which the message follows with what it cost.
    std::string_view WhatWentWrong;
    /// True whenever the unit gives up. A screen may show what was done and saved already, such as a contact just
    /// unlocked, so its message never says that nothing happened.
    std::string_view WhatItCost;
};

namespace GivenUp {
inline constexpr char NoEnergySpent[] = "That cost you no energy, and you can try again later.";
inline constexpr GivenUpUnit Story{"The story broke off", "Something went wrong in this story.", NoEnergySpent};
inline constexpr GivenUpUnit Screen{"This could not open", "Something went wrong on the way there.",
                                    "Nothing you have done is lost."};
inline constexpr GivenUpUnit Fight{"The fight could not go on", "Something went wrong in the arena.", NoEnergySpent};
} // namespace GivenUp

/// Gives up what the player was opening, when a file that it needs cannot be read: logs the cause (unless it was
/// logged where it arose, and `cause` is null), then tells the player in the game's voice that it cost nothing.
/// `backToWhereTheyWere` runs when they close the message. A cause that was reported already, such as a screen that
/// could not open, has its message up: then nothing more is told, and `backToWhereTheyWere` runs when that closes.
void GiveUp(IGenericMessagePopupQueue& messages, const GivenUpUnit& unit, const std::exception_ptr& cause,
            std::function<void()> backToWhereTheyWere = nullptr);

} // namespace Duskmere
