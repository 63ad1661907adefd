/*
 * Walks every asset in the library and gathers faults as text. CheckAllAssets loads each entry,
 * and CheckObject asks an object to check itself, then descends through a template's nodes or
 * through the fields. ReportFailures wraps both loading and asking, turning exceptions and newly
 * covered files into faults with a place. _visited, _enclosing and _standInsPlaced carry the state
 * of this recursion.
 */
#include "platform/assets/AssetCheck.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/scene/Node.h"

namespace Platform {

namespace {

/// Nodes and components are reached through their tree, and an asset with a file of its own through that file.
bool IsOnlyReferredTo(const Object& object) {
    const auto* asset = dynamic_cast<const Asset*>(&object);
    return dynamic_cast<const Node*>(&object) || dynamic_cast<const Component*>(&object) ||
           (asset && !asset->AssetPath().empty());
}

SourceLocation OriginOf(const Object& object) {
    const auto* authored = dynamic_cast<const Authored*>(&object);
    return authored ? authored->Origin() : SourceLocation();
}

/// Whether the message begins with "file:line: ".
bool NamesAPlace(std::string_view message) {
    // For "menu.xml:12: no such field" the head is "menu.xml:12", and "12" parses as a number. In
    // "Broken: no such field" the head has no colon, so it names no place.
    const std::string_view head = message.substr(0, message.find(": "));
    const auto colon = head.rfind(':');
    return colon != std::string_view::npos && TryParse<int>(head.substr(colon + 1));
}

} // namespace

std::vector<std::string> AssetCheck::Faults() const {
    std::vector<std::string> faults = _faults;
    for (const std::string& fault : _assets.StoodInFaults()) {
        // A listed fault may carry a place in front of the library's text, hence the comparison by
        // ending.
        if (std::ranges::none_of(faults, [&](const std::string& listed) { return listed.ends_with(fault); })) {
            faults.push_back(fault);
        }
    }
    return faults;
}

void AssetCheck::CheckAllAssets() {
    for (const AssetLibrary::Entry& entry : _assets.Entries()) {
        const SourceLocation file{std::make_shared<std::string>(entry.File.string()), 1};
        ReportFailures(file, [&] { CheckObject(*_assets.Load(entry)); });
    }
}

void AssetCheck::CheckObject(Object& object) {
    // Marked before descending, so objects that refer to each other do not recurse forever, and a
    // shared one is asked once.
    if (!_visited.insert(object.GetLifeline()).second) {
        return;
    }
    if (const auto* checking = dynamic_cast<const ISelfChecking*>(&object)) {
        ReportFailures(OriginOf(object), [&] { checking->Check(*this); });
    }
    // Pushed after the object's own check, so Enclosing shows it only what lies around it.
    _enclosing.push_back(&object);
    const Subscription leave([this] { _enclosing.pop_back(); });
    if (const auto* stored = dynamic_cast<const Template*>(&object)) {
        CheckNode(stored->Root());
    } else {
        CheckFields(Box(&object));
    }
}

void AssetCheck::CheckNode(const Node& node) {
    for (const auto& component : node.Components()) {
        CheckObject(*component);
    }
    for (const auto& child : node.Children()) {
        CheckNode(*child);
    }
}

void AssetCheck::CheckFields(const Value& owner) {
    for (const Member* field : owner.GetType()->Fields()) {
        if (field->Read) {
            CheckValue(field->Get(owner));
        }
    }
}

void AssetCheck::CheckValue(const Value& value) {
    if (const auto object = value.AsObject()) {
        if (!IsOnlyReferredTo(*object)) {
            CheckObject(*object);
        }
    } else if (value.IsCollection()) {
        for (const Value& item : value.Items()) {
            CheckValue(item);
        }
    } else if (value) {
        // A plain value cannot check itself here, but its fields may hold objects that can.
        CheckFields(value);
    }
}

void AssetCheck::Report(const SourceLocation& where, const std::string& fault) {
    Add(where.ToString() + ": " + fault);
}

void AssetCheck::ReportFailures(const SourceLocation& where, const std::function<void()>& action) {
    const auto placed = [&](const std::string& fault) {
        return NamesAPlace(fault) ? fault : where.ToString() + ": " + fault;
    };
    const std::size_t coveredBefore = _assets.StoodInFaults().size();
    try {
        action();
    } catch (const std::exception& error) {
        Add(placed(error.what()));
    }
    // A file that a stand-in covered meanwhile is a fault of what asked for it, placed once, where it was asked for.
    const std::vector<std::string>& covered = _assets.StoodInFaults();
    // Nested calls have already placed the faults they caused. If this call began at 2 and an
    // inner one placed 2 and 3, it goes on from 4. Those covered before it began are left to
    // Faults.
    for (std::size_t fault = std::max(coveredBefore, _standInsPlaced); fault < covered.size(); ++fault) {
        Add(placed(covered[fault]));
    }
    _standInsPlaced = covered.size();
}

void AssetCheck::Add(std::string fault) {
    if (std::ranges::find(_faults, fault) == _faults.end()) {
        _faults.push_back(std::move(fault));
    }
}

} // namespace Platform
