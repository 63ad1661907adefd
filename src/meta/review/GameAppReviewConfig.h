#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "foundation/framework/review/IAppReview.h"
#include "foundation/game/config/BaseConfigParser.h"
#include "foundation/game/ids/StoryIds.h"

namespace Duskmere {

/// When the game may ask the player to rate it: after which activity of the main story, and how often.
class GameAppReviewConfig final : public AppReviewConfig, IEventListener<LoginDataEvent> {
public:
    static constexpr char JsonKeyMisc[] = "Misc";

    explicit GameAppReviewConfig(Handle<IEventBus> eventBus);

    /// Absent before the login.
    std::optional<Duskmere::SimActionId> SimActionId;

private:
    Task<> OnEvent(LoginDataEvent event) override;

    Subscription _login;
};

/// Reads the review's two rows of the "Misc" section.
class AppReviewConfigParser final : BaseConfigParser {
public:
    static constexpr char RATE_POPUP_ACTION[] = "RatePopup_Action";
    static constexpr char RATE_POPUP_INTERVAL[] = "RatePopup_Interval";

    explicit AppReviewConfigParser(ConfigSection config) : BaseConfigParser(std::move(config)) {}

    void LoadMiscConfig(GameAppReviewConfig& appReviewConfig) const;
};

} // namespace Duskmere
