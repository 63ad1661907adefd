/*
 * Keeps the history of one log component and announces its changes through static signals, which
 * all logs share, so a listener needs no instance. Lines come in from writers only between
 * OnEnable and OnDisable, while AddLine can be called directly as well.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Signal.h"
#include "platform/narrative/dialogs/INarrativeLog.h"
#include "platform/scene/Component.h"

namespace Platform {
class NarrativeManager;
}

namespace Duskmere {

/// The lines said so far, in every story of this run.
class NarrativeLog final : public Component, public INarrativeLog {
public:
    static void Describe(TypeBuilder<NarrativeLog>& type);

    static inline Signal<const NarrativeLogEntry&> OnNarrativeAdded;
    /// The history was emptied or replaced.
    static inline Signal<> OnNarrativeLogClear;
    static void DoNarrativeAdded(const NarrativeLogEntry& entry) { OnNarrativeAdded.Raise(entry); }
    static void DoNarrativeCleared() { OnNarrativeLogClear.Raise(); }

    void AddLine(NarrativeLogEntry entry) override;
    void Clear() override;
    std::string GetJsonHistory() const override;
    std::string GetPrettyHistory(bool previousOnly) const override;
    void LoadHistory(const std::optional<std::string>& narrativeData) override;

private:
    // Goes through Clear, so listeners of the static signal also hear when a log is created.
    void OnCreate() override { Clear(); }
    void OnEnable() override;
    void OnDisable() override { _writerStates.Reset(); }

    Injected<NarrativeManager> _manager;
    NarrativeHistory _history;
    Subscription _writerStates;
};

} // namespace Duskmere
