/*
 * Turns the queued tutorial and its first view into JSON and back. The table SavedScreenTypes
 * links a class of screen data to a name and a pair of functions: saving finds the row by the
 * object's class, loading by the stored name. SetNextView and Serialize share one lookup, so what
 * the first accepts has a row when the second writes it.
 */
#include "meta/tutorial/triggers/TutorialUserData.h"

#include "meta/tutorial/TutorialManager.h"
#include "platform/core/Log.h"
#include "platform/json/JsonConvert.h"
#include "world/screens/WorldScreenData.h"

namespace Duskmere {

namespace {

/// A class of screen data that the queue can hold. A saved name can choose among these and nothing else.
struct SavedScreenType {
    // Written to the save as ScreenType, so if a name changes, older saves no longer find their
    // row and lose the view.
    std::string_view Name;
    const std::type_info& Class;
    Json (*Write)(const IScreenData& data);
    ScreenDataPtr (*Read)(const Json& saved);
};

Json WriteBoroughArea(const IScreenData& data) {
    // The cast is unchecked and relies on the table, which pairs this function with exactly this
    // class.
    return {{"AreaId", ToJson(static_cast<const BoroughAreaScreenModelData&>(data).AreaId)}};
}

ScreenDataPtr ReadBoroughArea(const Json& saved) {
    const auto areaId = MemberOr<StringId>(saved, "AreaId");
    // Without a named area there is no data, and Deserialize keeps the view with null data.
    return areaId.HasName() ? std::make_shared<BoroughAreaScreenModelData>(areaId) : nullptr;
}

const SavedScreenType SavedScreenTypes[] = {
    {"Duskmere.BoroughAreaScreenModelData", typeid(BoroughAreaScreenModelData), WriteBoroughArea, ReadBoroughArea},
};

const SavedScreenType* FindSavedType(const IScreenData& data) {
    // typeid compares the exact dynamic class, so a class derived from a listed one is not found.
    const auto found =
        std::ranges::find_if(SavedScreenTypes, [&](const auto& type) { return type.Class == typeid(data); });
    return found == std::end(SavedScreenTypes) ? nullptr : found;
}

const SavedScreenType& SavedTypeOf(const IScreenData& data) {
    if (const SavedScreenType* type = FindSavedType(data)) {
        return *type;
    }
    throw ArgumentError(fmt::format("A queued tutorial cannot save a {}", data.GetType().Name()));
}

std::optional<std::string> TextMember(const Json& saved, std::string_view name) {
    const Json* member = FindMember(saved, name);
    return member && !member->is_null() ? std::optional(TextOf(*member)) : std::nullopt;
}

} // namespace

bool TutorialTriggerUserData::CanSave(const IScreenData& nextViewData) {
    return FindSavedType(nextViewData) != nullptr;
}

std::pair<std::optional<std::string>, ScreenDataPtr> TutorialTriggerUserData::GetNextView() const {
    return {_queuedTutorialData.NextView, _queuedTutorialData.NextViewData};
}

void TutorialTriggerUserData::SetNextView(std::string nextView, ScreenDataPtr nextViewData) {
    // Refused now, or it would fail every later save.
    if (nextViewData) {
        // The check comes before both assignments, so a throw leaves the earlier view and data as
        // they were.
        SavedTypeOf(*nextViewData);
    }
    _queuedTutorialData.NextView = std::move(nextView);
    _queuedTutorialData.NextViewData = std::move(nextViewData);
}

Json TutorialTriggerUserData::Serialize() const {
    const auto& [tutorial, view, data] = _queuedTutorialData;
    return {{"QueuedTutorial", ToJson(tutorial)},
            {"NextView", ToJson(view)},
            {"NextViewData", data ? SavedTypeOf(*data).Write(*data) : Json()},
            {"ScreenType", data ? Json(SavedTypeOf(*data).Name) : Json()}};
}

void TutorialTriggerUserData::Deserialize(const Json& saved) {
    _queuedTutorialData = {.QueuedTutorial = TextMember(saved, "QueuedTutorial"),
                           .NextView = TextMember(saved, "NextView")};
    const auto typeName = TextMember(saved, "ScreenType");
    // A view queued without data was saved with an empty ScreenType, so it is kept and the load
    // ends here.
    if (!_queuedTutorialData.NextView || !typeName) {
        return;
    }
    const auto* type = std::ranges::find(SavedScreenTypes, *typeName, &SavedScreenType::Name);
    if (type == std::end(SavedScreenTypes)) {
        Log::Warning("The queued tutorial's view is dropped: its screen data is of an unknown class");
        _queuedTutorialData.NextView.reset();
    } else if (const Json* data = FindMember(saved, "NextViewData"); data && data->is_object()) {
        _queuedTutorialData.NextViewData = type->Read(*data);
    }
}

Json TutorialUserDataSerializerService::TutorialManagerUserData::Serialize() const {
    // The qualified name is needed, since the adapter that this method belongs to has the same
    // short name.
    const auto* userData = dynamic_cast<Tolvane::Weyrholt::Client::TutorialManagerUserData*>(&_manager->GetUserData());
    if (!userData) {
        throw InvalidCastError("The tutorial manager's user data is not the framework's");
    }
    return userData->Serialize();
}

} // namespace Duskmere
