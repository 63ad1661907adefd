/*
 * Describes conditions that a character, their clothes or the campaign must meet, behind the
 * common `IRestriction` interface. Callers ask `IsFulfilled` for the answer, while
 * `RestrictionType` gives the text name of the kind. Each class but `NullRestriction` pairs a
 * service handle with the ids and amounts it was built with. There are no setters, so one object
 * goes on describing one condition. The getters let a screen explain an unmet condition, once a
 * `dynamic_cast` has told it which kind it holds.
 */
#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/ids/StoryIds.h"
#include "foundation/game/restrictions/IRestriction.h"
#include "platform/core/Handle.h"

namespace Duskmere {

// Forward declarations are enough here, since the classes only name these services as the argument
// of `Handle`.
class ICampaignService;
class ICharactersService;
class IClothesService;

/// Holds when a character's stat, at their present level, reaches an amount.
class StatRestriction final : public IRestriction {
public:
    // Belongs to the class, so code can name the kind without an instance; `RestrictionType`
    // copies it into a string.
    static constexpr char TYPE[] = "Stats";

    StatRestriction(Handle<ICharactersService> charactersService, Duskmere::CharacterId characterId,
                    Duskmere::StatType statType, int amount);

    // Inside the class this getter hides the type of the same name, which is why such types are
    // written with `Duskmere::`.
    const Duskmere::CharacterId& CharacterId() const { return _characterId; }
    const Duskmere::StatType& StatType() const { return _statType; }
    // The amount to reach, not the present value of the stat.
    int Amount() const { return _amount; }

    bool IsFulfilled() const override;
    std::string RestrictionType() const override { return TYPE; }

private:
    Handle<ICharactersService> _charactersService;
    Duskmere::CharacterId _characterId;
    Duskmere::StatType _statType;
    int _amount;
};

/// Holds while a character wears something with the tag.
class ClothesTagRestriction final : public IRestriction {
public:
    static constexpr char TYPE[] = "ClothesTag";

    ClothesTagRestriction(Handle<IClothesService> clothesService, Duskmere::CharacterId characterId,
                          Duskmere::TagId tagId);

    const Duskmere::CharacterId& CharacterId() const { return _characterId; }
    // The card of an action looks up the tag's name and color with this id.
    const Duskmere::TagId& TagId() const { return _tagId; }

    bool IsFulfilled() const override;
    std::string RestrictionType() const override { return TYPE; }

private:
    Handle<IClothesService> _clothesService;
    Duskmere::CharacterId _characterId;
    Duskmere::TagId _tagId;
};

/// Holds when a character has reached a level.
class CharacterLevelRestriction final : public IRestriction {
public:
    static constexpr char TYPE[] = "CharacterLevel";

    CharacterLevelRestriction(Handle<ICharactersService> charactersService, Duskmere::CharacterId characterId,
                              int characterLevel);

    const Duskmere::CharacterId& CharacterId() const { return _characterId; }
    int CharacterLevel() const { return _characterLevel; }

    bool IsFulfilled() const override;
    std::string RestrictionType() const override { return TYPE; }

private:
    Handle<ICharactersService> _charactersService;
    Duskmere::CharacterId _characterId;
    int _characterLevel;
};

/// Holds when the bond with a character has reached a level.
class CharacterBondLevelRestriction final : public IRestriction {
public:
    // Not the class name: code that compares kinds as text has to use this constant.
    static constexpr char TYPE[] = "BondLevel";

    CharacterBondLevelRestriction(Handle<ICharactersService> charactersService, Duskmere::CharacterId characterId,
                                  int characterBondLevel);

    const Duskmere::CharacterId& CharacterId() const { return _characterId; }
    int CharacterBondLevel() const { return _characterBondLevel; }

    bool IsFulfilled() const override;
    std::string RestrictionType() const override { return TYPE; }

private:
    Handle<ICharactersService> _charactersService;
    Duskmere::CharacterId _characterId;
    int _characterBondLevel;
};

/// Holds once a mission's action, of any story type, is completed.
class UniqueActionCompletedRestriction final : public IRestriction {
public:
    static constexpr char TYPE[] = "UnlockedBy";

    UniqueActionCompletedRestriction(Handle<ICampaignService> campaignService, SimActionId uniqueActionId);

    // `SimActionId` needs no `Duskmere::` here, since no member of this class bears that name.
    const SimActionId& UniqueActionId() const { return _uniqueActionId; }

    bool IsFulfilled() const override;
    std::string RestrictionType() const override { return TYPE; }

private:
    Handle<ICampaignService> _campaignService;
    SimActionId _uniqueActionId;
};

/// Always gives the same answer. It stands in for a kind that this client does not know.
class NullRestriction final : public IRestriction {
public:
    static constexpr char TYPE[] = "NULL";

    // Explicit, so that a plain `bool` does not turn into a restriction by itself.
    explicit NullRestriction(bool isFulfilled) : _isFulfilled(isFulfilled) {}

    // Asks no service, so `NullRestriction(false)` stays unmet for as long as it exists.
    bool IsFulfilled() const override { return _isFulfilled; }
    std::string RestrictionType() const override { return TYPE; }

private:
    bool _isFulfilled;
};

} // namespace Duskmere
