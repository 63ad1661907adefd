/*
 * Writes binding faults to the log, adding the object and its origin when the context is Authored.
 */
#include "databinding/bindings/BindingLog.h"

#include "platform/core/Format.h"
#include "platform/core/SourceLocation.h"

namespace Brindle::DataBinding {

void LogFault(std::string_view message, const Object* context, LogLevel level) {
    // A null context also fails this cast, so the message is then logged alone.
    if (const auto* authored = dynamic_cast<const Authored*>(context)) {
        Log::Write(level, Format("{0} [{1}, {2}]", message, *context, authored->Origin()));
    } else {
        Log::Write(level, message);
    }
}

void LogInvalidSender(const Object& sender) {
    // The address hash tells apart senders that print alike.
    Log::Warning(Format("Invalid sender {0}:{1}", sender, std::hash<const Object*>()(&sender)));
}

} // namespace Brindle::DataBinding
