#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "foundation/game/utils/GlobalColors.h"
#include "platform/assets/Asset.h"
#include "platform/narrative/dialogs/Portraits.h"
#include "platform/narrative/text/ILocalizable.h"

namespace Platform {
class AudioClip;
class Sprite;
} // namespace Platform

namespace Duskmere {

class SayDialog;

/// Somebody who speaks in stories: their name, colours, voice and portraits.
class Character final : public Asset, public ILocalizable {
public:
    static void Describe(TypeBuilder<Character>& type);

    /// Those that are loaded, in the order of `Compare`.
    static std::vector<Handle<Character>> ActiveCharacters();
    /// By asset name; none comes first.
    static int Compare(const Character* x, const Character* y);

    std::string NameText;
    Duskmere::CharacterId CharacterId;
    Color NameColor = GlobalColors::Narrative::NameColor;
    Color NameBackgroundColor = GlobalColors::Narrative::NameBackgroundColor;
    Color TextColor = GlobalColors::Narrative::TextColor;
    Color TextBoxColor = GlobalColors::Narrative::TextBoxColor;
    std::shared_ptr<AudioClip> SoundEffect;
    std::vector<std::shared_ptr<Sprite>> Portraits;
    FacingDirection PortraitsFace = FacingDirection::None;
    /// A dialog of their own.
    Handle<SayDialog> SetSayDialog;
    std::shared_ptr<Sprite> ProfileSprite;
    const std::shared_ptr<PortraitState> State = std::make_shared<PortraitState>();

    // These look at both the asset's name and the name text, and ignore case.
    bool NameStartsWith(std::string_view text) const;
    bool NameMatch(std::string_view text) const;
    /// Null when no portrait has that name, whatever its case.
    std::shared_ptr<Sprite> GetPortrait(std::string_view name) const;
    std::string GetObjectName() const { return AssetName(); }

    std::string GetStandardText() const override { return NameText; }
    void SetStandardText(std::string standardText) override { NameText = std::move(standardText); }
    std::string GetDescription() const override { return _description; }
    std::string GetStringId() const override { return "CHARACTER." + NameText; }

private:
    void OnEnable() override;

    static inline std::vector<Handle<Character>> _activeCharacters;

    std::string _description;
};

} // namespace Duskmere
