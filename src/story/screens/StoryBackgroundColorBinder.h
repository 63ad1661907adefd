#pragma once

#include "databinding/binders/Binder.h"
#include "foundation/game/ids/StoryIds.h"
#include "platform/widgets/graphics/Image.h"
#include "ui/loading/VisualDataDictionaryInstaller.h"

namespace Duskmere {

/// How the cards of one type of story look.
struct StoryTypeData {
    Color ActionCardBackgroundColor;

    static void Describe(TypeBuilder<StoryTypeData>& type);
};

class StoryTypeDataDictionaryInstaller final : public VisualDataDictionaryInstaller<StoryType, StoryTypeData> {};

/// Gives the image on its node the colour of a story type.
class StoryBackgroundColorBinder final : public PathBinder {
public:
    static void Describe(TypeBuilder<StoryBackgroundColorBinder>& type);

private:
    void CreateBindings() override;
    void SetStoryType(const std::optional<StoryType>& storyType);

    Handle<Image> _image;
    Injected<SerializableDictionaryBase<StoryType, StoryTypeData>> _storyTypeDataDictionary;
};

} // namespace Duskmere
