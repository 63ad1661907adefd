/*
 * Derives the device's physical size and shape from its screen, and from these whether it counts
 * as a tablet.
 */
#include "ui/layout/DeviceUtils.h"

#include "platform/render/display/Screen.h"
#include "platform/widgets/CanvasScaler.h"

namespace Duskmere {

float DeviceUtils::CalculateDeviceDiagonalSizeInInches(const Screen& screen) {
    return glm::length(screen.Size() / screen.Dpi());
}

float DeviceUtils::CalculateDeviceAspectRatio(const Screen& screen) {
    return screen.Size().x / screen.Size().y;
}

float DeviceUtils::CalculateDesignResolutionAspectRatio(const CanvasScaler& canvasScaler) {
    static const float designResolutionRatio =
        canvasScaler.ReferenceResolution().x / canvasScaler.ReferenceResolution().y;
    return designResolutionRatio;
}

// Both tests must pass: 2048 by 1536 pixels at 264 dpi is 9.7 inches with a ratio of 1.33, a
// tablet, while a 6.7-inch screen of ratio 2.22 is not.
bool DeviceUtils::IsTablet(const Screen& screen) {
    constexpr float LargestPhoneInches = 6.5F;
    constexpr float PhoneAspectRatio = 2;
    return CalculateDeviceDiagonalSizeInInches(screen) > LargestPhoneInches &&
           CalculateDeviceAspectRatio(screen) < PhoneAspectRatio;
}

} // namespace Duskmere
