#pragma once

#include "characters/clothes/IClothesService.h"
#include "foundation/game/config/BaseConfigParser.h"

namespace Duskmere {

/// Reads "Clothes".
class ClothesConfigParser final : public BaseConfigParser {
public:
    ClothesConfigParser(ConfigSection config, IClothesServiceInitializer& initializer)
        : BaseConfigParser(std::move(config)), _initializer(initializer) {}

    void LoadClothesConfiguration();

private:
    IClothesServiceInitializer& _initializer;
};

/// The base of the readers of rules, whose rows each name one kind of clothes and list the kinds that it excludes.
class ClothesRulesConfigParser : public BaseConfigParser {
public:
    ClothesRulesConfigParser(ConfigSection config, IClothesService& clothesService)
        : BaseConfigParser(std::move(config)), _clothesService(clothesService) {}

protected:
    template <class Kind>
    void LoadRules(std::string_view kindKey, std::string_view listKey,
                   void (IClothesService::*addRule)(const Kind&, const Kind&));

private:
    IClothesService& _clothesService;
};

/// Reads "ClothesCategoriesRules".
class ClothesCategoriesRulesConfigParser final : public ClothesRulesConfigParser {
public:
    using ClothesRulesConfigParser::ClothesRulesConfigParser;

    void LoadClothesCategoriesRulesConfiguration();
};

/// Reads "ClothesSubcategoriesRules".
class ClothesSubcategoriesRulesConfigParser final : public ClothesRulesConfigParser {
public:
    using ClothesRulesConfigParser::ClothesRulesConfigParser;

    void LoadClothesSubcategoriesRulesConfiguration();
};

} // namespace Duskmere
