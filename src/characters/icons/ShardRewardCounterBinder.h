#pragma once

#include "characters/catalogue/ICharactersService.h"
#include "databinding/binders/Binder.h"
#include "platform/container/Injected.h"
#include "platform/widgets/graphics/Label.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Shows a character's shards out of those that unlock them or, once they are owned, that raise their rank.
class ShardRewardCounterBinder final : public Binder {
public:
    static void Describe(TypeBuilder<ShardRewardCounterBinder>& type);

private:
    void CreateBindings() override;
    void SetCharacterId(const std::optional<std::string>& name);

    std::string _characterIdPath;
    Handle<Label> _label;
    Injected<ICharactersService> _charactersService;
};

} // namespace Duskmere
