/*
 * Renders small scenes built from markup and checks single pixels of a screenshot, to show how
 * cameras, sorting, light, avatars and particles end up on the screen. The fixture sets up one
 * main camera with a blue background, so blue means that nothing was drawn there. Tests change
 * nodes, run frames where something has to move on in time, and look again at a point given in
 * world units.
 */
#include "DrawingBench.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/cameras/VirtualCamera.h"
#include "platform/render/display/Screen.h"
#include "platform/render/world/Avatar.h"
#include "platform/render/world/ParticleSystem.h"
#include "platform/render/world/SortingGroup.h"
#include "platform/render/world/WorldLabel.h"
#include "support/platform/RenderingTest.h"

namespace Platform {
namespace {

/// Ten pixels to a world unit.
class SceneDrawing : public Testing::RenderingTest {
protected:
    SceneDrawing() : RenderingTest({108, 192}) {}

    void SetUp() override {
        Eye = Instantiate(R"(<Node tag="MainCamera"><Camera background="#00F"/></Node>)").GetComponent<Camera>();
    }

    static std::string Square(std::string_view attributes) {
        return fmt::format(R"(<SpriteRenderer sprite="Render/Square" {}/>)", attributes);
    }

    // Takes a new screenshot on each call, so it shows changes made since the last one. With no
    // argument it looks at the world's origin, the middle of the screen.
    Pixel ShownAt(Vector2 world = {}) {
        const glm::ivec2 point(Eye->WorldToScreen({world, 0}));
        return PixelAt(GetRenderer().Screenshot(), point.x, point.y);
    }

    Handle<Camera> Eye;
};

TEST_F(SceneDrawing, TheFrameCoversEveryPortraitScreen) {
    Instantiate(Square(R"(size="10.8,19.2")"));
    Node& backdrop = Instantiate(Square(R"(cover="true" color="#F00" order="1")"));
    // Far outside the view: a sprite that covers the screen does so wherever its node stands.
    backdrop.SetLocalPosition({50, 0, 0});
    // One screen is wider in shape than the 108 by 192 of the fixture, the other narrower, so the
    // frame is tested against spare room both at the sides and above and below.
    for (const glm::ivec2 size : {glm::ivec2{96, 128}, {90, 195}}) {
        Display->SetMetrics({.Size = size});
        backdrop.SetActive(false);
        EXPECT_THAT(GetRenderer().Screenshot().Pixels, testing::Each(WhitePixel));
        backdrop.SetActive(true);
        EXPECT_THAT(GetRenderer().Screenshot().Pixels, testing::Each(RedPixel));
        EXPECT_NEAR(glm::distance(Eye->ScreenToWorld(Eye->WorldToScreen({3, -5, 0})), {3, -5, 0}), 0, 0.001);
    }
}

TEST_F(SceneDrawing, ANotchThatIsOnlyPretendedIsPaintedBlack) {
    const auto rowsShown = [&](const DisplayMetrics& metrics) {
        Display->SetMetrics(metrics);
        const Bitmap shot = GetRenderer().Screenshot();
        std::string rows;
        // Rows count from the bottom. 0 and 3 lie within the lower 4, 182 and 191 within the upper
        // 10, and 4 and 181 are the first free rows next to them.
        for (const int row : {0, 3, 4, 181, 182, 191}) {
            rows += PixelAt(shot, 50, row) == BlackPixel ? 'B' : PixelAt(shot, 50, row) == BluePixel ? '-' : '?';
        }
        return rows;
    };
    const DisplayMetrics phone{.Size = {108, 192}, .Obscured = {.Top = 10, .Bottom = 4}};
    EXPECT_EQ(rowsShown(phone), "------");
    DisplayMetrics desktop = phone;
    desktop.IsObscuredSimulated = true;
    EXPECT_EQ(rowsShown(desktop), "BB--BB");
}

TEST_F(SceneDrawing, SortsByOrderThenDepthAndKeepsAGroupTogether) {
    Node& red = Instantiate(Square(R"(color="#F00")"));
    // The order of 99 counts only inside the group. Otherwise the square would still be on top
    // once red comes nearer.
    Node& group = Instantiate("<Node><SortingGroup/><Node>" + Square(R"(order="99")") + "</Node></Node>");
    EXPECT_EQ(ShownAt(), WhitePixel);
    red.SetLocalPosition({0, 0, -1});
    EXPECT_EQ(ShownAt(), RedPixel);
    group.GetComponent<SortingGroup>()->SetOrder(1);
    EXPECT_EQ(ShownAt(), WhitePixel);
    group.GetComponent<SortingGroup>()->GetMaterial().SetColor(Material::TintName, Color::White().WithAlpha(0.5F));
    // The group's material reaches the square inside it: half white over red leaves red at 255 and
    // lifts the others to 128.
    EXPECT_EQ(ShownAt(), (Pixel{255, 128, 128, 255}));
}

TEST_F(SceneDrawing, CamerasSeeTheirLayersInStackOrder) {
    Instantiate(R"(<Node layer="UI">)" + Square(R"(color="#F00")") + "</Node>");
    EXPECT_EQ(ShownAt(), BluePixel);
    Node& overlay = Instantiate(R"(<Camera layers="UI" depth="-1"/>)");
    EXPECT_EQ(ShownAt(), BluePixel);
    // The overlay sees the UI layer, but shows nothing until it is on the main camera's stack.
    Eye->AddToStack(overlay.GetComponent<Camera>());
    EXPECT_EQ(ShownAt(), RedPixel);
    overlay.Destroy();
    RunFrames();
    EXPECT_EQ(ShownAt(), BluePixel);
}

TEST_F(SceneDrawing, GlobalLightChangesOnlyWhatIsLit) {
    Instantiate(Square(""));
    Instantiate(Square(R"(lit="false")")).SetLocalPosition({2, 0, 0});
    GetRenderer().Globals().SetColor(Renderer::GlobalTintName, {1, 0, 0, 1});
    GetRenderer().Globals().SetColor(Renderer::GlobalWashName, {0, 1, 0, 0.2F});
    // The tint turns white to red, then the wash mixes in a fifth of green: 0.8 * 255 = 204 and
    // 0.2 * 255 = 51.
    EXPECT_EQ(ShownAt(), (Pixel{204, 51, 0, 255}));
    EXPECT_EQ(ShownAt({2, 0}), WhitePixel);
}

TEST_F(SceneDrawing, TheMainCameraFollowsTheLiveVirtualCamera) {
    const auto lookedAt = [&] { return Eye->ScreenToWorld({54, 96}).x; };
    Node& dolly = Instantiate(R"(<Node><VirtualCamera blendSeconds="0"/>
        <TrackedDolly pathPosition="0.5"><Item>0,0</Item><Item>4,0</Item></TrackedDolly></Node>)");
    RunFrames();
    EXPECT_NEAR(lookedAt(), 2, 0.01);

    Node& closeUp = Instantiate(R"(<Node position="10,0"><VirtualCamera blendSeconds="1"/></Node>)");
    RunFrames(30);
    // Half a second into a blend of one second, the camera is midway between 2 and 10.
    EXPECT_NEAR(lookedAt(), 6, 0.05);

    closeUp.SetActive(false);
    // Past the end of the path, so the dolly stops at the last point, x = 4. Its blend takes no
    // time, so one run is enough.
    dolly.GetComponent<TrackedDolly>()->SetPathPosition(7);
    RunFrames();
    EXPECT_NEAR(lookedAt(), 4, 0.01);

    dolly.DestroyImmediate();
    RunFrames();
    EXPECT_NEAR(lookedAt(), 0, 0.01);
}

TEST_F(SceneDrawing, AStillScreenIsNotPresentedAgain) {
    Display->SetWatched(true);
    Node& square = Instantiate(Square(""));
    Node& offScreen = Instantiate(R"(<Node position="50,0"><WorldBar/></Node>)");
    Node& label = Instantiate("<WorldLabel>12</WorldLabel>");
    RunFrames(5);
    offScreen.SetLocalPosition({60, 0, 0});
    RunFrames(5);
    // The bar moves from 50 to 60, both out of view, so ten frames present only the first picture.
    EXPECT_EQ(Display->PresentedFrames(), 1);
    EXPECT_FALSE(GetRenderer().DidPresent());

    square.SetLocalPosition({1, 0, 0});
    RunFrames(5);
    label.GetComponent<WorldLabel>()->SetText("13");
    RunFrames(5);
    // One more for the moved square and one for the new text, and none for the frames that follow
    // each.
    EXPECT_EQ(Display->PresentedFrames(), 3);
}

TEST_F(SceneDrawing, AnAvatarsPiecesFollowTheirJointsUntilDetached) {
    Node& figure = Instantiate(R"(<Node><SortingGroup/><Avatar/><Node name="Head" position="0,3"/></Node>)");
    const auto avatar = figure.GetComponent<Avatar>();
    // Counted before the hat is attached, so that detaching has to remove every node the hat
    // brought.
    const std::size_t bareNodes = Scenes().NodeCount();
    const auto hat = avatar->Attach(
        Instantiate(R"(<Node><AvatarPart/><Node name="Head" position="0,1">)" + Square("") + "</Node></Node>"));
    figure.Find("Head")->SetLocalAngle(90);
    // The square sits 1 above the head joint at (0, 3). A quarter turn to the left carries it to
    // (-1, 3).
    EXPECT_EQ(ShownAt({-1, 3}), WhitePixel);

    avatar->Detach(hat);
    EXPECT_EQ(ShownAt({-1, 3}), BluePixel);
    RunFrames();
    EXPECT_EQ(Scenes().NodeCount(), bareNodes);

    Node& misfit = Instantiate(R"(<Node><AvatarPart/><Node name="Head"/><Node name="Tail"/></Node>)");
    // The figure has no "Tail" to join. The part must be refused before any of it is moved, so
    // both children are still there.
    EXPECT_THROW(avatar->Attach(misfit), ArgumentError);
    EXPECT_EQ(misfit.ChildCount(), 2);
}

TEST_F(SceneDrawing, ParticlesPlayStopAndFollowSpeedAndQuality) {
    const auto sparks =
        Instantiate(R"(<ParticleSystem playOnEnable="false" burst="20" rate="30" loop="true" duration="9"
        speed="0" size="2" color="#F00"/>)")
            .GetComponent<ParticleSystem>();
    RunFrames(5);
    EXPECT_FALSE(sparks->IsPlaying());

    sparks->Play();
    RunFrames(30);
    // The burst of 20, and half a second at 30 a second, which adds 15.
    EXPECT_EQ(sparks->ParticleCount(), 35);
    EXPECT_EQ(ShownAt(), RedPixel);

    sparks->Stop();
    sparks->SetSimulationSpeed(2);
    // At double speed these frames count for just over a second, time enough for the particles
    // left after stopping to die out.
    RunFrames(31);
    EXPECT_FALSE(sparks->IsPlaying());

    Services().Resolve<Screen>()->SetQualityLevel(1);
    sparks->Play();
    RunFrames();
    // Quality level 1 halves the burst of 20, and one frame is too short for the rate to add a
    // whole particle.
    EXPECT_EQ(sparks->ParticleCount(), 10);
}

} // namespace
} // namespace Platform
