/*
 * Declares the selector that owns the background quality loop. Construction applies the hardware
 * estimate and then starts the loop; Dispose closes the scope that holds it. The current level is
 * read from the Screen each time, so a step starts from whatever level the Screen reports.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/container/Roles.h"
#include "platform/device/IDevice.h"
#include "platform/render/display/IDisplay.h"
#include "platform/render/display/Screen.h"
#include "platform/tasks/CancellationScope.h"

#include <array>

namespace Duskmere {

class SceneLoader;

/// Picks a quality level from what the machine has, and from then on steps it up or down by the frame rate.
class QualityAutoSelector final : public Object, public IDisposable {
public:
    // The order matters: the values 0 to 4 are passed to the Screen as numbers, and a step adds or
    // subtracts 1.
    enum class QualityLevel { VeryLow, Low, Medium, High, VeryHigh };

    QualityAutoSelector(Handle<SceneLoader> sceneLoader, Handle<IDevice> device, Handle<IDisplay> display,
                        Handle<Screen> screen);

    /// The estimate for a machine.
    static QualityLevel GetQualityLevel(const GraphicsFacts& graphics, int processorCount);

    QualityLevel CurrentQualityLevel() const { return static_cast<QualityLevel>(_screen->QualityLevel()); }
    void SetQuality(QualityLevel level);
    void IncreaseQuality();
    void DecreaseQuality();

    void Dispose() override { _backgroundCheck.Close(); }

private:
    enum class QualityChangeType { None, Increase, Decrease };

    void StartBackgroundCheck() { _backgroundCheck.Run(AutoSelectQuality()); }
    Task<> AutoSelectQuality();
    Task<float> MeasureFrameRate();
    Task<> VerifyChangeOfQuality(float average);

    Handle<SceneLoader> _sceneLoader;
    Handle<Screen> _screen;
    QualityChangeType _latestChangeType = QualityChangeType::None;
    // Declared last and so destroyed first, while the handles that the loop uses still exist.
    CancellationScope _backgroundCheck;
};

void Describe(TypeBuilder<QualityAutoSelector::QualityLevel>& type);

} // namespace Duskmere
