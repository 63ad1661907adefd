#include "support/app/GameTest.h"

namespace Duskmere::Testing {
namespace {

using testing::HasSubstr;

/// What the player is left with.
enum class Ending {
    /// The journey goes on as if the file held nothing.
    PlaysOn,
    /// The game says that it cannot go on, and closes after OK.
    ClosesAfterOk,
    /// Not even the message can show: the game ends at once with the cause.
    EndsAtOnce,
};

/// The game's own copy of the assets, of which a file is damaged.
class DamagedCopy : public GameTest {
public:
    using GameTest::AssetDamage;
};

struct DamagedFile {
    const char* Name;
    const char* File;
    DamagedCopy::AssetDamage Damage;
    /// Whether the player has accepted the terms already, and so opens on the hub.
    bool IsReturning;
    const char* Journey;
    Ending End;
    /// A second file, deleted, where it takes two to show a way of ending.
    const char* AlsoDeleted = nullptr;
};

/// A new player's first lines, with the heroine's voice and the tap of each line.
constexpr char FirstLines[] = R"(tap Accept
    wait Gran left me three things
    until The third bell rang
    tap It was the subway.
    wait I suppose that is a pigeon)";

/// To the end of the first story, and Vessaly's first words in the city.
constexpr char FirstStoryAndGuide[] = R"(tap Accept
    until FullRewardListView
    wait Task completed!
    tap Continue
    wait show you round
    tap Got it)";

/// From the hub to a story that can be played.
constexpr char HubWayOn[] = "wait MainHubView\nwait 40/40\ntap GoOut\nwait The Village";

constexpr char CannotGoOn[] = "wait Duskmere cannot go on\nwait Nothing you have played is lost";

class DamagedArt : public DamagedCopy, public testing::WithParamInterface<DamagedFile> {
protected:
    /// What it is loaded by: a fault names it so when the file is not there.
    static std::string PathOfTheFile() { return std::filesystem::path(GetParam().File).replace_extension().string(); }

    /// What the host prints as the game ends: a failure that stops the game while it opens (the project-wide context),
    /// or one that it ends with on the way.
    std::string CauseOfTheEnd() {
        try {
            const Platform::Json answer = Try(GetParam().Journey);
            EXPECT_TRUE(HasClosed());
            return answer.value("error", "");
        } catch (const std::exception& failure) {
            return failure.what();
        }
    }

    DamagedArt() {
        DamageAsset(GetParam().File, GetParam().Damage);
        if (GetParam().AlsoDeleted) {
            DamageAsset(GetParam().AlsoDeleted, AssetDamage::Deleted);
            Errors.Allow("Not even the message could show");
        }
        if (GetParam().IsReturning) {
            SkipTerms();
        }
        // Logged with the file, whatever it was that failed to read it.
        Errors.Allow(PathOfTheFile());
    }
};

TEST_P(DamagedArt, CostsOnlyItselfOrClosesTheGameWithTheCause) {
    switch (GetParam().End) {
    case Ending::PlaysOn: Play(GetParam().Journey); break;
    case Ending::ClosesAfterOk:
        Play(GetParam().Journey);
        Try("tap OK");
        EXPECT_TRUE(HasClosed());
        Play(CannotGoOn); // on the next launch too, until the file is mended
        break;
    case Ending::EndsAtOnce: EXPECT_THAT(CauseOfTheEnd(), HasSubstr(PathOfTheFile())); break;
    }
}

using enum DamagedCopy::AssetDamage;

INSTANTIATE_TEST_SUITE_P(
    Assets, DamagedArt,
    testing::Values(
        DamagedFile{"TapSound", "Sounds/Story/Tap.wav", RandomBytes, false, FirstLines, Ending::PlaysOn},
        DamagedFile{"HeroineVoice", "Sounds/Story/MainHeroine.wav", Deleted, false, FirstLines, Ending::PlaysOn},
        DamagedFile{"SplashPicture", "Art/Splash/Splash.svg", Emptied, false, FirstLines, Ending::PlaysOn},
        DamagedFile{"SplashEmblem", "Art/Splash/Emblem.svg", Deleted, false, FirstLines, Ending::PlaysOn},
        DamagedFile{"TimeSlot", "Art/TimeSlots/Day.svg", Deleted, true, HubWayOn, Ending::PlaysOn},
        DamagedFile{"EnergyIcon", "Images/UI/Resources/Energy.svg", RandomBytes, true, HubWayOn, Ending::PlaysOn},
        DamagedFile{"GuidePortrait", "Characters/Vessaly/UI/Vessaly_portrait.svg", FolderInItsPlace, false,
                    FirstStoryAndGuide, Ending::PlaysOn},
        DamagedFile{"CharacterAnimator", "Characters/Vessaly/Animations/Vessaly.xml", RandomBytes, false,
                    FirstStoryAndGuide, Ending::PlaysOn},
        DamagedFile{"ScreenAnimations", "UI/Animations/ViewBase.xml", Emptied, false, FirstStoryAndGuide,
                    Ending::PlaysOn},
        DamagedFile{"SplashScene", "Scenes/Splash.xml", RandomBytes, false, CannotGoOn, Ending::ClosesAfterOk},
        DamagedFile{"Terms", "UI/Views/GDPRView.xml", Deleted, false, CannotGoOn, Ending::ClosesAfterOk},
        DamagedFile{"Bars", "UI/Bars/Bars.xml", RandomBytes, true, CannotGoOn, Ending::ClosesAfterOk},
        DamagedFile{"HubScene", "Scenes/Game.xml", Emptied, true, CannotGoOn, Ending::ClosesAfterOk},
        DamagedFile{"BarsWithoutMessages", "UI/Bars/Bars.xml", Emptied, true, "wait MainHubView", Ending::EndsAtOnce,
                    "UI/Popups/GlobalMessageCanvas.xml"},
        DamagedFile{"Kit", "UI/Kit/PrimaryButton.xml", FolderInItsPlace, false, "wait Accept", Ending::EndsAtOnce},
        DamagedFile{"Theme", "UI/Kit/Dusk.theme.xml", RandomBytes, false, "wait Accept", Ending::EndsAtOnce}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Duskmere::Testing
