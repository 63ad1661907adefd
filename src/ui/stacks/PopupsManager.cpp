/*
 * Runs two sets of popups. Those of the current view are children of its POPUPS_CONTENT_INDEX
 * slot; Push and Pop handle them and tell the view's model when one comes or goes. The overall
 * ones are children of the injected layer; PushOverall sorts them by priority and PopOverall
 * closes them by name. Both kinds are made with CreateOverlay and then animated in, and PopAll
 * clears the layer as well as the stack.
 */
#include "ui/stacks/PopupsManager.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/loading/IUiLoaderService.h"
#include "ui/screens/ViewBaseViewModel.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

namespace {

/// An overall popup's priority: the greater, the further back.
class PopupDepth final : public Component {
public:
    explicit PopupDepth(int priority) : Priority(priority) {}

    const int Priority;
};

} // namespace

void PopupsManager::Describe(TypeBuilder<PopupsManager>& type) {
    type.Base<BasePopupManager>();
    type.Inject<&PopupsManager::_parentUiRect>("PopupsLayer");
}

void PopupsManager::Push(const std::string& id, ScreenDataPtr screenData, const ShowPopupScreenSettings& settings) {
    // A view that is leaving would take the new popup with it.
    FinishPendingExits(*RequireView().Parent());
    // The view is asked for again after the exits are finished, since another one may now be on
    // top.
    Node& slot = RequireView().Child(POPUPS_CONTENT_INDEX);
    // Read before CreateOverlay, because the new popup becomes the last child and would then
    // itself be the current one. With OnTop the handle is empty and nothing gets hidden.
    const Handle<Node> covered = settings.OnTop ? nullptr : GetCurrent();
    Node& popup = CreateOverlay(id, std::move(screenData), settings, slot);
    ExecuteEnterAnimation(popup, settings.AnimationType, Hiding(covered));
    CurrentViewModel().OnPopupPushed();
}

void PopupsManager::Pop(PopScreenSettings settings, OnExitAnimationFinishedDelegate animationFinishedCallback) {
    ViewModelBase& view = CurrentViewModel();
    if (TotalScreens() == 0) {
        throw InvalidOperationError("There are no popups open");
    }
    // The popup about to close still counts here: with 2 open the view hears OnPopupPopped, with 1
    // open OnAllPopupsPopped.
    if (TotalScreens() > 1) {
        view.OnPopupPopped();
    } else {
        view.OnAllPopupsPopped();
    }
    BaseScreensManager::Pop(settings, std::move(animationFinishedCallback));
}

void PopupsManager::PopAll() {
    BaseScreensManager::PopAll();
    // Loops over a snapshot, because an exit destroys its node and so changes the list of
    // children.
    for (const auto& popup : _parentUiRect->ChildrenSnapshot()) {
        ExecuteExitAnimation(*popup, ScreenExitAnimationType::None, nullptr);
    }
}

void PopupsManager::PopToCheckpoint(const std::string& checkpointId, PopScreenSettings settings) {
    if (!_viewsManager->GetCurrent()) {
        throw InvalidDataError("Can't pop popups to checkpoint " + checkpointId + " because there is no current view");
    }
    BaseScreensManager::PopToCheckpoint(checkpointId, settings);
}

void PopupsManager::PushOverall(const std::string& id, ScreenDataPtr screenData,
                                const ShowPopupScreenSettings& settings) {
    Node& popup = CreateOverlay(id, std::move(screenData), settings, *_parentUiRect);
    PlaceByPriority(popup, settings.Priority);
    // No callback is passed, as an overall popup hides nothing beneath it.
    ExecuteEnterAnimation(popup, settings.AnimationType, nullptr);
}

void PopupsManager::PopOverall(const std::string& id, ScreenExitAnimationType animationType) {
    if (_parentUiRect->ChildCount() == 0) {
        throw InvalidOperationError("There are no popups open on top");
    }
    for (const auto& popup : _parentUiRect->ChildrenSnapshot()) {
        // A leaving popup remains a child until its exit ends. Skipping it lets a second call with
        // the same id close another popup of that name.
        if (popup->Name() == id && !RootOf(*popup).IsLeaving()) {
            return ExecuteExitAnimation(*popup, animationType, nullptr);
        }
    }
    throw InvalidOperationError("Tried to delete a popup named " + id + " that does not exist");
}

bool PopupsManager::HasPopupsOpened() const {
    // The view is looked up only if the layer is empty.
    return _parentUiRect->ChildCount() > 0 || RequireView().Child(POPUPS_CONTENT_INDEX).ChildCount() > 0;
}

Node& PopupsManager::GetViewObject(const std::string& id, Node& parent) {
    return _uiLoaderService->GetPopupObject(id, &parent);
}

ViewModelBase& PopupsManager::CurrentViewModel() const {
    return *RequireView().GetComponentInChildren<ViewModelBase>(Inactive::Include);
}

void PopupsManager::PlaceByPriority(Node& overallPopup, int priority) {
    // Later placements read the priority from this component, so each child of the layer must
    // carry one.
    overallPopup.AddComponent<PopupDepth>(priority);
    const auto staysBehind = [&](const auto& other) {
        return other.get() != &overallPopup && other->template GetComponent<PopupDepth>()->Priority >= priority;
    };
    // The number of popups that stay behind is the new index. With priorities 5, 3 and 1 in the
    // layer, a new 3 gets index 2: in front of the older 3, behind the 1.
    overallPopup.SetSiblingIndex(static_cast<int>(std::ranges::count_if(_parentUiRect->Children(), staysBehind)));
}

} // namespace Duskmere
