/*
 * Records a line when its writer reports the end, reading name and text back from the say dialog.
 * AddLine, Clear and LoadHistory change the history first and raise the static signals afterwards,
 * so listeners that read it find the new state. The two getters turn the history into JSON or
 * marked-up text.
 */
#include "story/telling/dialogs/NarrativeLog.h"

#include "platform/core/Log.h"
#include "platform/json/JsonConvert.h"
#include "platform/narrative/NarrativeManager.h"
#include "platform/reflection/TypeBuilder.h"
#include "story/telling/dialogs/SayDialog.h"

#include <nlohmann/json.hpp>

namespace Duskmere {

void NarrativeLog::Describe(TypeBuilder<NarrativeLog>& type) {
    type.Base<Component>();
    type.Inject<&NarrativeLog::_manager>();
}

void NarrativeLog::OnEnable() {
    _writerStates = _manager->WriterStateChanged.Subscribe(this, [this](Writer& writer, WriterState state) {
        if (state != WriterState::End) {
            return;
        }
        if (const auto dialog = SayDialog::GetSayDialog(writer.GetNode())) {
            AddLine({dialog->NameText(), dialog->StoryText()});
        }
    });
}

void NarrativeLog::AddLine(NarrativeLogEntry entry) {
    _history.Entries.push_back(entry);
    // Raised with the local entry, not the stored one, which can move in memory when a listener
    // adds more lines.
    DoNarrativeAdded(entry);
}

void NarrativeLog::Clear() {
    _history = {};
    DoNarrativeCleared();
}

std::string NarrativeLog::GetJsonHistory() const {
    Json entries = Json::array();
    for (const auto& [name, text] : _history.Entries) {
        entries.push_back({{"name", name}, {"text", text}});
    }
    return Json{{"entries", entries}}.dump(4);
}

std::string NarrativeLog::GetPrettyHistory(bool previousOnly) const {
    // Signed, so that an empty history with `previousOnly` gives -1 and the loop does not run.
    const auto count = std::ssize(_history.Entries) - (previousOnly ? 1 : 0);
    std::string pretty = "\n ";
    for (int i = 0; i < count; ++i) {
        pretty += Format("<b>{0}</b>\n{1}\n\n", _history.Entries[i].Name, _history.Entries[i].Text);
    }
    return pretty;
}

void NarrativeLog::LoadHistory(const std::optional<std::string>& narrativeData) {
    if (!narrativeData) {
        Log::Error("Failed to decode History save data item");
        return;
    }
    // Filled apart from `_history`, which therefore stays as it was when parsing throws.
    NarrativeHistory loaded;
    for (const Json& entry : Json::parse(*narrativeData).value("entries", Json::array())) {
        loaded.Entries.push_back({entry.value("name", ""), entry.value("text", "")});
    }
    _history = std::move(loaded);
    DoNarrativeCleared();
}

} // namespace Duskmere
