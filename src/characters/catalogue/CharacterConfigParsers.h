#pragma once

#include "characters/catalogue/ICharactersServiceInitializer.h"
#include "foundation/game/config/BaseConfigParser.h"

namespace Duskmere {

/// The base of the readers that fill the character catalogue.
class CharacterSectionParser : public BaseConfigParser {
public:
    CharacterSectionParser(ConfigSection config, ICharactersServiceInitializer& initializer)
        : BaseConfigParser(std::move(config)), _initializer(initializer) {}

protected:
    ICharactersServiceInitializer& _initializer;
};

/// Reads "BondLevel": the experience that each bond level needs, by rarity.
class BondLevelConfigParser final : public CharacterSectionParser {
public:
    using CharacterSectionParser::CharacterSectionParser;

    void LoadBondLevel();
};

/// Reads "BondXpSources": what earns how much bond experience.
class BondXpSourceConfigParser final : public CharacterSectionParser {
public:
    using CharacterSectionParser::CharacterSectionParser;

    void LoadBondXpSource();
};

/// Reads "CharacterRarity": the shards, the rest after a hangout and the strength that go with each rarity.
class CharacterRarityConfigParser final : public CharacterSectionParser {
public:
    using CharacterSectionParser::CharacterSectionParser;

    void LoadCharacterRarity();
};

/// Reads "Characters": the heroine, the guide and the contacts.
class CharactersConfigParser : public CharacterSectionParser {
public:
    using CharacterSectionParser::CharacterSectionParser;
    virtual ~CharactersConfigParser() = default;

    void LoadCharacters();

protected:
    virtual int NumberOfSkills() const { return 4; }
    virtual std::string_view CharacterIdField() const { return "_CharacterID"; }
    virtual std::string_view CharacterNameField() const { return "_CharacterName"; }
    virtual CharacterId CreateId(std::string name) const { return CharacterId(std::move(name)); }
    virtual void LoadStats(const ConfigRow& row, OrderedMap<StatType, int>& stats) const;
    virtual void LoadStatsMultipliers(const ConfigRow& row, OrderedMap<StatType, float>& multipliers) const;

private:
    std::vector<SkillId> TryLoadSkills(const ConfigRow& row) const;
};

/// Reads "Enemies", who have fewer skills and only combat stats.
class EnemiesConfigParser final : public CharactersConfigParser {
public:
    using CharactersConfigParser::CharactersConfigParser;

private:
    int NumberOfSkills() const override { return 2; }
    std::string_view CharacterIdField() const override { return "_EnemyID"; }
    std::string_view CharacterNameField() const override { return "_EnemyName"; }
    CharacterId CreateId(std::string name) const override { return EnemyCharacterId(std::move(name)); }
    void LoadStats(const ConfigRow& row, OrderedMap<StatType, int>& stats) const override;
    void LoadStatsMultipliers(const ConfigRow& row, OrderedMap<StatType, float>& multipliers) const override;
};

} // namespace Duskmere
