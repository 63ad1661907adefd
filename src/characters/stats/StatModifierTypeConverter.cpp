/*
 * Converts stat modifiers to and from JSON text that names their kind. Writing looks the kind up
 * by class and reading by saved name, both in one table, so a new modifier class can be saved only
 * after it gets a row there.
 */
#include "characters/stats/StatModifierTypeConverter.h"

#include "characters/stats/AddValueToStatModifier.h"

namespace Duskmere {
namespace {

struct ModifierKind {
    /// Saved games hold this name, so it stays when the class moves or is renamed.
    std::string_view SavedName;
    // A reference, since type_info cannot be copied.
    const std::type_info& Class;
    std::shared_ptr<IStatModifier> (*Read)(const Json& fields);
};

// Fits classes whose constructor takes id, character, stat and amount in this order. The member
// names must match those that WriteJson writes.
template <class Modifier>
std::shared_ptr<IStatModifier> ReadModifier(const Json& fields) {
    return std::make_shared<Modifier>(
        FromJson<int>(MemberOf(fields, "ModifierId")), FromJson<CharacterId>(MemberOf(fields, "CharacterId")),
        FromJson<StatType>(MemberOf(fields, "StatModified")), FromJson<int>(MemberOf(fields, "Amount")));
}

/// Saved data can name these kinds and no others.
constexpr ModifierKind ModifierKinds[] = {
    {"Duskmere.Source.Characters.Service.StatModifiers.AddValueToStatModifier", typeid(AddValueToStatModifier),
     &ReadModifier<AddValueToStatModifier>},
};

const ModifierKind& KindOf(const IStatModifier& modifier) {
    for (const ModifierKind& kind : ModifierKinds) {
        // Compares the object's dynamic type exactly, so a class derived from a listed one is not
        // recognised.
        if (kind.Class == typeid(modifier)) {
            return kind;
        }
    }
    throw NotSupportedError("This kind of stat modifier has no saved form");
}

const ModifierKind& KindNamed(std::string_view savedName) {
    const auto* kind = std::ranges::find(ModifierKinds, savedName, &ModifierKind::SavedName);
    if (kind == std::end(ModifierKinds)) {
        throw JsonError(fmt::format("\"{}\" is no kind of stat modifier", savedName));
    }
    return *kind;
}

} // namespace

Json StatModifierTypeConverter::WriteJson(const std::shared_ptr<IStatModifier>& modifier) {
    Json wrapper = Json::object();
    wrapper[KindOf(*modifier).SavedName] = {
        {"ModifierId", modifier->ModifierId()},
        {"CharacterId", modifier->CharacterId().Name()},
        {"StatModified", modifier->StatModified().Name()},
        {"Amount", modifier->Amount()},
    };
    // Wraps the object's text in a JSON string. With id 7 and amount 5, the text holds one member,
    // named after the kind, whose value has "ModifierId" 7 and "Amount" 5.
    return Platform::WriteJson(wrapper);
}

std::shared_ptr<IStatModifier> StatModifierTypeConverter::ReadJson(const Json& json) {
    const Json wrapper = ParseJson(FromJson<std::string>(json));
    // Must come before begin is used, as an empty object has no first member to read.
    if (AsObject(wrapper).empty()) {
        throw JsonError("A saved stat modifier does not name its kind");
    }
    const auto member = wrapper.begin();
    return KindNamed(member.key()).Read(member.value());
}

} // namespace Duskmere
