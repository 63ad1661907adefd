/*
 * Checks what a draw list records and how that looks once painted in software, then how the raster
 * cache behind it makes, shares and drops the pixels of pictures. Drawing tests add shapes to a
 * bench's list and read single pixels with y up, or count the recorded quads and batches. Cache
 * tests mark frames with BeginFrame, true for a patient frame that waits for its rasters and false
 * for a hurried one that leaves big ones to workers. They compare the returned pointers to tell a
 * reused raster from one made again.
 */
#include "DrawingBench.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/device/Files.h"
#include "platform/render/Rehearsal.h"
#include "platform/render/drawing/Material.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace Platform {
namespace {

// The same size as the bench's default screen, so a box of this size covers all of it.
constexpr Rect Whole{0, 0, 100, 100};
constexpr Color Red{1, 0, 0, 1};

TEST(DrawList, TranslucentPiecesLeaveNoSeamAndNoOverlap) {
    const auto white = Sprite::FromSvg(
        R"(<svg width="33" height="47" data-border="9 9 9 9"><path d="M0 0H33V47H0z" fill="#FFF"/></svg>)");
    for (const float angle : {0.0F, 0.3F, 0.785398F}) {
        DrawingBench bench;
        // Turned about a point near the middle of the screen. The corners are at most some 71
        // pixels away and the slice reaches about 80 to each side, so it covers the screen at
        // every angle tried.
        bench.List.SetTransform(glm::rotate(glm::translate(Matrix(1), {50.3F, 49.5F, 0}), angle, {0, 0, 1}));
        bench.List.AddNineSlice(*white, {-80.2F, -80.7F, 161, 163}, Color::White().WithAlpha(0.5F), 7.3F);
        // Half-transparent white over black gives 128. A pixel painted by two pieces would come
        // out near 191, and one on a seam darker than 128.
        EXPECT_THAT(bench.Shot().Pixels, testing::Each(Pixel{128, 128, 128, 255})) << angle;
    }
}

TEST(DrawList, BoxesAreCrispWithSmoothCorners) {
    DrawingBench bench;
    bench.List.AddBox({10.3F, 10.3F, 80, 80}, Color::White(), {.Radii = {30, 0, 0, 0}, .Outline = 4});
    const Bitmap shot = bench.Shot();
    // The box starts at 10.3 but is drawn from pixel 10, with no half-lit column at 9. Its outline
    // of 4 fills columns 10 to 13, and 14 is already the empty middle.
    for (const auto& [x, expected] : {std::pair{9, BlackPixel}, {10, WhitePixel}, {13, WhitePixel}, {14, BlackPixel}}) {
        EXPECT_EQ(PixelAt(shot, x, 40), expected) << x;
    }
    // The first radius belongs to the upper left corner, which is cut away here; the upper right
    // has radius 0 and keeps its corner pixel.
    EXPECT_EQ(PixelAt(shot, 11, 88), BlackPixel);
    EXPECT_EQ(PixelAt(shot, 88, 88), WhitePixel);
    // The corner's arc has its centre at (40, 60) and a radius of 30. The middle of this pixel is
    // about 29.7 from there, so the edge runs through it and it must be partly lit.
    EXPECT_THAT(PixelAt(shot, 18, 80).R, testing::AllOf(testing::Gt(20), testing::Lt(235)));
}

TEST(DrawList, AnOutlineLeavesOutItsMiddleButPaintsAsOneQuadWould) {
    DrawingBench bench;
    bench.List.AddBox({10.3F, 10.3F, 80, 80}, Color::White().WithAlpha(0.5F),
                      {.Radii = {30, 0, 6, 0}, .Outline = 4, .Softness = 3});
    // One quad for each side of the frame would leave the hollow middle unpainted; the comparison
    // below relies on there being several pieces to join.
    ASSERT_EQ(bench.Recorded.Quads.size(), 4);

    // The pieces share one outline, so one quad over all of them, its corners where theirs are furthest out, is the
    // box as it would be drawn whole.
    Drawing whole = bench.Recorded;
    Quad& quad = whole.Quads.front();
    // Folds one field of one corner over all the recorded pieces. It reads them from the bench's
    // own drawing, which stays as it was while the copy is changed.
    const auto outermost = [&](std::size_t corner, auto field, auto pick) {
        auto value = quad.Corners[corner].*field;
        for (const Quad& piece : bench.Recorded.Quads) {
            value = pick(value, piece.Corners[corner].*field);
        }
        return value;
    };
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const auto pick = [&](Vector2 a, Vector2 b) {
            const Vector2 lower = glm::min(a, b);
            const Vector2 upper = glm::max(a, b);
            // Corners run from the lowest x and y, along x first and then round: 0 and 3 take the
            // smaller x, 0 and 1 the smaller y.
            return Vector2{corner == 0 || corner == 3 ? lower.x : upper.x, corner < 2 ? lower.y : upper.y};
        };
        quad.Corners[corner].Position = outermost(corner, &QuadCorner::Position, pick);
        quad.Corners[corner].Local = outermost(corner, &QuadCorner::Local, pick);
    }
    whole.Quads.resize(1);
    // The batch has to shrink with the quads, or it would still count the pieces that were just
    // removed. The clip is carried over from the first batch.
    whole.Batches = {{.Clip = whole.Batches.front().Clip, .Count = 1}};
    const Bitmap shot = bench.Shot();
    EXPECT_EQ(shot.Pixels, PaintInSoftware(whole).Pixels);
    // Equal pictures alone would not show that the middle is empty in both.
    EXPECT_EQ(PixelAt(shot, 50, 50), BlackPixel);
}

TEST(DrawList, AnOpaqueScreenDropsWhatItHides) {
    const auto coverWith = [](const Paint& paint, const BoxStyle& style, Rect clip) {
        DrawingBench bench;
        bench.List.AddBox({10, 10, 20, 20}, Red);
        // Cleared by hand to stand for an earlier picture that was not ready. A cover that hides
        // everything also hides that gap, so it makes the drawing complete again.
        bench.Recorded.IsComplete = false;
        // Holds the saved state until the lambda returns, so the clip applies to the covering box
        // and not to the red one before it.
        const auto scope = bench.List.Save();
        bench.List.Clip(clip);
        bench.List.AddBox(Whole, paint, style);
        return std::pair{bench.Recorded.Quads.size(), bench.Recorded.IsComplete};
    };
    EXPECT_EQ(coverWith(Color::White(), {}, Whole), std::pair(std::size_t{1}, true));
    // Each of these covers lets something through: a trace of colour, the rounded corners, or the
    // one row above a clip of height 99. The red box then has to stay, which makes two quads.
    EXPECT_EQ(coverWith(Color::White().WithAlpha(0.99F), {}, Whole).first, 2);
    EXPECT_EQ(coverWith(Color::White(), {.Radii = 4}, Whole).first, 2);
    EXPECT_EQ(coverWith(Color::White(), {}, {0, 0, 100, 99}).first, 2);

    // A box that fills none of itself adds nothing, and hides nothing: not even a picture over the whole screen.
    DrawingBench bench;
    bench.List.AddBox({10, 10, 20, 20}, Red);
    bench.List.AddSprite(*Sprite::FromSvg(TwoHalvesSvg), Whole);
    bench.List.AddBox(Whole, Color::White(), {.Fill = {.Amount = 0}});
    EXPECT_EQ(bench.Recorded.Quads.size(), 2);
    // This point lies in the right half of the picture, which is blue.
    EXPECT_EQ(PixelAt(bench.Shot(), 75, 50), BluePixel);
}

TEST(DrawList, FillsShowOnlyTheirPart) {
    // Each string reads upper left, upper right, lower left, lower right. A radial fill starts at
    // the top and runs clockwise, so three quarters of it leave out only the upper left; reversed,
    // one quarter lights only that.
    const std::vector<std::pair<PartialFill, std::string>> litQuarters{
        {{0.5F, FillMethod::Horizontal}, "#.#."},    {{0.5F, FillMethod::Horizontal, true}, ".#.#"},
        {{0.5F, FillMethod::Vertical}, "..##"},      {{0.75F, FillMethod::Radial}, ".###"},
        {{0.25F, FillMethod::Radial, true}, "#..."}, {{0, FillMethod::Radial}, "...."}};
    for (const auto& [fill, expected] : litQuarters) {
        DrawingBench bench;
        bench.List.AddBox(Whole, Color::White(), {.Fill = fill});
        const Bitmap shot = bench.Shot();
        std::string lit;
        for (const glm::ivec2 point : {glm::ivec2{25, 75}, {75, 75}, {25, 25}, {75, 25}}) {
            lit += PixelAt(shot, point.x, point.y) == WhitePixel ? '#' : '.';
        }
        EXPECT_EQ(lit, expected);
    }
}

TEST(DrawList, ClipsAndMaterialsEndWithTheirScope) {
    DrawingBench bench;
    {
        const auto scope = bench.List.Save();
        Material grey;
        grey.SetFloat(Material::SaturationName, 0);
        bench.List.Apply(grey);
        // A radius of 30 on a square of 60 makes this clip a circle about (30, 30).
        bench.List.Clip({0, 0, 60, 60}, 30);
        // Narrows the clip before it instead of replacing it: (45, 30) lies in the circle but
        // beyond x = 40, and (2, 2) lies within x = 40 but outside the circle.
        bench.List.Clip({0, 0, 40, 100});
        bench.List.AddBox(Whole, Red);
    }
    bench.List.AddBox({90, 90, 10, 10}, Red);
    const Bitmap shot = bench.Shot();
    // Without saturation red keeps only its brightness, 0.299 of 255, which is 76.
    EXPECT_EQ(PixelAt(shot, 30, 30), (Pixel{76, 76, 76, 255}));
    EXPECT_EQ(PixelAt(shot, 45, 30), BlackPixel);
    EXPECT_EQ(PixelAt(shot, 2, 2), BlackPixel);
    EXPECT_EQ(PixelAt(shot, 95, 95), RedPixel);
}

TEST(DrawList, BlurMixesOnlyWhatLiesBehind) {
    DrawingBench bench;
    bench.List.AddBox({0, 0, 50, 100}, Color::White());
    bench.List.AddBlur({0, 0, 100, 50}, 16);
    bench.List.AddBox({50, 0, 5, 5}, Red);
    const Bitmap shot = bench.Shot();
    // The column just right of the white edge, so a little less than half of what is mixed in is
    // white.
    EXPECT_NEAR(PixelAt(shot, 50, 25).R, 124, 12);
    // Above the blurred area the edge stays hard, and the red box added after the blur is not
    // mixed in either.
    EXPECT_EQ(PixelAt(shot, 50, 75), BlackPixel);
    EXPECT_EQ(PixelAt(shot, 50, 2), RedPixel);
}

TEST(DrawList, OverlappingHolesStayClear) {
    DrawingBench bench;
    const std::vector<Rect> holes{{10, 10, 50, 50}, {40, 40, 50, 50}};
    bench.List.AddBoxWithHoles(Whole, Color::White(), holes, 10);
    const Bitmap shot = bench.Shot();
    // This point lies in both holes, where a fill that alternates between inside and outside would
    // paint it white again.
    EXPECT_EQ(PixelAt(shot, 50, 50), BlackPixel);
    EXPECT_EQ(PixelAt(shot, 70, 70), BlackPixel);
    // The holes have corners rounded by 10, so the outermost pixel of a hole's square still
    // belongs to the box.
    EXPECT_EQ(PixelAt(shot, 10, 10), WhitePixel);
    EXPECT_EQ(PixelAt(shot, 80, 20), WhitePixel);
}

TEST(DrawList, BatchesByTextureAndLeavesOutTheUnseen) {
    DrawingBench bench;
    const TextLayout text(bench.Fonts, "ab", {.Size = 12});
    for (int row = 0; row < 5; ++row) {
        // The rounded corners matter: a square opaque box over the whole screen would drop the
        // quads of the rows before it.
        bench.List.AddBox(Whole, Red, {.Radii = 8});
        bench.List.AddText(text, {10, 90});
        bench.List.AddBox(Whole.Moved({200, 0}), Red);
        bench.List.AddBox(Whole, Red.WithAlpha(0));
    }
    EXPECT_EQ(bench.Recorded.Batches.size(), 1);
    // Each of the five rows adds one box and two letters. The box moved off the screen and the
    // fully transparent one add nothing.
    EXPECT_EQ(bench.Recorded.Quads.size(), 15);
}

TEST(Sprite, FramesFlipsAndCropsShowTheRightPart) {
    const auto sheet = Sprite::FromSvg(TwoHalvesSvg);
    DrawingBench bench;
    bench.List.AddSprite(*sheet->FindFrame("blue"), {0, 0, 100, 30});
    bench.List.AddSprite(*sheet, {0, 30, 100, 30}, {}, {.FlipX = true});
    // A 2 to 1 sheet cropped to a square keeps one half, and the pivot at 0 picks the left one,
    // all red. Squeezed in whole, or cropped about its middle, it would be blue at x = 35.
    bench.List.AddSprite(*sheet, {0, 60, 40, 40}, {}, {.Crop = true, .CropPivot = {0, 0}});
    const Bitmap shot = bench.Shot();
    EXPECT_EQ(PixelAt(shot, 10, 15), BluePixel);
    EXPECT_EQ(PixelAt(shot, 90, 45), RedPixel);
    EXPECT_EQ(PixelAt(shot, 35, 80), RedPixel);
    // A frame of 100 by 100 is one world unit each way. Its pivot of "0 100" is the lower left
    // corner, as y runs down in SVG, so the bounds start at zero.
    EXPECT_EQ(sheet->FindFrame("blue")->Bounds(), (Rect{0, 0, 1, 1}));
    EXPECT_EQ(sheet->FindFrame("green"), nullptr);
}

TEST(Sprite, RefusesWhatIsNoPicture) {
    // Besides broken markup these cover a missing size, a width of zero and a border with one
    // number where four are needed.
    for (const char* contents : {"", "<svg", "<html/>", "<svg/>", R"(<svg width="0" height="4"/>)",
                                 R"(<svg width="4" height="4" data-border="1"/>)"}) {
        EXPECT_THROW(Sprite::FromSvg(contents), FormatError) << contents;
    }
    EXPECT_THROW(Sprite::FromPng("\x89PNG"), FormatError);
}

TEST(RasterCache, RasterisesOnceForASizeAndKeepsToItsBudget) {
    const auto picture = Sprite::FromSvg(TwoHalvesSvg)->Source();
    // Room for one raster at scale 1, which takes 200 * 100 * 4 = 80,000 bytes, but not for the
    // one at scale 2, which takes 320,000.
    RasterCache cache(100'000);
    const auto small = cache.Find(picture, 1);
    // Nearby scales share a raster, so a picture that grows or shrinks a little is not made again
    // in each frame.
    EXPECT_EQ(cache.Find(picture, 1.03F), small);
    EXPECT_EQ(cache.Find(picture, 0.7F), small);
    EXPECT_EQ(cache.Find(picture, 2)->Width, 400);

    // The frame between these two calls uses only the small raster, so the big one is what goes
    // when the cache is over its budget.
    cache.BeginFrame(true);
    cache.Find(picture, 1);
    cache.BeginFrame(true);
    EXPECT_EQ(cache.Bytes(), small->Bytes());
    EXPECT_EQ(cache.Find(picture, 1), small);
}

/// What the next scene finds of a picture that the last one let go of and loads again.
std::shared_ptr<const Picture> LoadedAgain(std::shared_ptr<const Picture>& picture, const char* contents) {
    // Clears the caller's pointer through the reference. If that was the last owner, the old
    // picture is gone before the new one is loaded, and the cache cannot recognise it by its
    // address.
    picture.reset();
    return Sprite::FromSvg(contents)->Source();
}

TEST(RasterCache, FindsAPictureLoadedAgainAtOnce) {
    auto picture = Sprite::FromSvg(TwoHalvesSvg)->Source();
    const std::weak_ptr<const Picture> first = picture;
    RasterCache cache;
    // Big enough to be made on a worker, which a hurried frame would not wait for.
    const auto raster = cache.Find(picture, 8);
    cache.DropPixelsHeldElsewhere([](const auto&) { return true; });
    cache.BeginFrame(false);

    const auto again = LoadedAgain(picture, TwoHalvesSvg);
    cache.BeginFrame(false);
    // The same raster for a different picture object with the same contents, even though its
    // pixels have been dropped.
    EXPECT_EQ(cache.Find(again, 8), raster);
    // The cache must not keep a picture alive merely to recognise it later.
    EXPECT_TRUE(first.expired());
}

TEST(RasterCache, DropsWhatNobodyElseHoldsFirstWhenOverBudget) {
    const char* redSvg = R"(<svg width="200" height="100"><rect width="200" height="100" fill="#F00"/></svg>)";
    // Both pictures measure 200 by 100, so the budget can be counted in whole rasters.
    constexpr std::size_t OneRaster = 200 * 100 * sizeof(Pixel);
    for (const std::size_t rasters : {0, 1, 2}) {
        RasterCache cache(rasters * OneRaster);
        const auto shown = Sprite::FromSvg(TwoHalvesSvg)->Source();
        auto released = Sprite::FromSvg(redSvg)->Source();
        const std::weak_ptr<const Picture> before = released;
        cache.BeginFrame(false);
        const auto releasedRaster = cache.Find(released, 1);
        const auto shownRaster = cache.Find(shown, 1);
        // Pixels that have gone to the screen still count, as what they take there.
        cache.DropPixelsHeldElsewhere([](const auto&) { return true; });

        const auto again = LoadedAgain(released, redSvg);
        // A frame that draws neither.
        cache.BeginFrame(false);
        // The first call ends the frame that used both rasters, this one ends the frame that used
        // neither, so recent use does not protect them.
        cache.BeginFrame(false);
        EXPECT_EQ(cache.Bytes(), rasters * OneRaster) << rasters;
        // The test still holds the old rasters, so a new one cannot land at the same address and
        // pass for them. With room for one, the raster whose picture is still owned stays.
        EXPECT_EQ(cache.Find(shown, 1) == shownRaster, rasters > 0) << rasters;
        EXPECT_EQ(cache.Find(again, 1) == releasedRaster, rasters > 1) << rasters;
        EXPECT_TRUE(before.expired());
    }
}

TEST(RasterCache, TellsAChangedFileFromTheOneBefore) {
    const auto original = Sprite::FromSvg(TwoHalvesSvg)->Source();
    RasterCache cache;
    const auto raster = cache.Find(original, 1);
    // One change alters a colour, the other only the width in the root element, since no rectangle
    // is 200 wide.
    for (const std::string& changed :
         {ReplaceAll(TwoHalvesSvg, "#00F", "#0F0"), ReplaceAll(TwoHalvesSvg, R"(width="200")", R"(width="300")")}) {
        const auto other = cache.Find(Sprite::FromSvg(changed)->Source(), 1);
        EXPECT_NE(other, raster) << changed;
        EXPECT_NE(other->Pixels, raster->Pixels) << changed;
    }
    EXPECT_EQ(cache.Find(original, 1), raster);
}

/// Edges and a curve across the edges of the bands it is made in at a scale of 8, with a view box of its own.
constexpr const char* OverlappingSvg = R"(<svg width="60" height="70" viewBox="-5 -5 30 35">
    <circle cx="10" cy="12" r="11" fill="#E84" opacity="0.7"/>
    <rect x="2.3" y="-1.7" width="9.1" height="24.6" fill="#28C"/></svg>)";

TEST(RasterCache, MakesABigDrawingInBandsThatJoinWithoutASeam) {
    const auto picture = Sprite::FromSvg(OverlappingSvg)->Source();
    RasterCache cache;
    cache.Prefetch(picture, 8);
    const auto banded = cache.Find(picture, 8);
    // Made in one go without the cache, as the measure for the banded one. At a scale of 8 both
    // are 480 by 560.
    const Bitmap whole = picture->Rasterize(8);
    ASSERT_EQ(banded->Width, whole.Width);
    ASSERT_EQ(banded->Height, whole.Height);
    // A curve is flattened a little differently in each band, by a level or two at most.
    const auto isClose = [](Pixel a, Pixel b) {
        return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B), std::abs(a.A - b.A)}) <= 2;
    };
    EXPECT_TRUE(std::ranges::equal(banded->Pixels, whole.Pixels, isClose));
}

