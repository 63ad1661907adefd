/*
 * Wraps a character portrait with the state and commands of a selectable place. A press on the
 * inner portrait is routed to OnTapped, and both commands are built by UnlessRequired, so a
 * required place cannot run them.
 */
#include "battle/selection/TeamSelectionPortraitBindable.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

TeamSelectionPortraitBindable::TeamSelectionPortraitBindable(Handle<ICharactersService> charactersService,
                                                             Handle<ITagsService> tagsService) {
    CharacterBindable =
        std::make_shared<BattleCharacterPortraitBindable>(std::move(charactersService), std::move(tagsService));
    // OnTapped is looked up at the moment of the press, so SetEvents may set or replace it after
    // construction.
    CharacterBindable->OnCharacterPressed = MakeCommand(this, [this] { CharacterTapped(); });
}

void TeamSelectionPortraitBindable::Describe(TypeBuilder<TeamSelectionPortraitBindable>& type) {
    using Self = TeamSelectionPortraitBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::CharacterBindable, &Self::HasCharacter, &Self::IsRequired, &Self::ShowRemove,
                    &Self::OnTapped, &Self::OnRemoveTapped>();
}

void TeamSelectionPortraitBindable::SetEvents(bool required, bool showRemove, Action tapped, Action removed) {
    IsRequired = required;
    ShowRemove = showRemove;
    OnTapped = UnlessRequired(std::move(tapped));
    OnRemoveTapped = UnlessRequired(std::move(removed));
}

void TeamSelectionPortraitBindable::SetCharacter(const BattleCharacterDefinition& definition) {
    CharacterBindable->UpdateCharacter(definition);
    HasCharacter = true;
}

// An empty place shows nobody, so the optional is tested before its id is read.
bool TeamSelectionPortraitBindable::Shows(const CharacterId& characterId) const {
    return GetCharacter() && GetCharacter()->CharacterId == characterId;
}

void TeamSelectionPortraitBindable::RemoveCharacter() {
    CharacterBindable->RemoveCharacter();
    HasCharacter = false;
    // With nobody left in the place there is nothing to remove, so the button goes as well.
    ShowRemove = false;
}

std::shared_ptr<ICommand> TeamSelectionPortraitBindable::UnlessRequired(Action action) {
    const auto run = [action = std::move(action)] {
        // SetEvents accepts null actions, as the heroine's place passes them, and such a command
        // does nothing.
        if (action) {
            action();
        }
    };
    // IsRequired is read each time the condition is asked, not copied when the command is made.
    return MakeCommand(this, run, [this] { return !IsRequired; });
}

void TeamSelectionPortraitBindable::CharacterTapped() {
    if (const std::shared_ptr<ICommand> tapped = OnTapped.Get()) {
        tapped->Execute();
    }
}

} // namespace Duskmere
