#pragma once

#include "foundation/game/ids/CharacterIds.h"
#include "platform/tasks/Task.h"
#include "world/actions/SimActionData.h"

namespace Duskmere {

/// The catalogue of every playable action, and the way to play one.
class ISimActionService {
public:
    /// As an energy cost, it stands for the action's own.
    static constexpr int OwnEnergyCost = -1;

    virtual ~ISimActionService() = default;

    /// Throws `ArgumentError` when the name is taken.
    virtual void AddSimAction(std::shared_ptr<const SimActionData> simActionData) = 0;
    /// Throws `ArgumentError` when absent.
    virtual Handle<const SimActionData> GetActionData(const SimActionId& actionId) const = 0;
    /// Empty when absent.
    virtual Handle<const SimActionData> GetActionData(std::string_view actionName) const = 0;
    /// The actions that stay hidden until that one is completed.
    virtual std::vector<Handle<const SimActionData>>
    GetUniqueActionsUnlockedBy(const SimActionId& unlockerActionId) const = 0;

    /// Ends once the story is set up, and checks neither restrictions nor energy. `storyCompletedAction` may be empty;
    /// it runs when the story is played to its end.
    virtual Task<> PlaySimAction(SimActionId actionId, std::optional<LocationId> locationId, int energyCost,
                                 std::function<void()> storyCompletedAction) = 0;
    /// Starts making the pictures that the action's story opens with, while the player decides whether to play it.
    virtual void PrepareSimAction(const SimActionId& actionId) = 0;
    /// Plays like `PlaySimAction`.
    virtual Task<> PlayHangoutSimAction(SimActionId actionId, std::optional<LocationId> locationId,
                                        CharacterId contactId, int energyCost,
                                        std::function<void()> storyCompletedAction) = 0;
};

} // namespace Duskmere
