#pragma once

#include "platform/scene/SceneManager.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Names one of the game's scenes in a settings asset.
struct SceneReference {
    class SceneLoadException : public Error {
    public:
        using Error::Error;
    };

    std::string SceneName;
    /// -1 for a scene that is no part of the build.
    int SceneIndex = -1;
    bool SceneEnabled = false;

    static void Describe(TypeBuilder<SceneReference>& type);

    /// Throws `SceneLoadException` unless it names an enabled scene of the build.
    void LoadScene(SceneManager& scenes, LoadSceneMode mode) const;
};

} // namespace Duskmere
