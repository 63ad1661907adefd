/*
 * Collects the facts about the machine once, at construction, and passes clipboard and browser
 * requests on to SDL. Both requests depend on `HasWindow`, so without a real display they end in a
 * log line. A copy that fails throws, whereas a browser that does not open only leaves a warning.
 */
#include "platform/device/DesktopDevice.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <fstream>

namespace Platform {
namespace {

utsname SystemNames() {
    // Zeroed first, so the names are empty strings if `uname` fails.
    utsname names{};
    uname(&names);
    return names;
}

std::string ReadDeviceModel() {
    std::string product;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product);
    // A missing or blank file leaves nothing after trimming, and the model is then named after the
    // architecture, such as "x86_64 computer".
    return Trim(product).empty() ? fmt::format("{} computer", SystemNames().machine) : std::string(Trim(product));
}

std::string DescribeOperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

bool HasWindow() {
    // SDL gives null here until its video part is initialised.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen";
}

// The address may come from the backend, and the desktop would open a local file or start a program just as readily.
bool IsWebOrStoreAddress(std::string_view url) {
    // Refuses spaces and control characters. The character is taken as unsigned so that bytes
    // above 127, as in UTF-8 text, pass; as signed values they would be negative and fail.
    const bool isPlain = std::ranges::all_of(url, [](unsigned char character) { return character > ' '; });
    constexpr std::string_view Schemes[] = {"https://", "http://", "market://", "itms-apps://"};
    return isPlain && std::ranges::any_of(Schemes, [url](auto scheme) { return url.starts_with(scheme); });
}

} // namespace

DesktopDevice::DesktopDevice(std::string appIdentifier, std::string appVersion, std::filesystem::path dataFolder)
    : _facts{.AppIdentifier = std::move(appIdentifier),
             .AppVersion = std::move(appVersion),
             .PlatformName = SystemNames().sysname,
             .DeviceModel = ReadDeviceModel(),
             .OperatingSystem = DescribeOperatingSystem(),
             .ProcessorCount = SDL_GetCPUCount(),
             .DataFolder = std::move(dataFolder)} {}

void DesktopDevice::SetClipboardText(const std::string& text) {
    if (!HasWindow()) {
        Log::Info("There is no clipboard without a window");
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        throw IoError(fmt::format("Could not copy to the clipboard: {}", SDL_GetError()));
    }
}

void DesktopDevice::OpenUrl(const std::string& url) {
    // Comes before the window check, so a bad address throws even where nothing could be opened.
    if (!IsWebOrStoreAddress(url)) {
        throw ArgumentError(fmt::format("\"{}\" is not a web address", url));
    }
    Log::Info(fmt::format("Opening {}", url));
    if (HasWindow() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(fmt::format("Could not open the browser: {}", SDL_GetError()));
    }
}

void DesktopDevice::ForceCrash() {
    // Raises SIGABRT without unwinding the stack, so no destructors run.
    std::abort();
}

} // namespace Platform
