/*
 * Prints messages to standard error through spdlog and then passes them to the subscribed
 * listeners, on the calling thread. The level helpers and both `Exception` overloads end in
 * `Write`. One journal, made on first use, holds the printer, the mutex and the listener list.
 * That list is weak: the subscription token owns the listener, so dropping the token ends it.
 */
#include "platform/core/Log.h"

#include "platform/core/ReportedError.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <list>
#include <mutex>

namespace Platform::Log {
namespace {

using Listener = std::function<void(LogLevel, std::string_view)>;

struct Journal {
    Journal() { Printer.set_pattern("%T.%e %^%l%$: %v"); }

    spdlog::logger Printer{"", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    /// Held while listeners run, so that none is called once its subscription has ended.
    std::recursive_mutex Mutex;
    std::list<std::weak_ptr<Listener>> Listeners;
};

/// Never destroyed: a failure may be logged while the process ends.
Journal& TheJournal() {
    static auto* journal = new Journal;
    return *journal;
}

spdlog::level::level_enum PrinterLevel(LogLevel level) {
    // Indexed by the value of `LogLevel`, so both must keep the same order: `Warning` is 2 and
    // gives `warn`. A value outside the enum makes `at` throw.
    constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels.at(static_cast<std::size_t>(level));
}

} // namespace

void Write(LogLevel level, std::string_view message) {
    Journal& journal = TheJournal();
    journal.Printer.log(PrinterLevel(level), message);

    const std::scoped_lock lock(journal.Mutex);
    // Walks a copy, because a listener may subscribe or end a subscription here; the recursive
    // mutex lets it do so on this thread. One added meanwhile first hears the next message.
    for (const auto& entry : std::list(journal.Listeners)) {
        // Skips a listener that ended since the copy was made, and keeps a running one alive even
        // if it ends its own subscription.
        if (const auto listener = entry.lock()) {
            (*listener)(level, message);
        }
    }
}

void Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}

void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Exception(const std::exception_ptr& failure) {
    try {
        // `failure` must not be null: rethrowing a null pointer is undefined.
        std::rethrow_exception(failure);
    } catch (const TaskCanceled&) {
        return;
    } catch (const ReportedError&) {
        return;
    } catch (...) {
        Error(MessageOf(failure));
    }
}

void Exception(const std::exception& failure) {
    if (!dynamic_cast<const ReportedError*>(&failure)) {
        Error(failure.what());
    }
}

Subscription Subscribe(Listener listener) {
    Journal& journal = TheJournal();
    auto held = std::make_shared<Listener>(std::move(listener));
    const std::scoped_lock lock(journal.Mutex);
    const auto entry = journal.Listeners.emplace(journal.Listeners.end(), held);
    // Ending waits for the mutex, so once it returns no other thread is still inside the listener.
    // The list iterator stays valid whatever else is added or erased.
    return Subscription([&journal, entry, held = std::move(held)]() mutable {
        const std::scoped_lock endLock(journal.Mutex);
        journal.Listeners.erase(entry);
        held = nullptr;
    });
}

void SetPrintedLevel(LogLevel level) {
    TheJournal().Printer.set_level(PrinterLevel(level));
}

} // namespace Platform::Log
