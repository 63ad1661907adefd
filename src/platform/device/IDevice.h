#pragma once

#include <filesystem>
#include <string>

namespace Platform {

/// What is known of the installed app and of the machine that it runs on.
struct DeviceFacts {
    std::string AppIdentifier;
    std::string AppVersion;
    std::string PlatformName;
    std::string DeviceModel;
    std::string OperatingSystem;
    int ProcessorCount = 1;
    /// Where the app keeps its files from one launch to the next.
    std::filesystem::path DataFolder;
};

/// The operating system, as far as the game deals with it.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual const DeviceFacts& Facts() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    /// Shows a web page in the browser. Anything but an HTTP or HTTPS address is an `ArgumentError`.
    virtual void OpenUrl(const std::string& url) = 0;
    /// Ends the process as a fatal fault would, to try out crash reporting.
    virtual void ForceCrash() = 0;
};

} // namespace Platform
