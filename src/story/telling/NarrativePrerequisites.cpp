/*
 * Collects the characters named by the flowchart's spawner commands and hands them to the view
 * model's Characters before the start block plays.
 */
#include "story/telling/NarrativePrerequisites.h"

#include "story/telling/NarrativeBinder.h"
#include "story/telling/TaleflowStoryTellerViewModel.h"
#include "story/telling/stage/CharactersControllerBindable.h"

namespace Duskmere {

bool SpawnCharactersPrerequisite::CheckPrerequisite(const NarrativeBinder& binder) const {
    return !binder.GetFlowchart()->GetCommands<ICharacterSpawnerCommand>().empty();
}

void SpawnCharactersPrerequisite::Execute(NarrativeBinder& binder, std::function<void()> done) {
    for (const auto& command : binder.GetFlowchart()->GetCommands<ICharacterSpawnerCommand>()) {
        binder.ViewModel().Characters->SpawnCharacters(command->GetSpawnedCharacters());
    }
    // Called before Execute returns, so the binder's next step runs inside this call.
    done();
}

} // namespace Duskmere
