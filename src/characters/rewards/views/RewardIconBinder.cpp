/*
 * Shows one reward as an icon inside a container, with an optional name label. CreateBindings
 * connects the type, name and amount to their paths, and RefreshIfChanged rebuilds the icon once
 * the needed values have arrived. CreateIcon picks the icon object and its bindable by reward
 * type, and DisplayName finds the label text in the same way.
 */
#include "characters/rewards/views/RewardIconBinder.h"

#include "characters/clothes/views/ClothesItemBindables.h"
#include "characters/icons/CharacterIconBindable.h"
#include "characters/inventory/ResourceIconBindable.h"
#include "characters/levelup/views/LevelUpItemBindables.h"
#include "characters/stats/views/StatBindables.h"
#include "databinding/contexts/DataContext.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

namespace {

// Named so that the icon constructors below don't end in bare booleans. Their order in those calls
// is long press first, then press.
constexpr bool AllowLongPress = false;
constexpr bool AllowPress = true;

// Builds the bindable from the remaining arguments and makes it the source of the icon's data
// context.
template <class Model, class... Arguments>
void Fill(DataContext& icon, Arguments&&... arguments) {
    icon.SetSource(Box(std::make_shared<Model>(std::forward<Arguments>(arguments)...)));
}

} // namespace

void RewardIconBinder::Describe(TypeBuilder<RewardIconBinder>& type) {
    using Self = RewardIconBinder;
    type.Base<Binder>();
    type.Fields<&Self::_rewardTypePath, &Self::_rewardNamePath, &Self::_rewardAmountPath, &Self::_showAmount,
                &Self::_showBackground, &Self::_container, &Self::_nameLabel>();
    type.Properties<&Self::SetRewardType, &Self::SetRewardName, &Self::SetRewardAmount, &Self::SetShowAmount,
                    &Self::SetShowBackground>();
    type.Inject<&Self::_uiLoaderService, &Self::_charactersService, &Self::_levelUpItemsService, &Self::_clothesService,
                &Self::_screensNavigationService>();
}

void RewardIconBinder::CreateBindings() {
    Require(static_cast<bool>(_container), "RewardIconBinder requires a container");
    Bind(_rewardTypePath, "RewardType");
    Bind(_rewardNamePath, "RewardName");
    // The amount path is optional; IsRewardKnown waits for an amount only if the path is set.
    BindIfSet(_rewardAmountPath, this, "RewardAmount");
}

void RewardIconBinder::RefreshIfChanged() {
    // The flag is cleared even when the reward isn't complete yet, so a half-filled reward waits
    // for the next change and isn't retried on each call.
    if (!std::exchange(_hasChanged, false) || !IsRewardKnown()) {
        return;
    }
    // The container is expected to hold nothing but the icon, as only its first child is removed
    // before the new one is made.
    if (_container->ChildCount() > 0) {
        _container->Child(0).Destroy();
    }
    CreateIcon();
    if (_nameLabel) {
        _nameLabel->SetText(DisplayName());
    }
}

// With an amount path set, a type and a name alone are not enough. An amount of 0 does count as
// known, since the test is whether a value is present.
bool RewardIconBinder::IsRewardKnown() const {
    return _rewardType && !_rewardName.empty() && (_rewardAmountPath.empty() || _rewardAmount);
}

void RewardIconBinder::CreateIcon() {
    IUiLoaderService& loader = *_uiLoaderService;
    Node* parent = &*_container;
    // The fallback of 0 applies only when no amount path is set, because otherwise IsRewardKnown
    // has made sure of a value.
    const int amount = _rewardAmount.value_or(0);

    if (_rewardType == RewardType::RESOURCES) {
        Fill<ResourceIconBindable>(loader.GetResourceIconObject(parent), ResourceId(_rewardName), amount, _showAmount,
                                   _showBackground);
    } else if (_rewardType == RewardType::STATS) {
        Fill<StatIconBindable>(loader.GetStatIconObject(parent), StatType(_rewardName), amount, _showAmount,
                               _showBackground);
    } else if (_rewardType == RewardType::LEVEL_UP_ITEMS) {
        Fill<CharacterLevelUpItemIconBindable>(loader.GetLevelUpItemIconObject(parent), LevelUpItemId(_rewardName),
                                               amount, _showAmount, _showBackground, _levelUpItemsService,
                                               _screensNavigationService, AllowLongPress, AllowPress);
    } else if (_rewardType == RewardType::CLOTHES) {
        // Clothes are shown without an amount, so neither it nor _showAmount is passed on.
        Fill<ClothesIconBindable>(loader.GetClothesIconObject(parent), ClothesId(_rewardName), _showBackground,
                                  _clothesService, _screensNavigationService, AllowLongPress, AllowPress);
    } else if (_rewardType == RewardType::SHARDS || _rewardType == RewardType::BONDXP) {
        // Both types name a character and share one bindable; only the icon object differs.
        DataContext& icon =
            _rewardType == RewardType::SHARDS ? loader.GetShardsIconObject(parent) : loader.GetBondXpIconObject(parent);
        Fill<CharacterIconBindable>(icon, CharacterId(_rewardName), amount, _showAmount, _showBackground,
                                    _charactersService, _screensNavigationService, AllowLongPress, AllowPress);
    } else {
        // A new reward type needs its own branch above, and another in DisplayName unless its id
        // can serve as the label.
        throw NotSupportedError("Setting a reward type that is not supported. RewardType: " + _rewardType->Name());
    }
}

// Turns the reward's id into label text. For a character named Ana, shards read "Ana shards" and
// bond experience reads "Bond with Ana".
std::string RewardIconBinder::DisplayName() const {
    if (_rewardType == RewardType::LEVEL_UP_ITEMS) {
        return _levelUpItemsService->GetLevelUpItem(LevelUpItemId(_rewardName)).Name;
    }
    if (_rewardType == RewardType::CLOTHES) {
        return _clothesService->GetClothesData(ClothesId(_rewardName)).Name;
    }
    if (_rewardType == RewardType::SHARDS || _rewardType == RewardType::BONDXP) {
        const std::string& character = _charactersService->GetConfiguration(CharacterId(_rewardName)).Name;
        return _rewardType == RewardType::SHARDS ? character + " shards" : "Bond with " + character;
    }
    // Resources and stats are labelled with the id itself.
    return _rewardName;
}

} // namespace Duskmere
