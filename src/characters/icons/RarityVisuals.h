#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "platform/widgets/graphics/Effects.h"
#include "platform/widgets/graphics/Image.h"
#include "ui/binders/text/RichTextBinders.h"
#include "ui/loading/VisualDataDictionaryInstaller.h"

namespace Duskmere {

/// How one rarity is called and coloured.
struct RarityVisualData {
    std::string Name;
    Color InitialColor;
    Color EndColor;

    static void Describe(TypeBuilder<RarityVisualData>& type);
};

using RarityVisualDataDictionary = SerializableDictionaryBase<RarityType, RarityVisualData>;

class RarityVisualDataDictionaryInstaller final : public VisualDataDictionaryInstaller<RarityType, RarityVisualData> {};

/// Gives the gradient on its node, or else the image, the colours of a rarity; without a rarity, magenta.
class RarityColorBinder final : public Binder {
public:
    static void Describe(TypeBuilder<RarityColorBinder>& type);

private:
    void CreateBindings() override;
    void SetRarity(const std::optional<RarityType>& rarity);
    void SetColors(Color start, Color end);

    std::string _path = "Rarity";
    Handle<Gradient> _gradient;
    Handle<Image> _image;
    Injected<RarityVisualDataDictionary> _rarities;
};

/// Shows the name of a rarity.
class RarityNameBinder final : public RichTextBinder {
public:
    static void Describe(TypeBuilder<RarityNameBinder>& type);

private:
    Handle<Binding> GetBinding() override;
    void SetRarity(const std::optional<RarityType>& rarity);

    Injected<RarityVisualDataDictionary> _rarities;
};

} // namespace Duskmere
