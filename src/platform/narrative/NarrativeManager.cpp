/*
 * Makes a node through the project container's `Instantiator` at first need and reuses it while
 * `_node` is set.
 */
#include "platform/narrative/NarrativeManager.h"

#include "platform/container/Container.h"
#include "platform/scene/Instantiator.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

Node& NarrativeManager::GetNode() {
    if (!_node) {
        _node = &_scenes->ProjectContainer().Resolve<Instantiator>()->CreateNode("NarrativeManager");
    }
    return *_node;
}

} // namespace Platform
