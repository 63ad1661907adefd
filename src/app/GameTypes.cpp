/*
 * Gathers the registration functions of the game's separate areas behind one call. The caller's
 * registry is handed by reference to each of them in turn, and nothing is kept here.
 */
#include "app/GameTypes.h"

#include "app/boot/BootTypes.h"
#include "app/installers/FrameworkInstallers.h"
#include "battle/BattleTypes.h"
#include "characters/CharacterTypes.h"
#include "characters/contacts/ContactTypes.h"
#include "characters/rewards/RewardTypes.h"
#include "characters/screens/CharacterScreenTypes.h"
#include "databinding/DataBindingTypes.h"
#include "foundation/FoundationTypes.h"
#include "hub/HubTypes.h"
#include "meta/MetaTypes.h"
#include "story/screens/StoryScreenTypes.h"
#include "story/telling/StoryTellingTypes.h"
#include "ui/BinderTypes.h"
#include "ui/HelperTypes.h"
#include "ui/ScreenTypes.h"
#include "world/WorldTypes.h"
#include "world/screens/WorldScreenTypes.h"

namespace Duskmere {

// A class added to an area that is already listed needs no change here, only in that area's own
// function. A new area has to be called from here, or its classes stay out of the registry when
// this is the only call made.
void RegisterGameTypes(TypeRegistry& types) {
    RegisterFoundationTypes(types);
    Brindle::DataBinding::RegisterDataBindingTypes(types);
    RegisterScreenTypes(types);
    RegisterContactTypes(types);
    RegisterCharacterTypes(types);
    RegisterCharacterScreenTypes(types);
    RegisterRewardTypes(types);
    RegisterStoryTellingTypes(types);
    RegisterBattleTypes(types);
    RegisterMetaTypes(types);
    RegisterHubTypes(types);
    RegisterFrameworkInstallerTypes(types);
    RegisterBootTypes(types);
    RegisterBinderTypes(types);
    RegisterHelperTypes(types);
    RegisterWorldTypes(types);
    RegisterWorldScreenTypes(types);
    RegisterStoryScreenTypes(types);
}

} // namespace Duskmere
