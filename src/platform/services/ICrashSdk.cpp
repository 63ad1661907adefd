/*
 * Gives the enumerator's name as text; a value outside the enum also comes out as
 * "UnavailableOther".
 */
#include "platform/services/ICrashSdk.h"

namespace Platform {

std::string_view ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    default: return "UnavailableOther";
    }
}

} // namespace Platform
