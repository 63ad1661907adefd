/*
 * Hands the storytelling types to the registry in one call, grouped by their part in a story: view
 * models and dialogs, the stage, variables, commands, and direction. Other code here finds several
 * of them by type, so they have to work together.
 */
#include "story/telling/StoryTellingTypes.h"

#include "platform/reflection/TypeRegistry.h"
#include "story/telling/NarrativeBinder.h"
#include "story/telling/commands/CharacterCommands.h"
#include "story/telling/commands/EndingCommands.h"
#include "story/telling/commands/MenuCommands.h"
#include "story/telling/commands/SayCommand.h"
#include "story/telling/commands/SceneCommands.h"
#include "story/telling/commands/ShopCommands.h"
#include "story/telling/commands/StartCombatCommand.h"
#include "story/telling/dialogs/MenuDialog.h"
#include "story/telling/dialogs/SayDialog.h"
#include "story/telling/direction/CameraSwitcher.h"
#include "story/telling/direction/ObjectGrabber.h"
#include "story/telling/direction/TimelineMarkers.h"
#include "story/telling/shop/ActionShopPopupViewModel.h"
#include "story/telling/stage/CharacterAnimatorControllerBinder.h"
#include "story/telling/stage/CharacterDialogTransitionBinder.h"

namespace Duskmere {

void RegisterStoryTellingTypes(TypeRegistry& types) {
    // TaleflowStoryTellerViewModel and NarrativeBinder belong on the same node, since each looks
    // the other up there.
    types.Add<TaleflowStoryTellerViewModel, NarrativeBinder, SayDialog, MenuDialog, ActionShopPopupViewModel,
              ActionShopBindable>();
    types.Add<Character, CharactersControllerBindable, DialogModeCharacterBindable, CharacterDialogTransitionBinder,
              CharacterAnimatorControllerBinder>();
    // CharacterData reads and writes a CharacterVariable by its key, and NarrativeBinder adds a
    // BattleIdVariable to the stories it loads.
    types.Add<BattleIdVariable, CharacterVariable, CharacterIdListVariable, BattleCharacterDefinitionListVariable>();
    // NarrativeBinder takes the script's menu from its first MenuCommand.
    types.Add<SayCommand, MenuCommand, MenuTimerCommand, MenuShuffleCommand, ClearMenuCommand, PauseCommand,
              EndStoryCommand>();
    // OpeningPicture searches the start block for a SetupLocationCommand.
    types.Add<TransitionCharacterCommand, TriggerAnimationCommand, SetupLocationCommand, TransitionToSceneCommand,
              TriggerFullScreenAnimationCommand, GetSceneNodeByNameCommand, ShowActionShopCommand,
              ActionShopSelectConsumptionResultCommand, StartCombatCommand>();
    types.Add<CameraSwitcher, SetTriggerMarker, PauseMarker, AnimatorSetTriggerMarkerReceiver, TimelinePlayerBinder,
              ObjectGrabber>();
}

} // namespace Duskmere
