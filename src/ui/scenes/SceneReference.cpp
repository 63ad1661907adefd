/*
 * Registers a scene reference's fields for reflection and loads the scene by name once its checks
 * pass; they run in order, so the exception gives the first reason that applies.
 */
#include "ui/scenes/SceneReference.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void SceneReference::Describe(TypeBuilder<SceneReference>& type) {
    using Self = SceneReference;
    type.Fields<&Self::SceneName, &Self::SceneIndex, &Self::SceneEnabled>();
}

void SceneReference::LoadScene(SceneManager& scenes, LoadSceneMode mode) const {
    if (SceneName.empty()) {
        throw SceneLoadException("No scene specified.");
    }
    // A default index of -1 ends here, even with a name set.
    if (SceneIndex < 0) {
        throw SceneLoadException("Scene " + SceneName + " is not in the build settings");
    }
    if (!SceneEnabled) {
        throw SceneLoadException("Scene " + SceneName + " is not enabled in the build settings");
    }
    scenes.LoadScene(SceneName, mode);
}

} // namespace Duskmere
