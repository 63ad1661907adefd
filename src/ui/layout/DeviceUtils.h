#pragma once

#include "ui/Namespaces.h"

namespace Platform {
class CanvasScaler;
class Screen;
} // namespace Platform

namespace Duskmere {

/// The shape and size of the device.
namespace DeviceUtils {

float CalculateDeviceDiagonalSizeInInches(const Screen& screen);

/// Width over height.
float CalculateDeviceAspectRatio(const Screen& screen);

/// That of the first scaler asked about, for the whole run.
float CalculateDesignResolutionAspectRatio(const CanvasScaler& canvasScaler);

bool IsTablet(const Screen& screen);

} // namespace DeviceUtils

} // namespace Duskmere
