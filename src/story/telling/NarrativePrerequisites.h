#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "platform/core/Object.h"

namespace Duskmere {

class NarrativeBinder;

/// A step that must finish before a story's first block runs.
class INarrativePrerequisite {
public:
    virtual ~INarrativePrerequisite() = default;

    /// Whether the loaded story needs the step.
    virtual bool CheckPrerequisite(const NarrativeBinder& binder) const = 0;
    /// Calls `done` exactly once.
    virtual void Execute(NarrativeBinder& binder, std::function<void()> done) = 0;
};

/// A command that needs characters on stage.
class ICharacterSpawnerCommand {
public:
    virtual ~ICharacterSpawnerCommand() = default;
    virtual std::vector<CharacterId> GetSpawnedCharacters() const = 0;
};

/// Puts everybody whom the script needs in the wings, so that no model has to be loaded mid-scene.
class SpawnCharactersPrerequisite final : public Object, public INarrativePrerequisite {
public:
    bool CheckPrerequisite(const NarrativeBinder& binder) const override;
    void Execute(NarrativeBinder& binder, std::function<void()> done) override;
};

} // namespace Duskmere
