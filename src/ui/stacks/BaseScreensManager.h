#pragma once

#include "ui/stacks/ScreensManagers.h"

namespace Duskmere {

class IUiLoaderService;
class ViewBaseViewModel;
class ViewModelBase;

/// What the three stacks share: building a screen from "ViewBase" and its own template, popping, and checkpoints.
class BaseScreensManager : public Object, public virtual IScreensManager {
public:
    static constexpr char VIEW_BASE_TEMPLATE[] = "ViewBase";
    // The children of a screen base.
    static constexpr int BACKGROUND_BLOCKER_INDEX = 0;
    static constexpr int VIEW_CONTENT_INDEX = 1;
    static constexpr int POPUPS_CONTENT_INDEX = 2;
    static constexpr int TOASTS_CONTENT_INDEX = 3;

    static void Describe(TypeBuilder<BaseScreensManager>& type);

    int TotalScreens() const;

    std::string CurrentId() const override { return GetCurrent()->Name(); }
    Handle<Node> GetAtIndex(int index) const override;
    void Pop(PopScreenSettings settings, OnExitAnimationFinishedDelegate animationFinishedCallback) override;
    void PopAll() override;
    void PopScreens(int amount, PopScreenSettings settings) override;
    void SetCheckpoint(const std::string& checkpointId) override;
    void PopToCheckpoint(const std::string& checkpointId, PopScreenSettings settings) override;
    int GetCheckpointIndex(const std::string& checkpointId) const override;

protected:
    /// The node whose children are the stack; null while there is none.
    virtual Node* StackParent() const = 0;
    virtual Node& GetViewObject(const std::string& id, Node& parent) = 0;

    /// A new screen as the last child of `parent`, inactive until it enters.
    Node& Create(const std::string& id, ScreenDataPtr screenData, bool disableBackgroundBlocker, Node& parent);

    static ViewBaseViewModel& RootOf(const Node& screen);
    static ViewModelBase& ViewModelOf(const Node& content);
    static void ExecuteEnterAnimation(Node& screen, ScreenEnterAnimationType type,
                                      OnEnterAnimationFinishedDelegate callback);
    /// Destroys the screen after its exit, and then runs the callback.
    static void ExecuteExitAnimation(Node& screen, ScreenExitAnimationType type,
                                     OnExitAnimationFinishedDelegate callback);

    /// The callback that hides the screen beneath a new one, which may be none.
    static OnEnterAnimationFinishedDelegate Hiding(Handle<Node> covered);

    /// Cuts short the exits under way below `parent`: a screen that is covered while it leaves would never go.
    static void FinishPendingExits(const Node& parent);

    Injected<IUiLoaderService> _uiLoaderService;

private:
    void PopInTurn(int amount, PopScreenSettings settings, std::function<void()> afterLast);
    void PopToIndex(int index, PopScreenSettings settings);
};

} // namespace Duskmere
