/*
 * Notes the pieces that come off one character and, when a piece goes on in the same frame, passes
 * the callback a sentence naming both. The events must arrive in that order, unequip before equip,
 * for a piece to be mentioned.
 */
#include "characters/screens/wardrobe/TakenOffNotice.h"

#include "platform/tasks/MainLoop.h"

namespace Duskmere {
namespace {

// Three names give "A, B and C": the last gap gets " and ", the earlier ones a comma.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            joined += i + 1 == names.size() ? " and " : ", ";
        }
        joined += names[i];
    }
    return joined;
}

} // namespace

TakenOffNotice::TakenOffNotice(Handle<IEventBus> eventBus, Handle<IClothesService> clothesService,
                               CharacterId characterId, std::function<void(const std::string&)> show)
    : _clothesService(std::move(clothesService)), _characterId(std::move(characterId)), _show(std::move(show)),
      _listening(eventBus->Subscribe<ClothesEquippedChanged>(this)) {}

std::string TakenOffNotice::Describe(const std::string& putOn, const std::vector<std::string>& takenOff) {
    return putOn + " is on, so " + JoinNames(takenOff) + " went back on the rail.";
}

Task<> TakenOffNotice::OnEvent(ClothesEquippedChanged event) {
    if (_suspended || event.CharacterId != _characterId) {
        return {};
    }
    const std::int64_t frame = MainLoop::Current().FrameCount();
    if (!event.Equipped) {
        _takenOff.emplace_back(event.ClothesId, frame);
        return {};
    }
    std::vector<std::string> names;
    // A piece that came off in frame 10 is passed over when another goes on in frame 12.
    for (const auto& [piece, when] : _takenOff) {
        if (when == frame) {
            names.push_back(_clothesService->GetClothesData(piece).Name);
        }
    }
    // Older entries go too, so the list starts afresh after each equip.
    _takenOff.clear();
    if (!names.empty()) {
        _show(Describe(_clothesService->GetClothesData(event.ClothesId).Name, names));
    }
    return {};
}

} // namespace Duskmere
