/*
 * Handlers live in a vector that is replaced on each change and not altered in place, so a raise
 * can walk the one it took at its start while handlers subscribe or unsubscribe. The event and its
 * subscriptions share a slot that points to the current vector. A subscription holds that slot
 * weakly, so it may outlive the event and then ends without effect.
 */
#pragma once

#include "databinding/Namespaces.h"
#include "platform/core/Object.h"
#include "platform/core/Subscription.h"

#include <vector>

namespace Brindle::DataBinding {

/// An event whose raise calls the handlers as they stood when it began, even those removed meanwhile. Only a handler
/// whose listener is gone is passed over.
template <class Handler>
class SnapshotEvent {
public:
    Subscription Subscribe(const Object& listener, Handler handler) {
        const auto entry = std::make_shared<Entry>(std::move(handler), listener.GetLifeline());
        Edit(*_current, [&](Entries& entries) { entries.push_back(entry); });
        // The entry is erased by its address, so a handler subscribed twice has two entries that
        // end separately.
        return Subscription([weakCurrent = std::weak_ptr(_current), entry] {
            if (const auto current = weakCurrent.lock()) {
                Edit(*current, [&](Entries& entries) { std::erase(entries, entry); });
            }
        });
    }

    bool HasHandlers() const { return *_current && !(*_current)->empty(); }

    template <class... Args>
    void Raise(Args&... arguments) const {
        if (!HasHandlers()) {
            return;
        }
        const Snapshot snapshot = *_current;
        for (const auto& entry : *snapshot) {
            // The pin is taken before the liveness test and held until the call returns.
            if (const auto held = entry->Listener->Pin(); entry->Listener->IsAlive()) {
                entry->Call(arguments...);
            }
        }
    }

private:
    struct Entry {
        Handler Call;
        std::shared_ptr<Lifeline> Listener;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    using Snapshot = std::shared_ptr<const Entries>;

    static void Edit(Snapshot& current, const auto& change) {
        Entries entries = current ? *current : Entries();
        change(entries);
        current = std::make_shared<const Entries>(std::move(entries));
    }

    // The inner pointer stays null until the first subscription, hence the null tests in
    // HasHandlers and Edit.
    std::shared_ptr<Snapshot> _current = std::make_shared<Snapshot>();
};

} // namespace Brindle::DataBinding
