/*
 * Takes the review settings from the "Misc" section of the login data and writes them into the
 * configuration.
 */
#include "meta/review/GameAppReviewConfig.h"

#include <chrono>

namespace Duskmere {

GameAppReviewConfig::GameAppReviewConfig(Handle<IEventBus> eventBus)
    : _login(eventBus->Subscribe<LoginDataEvent>(this)) {}

Task<> GameAppReviewConfig::OnEvent(LoginDataEvent event) {
    // Gives up the subscription, so that only the first login is read.
    _login = {};
    AppReviewConfigParser(event.Section(JsonKeyMisc)).LoadMiscConfig(*this);
    return {};
}

void AppReviewConfigParser::LoadMiscConfig(GameAppReviewConfig& appReviewConfig) const {
    appReviewConfig.SimActionId = SimActionId(_config.Parameter<std::string>(RATE_POPUP_ACTION), StoryType::MAIN);
    // The row holds days and the setter gets milliseconds: 2 becomes 172800000.
    const std::chrono::milliseconds interval = std::chrono::days(_config.Parameter<int>(RATE_POPUP_INTERVAL));
    appReviewConfig.SetShowInterval(interval.count());
}

} // namespace Duskmere
