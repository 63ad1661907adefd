/*
 * Lowers the process's soft limit on file size, and restores it and the signal handler when the
 * token goes.
 */
#include "support/platform/FileSizeLimit.h"

#include <csignal>

namespace Platform::Testing {

Subscription LimitFilesTo(rlim_t bytes) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limited{bytes, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    return Subscription([=] {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    });
}

} // namespace Platform::Testing
