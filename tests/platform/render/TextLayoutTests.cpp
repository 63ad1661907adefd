#include "DrawingBench.h"
#include "platform/render/text/FontFace.h"
#include "platform/render/text/RichText.h"
#include "platform/render/text/Utf8.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

namespace Platform {
namespace {

constexpr float Unbounded = TextLayout::Unbounded;

class TextLayoutTest : public testing::Test {
protected:
    float WidthOf(std::string_view text) { return TextLayout(Fonts, text, {}).Size().x; }

    /// The glyphs, with a bar where a line ends.
    static std::string LinesOf(const TextLayout& layout) {
        std::u32string lines;
        const PlacedGlyph* last = nullptr;
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            lines += last && last->Pen.y != glyph.Pen.y ? U"|" : U"";
            lines += glyph.CodePoint;
            last = &glyph;
        }
        return EncodeUtf8(lines);
    }

    FontLibrary Fonts;
};

TEST(RichText, ReadsKnownTagsAndShowsTheRest) {
    for (const auto& [text, shown] : {std::pair{"<b>a</b><I>b</i></b>", "ab"},
                                      {"<color=\"red\">é</color><br><size=50%>►</size>", "é\n►"},
                                      {"1 < 2 <b>and</b> <3", "1 < 2 and <3"},
                                      {"<color=nope><what><sprite=0>", "<color=nope><what>"},
                                      {"a\xC3(\xC0\x80", "a\uFFFD(\uFFFD"}}) {
        EXPECT_EQ(StripRichTags(text), shown);
    }
    const auto nested = ParseRichText("<color=#F00>a<color=#00F><b>b</color>c</color></b>d", 40);
    EXPECT_EQ(nested[1].Tint, Color::Parse("#00F"));
    EXPECT_EQ(nested[2].Tint, Color::Parse("#F00"));
    EXPECT_TRUE(nested[2].Bold);
    EXPECT_FALSE(nested[3].Tint || nested[3].Bold);
}

TEST_F(TextLayoutTest, WrapsAtBlanksAndDashesAndSplitsOnlyWhatCannotFit) {
    const Vector2 box{WidthOf("oooo oo"), Unbounded};
    for (const auto& [text, lines] : {std::pair{"oooo oo", "oooooo"},
                                      {"oooo ooo", "oooo|ooo"},
                                      {"ooo-ooooo", "ooo-|ooooo"},
                                      {"oooooooo", "oooooo|oo"},
                                      {"o\no", "o|o"}}) {
        EXPECT_EQ(LinesOf(TextLayout(Fonts, text, {}, box)), lines);
    }
    EXPECT_EQ(TextLayout(Fonts, "oooo ooo", {.Wrap = false}, box).LineCount(), 1);
    EXPECT_EQ(TextLayout(Fonts, "abc", {}, {0, 0}).LineCount(), 3);
}

TEST_F(TextLayoutTest, AlignsInItsBox) {
    const TextLayout centred(Fonts, "Dusk  ", {.Alignment = TextAlignment::Center}, {400, 200});
    EXPECT_NEAR(glm::distance(centred.Bounds().Center(), {200, -100}), 0, 0.01);
    EXPECT_FLOAT_EQ(centred.Size().x, WidthOf("Dusk"));
    const TextLayout corner(Fonts, "Dusk", {.Alignment = TextAlignment::BottomRight}, {400, 200});
    EXPECT_NEAR(glm::distance(corner.Bounds().At({1, 0}), {400, -200}), 0, 0.01);
}

TEST_F(TextLayoutTest, ShrinksBeforeItSplitsAWordOrCuts) {
    const float width = WidthOf("Extraordinary");
    const TextLayout shrunk(Fonts, "Extraordinary", {.MinSize = 10}, {width / 2, 500});
    EXPECT_NEAR(shrunk.FontSize(), 20, 0.3);
    EXPECT_EQ(shrunk.LineCount(), 1);

    const TextLayout cut(Fonts, "Extraordinary days ahead of us", {.MinSize = 38, .Ellipsis = true}, {width, 50});
    EXPECT_FALSE(cut.Fits());
    EXPECT_THAT(LinesOf(cut), testing::MatchesRegex("Extraordi[a-z]*…"));
    EXPECT_LE(cut.Size().x, width + 0.1F);
}

TEST_F(TextLayoutTest, KernsAndFallsBackForMissingGlyphs) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
    const TextLayout layout(Fonts, "a►", {.Font = "Quicksand"});
    EXPECT_NE(layout.Glyphs()[0].Face, layout.Glyphs()[1].Face);
    EXPECT_TRUE(layout.Glyphs()[1].Face->Has(U'►'));
}

