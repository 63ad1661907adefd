/*
 * Fills the bindable items that show a piece of clothing, in descriptions, in the wardrobe and as
 * a reward icon. The catalogue values are copied at construction; after that, only the wardrobe
 * item changes, when an event says that its piece was put on or taken off. The wardrobe item and
 * the reward icon share one command that opens the description popup.
 */
#include "characters/clothes/views/ClothesItemBindables.h"

#include "characters/clothes/views/ClothesPopupViewModels.h"
#include "foundation/game/utils/GlobalStrings.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

namespace {

// UpdateColor parses these at run time, so they must stay in a form that Platform::Color::Parse
// accepts.
constexpr char WornColor[] = "#F0BA54";
constexpr char UnwornColor[] = "#261046";

std::shared_ptr<ICommand> MakeDescribeCommand(BindableObject* owner, Handle<IScreensNavigationService> navigation,
                                              const ClothesData& clothes) {
    // Captures a copy of the piece, so the command still works after the reference given to the
    // constructor has gone. Each run wraps that copy in fresh popup data.
    return MakeCommand(owner, [navigation, clothes] {
        navigation->PushPopup(GlobalStrings::Popups::ClothesDescriptionPopup, true, ScreenEnterAnimationType::None,
                              std::make_shared<ClothesDescriptionPopupViewModelData>(clothes));
    });
}

} // namespace

ClothesItemBindable::ClothesItemBindable(Handle<ITagsService> tagsService, const ClothesData& clothesData) {
    ClothesId = clothesData.Id;
    Name = clothesData.Name;
    Rarity = clothesData.Rarity;
    SetupStatBoost(clothesData.StatBuff);
    TagsUtils::InitializeWithTags(*Tags, *tagsService, clothesData.Tags);
}

void ClothesItemBindable::Describe(TypeBuilder<ClothesItemBindable>& type) {
    using Self = ClothesItemBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::ClothesId, &Self::Name, &Self::Rarity, &Self::GivesStatBoost, &Self::StatBoosted,
                    &Self::Tags>();
}

// Without a boost the stat falls back to a default StatType, so GivesStatBoost is what tells
// whether there is one to show.
void ClothesItemBindable::SetupStatBoost(const std::optional<StatType>& statBuff) {
    GivesStatBoost = statBuff.has_value();
    StatBoosted = statBuff.value_or(StatType());
}

SelectableClothesItemBindable::SelectableClothesItemBindable(
    Handle<IEventBus> eventBus, Handle<IScreensNavigationService> navigationService, Handle<ITagsService> tagsService,
    const ClothesData& clothesData, bool isEquipped, int amount,
    std::function<void(const Duskmere::ClothesId&)> onClothesSelected)
    : ClothesItemBindable(std::move(tagsService), clothesData),
      _listening(eventBus->Subscribe<ClothesEquippedChanged>(this)) {
    IsEquipped = isEquipped;
    // Reads IsEquipped, so it must come after the assignment.
    UpdateColor();
    Amount = amount;
    // A press only reports the id. IsEquipped is left alone here and follows from
    // ClothesEquippedChanged. The callback is not tested first, so the caller must supply one: an
    // empty std::function throws when called.
    OnClothesSelected = MakeCommand(this, [this, onClothesSelected] { onClothesSelected(ClothesId); });
    OnLongTouch = MakeDescribeCommand(this, std::move(navigationService), clothesData);
}

void SelectableClothesItemBindable::Describe(TypeBuilder<SelectableClothesItemBindable>& type) {
    using Self = SelectableClothesItemBindable;
    type.Base<ClothesItemBindable>();
    type.Properties<&Self::IsEquipped, &Self::Amount, &Self::OnClothesSelected, &Self::OnLongTouch, &Self::Color>();
}

Task<> SelectableClothesItemBindable::OnEvent(ClothesEquippedChanged event) {
    // Each item has its own subscription and hears of other pieces too, so it has to pick out its
    // own by id.
    if (event.ClothesId == ClothesId.Get()) {
        IsEquipped = event.Equipped;
        UpdateColor();
    }
    return {};
}

void SelectableClothesItemBindable::UpdateColor() {
    Color = Platform::Color::Parse(IsEquipped ? WornColor : UnwornColor);
}

// The parameter's type is qualified because the property ClothesId hides the type of that name
// inside the class.
ClothesIconBindable::ClothesIconBindable(const Duskmere::ClothesId& clothesId, bool showBackground,
                                         Handle<IClothesService> clothesService,
                                         Handle<IScreensNavigationService> navigationService, bool allowLongPress,
                                         bool allowPress)
    : RewardIconBindableBase(showBackground) {
    // Throws for an id that the catalogue does not know, so no icon is made for it. The reference
    // is used only within the constructor, as the command below takes its own copy.
    const ClothesData& clothes = clothesService->GetClothesData(clothesId);
    ClothesId = clothesId;
    Rarity = clothes.Rarity;
    AllowLongPress = allowLongPress;
    AllowPress = allowPress;
    OnLongTouch = MakeDescribeCommand(this, std::move(navigationService), clothes);
}

void ClothesIconBindable::Describe(TypeBuilder<ClothesIconBindable>& type) {
    using Self = ClothesIconBindable;
    type.Base<RewardIconBindableBase>();
    type.Properties<&Self::ClothesId, &Self::Rarity, &Self::OnLongTouch, &Self::AllowLongPress, &Self::AllowPress>();
}

} // namespace Duskmere
