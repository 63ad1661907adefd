/*
 * Declares two pairs of binder and converter for rich text labels, one for a restriction's wording
 * and one for its stat icon. The binder is the registered side that receives services by
 * injection, and its GetBinding hands them to a new converter. Conversion runs one way, from the
 * restriction to the label. A label that should show a stat's text with its icon needs both
 * binders, since the text carries just a sprite tag.
 */
#pragma once

#include "databinding/conversion/IValueConverter.h"
#include "ui/binders/text/RichTextBinders.h"

namespace Duskmere {

// Forward declarations are enough because the services are named here as handle types or
// references. The source file includes the headers it needs to call them.
class ICampaignService;
class ICharactersService;
class IContactsStoriesService;
class IMissionsService;
class IRestriction;
class ISimActionService;
class IStatsDescriptionService;
class ITagsService;
class IUiLoaderService;
struct SimActionId;
struct StoryType;

/// Writes what a restriction asks for.
class RestrictionDescriptionBinder final : public RichTextBinder {
public:
    /// `Name` gives a stat or a style alone, and `Description` a sentence.
    enum class Format { Name = 0, Description = 1 };

    static void Describe(TypeBuilder<RestrictionDescriptionBinder>& type);

private:
    Handle<Binding> GetBinding() override;

    // Full sentences are the default, so a label that wants the bare stat or style has to set
    // Name.
    Format _format = Format::Description;
    Injected<IStatsDescriptionService> _statsDescriptionService;
    Injected<ITagsService> _tagsService;
    Injected<ICharactersService> _charactersService;
    Injected<ISimActionService> _simActionService;
    Injected<ICampaignService> _campaignService;
    Injected<IContactsStoriesService> _contactsStoriesService;
};

// An enum cannot have member functions, so its description is a free overload, unlike the static
// Describe of the classes.
void Describe(TypeBuilder<RestrictionDescriptionBinder::Format>& type);

/// Puts a restriction into words. A stat's text holds "<sprite=0>" for its icon.
class RestrictionDescriptionConverter final : public Object, public IValueConverter {
public:
    // The format sits between the service handles, so the argument order in GetBinding must be
    // kept in step with this one.
    RestrictionDescriptionConverter(Handle<IStatsDescriptionService> statsDescriptionService,
                                    Handle<ITagsService> tagsService, Handle<ICharactersService> charactersService,
                                    RestrictionDescriptionBinder::Format format,
                                    Handle<ISimActionService> simActionService,
                                    Handle<ICampaignService> campaignService,
                                    Handle<IContactsStoriesService> contactsStoriesService);

    Value Convert(const Value& value, const Type& targetType) override;
    // Wording cannot be turned back into a restriction, so the reverse direction yields null
    // whatever it is given.
    Value ConvertBack(const Value&, const Type&) override { return nullptr; }

private:
    std::string TextOf(const IRestriction& restriction) const;
    std::string ObjectiveName(const SimActionId& actionId) const;
    const IMissionsService& StoryOf(const StoryType& storyType) const;

    // The converter keeps its own handles and its own copy of the format, so a conversion does not
    // go back to the binder that made it.
    Handle<IStatsDescriptionService> _statsDescriptionService;
    Handle<ITagsService> _tagsService;
    Handle<ICharactersService> _charactersService;
    RestrictionDescriptionBinder::Format _format;
    Handle<ISimActionService> _simActionService;
    Handle<ICampaignService> _campaignService;
    Handle<IContactsStoriesService> _contactsStoriesService;
};

/// Gives its label the icon that the text of a stat restriction shows.
class RestrictionRichTextSpriteBinder final : public RichTextBinder {
public:
    static void Describe(TypeBuilder<RestrictionRichTextSpriteBinder>& type);

private:
    Handle<Binding> GetBinding() override;
    // Passes the sprite on to the label the binder is attached to. It is taken by value and moved,
    // which avoids a second copy of the shared pointer.
    void SetSpriteAsset(std::shared_ptr<Sprite> sprite) { _target->SetSpriteAsset(std::move(sprite)); }

    Injected<IUiLoaderService> _uiLoaderService;
};

/// Turns a stat restriction into its stat's icon, and any other into nothing.
class RestrictionRichTextSpriteConverter final : public Object, public IValueConverter {
public:
    explicit RestrictionRichTextSpriteConverter(Handle<IUiLoaderService> uiLoaderService)
        : _uiLoaderService(std::move(uiLoaderService)) {}

    Value Convert(const Value& value, const Type& targetType) override;
    // An icon does not identify the restriction it came from, so nothing is converted back.
    Value ConvertBack(const Value&, const Type&) override { return nullptr; }

private:
    Handle<IUiLoaderService> _uiLoaderService;
};

} // namespace Duskmere
