#include "ui/HelperTypes.h"

#include "platform/reflection/TypeRegistry.h"
#include "ui/effects/CharacterFadeController.h"
#include "ui/effects/GlobalLightSetting.h"
#include "ui/pool/SceneNodeRecyclable.h"
#include "ui/touch/LongTouchButton.h"

namespace Duskmere {

void RegisterHelperTypes(TypeRegistry& types) {
    types.Add<LongTouchButton, SceneNodeRecyclable, CharacterFadeController, DM_GlobalLightSetting>();
}

} // namespace Duskmere
