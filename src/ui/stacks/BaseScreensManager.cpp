/*
 * Keeps a stack of screens as the children of one node, the last child being the top. `Create`
 * puts the content into a common frame, and the enter and exit helpers hand the frame's root the
 * animation to play. A screen leaves the stack only when its exit is over, so pops of several
 * screens are chained through exit callbacks. Checkpoints are components on the screens themselves
 * and go with them.
 */
#include "ui/stacks/BaseScreensManager.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/loading/IUiLoaderService.h"
#include "ui/loading/RequireComponent.h"
#include "ui/screens/ViewBaseViewModel.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

namespace {

/// Marks a screen that can be popped back to.
class ScreenCheckpoint final : public Component {
public:
    explicit ScreenCheckpoint(std::string checkpointId) : CheckpointId(std::move(checkpointId)) {}

    const std::string CheckpointId;
};

} // namespace

void BaseScreensManager::Describe(TypeBuilder<BaseScreensManager>& type) {
    type.Base<Object>();
    type.Inject<&BaseScreensManager::_uiLoaderService>();
}

int BaseScreensManager::TotalScreens() const {
    const Node* parent = StackParent();
    return parent ? parent->ChildCount() : 0;
}

// Counts from the top: with three screens, index 0 is child 2 and index 2 is child 0. An index
// outside the stack gives null.
Handle<Node> BaseScreensManager::GetAtIndex(int index) const {
    const int count = TotalScreens();
    return index >= 0 && index < count ? &StackParent()->Child(count - 1 - index) : nullptr;
}

void BaseScreensManager::Pop(PopScreenSettings settings, OnExitAnimationFinishedDelegate animationFinishedCallback) {
    const Handle<Node> top = GetCurrent();
    if (!top) {
        throw InvalidOperationError("There should be at least one screen");
    }
    // The screen beneath is woken before the exit starts, so that it shows behind the one that
    // leaves.
    if (const Handle<Node> beneath = GetAtIndex(1)) {
        beneath->SetActive(true);
    }
    ExecuteExitAnimation(*top, settings.AnimationType, std::move(animationFinishedCallback));
}

void BaseScreensManager::PopAll() {
    for (int left = TotalScreens(); left > 0; --left) {
        Pop({}, nullptr);
    }
}

void BaseScreensManager::PopScreens(int amount, PopScreenSettings settings) {
    PopInTurn(amount, settings, [] {});
}

// Each pop starts from the exit callback of the one before. Only the first uses the caller's
// settings; the rest use the defaults. An amount of zero or less runs `afterLast` straight away.
void BaseScreensManager::PopInTurn(int amount, PopScreenSettings settings, std::function<void()> afterLast) {
    if (amount <= 0) {
        return afterLast();
    }
    Pop(settings, [self = Handle(this), amount, afterLast] { self->PopInTurn(amount - 1, {}, afterLast); });
}

void BaseScreensManager::SetCheckpoint(const std::string& checkpointId) {
    if (checkpointId.empty()) {
        throw InvalidDataError("Checkpoint id can't be empty");
    }
    const Handle<Node> top = GetCurrent();
    if (!top) {
        throw InvalidDataError("Can't set screen checkpoint because there is no current screen");
    }
    top->AddComponent<ScreenCheckpoint>(checkpointId);
}

// Searches from the top down, so of two equal ids the upper one is found. The index is also the
// number of screens lying over the checkpoint.
int BaseScreensManager::GetCheckpointIndex(const std::string& checkpointId) const {
    for (int index = 0; index < TotalScreens(); ++index) {
        const auto* checkpoint = GetAtIndex(index)->PeekComponent<ScreenCheckpoint>();
        if (checkpoint && checkpoint->CheckpointId == checkpointId) {
            return index;
        }
    }
    return -1;
}

