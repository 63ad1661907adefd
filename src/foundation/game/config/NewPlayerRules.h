#pragma once

#include "platform/json/Json.h"

#include <functional>

/// The rules that hold the new player to the rest of the configuration as a whole: an outfit that the wardrobe could
/// have put on, and a character who starts as "Characters" describes it. Each reports through `report`, with the path
/// to the value, as the other rules of the new player do.
namespace Duskmere::NewPlayerRules {

using Report = std::function<void(std::string where, std::string what)>;

/// Each character's worn clothes keep to "ClothesCategoriesRules" and "ClothesSubcategoriesRules": there is an order in
/// which to put them on where no piece takes off one worn before it. A rule is one-way, so two pieces clash only when
/// each takes the other off, or a longer round of rules closes on itself.
void CheckOutfits(const Platform::Json& player, const Platform::Json& config, const Report& report);

/// A character whom the new player has won over starts with the base stats of its row of "Characters", as a character
/// won over later does: each stat that the row gives, at its amount, and no other. One not won over has no stats yet.
void CheckBaseStats(const Platform::Json& player, const Platform::Json& config, const Report& report);

/// Each worn piece that raises a stat has its bonus among the wearer's stat modifiers, under the id that the wardrobe
/// gives it, so that the bonus counts and taking the piece off can remove it.
void CheckWornBonuses(const Platform::Json& player, const Platform::Json& config, const Report& report);

} // namespace Duskmere::NewPlayerRules
