#pragma once

#include "ui/screens/IScreenData.h"

#include <string>

namespace Duskmere {

/// A screen to open later. An empty id means none.
struct PendingScreen {
    std::string Id;
    ScreenDataPtr Data;
};

/// The view to open over the hub when the game scene next starts.
class MainHubInitialViewSetter final : public Object {
public:
    static constexpr char DefaultInitialView[] = "MainHubView";

    void SetNextView(std::string nextView, ScreenDataPtr nextViewScreenData = nullptr) {
        _nextView = {std::move(nextView), std::move(nextViewScreenData)};
    }
    const PendingScreen& NextView() const { return _nextView; }
    bool HasNextView() const { return !_nextView.Id.empty(); }
    /// The view that the hub opens over itself: the next one, unless that is the hub. An empty id means none.
    PendingScreen ViewOverHub() const { return _nextView.Id == DefaultInitialView ? PendingScreen{} : _nextView; }
    void ClearNextView() { _nextView = {}; }

private:
    PendingScreen _nextView;
};

/// The popup to open when the game scene next starts, over the next view or else over the hub.
class MainHubInitialPopupSetter final : public Object {
public:
    void SetNextPopup(std::string nextPopup, ScreenDataPtr nextPopupScreenData = nullptr) {
        _nextPopup = {std::move(nextPopup), std::move(nextPopupScreenData)};
    }
    const PendingScreen& NextPopup() const { return _nextPopup; }
    bool HasNextPopup() const { return !_nextPopup.Id.empty(); }
    void ClearNextPopup() { _nextPopup = {}; }

private:
    PendingScreen _nextPopup;
};

} // namespace Duskmere
