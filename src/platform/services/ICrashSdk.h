#pragma once

#include "platform/tasks/Task.h"

namespace Platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

std::string_view ToString(DependencyStatus status);

/// The outside service that collects crash reports. Any thread may call it, once the check has found it available.
class ICrashSdk {
public:
    virtual ~ICrashSdk() = default;

    virtual Task<DependencyStatus> CheckDependencies() = 0;
    virtual void LogBreadcrumb(const std::string& text) = 0;
    virtual void RecordException(const std::exception_ptr& exception) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

} // namespace Platform