TEST(RasterCache, KeepsBigDrawingsOnDiskForTheNextLaunch) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("kept-rasters-{}", getpid());
    const auto picture = Sprite::FromSvg(OverlappingSvg)->Source();
    // Each call has a cache of its own, as a fresh start of the program would, so only the folder
    // carries anything over. The bitmap is returned as a copy, and the cache is gone before the
    // files are looked at.
    const auto launch = [&](std::size_t budget) {
        RasterCache cache;
        cache.KeepOnDisk(folder, budget);
        cache.Prefetch(picture, 8);
        return *cache.Find(picture, 8);
    };
    const auto keptFiles = [&] {
        return std::vector(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    };
    // Clears what an earlier run with the same id may have left. The cache then has to create the
    // folder itself.
    std::filesystem::remove_all(folder);
    const Bitmap made = launch(4 << 20);
    ASSERT_EQ(keptFiles().size(), 1);
    const std::filesystem::path kept = keptFiles().front().path();
    // The pixels, and their checksum.
    EXPECT_EQ(std::filesystem::file_size(kept), made.Bytes() + sizeof(std::uint64_t));

    // What is read back is what was written, and nothing else of the same length. Made in bands, it is told from a
    // raster made again whole.
    const Bitmap whole = picture->Rasterize(8);
    // Needed for the checks below: if both ways gave the same pixels, a raster read from disk
    // could not be told from one made anew.
    ASSERT_NE(made.Pixels, whole.Pixels);
    EXPECT_EQ(launch(4 << 20).Pixels, made.Pixels);
    const std::string written = ReadFile(kept);
    // The first byte, one amid the pixels and the last one, so that both the pixels and the
    // checksum are hit. Inverting all the bits makes sure that the byte differs.
    for (const std::size_t changedAt : {std::size_t{0}, made.Bytes() / 2, written.size() - 1}) {
        std::string changed = written;
        changed[changedAt] = static_cast<char>(~changed[changedAt]);
        WriteFileAtomically(kept, changed);
        EXPECT_EQ(launch(4 << 20).Pixels, whole.Pixels) << "changed at " << changedAt;
    }

    // Nor is a file cut short.
    WriteFileAtomically(kept, written);
    std::filesystem::resize_file(kept, 100);
    EXPECT_EQ(launch(4 << 20).Pixels, whole.Pixels);

    // A launch with less room leaves out what was used longest ago.
    launch(4 << 20);
    // One byte less than the pixels alone need, so the only file has to go. The temporary cache is
    // destroyed at the end of this statement, before the files are counted.
    RasterCache(RasterCache::DefaultBudget).KeepOnDisk(folder, made.Bytes() - 1);
    EXPECT_TRUE(keptFiles().empty());
    std::filesystem::remove_all(folder);
}

