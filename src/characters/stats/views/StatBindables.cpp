/*
 * Provides the bindable rows, categories and icons that show stats. The plain row holds the
 * amounts it was given, while the extended row also listens for modifier changes and compares the
 * current value with its starting one.
 */
#include "characters/stats/views/StatBindables.h"

#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

StatBindable::StatBindable(const StatType& statType, int amount, int nextAmount, bool showNextLevel) {
    Type = statType;
    Amount = amount;
    NextAmount = nextAmount;
    ShowNextLevel = showNextLevel;
    Name = statType.Name();
}

void StatBindable::Describe(TypeBuilder<StatBindable>& type) {
    using Self = StatBindable;
    type.Base<BindableObject>();
    type.Properties<&Self::Type, &Self::Amount, &Self::NextAmount, &Self::ShowPlus, &Self::ShowNextLevel,
                    &Self::OnPlusPressed, &Self::Name>();
}

// Sets the flag and the command together, so the plus is shown only once it has an action.
void StatBindable::SetOnPlusPressed(std::function<void()> action) {
    ShowPlus = true;
    OnPlusPressed = MakeCommand(this, std::move(action));
}

StatCategoryBindable::StatCategoryBindable(std::string categoryName, std::vector<std::shared_ptr<StatBindable>> stats) {
    CategoryName = std::move(categoryName);
    Stats->AddRange(std::move(stats));
}

void StatCategoryBindable::Describe(TypeBuilder<StatCategoryBindable>& type) {
    type.Base<BindableObject>();
    type.Properties<&StatCategoryBindable::CategoryName, &StatCategoryBindable::Stats>();
}

// The base is built first, so Type and Amount are already set when the subscription starts. Amount
// then serves as the starting value that UpdateStat compares with.
StatExtendedBindable::StatExtendedBindable(Handle<IEventBus> eventBus, Handle<ICharactersService> characterService,
                                           const StatType& statType, int amount, int targetAmount)
    : StatBindable(statType, amount), _characterService(std::move(characterService)),
      _listening(eventBus->Subscribe<OnStatModified>(this)) {
    TargetAmount = targetAmount;
    // The sprite tag contains no braces, so fmt copies it unchanged.
    StatDescription = fmt::format("Get {0} <sprite=0> to {1}", statType, targetAmount);
    UpdateStat(amount);
}

void StatExtendedBindable::Describe(TypeBuilder<StatExtendedBindable>& type) {
    using Self = StatExtendedBindable;
    type.Base<StatBindable>();
    type.Properties<&Self::StatDescription, &Self::NewAmount, &Self::SameAmount, &Self::TargetAmount>();
}

// Amount itself stays put. In a row created with 10, an update to 13 sets NewAmount to 13 and
// SameAmount to false; an update back to 10 makes it true again.
void StatExtendedBindable::UpdateStat(int amount) {
    NewAmount = amount;
    SameAmount = Amount == amount;
}

Task<> StatExtendedBindable::OnEvent(OnStatModified event) {
    // Rows follow the main character only, and only their own stat. The event carries no value, so
    // the current one is fetched from the service.
    if (event.CharacterId == CharacterConstants::MAIN_CHARACTER_ID && event.StatType == Type.Get()) {
        UpdateStat(_characterService->GetScaledStatValue(event.CharacterId, event.StatType));
    }
    return {};
}

// The amount and both display flags go to the base, whose parameters come in a different order;
// this class adds just the stat type.
StatIconBindable::StatIconBindable(StatType type, int amount, bool showAmount, bool showBackground)
    : RewardIconWithAmountBindableBase(showBackground, amount, showAmount) {
    Type = std::move(type);
}

void StatIconBindable::Describe(TypeBuilder<StatIconBindable>& type) {
    type.Base<RewardIconWithAmountBindableBase>();
    type.Properties<&StatIconBindable::Type>();
}

} // namespace Duskmere
