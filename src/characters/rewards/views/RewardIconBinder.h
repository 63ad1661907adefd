#pragma once

#include "characters/catalogue/ICharactersService.h"
#include "characters/clothes/IClothesService.h"
#include "characters/levelup/ILevelUpItemsService.h"
#include "databinding/binders/Binder.h"
#include "platform/container/Injected.h"
#include "platform/widgets/graphics/Label.h"
#include "ui/loading/IUiLoaderService.h"
#include "ui/navigation/IScreensNavigationService.h"

namespace Duskmere {

/// Puts the icon that suits a reward into a container.
///
/// The type, name and amount of a new reward arrive one by one, and one reward's type makes no sense with another's
/// name. So changes are gathered, and the icon is rebuilt once, later in the same frame.
class RewardIconBinder final : public Binder {
public:
    static void Describe(TypeBuilder<RewardIconBinder>& type);

private:
    void CreateBindings() override;
    void OnRegistered() override { RefreshIfChanged(); }
    void OnLateUpdate() override { RefreshIfChanged(); }

    void SetRewardType(const std::optional<RewardType>& type) { Change(_rewardType, type); }
    void SetRewardName(const std::optional<std::string>& name) { Change(_rewardName, name.value_or("")); }
    void SetRewardAmount(std::optional<int> amount) { Change(_rewardAmount, amount); }
    void SetShowAmount(bool show) { Change(_showAmount, show); }
    void SetShowBackground(bool show) { Change(_showBackground, show); }

    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        _hasChanged = true;
    }

    void RefreshIfChanged();
    bool IsRewardKnown() const;
    void CreateIcon();
    std::string DisplayName() const;

    std::string _rewardTypePath;
    std::string _rewardNamePath;
    /// May be empty.
    std::string _rewardAmountPath;
    bool _showAmount = true;
    bool _showBackground = true;
    Handle<Node> _container;
    /// If given, it shows what the player calls the reward; the bound name is only an id.
    Handle<Label> _nameLabel;

    std::optional<RewardType> _rewardType;
    std::string _rewardName;
    std::optional<int> _rewardAmount;
    bool _hasChanged = false;

    Injected<IUiLoaderService> _uiLoaderService;
    Injected<ICharactersService> _charactersService;
    Injected<ILevelUpItemsService> _levelUpItemsService;
    Injected<IClothesService> _clothesService;
    Injected<IScreensNavigationService> _screensNavigationService;
};

} // namespace Duskmere