TEST(RasterCache, DropsOnlyThePixelsKeptElsewhere) {
    const auto picture = Sprite::FromSvg(TwoHalvesSvg)->Source();
    RasterCache cache;
    const auto kept = cache.Find(picture, 1);
    const auto shown = cache.Find(picture, 2);
    const std::size_t bytes = cache.Bytes();

    // The callback says which bitmaps have their pixels elsewhere. It picks only the one at scale
    // 2, so the other keeps its 80,000 bytes.
    cache.DropPixelsHeldElsewhere([&](const auto& bitmap) { return bitmap == shown; });
    EXPECT_TRUE(shown->Pixels.empty());
    EXPECT_EQ(shown->Width, 400);
    EXPECT_EQ(kept->Bytes(), 200 * 100 * sizeof(Pixel));
    // An emptied bitmap is still the cached one: it keeps its size, is found again instead of
    // being made anew, and counts in full.
    EXPECT_EQ(cache.Find(picture, 2), shown);
    EXPECT_EQ(cache.Bytes(), bytes);
}

/// Hurried frames, until the workers have handed over so many bytes of rasters or a long while has passed.
void AwaitRasters(RasterCache& cache, std::size_t bytes) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Asked for zero bytes, this returns at once. Giving up reports nothing, so the caller's own
    // check has to fail then.
    while (cache.Bytes() < bytes && std::chrono::steady_clock::now() < giveUp) {
        // Finished rasters enter the cache when a frame begins, so sleeping alone would not raise
        // the count.
        cache.BeginFrame(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(DrawList, ANewPartIsLeftOutWhileItMayWaitAndThenDrawnAsItIsUntilShown) {
    const auto sprite = Sprite::FromSvg(OverlappingSvg);
    PartFrames part;
    std::vector<bool> drawn;
    // Frame 1, on show, drew what the part lies in. A raster cache of its own in every frame never has the part's
    // picture, so the part is never whole and no frame after is shown.
    for (std::uint64_t frame = 2; frame < 2 + Rehearsal::MostFrames + 30; ++frame) {
        DrawingBench bench;
        bench.Rasters.BeginFrame(false);
        bench.List.ShowNewPartsWhole(frame, 1);
        // EndPart needs the start returned here, and what is added between the two calls belongs
        // to the part.
        const DrawList::PartStart start = bench.List.BeginPart(part, true);
        bench.List.AddSprite(*sprite, {0, 0, 480, 560});
        bench.List.EndPart(part, start);
        // Left out, it leaves the frame complete; drawn without its picture, it holds the frame.
        EXPECT_EQ(bench.Recorded.IsComplete, part.IsLeftOut);
        drawn.push_back(!part.IsLeftOut);
    }
    std::vector<bool> expected(Rehearsal::MostFrames, false);
    expected.resize(drawn.size(), true);
    EXPECT_EQ(drawn, expected);
}

TEST(RasterCache, AHurriedFrameMakesAheadWhatItDrawsOutOfSight) {
    const auto sprite = Sprite::FromSvg(OverlappingSvg);
    // Eight times its size: big enough for the workers.
    const Rect big{0, 0, 480, 560};
    const Rect small{0, 0, 60, 70};
    const struct {
        const char* Hidden;
        Rect Shown;
        Vector2 Aside;
        Color Tint;
        bool IsPatient;
        bool IsMadeAhead;
    } cases[] = {{"beside the screen", big, {-600, 0}, Color::White(), false, true},
                 {"transparent", big, {}, Color::White().WithAlpha(0), false, true},
                 {"in a frame that waits for everything", big, {-600, 0}, Color::White(), true, false},
                 {"small, which a frame could make as it shows", small, {-600, 0}, Color::White(), false, true}};
    for (const auto& [hidden, shown, aside, tint, isPatient, isMadeAhead] : cases) {
        DrawingBench bench;
        bench.Rasters.BeginFrame(isPatient);
        // Moved aside by -600, the big picture spans x from -600 to -120, wholly left of the
        // screen. Out of sight, it must not hold up the frame.
        bench.List.AddSprite(*sprite, shown.Moved(aside), Paint(tint));
        EXPECT_TRUE(bench.Recorded.IsComplete) << hidden;
        // One byte is enough to wait for, as a raster is counted whole once it is handed over.
        AwaitRasters(bench.Rasters, isMadeAhead ? 1 : 0);
        // Time for what should not have been asked for to have been made.
        std::this_thread::sleep_for(std::chrono::milliseconds(isMadeAhead ? 0 : 200));
        bench.Rasters.BeginFrame(false);
        const auto pixels = static_cast<std::size_t>(shown.Width * shown.Height);
        // 480 * 560 * 4 = 1,075,200 bytes for the big picture and 16,800 for the small one. The
        // patient frame must not have asked for anything.
        EXPECT_EQ(bench.Rasters.Bytes(), isMadeAhead ? pixels * sizeof(Pixel) : 0) << hidden;

        // Coming into view, what was made ahead is there at once.
        Drawing next;
        // A second list on the same rasters, within the hurried frame begun above, so it is
        // complete only if the raster is there already.
        DrawList(next, {100, 100}, bench.Rasters, bench.Glyphs).AddSprite(*sprite, shown);
        EXPECT_EQ(next.IsComplete, isMadeAhead) << hidden;
    }
}

TEST(RasterCache, WhatAFrameWaitsForIsMadeBeforeWhatIsOnlyForeseen) {
    const struct {
        const char* Wanted;
        std::optional<float> ForeseenAt;
    } cases[] = {{"a picture that nothing foresaw", std::nullopt},
                 {"a foreseen picture that comes into view", 4},
                 {"one foreseen at another size", 8}};
    for (const auto& [wantedOne, foreseenAt] : cases) {
        // Drawings that differ, so that each is made anew.
        std::vector<std::shared_ptr<const Picture>> foreseen;
        for (int index = 0; index < 24; ++index) {
            // The radii run from 5 to 28. Alike, the drawings would share one raster and leave the
            // workers nothing to queue.
            foreseen.push_back(
                Sprite::FromSvg(ReplaceAll(OverlappingSvg, R"(r="11")", fmt::format(R"(r="{}")", 5 + index)))
                    ->Source());
        }
        const auto wanted = Sprite::FromSvg(TwoHalvesSvg)->Source();
        // Far more than the 24 rasters need, about 26 million bytes, so none is dropped and the
        // byte count below shows how many were made.
        RasterCache cache(std::size_t{1} << 30);
        cache.BeginFrame(false);
        for (const auto& picture : foreseen) {
            cache.Foresee(picture, 8);
        }
        // Behind all the others.
        if (foreseenAt) {
            cache.Foresee(wanted, *foreseenAt);
        }
        std::shared_ptr<const Bitmap> found;
        // In a hurried frame Find gives null while there is nothing to show. Each round waits for
        // at least one more raster to come in and then asks again.
        while (!(found = cache.Find(wanted, 4))) {
            AwaitRasters(cache, cache.Bytes() + 1);
        }
        // The workers had left most of the foreseen for it.
        const std::size_t foreseenBytes = 480 * 560 * sizeof(Pixel);
        // Fewer than 12 of the 24 may be done by then. In plain order of asking, the wanted one
        // would have come after nearly all of them.
        EXPECT_LT(cache.Bytes() - found->Bytes(), foreseen.size() * foreseenBytes / 2) << wantedOne;
    }
}

TEST(RasterCache, AHurriedFrameMakesDoWhileAWorkerRasterises) {
    const auto picture = Sprite::FromSvg(TwoHalvesSvg)->Source();
    RasterCache cache;
    cache.BeginFrame(false);
    // Small enough to be made within a hurried frame. It has to be there, as it is what stands in
    // for the bigger one on the next line.
    ASSERT_NE(cache.Find(picture, 1), nullptr);
    EXPECT_NE(cache.Find(picture, 8), nullptr);
    cache.BeginFrame(true);
    // The patient frame waits for the true size, 200 * 8 = 1600 pixels wide, and no longer accepts
    // the smaller raster.
    EXPECT_EQ(cache.Find(picture, 8)->Width, 1600);
}

} // namespace
} // namespace Platform
