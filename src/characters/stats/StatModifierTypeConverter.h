#pragma once

#include "characters/stats/IStatModifier.h"

namespace Duskmere {

/// Saves a modifier as one JSON string, whose text is an object with a single member named after the modifier's kind.
struct StatModifierTypeConverter {
    static Json WriteJson(const std::shared_ptr<IStatModifier>& modifier);
    static std::shared_ptr<IStatModifier> ReadJson(const Json& json);
};

} // namespace Duskmere

template <>
struct Platform::JsonConverter<std::shared_ptr<Duskmere::IStatModifier>> : Duskmere::StatModifierTypeConverter {};