TEST_F(TextLayoutTest, FindsCaretsAcrossLines) {
    const TextLayout layout(Fonts, "ab\ncd\n", {});
    for (int index = 0; index <= 6; ++index) {
        EXPECT_EQ(layout.CaretNear(layout.Caret(index).Center()), index);
    }
    EXPECT_EQ(layout.Caret(3).X, 0);
    EXPECT_GT(TextLayout(Fonts, "", {}).Caret(0).Height, 0);
}

TEST(TextDrawing, RevealsByCodePointAndDrawsInlineSprites) {
    const auto icons = Sprite::FromSvg(TwoHalvesSvg);
    for (const auto& [revealed, quads] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}}) {
        DrawingBench bench;
        const TextLayout text(bench.Fonts, "<b>é</b> <sprite=1>x", {.Size = 20}, {100, 100}, icons.get());
        bench.List.AddText(text, {0, 100}, {.Revealed = revealed});
        EXPECT_EQ(bench.Recorded.Quads.size(), quads);
        const glm::ivec2 icon(text.Glyphs()[1].IconArea().Center() + Vector2{0, 100});
        EXPECT_EQ(PixelAt(bench.Shot(), icon.x, icon.y), revealed >= 3 ? BluePixel : BlackPixel);
    }
}

TEST(TextDrawing, GlyphsStandOnTheBaselineAtEverySize) {
    for (const float size : {14.0F, 40.0F, 90.0F}) {
        DrawingBench bench;
        const TextLayout text(bench.Fonts, "H", {.Size = size, .Alignment = TextAlignment::Center}, {100, 100});
        bench.List.AddText(text, {0, 100});
        const auto& corners = bench.Recorded.Quads.at(0).Corners;
        EXPECT_NEAR(glm::distance((corners[0].Position + corners[2].Position) / 2.0F, {50, 50}), 0, 1.5) << size;
    }
}

/// Text on a wide screen, recorded as a frame would be, patient or hurried, at a size.
class HurriedTextTest : public testing::Test {
protected:
    static constexpr glm::ivec2 Screen{6000, 400};

    /// With `cover`, an opaque screen is drawn over the text, and a word over that.
    bool Record(const std::string& text, bool patient, float size, bool cover = false) {
        const TextLayout layout(Bench.Fonts, text, {.Size = size}, Vector2(Screen));
        Bench.Glyphs.BeginFrame(patient);
        DrawList list(Bench.Recorded, Screen, Bench.Rasters, Bench.Glyphs);
        list.AddText(layout, {0, 200});
        if (cover) {
            list.AddBox(Rect::Between({}, Vector2(Screen)), Color::White());
            list.AddText(TextLayout(Bench.Fonts, "ok", {.Size = 20}, Vector2(Screen)), {0, 200});
        }
        return Bench.Recorded.IsComplete;
    }

    const std::vector<std::string> Alphabets{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
                                             "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ",
                                             "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρστυφχψω",
                                             "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя"};

    DrawingBench Bench;
};

TEST_F(HurriedTextTest, GlyphsNewAtEverySizeHoldTheFrameUntilLaterOnesHaveRenderedThem) {
    // Each alphabet is new to the atlas, until one takes a hurried frame too long.
    const auto held = std::ranges::find_if(Alphabets, [&](const auto& text) { return !Record(text, false, 60); });
    ASSERT_NE(held, Alphabets.end()) << "Every alphabet was rendered at once";

    int laterFrames = 0;
    while (!Record(*held, false, 60)) {
        ASSERT_LT(++laterFrames, 100);
    }
    EXPECT_EQ(Bench.Recorded.Quads.size(), DecodeUtf8(*held).size());
}

TEST_F(HurriedTextTest, GlyphsLateUnderAnOpaqueScreenDoNotHoldTheFrame) {
    ASSERT_TRUE(Record("ok", true, 20));
    // A whole alphabet at a new size takes a hurried frame too long, but nothing of it shows.
    EXPECT_TRUE(Record(Alphabets.front(), false, 60, true));
    EXPECT_EQ(Bench.Recorded.Quads.size(), 3);
}

TEST_F(HurriedTextTest, AGlyphAtANewSizeStandsInFromTheNearestSizeUntilItsOwnIsRendered) {
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    ASSERT_TRUE(Record(text, true, 20));
    // As a bouncing popup's text, at a new size every frame.
    for (float size = 21; size < 90; size *= 1.05F) {
        EXPECT_TRUE(Record(text, false, size)) << size;
        EXPECT_EQ(Bench.Recorded.Quads.size(), text.size()) << size;
    }
}

} // namespace
} // namespace Platform
