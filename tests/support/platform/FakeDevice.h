/*
 * Answers the device interface from public members, so a test can set the facts beforehand and
 * read afterwards what was asked for.
 */
#pragma once

#include "platform/core/Object.h"
#include "platform/device/IDevice.h"

#include <vector>

namespace Platform::Testing {

/// A device with fixed facts, which only notes what it is asked to do.
class FakeDevice final : public Object, public IDevice {
public:
    DeviceFacts Known{.AppIdentifier = "test.app",
                      .AppVersion = "1.2.3",
                      .PlatformName = "TestOS",
                      .DeviceModel = "Test Phone",
                      .OperatingSystem = "TestOS 9",
                      .ProcessorCount = 4};
    // Empty until something is copied, which tells no copy from a copied empty text. A later copy
    // replaces it.
    std::optional<std::string> Clipboard;
    // In the order of the calls, repeats included.
    std::vector<std::string> OpenedUrls;
    bool HasCrashed = false;

    const DeviceFacts& Facts() const override { return Known; }
    void SetClipboardText(const std::string& text) override { Clipboard = text; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    void ForceCrash() override { HasCrashed = true; }
};

} // namespace Platform::Testing
