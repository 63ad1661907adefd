#pragma once

#include "platform/core/Object.h"
#include "platform/device/IDevice.h"

namespace Platform {

/// A Linux desktop. While there is no window, it leaves the clipboard and the browser alone and only logs.
class DesktopDevice final : public Object, public IDevice {
public:
    DesktopDevice(std::string appIdentifier, std::string appVersion, std::filesystem::path dataFolder);

    const DeviceFacts& Facts() const override { return _facts; }
    void SetClipboardText(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
    void ForceCrash() override;

private:
    DeviceFacts _facts;
};

} // namespace Platform
