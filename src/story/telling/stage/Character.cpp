/*
 * Keeps a sorted, shared list of the loaded characters and answers lookups by name and portrait. A
 * character adds itself when it is enabled. Nothing takes it out by hand: handles that have gone
 * empty are dropped whenever the list is asked for.
 */
#include "story/telling/stage/Character.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Text.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/sprites/Sprite.h"

namespace Duskmere {

void Character::Describe(TypeBuilder<Character>& type) {
    using Self = Character;
    type.Base<Asset>();
    type.Fields<&Self::NameText, &Self::CharacterId, &Self::NameColor, &Self::NameBackgroundColor, &Self::TextColor,
                &Self::TextBoxColor, &Self::SoundEffect, &Self::Portraits, &Self::PortraitsFace, &Self::_description,
                &Self::ProfileSprite>();
}

std::vector<Handle<Character>> Character::ActiveCharacters() {
    std::erase_if(_activeCharacters, [](const auto& character) { return !character; });
    // The caller gets a copy, so changing it does not touch the shared list.
    return _activeCharacters;
}

int Character::Compare(const Character* x, const Character* y) {
    if (!x || !y) {
        // With only x missing this is 0 - 1 = -1, so the missing one sorts first; with both
        // missing it is 0.
        return static_cast<int>(x != nullptr) - static_cast<int>(y != nullptr);
    }
    return ToLower(x->AssetName()).compare(ToLower(y->AssetName()));
}

bool Character::NameStartsWith(std::string_view text) const {
    // An empty text is a prefix of any name, so it matches every character.
    return ToLower(AssetName()).starts_with(ToLower(text)) || ToLower(NameText).starts_with(ToLower(text));
}

bool Character::NameMatch(std::string_view text) const {
    return EqualsIgnoringCase(AssetName(), text) || EqualsIgnoringCase(NameText, text);
}

std::shared_ptr<Sprite> Character::GetPortrait(std::string_view name) const {
    const auto found = std::ranges::find_if(Portraits, [&](const auto& portrait) {
        // Empty slots are skipped, and an empty name finds nothing.
        return portrait && !name.empty() && EqualsIgnoringCase(portrait->AssetName(), name);
    });
    return found == Portraits.end() ? nullptr : *found;
}

void Character::OnEnable() {
    // The check keeps a character that is enabled again from being listed twice, and its call also
    // prunes the empty handles before the sort.
    if (std::ranges::count(ActiveCharacters(), Handle(this)) == 0) {
        _activeCharacters.emplace_back(this);
        std::ranges::sort(_activeCharacters,
                          [](const auto& x, const auto& y) { return Compare(x.Get(), y.Get()) < 0; });
    }
}

} // namespace Duskmere
