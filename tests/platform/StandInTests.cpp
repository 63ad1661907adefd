#include "platform/animation/AnimationTypes.h"
#include "platform/animation/animator/Animator.h"
#include "platform/animation/animator/AnimatorController.h"
#include "platform/animation/timeline/Timeline.h"
#include "platform/animation/timeline/TimelinePlayer.h"
#include "platform/assets/AssetCheck.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/IAudioOutput.h"
#include "platform/device/Files.h"
#include "platform/render/sprites/Sprite.h"
#include "platform/render/world/SpriteRenderer.h"
#include "support/platform/InjectedFault.h"
#include "support/platform/RenderingTest.h"
#include "support/platform/TemporaryFolder.h"

namespace Platform::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// What a damaged copy holds in place of a file: the same bytes in every run.
std::string Noise() {
    std::string bytes(500, '\0');
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        // Unsigned arithmetic wraps modulo 2^32 by definition, so a fixed seed gives a fixed
        // sequence: the first state is 87628868, whose top byte is 5. The top byte is taken
        // because the low bits of such a generator repeat after short cycles.
        state = state * 1664525 + 1013904223;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

/// Made before the engine, which lists its files once.
struct DamagedFiles {
    DamagedFiles() {
        WriteFileAtomically(Folder / "Damaged/Noise.svg", Noise());
        WriteFileAtomically(Folder / "Damaged/Empty.svg", "");
        WriteFileAtomically(Folder / "Damaged/Noise.wav", Noise());
        WriteFileAtomically(Folder / "Damaged/Empty.wav", "");
        WriteFileAtomically(Folder / "Damaged/NoiseAnimator.xml", Noise());
        // Well-formed XML, unlike the noise, but with no State in it, so it is refused for its
        // content and not for its syntax.
        WriteFileAtomically(Folder / "Damaged/Stateless.xml", "<AnimatorController/>");
        WriteFileAtomically(Folder / "Damaged/NoiseTimeline.xml", Noise());
        WriteFileAtomically(Folder / "Damaged/NoiseTemplate.xml", Noise());
        // Shares its asset path with the damaged clip below; the kind that is asked for decides
        // which of the two files is read.
        WriteFileAtomically(Folder / "Damaged/Sign.xml", "<Node name='Sign'/>");
        WriteFileAtomically(Folder / "Damaged/Sign.clip.xml", Noise());
        WriteFileAtomically(Folder / "Loads/Square.svg",
                            R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
        WriteFileAtomically(Folder / "Loads/Sign.xml", "<Node name='Sign'/>");
    }

    // As a member it is built before the constructor's body runs, so the folder is there for the
    // first write.
    TemporaryFolder Folder;
};

// The order of the bases matters: DamagedFiles is built first, so the files are written and
// Folder.Path() is valid when RenderingTest starts. It is also destroyed last, so the folder
// outlives the engine that reads from it.
class StandIns : protected DamagedFiles, public RenderingTest {
protected:
    StandIns() : RenderingTest({1080, 1920}, {Folder.Path()}) {
        RegisterAudioTypes(Types(), Assets());
        RegisterAnimationTypes(Types(), Assets());
        Services().Bind<SilentAudioOutput>().As<IAudioOutput>();
    }
};

/// A picture, a sound or an animation that cannot be read shows, plays or moves nothing, and says so once.
TEST_F(StandIns, AFileOfAKindWithAStandInCostsOnlyItselfAndIsReportedOnce) {
    struct Case {
        const char* Path;
        const Type& Kind;
        // Matched as a part of the logged message. For noise read as XML it stops after the file
        // name, which leaves the line and the parser's wording open.
        const char* Fault;
        std::function<void(const Asset&)> IsEmpty;
    };
    const auto isClearPixel = [](const Asset& asset) {
        EXPECT_EQ(dynamic_cast<const Sprite&>(asset).Size(), Vector2(1));
    };
    const auto isSilence = [](const Asset& asset) { EXPECT_EQ(dynamic_cast<const AudioClip&>(asset).Length(), 0); };
    const auto isStill = [](const Asset& asset) {
        const auto& controller = dynamic_cast<const AnimatorController&>(asset);
        EXPECT_TRUE(controller.IsStill());
        EXPECT_EQ(controller.States().size(), 1);
        EXPECT_TRUE(controller.States().front()->KeyedProperties().empty());
        EXPECT_FALSE(controller.HasTrigger("OnHit"));
    };
    const Case cases[] = {
        {"Damaged/Noise", TypeOf<Sprite>(), "Damaged/Noise.svg:1: Not an SVG picture", isClearPixel},
        {"Damaged/Empty", TypeOf<Sprite>(), "Damaged/Empty.svg:1: Not an SVG picture", isClearPixel},
        {"Damaged/Gone", TypeOf<Sprite>(), "There is no Sprite 'Damaged/Gone'", isClearPixel},
        {"Damaged/Noise", TypeOf<AudioClip>(), "Damaged/Noise.wav:1: No sound that can be played", isSilence},
        {"Damaged/Empty", TypeOf<AudioClip>(), "Damaged/Empty.wav:1: No sound that can be played", isSilence},
        {"Damaged/NoiseAnimator", TypeOf<AnimatorController>(), "Damaged/NoiseAnimator.xml:", isStill},
        {"Damaged/Stateless", TypeOf<AnimatorController>(), "Damaged/Stateless.xml:1: It needs at least one State",
         isStill},
        {"Damaged/NoiseTimeline", TypeOf<Timeline>(), "Damaged/NoiseTimeline.xml:",
         [](const Asset& asset) { EXPECT_EQ(dynamic_cast<const AnimationClip&>(asset).Length(), 0); }},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.Fault);
        const std::shared_ptr<Asset> standIn = Assets().Load(damaged.Path, damaged.Kind);
        ASSERT_TRUE(damaged.Kind.IsAssignableFrom(standIn->GetType()));
        damaged.IsEmpty(*standIn);
        EXPECT_EQ(standIn->AssetPath(), damaged.Path);
        EXPECT_THAT(Logs.TakeErrors(), ElementsAre(HasSubstr(damaged.Fault)));

        // standIn keeps its reference through the release below, so equal pointers mean the same
        // object and not a new one at a reused address.
        EXPECT_EQ(Assets().TryLoad(damaged.Path, damaged.Kind), standIn);
        Assets().ReleaseUnused();
        EXPECT_EQ(Assets().Load(damaged.Path, damaged.Kind), standIn) << "neither read nor reported again";
        EXPECT_THAT(Logs.TakeErrors(), testing::IsEmpty());
    }
    EXPECT_EQ(Assets().TryLoad<Sprite>("Damaged/Nowhere"), nullptr) << "asking whether it is there is no fault";
}

// A missing sprite is blamed on the line that asked for it, the second of test.xml, while a
// damaged file is named itself. The faults come in the order of the components.
TEST_F(StandIns, ATemplateBuildsAroundWhatItCannotReadAndNamesTheLineThatAskedForIt) {
    Node& sign = Instantiate(R"(<Node>
        <SpriteRenderer sprite="Damaged/Gone"/>
        <AudioSource clip="Damaged/Noise" playOnEnable="true"/>
        <Animator controller="Damaged/NoiseAnimator"/>
        <TimelinePlayer timeline="Damaged/NoiseTimeline"/>
    </Node>)");
    RunFrames(2);
    EXPECT_EQ(sign.GetComponent<SpriteRenderer>()->GetSprite()->Size(), Vector2(1));
    EXPECT_EQ(sign.GetComponent<Animator>()->CurrentState(), "");
    EXPECT_FALSE(sign.GetComponent<AudioSource>()->IsPlaying()) << "silence is over at once";
    const std::vector<std::string> faults = Logs.TakeErrors();
    EXPECT_THAT(faults,
                ElementsAre(StartsWith("test.xml:2: There is no Sprite 'Damaged/Gone'"),
                            StartsWith("Damaged/Noise.wav:1: No sound that can be played"),
                            StartsWith("Damaged/NoiseAnimator.xml:"), StartsWith("Damaged/NoiseTimeline.xml:")));

    // The check of the assets still lists them, and what an object's own check asks for at its place.
    AssetCheck check(Assets(), Types());
    check.ReportFailures({std::make_shared<std::string>("scene.xml"), 7},
                         [&] { Assets().Load<Sprite>("Damaged/Far"); });
    EXPECT_THAT(check.Faults(), ElementsAre(StartsWith("scene.xml:7: There is no Sprite 'Damaged/Far'"),
                                            StartsWith("test.xml:2: There is no Sprite"), HasSubstr("Noise.wav"),
                                            HasSubstr("NoiseAnimator.xml"), HasSubstr("NoiseTimeline.xml")));
    Logs.TakeErrors();
}

TEST_F(StandIns, WhatHasNoStandInStillFailsForWhoeverAskedAndADamagedNeighbourCostsOnlyItself) {
    EXPECT_THAT([&] { Assets().Load<Template>("Damaged/NoiseTemplate"); },
                testing::ThrowsMessage<AssetError>(StartsWith("Damaged/NoiseTemplate.xml:")));
    EXPECT_EQ(Assets().Load<Template>("Damaged/Sign")->Root().Name(), "Sign") << "beside a clip that cannot be read";
    // Still empty, because loading the template does not read the clip beside it. The error comes
    // with the request for the Timeline below.
    EXPECT_THAT(Logs.TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Assets().Load<Timeline>("Damaged/Sign")->Length(), 0) << "the clip itself is what stands in";
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre(StartsWith("Damaged/Sign.clip.xml:")));
}

// A load that fails as the disk would is a file that cannot be read: a picture gives way to its stand-in, a document
// fails for whoever asked, and either can be loaded again once the fault is gone.
TEST_F(StandIns, ALoadThatFailsCostsOnlyItsFileAndNamesIt) {
    {
        // The fault lasts as long as this subscription, so the block's end lifts it before the
        // next load.
        const Subscription fault = InjectFault("assets:1");
        EXPECT_EQ(Assets().Load<Sprite>("Loads/Square")->Size(), Vector2(1));
        EXPECT_THAT(Logs.TakeErrors(), ElementsAre(StartsWith("Loads/Square.svg:1: the file cannot be read")));
    }
    {
        const Subscription fault = InjectFault("assets:1");
        EXPECT_THAT([&] { Assets().Load<Template>("Loads/Sign"); },
                    testing::ThrowsMessage<AssetError>(StartsWith("Loads/Sign.xml: the file cannot be read")));
    }
    // The failed load was not remembered: the same path now gives the template.
    EXPECT_EQ(Assets().Load<Template>("Loads/Sign")->Root().Name(), "Sign");
}

} // namespace
} // namespace Platform::Testing
