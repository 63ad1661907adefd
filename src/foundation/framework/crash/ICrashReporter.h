#pragma once

#include <exception>
#include <string>

namespace Tolvane::Weyrholt::Client {

/// Adds what helps to understand a crash to the reports of the crash service. Each call returns at once.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void AddBreadcrumb(const std::string& text) = 0;
    virtual void LogException(std::exception_ptr exception) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

} // namespace Tolvane::Weyrholt::Client
