/*
 * Colours an image by looking up the bound story type in an injected dictionary.
 */
#include "story/screens/StoryBackgroundColorBinder.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void StoryTypeData::Describe(TypeBuilder<StoryTypeData>& type) {
    type.Fields<&StoryTypeData::ActionCardBackgroundColor>();
}

void StoryBackgroundColorBinder::Describe(TypeBuilder<StoryBackgroundColorBinder>& type) {
    type.Base<PathBinder>();
    type.Properties<&StoryBackgroundColorBinder::SetStoryType>();
    type.Inject<&StoryBackgroundColorBinder::_storyTypeDataDictionary>();
}

void StoryBackgroundColorBinder::CreateBindings() {
    // Fetched before binding, because `SetStoryType` uses `_image` as soon as a value arrives.
    _image = Require<Image>("Require Image Component");
    Bind(_path, "StoryType", {.Conversion = Binding::ConversionMode::None});
}

void StoryBackgroundColorBinder::SetStoryType(const std::optional<StoryType>& storyType) {
    // With no story type the image keeps its current colour; a type that is present needs an entry
    // in the dictionary.
    if (storyType) {
        _image->SetColor(_storyTypeDataDictionary->At(*storyType).ActionCardBackgroundColor);
    }
}

} // namespace Duskmere
