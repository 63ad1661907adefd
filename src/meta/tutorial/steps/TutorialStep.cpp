/*
 * Runs a step and keeps the overlay's cut-outs in line with the elements it highlights.
 * _pendingCutouts holds the highlighted ids that still lack a cut-out: a registration takes the id
 * out and opens a hole, and an unregistration closes the hole and puts the id back.
 */
#include "meta/tutorial/steps/TutorialStep.h"

namespace Tolvane::Weyrholt::Client {

namespace {

bool Lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

void TutorialStepConfig::Describe(TypeBuilder<TutorialStepConfig>& type) {
    using Self = TutorialStepConfig;
    type.Base<Object>();
    type.Fields<&Self::_id, &Self::HighlightedElements, &Self::InteractableElements>();
}

Task<> TutorialStep::Run() {
    _registrations = UIElementsRegistry->UIElementRegistered.Subscribe(
        this, [this](const std::string& id, Handle<RectTransform> element) { OnUIElementRegistered(id, *element); });
    _unregistrations = UIElementsRegistry->UIElementUnregistered.Subscribe(
        this, [this](const std::string& id) { OnUIElementUnregistered(id); });
    // Follows the subscriptions, so that elements already present are looked up and later ones
    // arrive by signal.
    Highlight();
    co_await DoRun();
    CleanUp();
}

void TutorialStep::Highlight() {
    _pendingCutouts.insert(_config->HighlightedElements.begin(), _config->HighlightedElements.end());
    for (const std::string& id : _config->HighlightedElements) {
        if (const auto element = UIElementsRegistry->TryGetElement(id)) {
            OnUIElementRegistered(id, *element);
        }
    }
}

void TutorialStep::OnUIElementRegistered(const std::string& id, const RectTransform& element) {
    // Skips ids that are not highlighted, and a second registration while the hole is open, for
    // which AddCutout would throw.
    if (_pendingCutouts.erase(id) > 0) {
        OverlayLayer->AddCutout(id, Lists(_config->InteractableElements, id), element.WorldCenter(), element.Size());
    }
}

void TutorialStep::OnUIElementUnregistered(const std::string& id) {
    if (OverlayLayer && Lists(_config->HighlightedElements, id)) {
        // An element that moves registers anew, and being pending again gets its hole at the new
        // place.
        _pendingCutouts.insert(id);
        OverlayLayer->RemoveCutout(id);
    }
}

void TutorialStep::CleanUp() {
    _registrations.Reset();
    _unregistrations.Reset();
    _pendingCutouts.clear();
    // A step without highlights leaves the layer alone, so a message kept from an earlier step
    // stays on its dim background.
    if (OverlayLayer && !_config->HighlightedElements.empty()) {
        OverlayLayer->Hide();
    }
}

} // namespace Tolvane::Weyrholt::Client