void BaseScreensManager::PopToCheckpoint(const std::string& checkpointId, PopScreenSettings settings) {
    const int index = GetCheckpointIndex(checkpointId);
    if (index < 0) {
        throw InvalidDataError("Couldn't find screen with checkpoint id " + checkpointId);
    }
    // At index 0 the checkpoint is already on top, and nothing is popped or refreshed.
    if (index > 0) {
        PopToIndex(index, settings);
    }
}

void BaseScreensManager::PopToIndex(int index, PopScreenSettings settings) {
    // `Pop` activates each screen beneath, so those in between would flash up as they go; a scale
    // of zero keeps them unseen. For index 3 these are screens 2 and 1, while screen 0 plays its
    // exit at full size.
    for (int between = index - 1; between >= 1; --between) {
        GetAtIndex(between)->SetLocalScale(Vector3(0));
    }
    const Handle<Node> checkpoint = GetAtIndex(index);
    checkpoint->SetActive(true);
    // Each screen in between wakes before it goes, and leaves its own bars behind.
    PopInTurn(index, settings, [checkpoint] { checkpoint->GetComponentInChildren<ViewModelBase>()->RefreshBars(); });
}

Node& BaseScreensManager::Create(const std::string& id, ScreenDataPtr screenData, bool disableBackgroundBlocker,
                                 Node& parent) {
    Node& screen = _uiLoaderService->GetViewObject(VIEW_BASE_TEMPLATE, &parent);
    screen.SetName(id);
    screen.Child(BACKGROUND_BLOCKER_INDEX).SetActive(!disableBackgroundBlocker);
    try {
        Node& content = GetViewObject(id, screen.Child(VIEW_CONTENT_INDEX));
        // The foreground blocker shares the content's parent, and stays in front.
        content.SetSiblingIndex(0);
        ViewModelOf(content).ScreenData = std::move(screenData);
    } catch (...) {
        // The frame is already a child of the stack, so without this a failed screen would still
        // count as its top.
        screen.Destroy();
        throw;
    }
    return screen;
}

/// A template without one is not a screen, however sound its file.
ViewModelBase& BaseScreensManager::ViewModelOf(const Node& content) {
    const Handle<ViewModelBase> viewModel = content.GetComponent<ViewModelBase>();
    if (!viewModel) {
        FailOnMissingComponent(content, TypeOf<ViewModelBase>());
    }
    return *viewModel;
}

// The animated root sits on the frame, while the `ViewModelBase` sits on the content inside it.
ViewBaseViewModel& BaseScreensManager::RootOf(const Node& screen) {
    return *screen.GetComponent<ViewBaseViewModel>();
}

void BaseScreensManager::ExecuteEnterAnimation(Node& screen, ScreenEnterAnimationType type,
                                               OnEnterAnimationFinishedDelegate callback) {
    RootOf(screen).Enter(type, std::move(callback));
}

void BaseScreensManager::ExecuteExitAnimation(Node& screen, ScreenExitAnimationType type,
                                              OnExitAnimationFinishedDelegate callback) {
    RootOf(screen).Exit(type, [screen = Handle(&screen), callback = std::move(callback)] {
        // Destroyed before the callback runs, because in a chained pop that callback goes on to
        // pop whatever is then on top.
        screen->Destroy();
        if (callback) {
            callback();
        }
    });
}

OnEnterAnimationFinishedDelegate BaseScreensManager::Hiding(Handle<Node> covered) {
    return [covered = std::move(covered)] {
        // The new screen may have closed itself as soon as it was ready.
        if (covered && covered->Parent() && covered->SiblingIndex() < covered->Parent()->ChildCount() - 1) {
            covered->SetActive(false);
        }
    };
}

// Ends exit animations early by running their callbacks now; a clip that ends later finds the
// callback already taken.
void BaseScreensManager::FinishPendingExits(const Node& parent) {
    for (const auto& root : parent.GetComponentsInChildren<ViewBaseViewModel>()) {
        // The handles were gathered beforehand, and an exit finished earlier in the loop may have
        // destroyed a screen further on.
        if (root && root->IsLeaving()) {
            root->HandleExitAnimationFinished();
        }
    }
}

} // namespace Duskmere
