#pragma once

#include "support/app/GameTest.h"

#include <gmock/gmock.h>

namespace Duskmere {

namespace Testing {

/// The whole game, opening on the hub, for a player who is some way into the story.
class CityTest : public GameTest {
protected:
    CityTest() { SkipTerms(); }

    // These two set the player up, and so come before the first `Play`.
    /// Completes the first `count` missions of the main story, with the chapters and books that they end.
    void CompleteMissions(int count);
    void SetEnergy(int amount);

    void OpenHub() { Play("wait MainHubView\nabsent SplashCanvas"); }
    /// One of "texts", "views" and "popups".
    std::vector<std::string> Shown(const char* kind);
    /// The titles of the open location's cards, without their tags.
    std::vector<std::string> CardTitles();
};

} // namespace Testing

} // namespace Duskmere
