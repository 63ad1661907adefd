#pragma once

#include "characters/tags/TagData.h"
#include "foundation/game/ids/WorldIds.h"
#include "platform/core/Handle.h"
#include "ui/screens/IScreenData.h"

#include <functional>
#include <optional>
#include <vector>

namespace Duskmere {

class SimActionData;
class StatRestriction;

// What other features open the character screen, the wardrobe and the invitation with.

enum class TabSelected { Level = 0, Locked = 1, Stats = 2, Powers = 3, Bond = 4, None = 99 };
void Describe(TypeBuilder<TabSelected>& type);

struct CharacterScreenModelData final : IScreenData {
    Duskmere::CharacterId CharacterId;
    /// With `None`, the screen chooses.
    TabSelected QueuedTab = TabSelected::None;
    /// Where the player came from, and returns to after an activity that the screen suggests.
    std::optional<LocationId> QueuedLocation;
    std::optional<StatType> RequiredStat;
    /// The stat value, level or bond level that a restriction asks for; 0 or less for none.
    int NeededAmount = 0;
};

enum class CloseButtonType { BackButton = 0, BackAndReadyButton = 1 };
void Describe(TypeBuilder<CloseButtonType>& type);

struct WardrobeScreenModelData final : IScreenData {
    /// What the outfit is to achieve, by kind.
    struct TargetElements {
        std::vector<TagData> Tags;
        std::vector<std::shared_ptr<const StatRestriction>> Stats;
    };

    void AddElement(TagData tag) { Elements.Tags.push_back(std::move(tag)); }
    void AddElement(std::shared_ptr<const StatRestriction> stat) { Elements.Stats.push_back(std::move(stat)); }

    TargetElements Elements;
    std::string TargetPanelDescription;
    std::string TargetPanelSpecialText;
    bool PopScreenOnSave = false;
    /// Chosen in the filter from the start.
    std::optional<TagId> ClothesTag;
    /// The access point that is reported when the outfit is saved.
    std::string Caller;
    // Either may be empty; they run after the screen has been popped.
    std::function<void()> ReadyButtonPressed;
    std::function<void()> BackButtonPressed;
    CloseButtonType CloseButton = CloseButtonType::BackButton;
};

struct UnlockContactPopupScreenModelData final : IScreenData {
    explicit UnlockContactPopupScreenModelData(Duskmere::CharacterId characterId)
        : CharacterId(std::move(characterId)) {}

    Duskmere::CharacterId CharacterId;
};

struct InviteContactPopupScreenModelData final : IScreenData {
    InviteContactPopupScreenModelData(Duskmere::LocationId locationId, Handle<const Duskmere::SimActionData> hangout)
        : LocationId(std::move(locationId)), SimActionData(std::move(hangout)) {}

    Duskmere::LocationId LocationId;
    Handle<const Duskmere::SimActionData> SimActionData;
};

} // namespace Duskmere
