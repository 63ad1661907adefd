#pragma once

#include "databinding/Bindables.h"
#include "ui/screens/IScreenData.h"

namespace Duskmere {

class UIBarsViewModel;

/// The base of every view's, popup's and toast's view model, which sits on the root of the screen's template. It holds
/// what the screen was opened with, and says which of the shared bars go with it.
class ViewModelBase : public BindableSceneBehaviour {
public:
    static void Describe(TypeBuilder<ViewModelBase>& type);

    /// Set before the view model wakes.
    ScreenDataPtr ScreenData;

    /// Empty when the screen was opened with nothing. Data of another class is an `InvalidCastError`.
    template <class T>
    Handle<T> GetScreenData() const {
        T* data = dynamic_cast<T*>(ScreenData.get());
        if (ScreenData && !data) {
            FailOnScreenData();
        }
        return data;
    }

    /// Shows the bars that this screen wants, if it is one that drives them.
    void RefreshBars();

    /// Once, when the enter animation has finished.
    virtual void OnViewReady() {}

    // What the current view hears of the popups over it.
    virtual void OnPopupPushed() {}
    virtual void OnAllPopupsPopped() { RefreshBars(); }
    virtual void OnPopupPopped() { RefreshBars(); }

    /// Takes effect at the next `RefreshBars`.
    void ToggleTopBarBackButton(bool enable) { _enableTopBarBackButton = enable; }

    /// Whoever replaces the top bar's back action puts the default back.
    void UseCustomBackMethod(std::function<void()> customMethod);
    void UseDefaultBackMethod();

protected:
    void OnEnable() override { RefreshBars(); }

    Lazy<UIBarsViewModel> BarsViewModel;

private:
    [[noreturn]] void FailOnScreenData() const;

    bool _barsController = false;
    bool _enableTopBar = false;
    bool _enableTopBarBackButton = false;
    bool _enableTopBarMoney = false;
    bool _enableTopBarEnergy = false;
    bool _enableBottomBar = false;
};

} // namespace Duskmere
