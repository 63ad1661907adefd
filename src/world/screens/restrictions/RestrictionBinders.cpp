/*
 * Supplies rich text labels with the wording of a restriction and with the icon of a stat
 * restriction. A binder creates a converter from its injected services and ties it to the bound
 * path, and the converter then does the work for a bound value. The text converter tests the
 * concrete restriction type and throws for one it does not know, while the icon converter answers
 * null. Objectives need a further lookup, from the action to its story and mission, to number the
 * part.
 */
#include "world/screens/restrictions/RestrictionBinders.h"

#include "characters/catalogue/ICharactersService.h"
#include "characters/stats/IStatsDescriptionService.h"
#include "characters/tags/ITagsService.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/sprites/Sprite.h"
#include "story/missions/ICampaignService.h"
#include "story/missions/IContactsStoriesService.h"
#include "ui/loading/IUiLoaderService.h"
#include "world/actions/ISimActionService.h"
#include "world/restrictions/Restrictions.h"

namespace Duskmere {

void Describe(TypeBuilder<RestrictionDescriptionBinder::Format>& type) {
    using enum RestrictionDescriptionBinder::Format;
    type.Values<Name, Description>();
}

void RestrictionDescriptionBinder::Describe(TypeBuilder<RestrictionDescriptionBinder>& type) {
    using Self = RestrictionDescriptionBinder;
    type.Base<RichTextBinder>();
    type.Fields<&Self::_format>();
    type.Inject<&Self::_statsDescriptionService, &Self::_tagsService, &Self::_charactersService,
                &Self::_simActionService, &Self::_campaignService, &Self::_contactsStoriesService>();
}

Handle<Binding> RestrictionDescriptionBinder::GetBinding() {
    // The converter receives the format as it is now, so changing _format after the binding is
    // made has no effect on that binding.
    const auto converter = std::make_shared<RestrictionDescriptionConverter>(
        _statsDescriptionService, _tagsService, _charactersService, _format, _simActionService, _campaignService,
        _contactsStoriesService);
    return Bind(_path, "Text", {.Converter = converter});
}

RestrictionDescriptionConverter::RestrictionDescriptionConverter(
    Handle<IStatsDescriptionService> statsDescriptionService, Handle<ITagsService> tagsService,
    Handle<ICharactersService> charactersService, RestrictionDescriptionBinder::Format format,
    Handle<ISimActionService> simActionService, Handle<ICampaignService> campaignService,
    Handle<IContactsStoriesService> contactsStoriesService)
    : _statsDescriptionService(std::move(statsDescriptionService)), _tagsService(std::move(tagsService)),
      _charactersService(std::move(charactersService)), _format(format), _simActionService(std::move(simActionService)),
      _campaignService(std::move(campaignService)), _contactsStoriesService(std::move(contactsStoriesService)) {}

// An empty value stays null, so TextOf can rely on having a restriction. A value that is present
// is expected to hold a shared pointer to IRestriction, and the target type is ignored.
Value RestrictionDescriptionConverter::Convert(const Value& value, const Type&) {
    return value ? Box(TextOf(*value.As<std::shared_ptr<IRestriction>>())) : nullptr;
}

// Tests the known types in turn and returns at the first match. The format changes the result for
// stats and styles alone, and the other types read the same in both formats.
std::string RestrictionDescriptionConverter::TextOf(const IRestriction& restriction) const {
    const bool nameOnly = _format == RestrictionDescriptionBinder::Format::Name;
    if (dynamic_cast<const NullRestriction*>(&restriction)) {
        return "obtaining Doralin";
    }
    if (const auto* stat = dynamic_cast<const StatRestriction*>(&restriction)) {
        // The sprite tag is part of the name in both formats. For a stat called Wit and an amount
        // of 30, the results are "Wit <sprite=0>" and "Wit <sprite=0> 30 required".
        const std::string name = _statsDescriptionService->GetStatName(stat->StatType()) + " <sprite=0>";
        return nameOnly ? name : Format("{0} {1} required", name, stat->Amount());
    }
    if (const auto* clothes = dynamic_cast<const ClothesTagRestriction*>(&restriction)) {
        // The description is just a heading and does not contain the tag's name, so a label that
        // must name the style needs the Name format.
        return nameOnly ? _tagsService->GetTagData(clothes->TagId()).Name : "Style Required:";
    }
    if (const auto* level = dynamic_cast<const CharacterLevelRestriction*>(&restriction)) {
        return Format("{0} should be level {1}", _charactersService->GetConfiguration(level->CharacterId()).Name,
                      level->CharacterLevel());
    }
    if (const auto* bond = dynamic_cast<const CharacterBondLevelRestriction*>(&restriction)) {
        return Format("{0} bond level should be at least {1}",
                      _charactersService->GetConfiguration(bond->CharacterId()).Name, bond->CharacterBondLevel());
    }
    if (const auto* unlock = dynamic_cast<const UniqueActionCompletedRestriction*>(&restriction)) {
        return Format("Complete main story objective \"{0}\"", ObjectiveName(unlock->UniqueActionId()));
    }
    // A new restriction type needs its own branch above before it can be bound to such a label,
    // since there is no fallback text.
    throw ArgumentError(Format("restriction type {0} is not supported", restriction.RestrictionType()));
}

// Names the action to complete. Story actions also get their place in the mission, so the third of
// five reads as the action's name followed by " - Part 3/5".
std::string RestrictionDescriptionConverter::ObjectiveName(const SimActionId& actionId) const {
    const auto action = _simActionService->GetActionData(actionId);
    const StoryType storyType = action->ActionId.StoryType();
    // Activities must return here, because StoryOf has no service for GRINDING and would throw.
    if (storyType == StoryType::GRINDING) {
        return action->Name;
    }
    const IMissionsService& story = StoryOf(storyType);
    // Checked before the mission is fetched below, so that an action outside the story's missions
    // fails with an error naming the action and its type.
    if (!story.IsSimActionFromMission(actionId)) {
        throw InvalidOperationError(
            Format("Could not find the mission data for {0} with of type {1}.", actionId.Name(), storyType.Name()));
    }
    const std::vector<SimActionId> parts = story.GetMissionData(actionId)->GetUniqueActionId();
    const auto part = std::ranges::find(parts, actionId);
    // The index is raised by one so that parts count from 1. An action absent from the list gives
    // 0, as in "Part 0/5", instead of an error.
    const auto number = part == parts.end() ? 0 : part - parts.begin() + 1;
    return Format("{0} - Part {1}/{2}", action->Name, number, parts.size());
}

// Covers the main and companion stories, and any other type, SIDE included, throws. The reference
// is to the service itself, which the converter's handle refers to.
const IMissionsService& RestrictionDescriptionConverter::StoryOf(const StoryType& storyType) const {
    if (storyType == StoryType::MAIN) {
        return *_campaignService;
    }
    if (storyType == StoryType::COMPANION) {
        return *_contactsStoriesService;
    }
    throw ArgumentOutOfRangeError(Format("There is no implamentation for story type {0}", storyType.Name()));
}

void RestrictionRichTextSpriteBinder::Describe(TypeBuilder<RestrictionRichTextSpriteBinder>& type) {
    type.Base<RichTextBinder>();
    // The setter is registered as a property because GetBinding below targets the sprite by name
    // and not through a direct call.
    type.Properties<&RestrictionRichTextSpriteBinder::SetSpriteAsset>();
    type.Inject<&RestrictionRichTextSpriteBinder::_uiLoaderService>();
}

Handle<Binding> RestrictionRichTextSpriteBinder::GetBinding() {
    return Bind(_path, "SpriteAsset",
                {.Converter = std::make_shared<RestrictionRichTextSpriteConverter>(_uiLoaderService)});
}

Value RestrictionRichTextSpriteConverter::Convert(const Value& value, const Type&) {
    // A cast from a null pointer gives null, so a missing restriction and one of another type take
    // the same path and yield no icon, where the text converter would throw for an unknown type.
    const auto* stat = dynamic_cast<const StatRestriction*>(value.TryGet<IRestriction>());
    return stat ? Box(_uiLoaderService->GetStatRichTextSprite(stat->StatType())) : nullptr;
}

} // namespace Duskmere
