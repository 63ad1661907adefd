#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Subscription.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace Platform {

/// An event with handlers, called in the order they were added. A handler added during a raise waits for the next one;
/// a handler removed during a raise is not called any more. A handler may destroy the signal. Main thread only.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Calls `handler` for as long as the token is held.
    Subscription Subscribe(Handler handler) { return TokenFor(Add(nullptr, std::move(handler))); }

    /// As above, but it also ends with `owner`, which is kept in memory during each call.
    Subscription Subscribe(const Object* owner, Handler handler) { return TokenFor(Add(owner, std::move(handler))); }

    /// Calls `handler` for as long as `owner` lives.
    void Listen(const Object* owner, Handler handler) { Add(owner, std::move(handler)); }

    /// A handler that throws keeps no later one from its call: each hears the event whatever the others did with it,
    /// and the first failure is thrown after the last.
    void Raise(Args... args) const {
        const auto slots = _slots;
        std::exception_ptr failure;
        for (const auto& slot : slots) {
            if (slot->IsLive()) {
                const auto owner = slot->Owner ? slot->Owner->Pin() : nullptr;
                try {
                    slot->Call(args...);
                } catch (...) {
                    if (!failure) {
                        failure = std::current_exception();
                    }
                }
            }
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

    void Clear() {
        for (const auto& slot : std::exchange(_slots, {})) {
            slot->Ended = true;
        }
    }

    bool HasHandlers() const {
        return std::ranges::any_of(_slots, [](const auto& slot) { return slot->IsLive(); });
    }

private:
    struct Slot {
        Handler Call;
        std::shared_ptr<Lifeline> Owner;
        bool Ended = false;

        bool IsLive() const { return !Ended && (!Owner || Owner->IsAlive()); }
    };

    std::weak_ptr<Slot> Add(const Object* owner, Handler handler) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->IsLive(); });
        return _slots.emplace_back(std::make_shared<Slot>(std::move(handler), owner ? owner->GetLifeline() : nullptr));
    }

    static Subscription TokenFor(std::weak_ptr<Slot> weakSlot) {
        return Subscription([weakSlot = std::move(weakSlot)] {
            if (const auto slot = weakSlot.lock()) {
                slot->Ended = true;
            }
        });
    }

    std::vector<std::shared_ptr<Slot>> _slots;
};

} // namespace Platform
