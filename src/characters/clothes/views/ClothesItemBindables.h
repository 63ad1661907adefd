#pragma once

#include "characters/clothes/ClothesEvents.h"
#include "characters/clothes/IClothesService.h"
#include "characters/rewards/RewardIconBindableBase.h"
#include "characters/tags/views/TagBindable.h"
#include "foundation/eventbus/IEventBus.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

/// One piece of clothing, with its tags and the stat that it raises.
class ClothesItemBindable : public BindableObject {
public:
    Property<Duskmere::ClothesId> ClothesId{this, "ClothesId"};
    Property<std::string> Name{this, "Name"};
    Property<RarityType> Rarity{this, "Rarity"};
    Property<bool> GivesStatBoost{this, "GivesStatBoost"};
    /// Has no name without a boost.
    Property<StatType> StatBoosted{this, "StatBoosted"};
    ListProperty<std::shared_ptr<TagBindable>> Tags{this, "Tags"};

    ClothesItemBindable(Handle<ITagsService> tagsService, const ClothesData& clothesData);
    static void Describe(TypeBuilder<ClothesItemBindable>& type);

private:
    void SetupStatBoost(const std::optional<StatType>& statBuff);
};

/// A piece in the wardrobe, which shows whether it is worn.
class SelectableClothesItemBindable final : public ClothesItemBindable, IEventListener<ClothesEquippedChanged> {
public:
    Property<bool> IsEquipped{this, "IsEquipped"};
    Property<int> Amount{this, "Amount"};
    CommandProperty OnClothesSelected{this, "OnClothesSelected"};
    CommandProperty OnLongTouch{this, "OnLongTouch"};
    Property<Platform::Color> Color{this, "Color"};

    SelectableClothesItemBindable(Handle<IEventBus> eventBus, Handle<IScreensNavigationService> navigationService,
                                  Handle<ITagsService> tagsService, const ClothesData& clothesData, bool isEquipped,
                                  int amount, std::function<void(const Duskmere::ClothesId&)> onClothesSelected);
    static void Describe(TypeBuilder<SelectableClothesItemBindable>& type);

    void Dispose() { _listening = {}; }

private:
    Task<> OnEvent(ClothesEquippedChanged event) override;
    void UpdateColor();

    Subscription _listening;
};

/// The icon of a clothes reward.
class ClothesIconBindable final : public RewardIconBindableBase {
public:
    Property<Duskmere::ClothesId> ClothesId{this, "ClothesId"};
    Property<RarityType> Rarity{this, "Rarity"};
    /// Describes the piece. The two flags only tell the view which touch is to run it.
    CommandProperty OnLongTouch{this, "OnLongTouch"};
    Property<bool> AllowLongPress{this, "AllowLongPress"};
    Property<bool> AllowPress{this, "AllowPress"};

    ClothesIconBindable(const Duskmere::ClothesId& clothesId, bool showBackground,
                        Handle<IClothesService> clothesService, Handle<IScreensNavigationService> navigationService,
                        bool allowLongPress, bool allowPress);
    static void Describe(TypeBuilder<ClothesIconBindable>& type);
};

} // namespace Duskmere
