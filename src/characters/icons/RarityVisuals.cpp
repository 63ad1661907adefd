/*
 * Turns a rarity into colours or a name through an injected dictionary. Both binders bind a path
 * to a rarity setter, and both ask `IsRarity` before the look-up, so a missing or nameless rarity
 * never reaches the dictionary.
 */
#include "characters/icons/RarityVisuals.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

namespace {

constexpr Color NoRarityColor{1, 0, 1, 1};

/// An empty card's rarity has no name.
bool IsRarity(const std::optional<RarityType>& rarity) {
    return rarity && !rarity->Name().empty();
}

} // namespace

void RarityVisualData::Describe(TypeBuilder<RarityVisualData>& type) {
    type.Fields<&RarityVisualData::Name, &RarityVisualData::InitialColor, &RarityVisualData::EndColor>();
}

void RarityColorBinder::Describe(TypeBuilder<RarityColorBinder>& type) {
    type.Base<Binder>();
    type.Fields<&RarityColorBinder::_path>();
    type.Properties<&RarityColorBinder::SetRarity>();
    type.Inject<&RarityColorBinder::_rarities>();
}

void RarityColorBinder::CreateBindings() {
    // The target is found before the binding is made, because `SetColors` works through one of
    // these two pointers. The gradient wins when the node has both.
    _gradient = GetNode().GetComponent<Gradient>();
    if (!_gradient) {
        _image = Require<Image>("Require Gradient or Image Component");
    }
    Bind(_path, "Rarity");
}

void RarityColorBinder::SetRarity(const std::optional<RarityType>& rarity) {
    if (IsRarity(rarity)) {
        const RarityVisualData& visuals = _rarities->At(*rarity);
        SetColors(visuals.InitialColor, visuals.EndColor);
    } else {
        SetColors(NoRarityColor, NoRarityColor);
    }
}

void RarityColorBinder::SetColors(Color start, Color end) {
    if (_gradient) {
        _gradient->SetStartColor(start);
        _gradient->SetEndColor(end);
    } else {
        // An image takes one colour, so the end is dropped: a rarity from red to blue shows as
        // red.
        _image->SetColor(start);
    }
}

void RarityNameBinder::Describe(TypeBuilder<RarityNameBinder>& type) {
    type.Base<RichTextBinder>();
    type.Properties<&RarityNameBinder::SetRarity>();
    type.Inject<&RarityNameBinder::_rarities>();
}

Handle<Binding> RarityNameBinder::GetBinding() {
    return Bind(_path, "Rarity");
}

// Without a rarity the text becomes empty, so the name of an earlier one does not stay.
void RarityNameBinder::SetRarity(const std::optional<RarityType>& rarity) {
    SetText(Box(IsRarity(rarity) ? _rarities->At(*rarity).Name : std::string()));
}

} // namespace Duskmere
