#pragma once

#include "characters/clothes/ClothesEvents.h"
#include "characters/clothes/IClothesService.h"
#include "foundation/eventbus/IEventBus.h"
#include "platform/core/Object.h"

namespace Duskmere {

/// Puts into words what a rule of combination took off as the heroine put a piece on, so that the wardrobe never
/// takes a piece off without a word.
class TakenOffNotice final : public Object, IEventListener<ClothesEquippedChanged> {
public:
    TakenOffNotice(Handle<IEventBus> eventBus, Handle<IClothesService> clothesService, CharacterId characterId,
                   std::function<void(const std::string&)> show);

    /// While the wardrobe itself puts an outfit back, what comes off is no rule's doing.
    void Suspend(bool suspended) { _suspended = suspended; }
    void Dispose() { _listening = {}; }

    /// "Odile's Gown is on, so Denim Jacket went back on the rail."
    static std::string Describe(const std::string& putOn, const std::vector<std::string>& takenOff);

private:
    Task<> OnEvent(ClothesEquippedChanged event) override;

    Handle<IClothesService> _clothesService;
    CharacterId _characterId;
    std::function<void(const std::string&)> _show;
    /// What came off, and in which frame: a rule takes pieces off in the frame of the tap that puts one on.
    std::vector<std::pair<ClothesId, std::int64_t>> _takenOff;
    bool _suspended = false;
    Subscription _listening;
};

} // namespace Duskmere
