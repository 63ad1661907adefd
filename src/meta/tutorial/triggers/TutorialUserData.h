#pragma once

#include "foundation/game/saving/IUserDataSerializationService.h"
#include "meta/tutorial/ITutorialManager.h"
#include "platform/container/Roles.h"
#include "ui/screens/IScreenData.h"

namespace Duskmere {

/// The tutorial that waits for the player's return to the hub, and the view that it is to begin on.
class TutorialTriggerUserData final : public IUserDataSerializer {
public:
    static constexpr char SaveKey[] = "TutorialTriggerUserData";

    const std::optional<std::string>& GetQueuedTutorial() const { return _queuedTutorialData.QueuedTutorial; }
    void SetQueuedTutorial(std::string queuedTutorial) {
        _queuedTutorialData.QueuedTutorial = std::move(queuedTutorial);
    }
    /// Whether the queue can save a view's data of this class.
    static bool CanSave(const IScreenData& nextViewData);

    std::pair<std::optional<std::string>, ScreenDataPtr> GetNextView() const;
    /// Data of a class that cannot be saved is an `ArgumentError`.
    void SetNextView(std::string nextView, ScreenDataPtr nextViewData);
    void ClearQueuedTutorial() { _queuedTutorialData = {}; }

    Json Serialize() const override;
    /// A view whose data is of an unknown class is dropped; the tutorial stays queued.
    void Deserialize(const Json& saved);

private:
    struct QueuedTutorialData {
        std::optional<std::string> QueuedTutorial;
        std::optional<std::string> NextView;
        ScreenDataPtr NextViewData;
    };

    QueuedTutorialData _queuedTutorialData;
};

/// Saves the manager's completed tutorials with the rest of the player's state.
class TutorialUserDataSerializerService final : public Object, public IDisposable {
public:
    TutorialUserDataSerializerService(Handle<ITutorialManager> tutorialManager,
                                      Handle<IUserDataSerializationService> dataSerializationService)
        : _adapter(std::move(tutorialManager)),
          _saving(dataSerializationService->RegisterUserDataSerializer(&_adapter)) {}

    void Dispose() override { _saving.Reset(); }

private:
    class TutorialManagerUserData final : public IUserDataSerializer {
    public:
        static constexpr char SaveKey[] = "TutorialManagerUserData";

        explicit TutorialManagerUserData(Handle<ITutorialManager> manager) : _manager(std::move(manager)) {}

        Json Serialize() const override;

    private:
        Handle<ITutorialManager> _manager;
    };

    TutorialManagerUserData _adapter;
    Subscription _saving;
};

} // namespace Duskmere
