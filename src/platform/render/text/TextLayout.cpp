/*
 * Breaks styled text into lines, looks for a size that fits the box and places glyphs and carets.
 * The constructor parses the text and hands it to a short-lived typesetter, which turns each
 * character into a cell, tries sizes, cuts if asked and still needed, and writes the result into
 * the layout. Cells are measured once; each try at a size rebuilds the shared size, room and
 * lines, so cutting and placing work on whatever the last try left behind.
 */
#include "platform/render/text/TextLayout.h"

#include "platform/render/sprites/Sprite.h"
#include "platform/render/text/FontFace.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/RichText.h"

#include <algorithm>

namespace Platform {
namespace {

// In font sizes.
constexpr float IconHeight = 1.15F;
constexpr float IconMargin = 0.06F;
constexpr float IconMiddle = 0.36F;
/// Lets a text fit a box that was made exactly its size, whatever rounding did on the way.
constexpr float Slack = 0.002F;

constexpr char32_t EllipsisMark = U'…';
constexpr int BoldWeight = 700;
constexpr int ShrinkingSteps = 8;

bool IsBlank(char32_t codePoint) {
    return codePoint <= U' ' || codePoint == U'\u200B';
}

bool IsDash(char32_t codePoint) {
    return codePoint == U'-' || codePoint == U'–' || codePoint == U'—';
}

Vector2 IconSize(const Sprite& icon) {
    return {IconHeight * icon.Size().x / icon.Size().y, IconHeight};
}

} // namespace

/// Lays one text out. It measures in font sizes, so that trying another size only means breaking lines again.
class Typesetter {
public:
    Typesetter(FontLibrary& fonts, const TextFormat& format, Vector2 box)
        : _fonts(fonts), _format(format), _box(box), _face(fonts.Find(format.Font, format.Weight, format.Italic)) {}

    void Set(const std::vector<StyledCharacter>& characters, const Sprite* icons, TextLayout& layout) {
        _cells.reserve(characters.size());
        for (const StyledCharacter& character : characters) {
            AddCell(character, icons);
        }
        layout._codePointCount = static_cast<int>(_cells.size());
        // If `Shrink` fails, the lines are those for `MinSize` when that was tried, else those for
        // the full size.
        layout._fits = FitsAt(_format.Size) || Shrink();
        if (!layout._fits && _format.Ellipsis) {
            Cut();
        }
        Place(layout);
    }

private:
    // `Glyph.Size` holds the character's scale here; `PlaceLine` turns it into a real size on a
    // copy.
    struct Cell {
        PlacedGlyph Glyph;
        float Advance = 0;
        /// Applies unless the cell starts a line.
        float GapBefore = 0;
    };

    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        /// Without the blanks at its end.
        float Width = 0;
        float Height = 0;
        bool IsCut = false;
    };

    FontFace& FaceFor(const StyledCharacter& character) {
        const int weight = character.Bold ? std::max(_format.Weight, BoldWeight) : _format.Weight;
        FontFace& face = character.Bold || character.Italic
                             ? _fonts.Find(_format.Font, weight, _format.Italic || character.Italic)
                             : _face;
        return IsBlank(character.CodePoint) || face.Has(character.CodePoint) ? face : _fonts.Fallback(weight);
    }

    void AddCell(const StyledCharacter& character, const Sprite* icons) {
        const char32_t codePoint = character.CodePoint == U'\t' ? U' ' : character.CodePoint;
        Cell cell{{.Index = static_cast<int>(_cells.size()),
                   .CodePoint = codePoint,
                   .Size = character.Scale,
                   .Tint = character.Tint}};
        // A sprite that is missing still takes a cell, of no width, because a cell's position is
        // its code point's index.
        if (character.SpriteIndex) {
            cell.Glyph.Icon = icons ? icons->FrameAt(*character.SpriteIndex) : nullptr;
            cell.Advance = cell.Glyph.Icon ? (IconSize(*cell.Glyph.Icon).x + 2 * IconMargin) * character.Scale : 0;
        } else if (codePoint == U' ' || !IsBlank(codePoint)) {
            // Of the blanks, only the space gets a face and a width; a newline or zero-width space
            // has neither, which also stops kerning across it.
            FontFace& face = FaceFor(character);
            cell.Glyph.Face = &face;
            cell.Advance = face.Advance(codePoint) * character.Scale;
            const bool continuesFace = !_cells.empty() && _cells.back().Glyph.Face == &face;
            const float kerning = continuesFace ? face.Kerning(_cells.back().Glyph.CodePoint, codePoint) : 0;
            cell.GapBefore = (kerning + _format.LetterSpacing) * character.Scale;
        }
        _cells.push_back(cell);
    }

    float StepOver(std::size_t index, std::size_t lineBegin) const {
        return _cells[index].Advance + (index > lineBegin ? _cells[index].GapBefore : 0);
    }

    // Needs an index of at least 1. A dash allows a break after it only when it follows something
    // other than a blank, so `well-known` can part after the dash but ` -5` cannot.
    bool MayBreakBefore(std::size_t index) const {
        const char32_t before = _cells[index - 1].Glyph.CodePoint;
        return IsBlank(before) || (IsDash(before) && index >= 2 && !IsBlank(_cells[index - 2].Glyph.CodePoint));
    }

    Line Measure(std::size_t begin, std::size_t end) const {
        Line line{begin, end};
        float pen = 0;
        // An empty line has no cell to take its height from, so it counts as regular size.
        float scale = begin == end ? 1 : 0;
        for (std::size_t index = begin; index < end; ++index) {
            pen += StepOver(index, begin);
            scale = std::max(scale, _cells[index].Glyph.Size);
            line.Width = IsBlank(_cells[index].Glyph.CodePoint) ? line.Width : pen;
        }
        line.Height = scale * _format.LineHeight;
        return line;
    }

    // Returns one past the line's last cell. With room for 5 and advances of 1, `ab cdef`
    // overflows at `e` and breaks before `c`, while `abcdefg` has no break to go back to and
    // splits before `f`.
    std::size_t EndOfLine(std::size_t begin) {
        std::size_t lastBreak = begin;
        float pen = 0;
        for (std::size_t index = begin; index < _cells.size(); ++index) {
            const char32_t codePoint = _cells[index].Glyph.CodePoint;
            if (codePoint == U'\n') {
                return index + 1;
            }
            pen += StepOver(index, begin);
            // The first cell is taken however wide it is, or a very narrow box would keep the text
            // from moving on. Blanks may hang over the edge.
            if (index == begin || IsBlank(codePoint)) {
                continue;
            }
            lastBreak = MayBreakBefore(index) ? index : lastBreak;
            if (_format.Wrap && pen > _room.x) {
                _splitsWord = _splitsWord || lastBreak == begin;
                return lastBreak == begin ? index : lastBreak;
            }
        }
        return _cells.size();
    }

    /// Breaks the lines for that size.
    bool FitsAt(float size) {
        _size = size;
        // A box 200 wide has room for 5 font sizes at size 40; an unbounded side stays infinite.
        _room = _box / size + Slack;
        _splitsWord = false;
        _lines.clear();
        std::size_t begin = 0;
        // Runs once even for an empty text, which so gets one line with a height.
        do {
            begin = _lines.emplace_back(Measure(begin, EndOfLine(begin))).End;
        } while (begin < _cells.size());
        if (!_cells.empty() && _cells.back().Glyph.CodePoint == U'\n') {
            _lines.push_back(Measure(begin, begin));
        }
        const Vector2 extent = Extent();
        // The room between lines is not ink, so a single line may be as tall as its box.
        const float spare = std::max(_format.LineHeight - 1, 0.0F);
        // A split word counts as not fitting only while a smaller size is left to try.
        const bool wouldRatherShrink = _splitsWord && _format.MinSize > 0 && size > _format.MinSize;
        return extent.x <= _room.x && extent.y - (_lines.size() == 1 ? spare : 0) <= _room.y && !wouldRatherShrink;
    }

    Vector2 Extent() const {
        Vector2 extent{0};
        for (const Line& line : _lines) {
            extent = {std::max(extent.x, line.Width), extent.y + line.Height};
        }
        return extent;
    }

    bool Shrink() {
        if (_format.MinSize <= 0 || _format.MinSize >= _format.Size || !FitsAt(_format.MinSize)) {
            return false;
        }
        // At each step `fitting` has passed and `tooBig` has failed. Eight halvings narrow a range
        // from 20 to 40 down to less than 0.1.
        float fitting = _format.MinSize;
        float tooBig = _format.Size;
        for (int step = 0; step < ShrinkingSteps; ++step) {
            const float middle = (fitting + tooBig) / 2;
            (FitsAt(middle) ? fitting : tooBig) = middle;
        }
        // The last step may have failed, so the lines are broken again for the size that passed.
        return FitsAt(fitting);
    }

    void Cut() {
        while (_lines.size() > 1 && Extent().y > _room.y) {
            _lines.pop_back();
            _lines.back().IsCut = true;
        }
        const float markWidth = _face.Advance(EllipsisMark);
        for (Line& line : _lines) {
            if (!line.IsCut && line.Width <= _room.x) {
                continue;
            }
            // Measuring again leaves out blanks before the mark and clears `IsCut`, which is why
            // that is set afterwards.
            while (line.End > line.Begin && line.Width + markWidth > _room.x) {
                line = Measure(line.Begin, line.End - 1);
            }
            line.Width += markWidth;
            line.IsCut = true;
        }
    }

    void Place(TextLayout& layout) {
        const int alignment = static_cast<int>(_format.Alignment);
        // Relies on the order of the enum, three to a row: `BottomRight` is 8, which gives column
        // 2 and row 2, so a share of 1 each way puts all the spare room left of and above the
        // text.
        const Vector2 share = Vector2(alignment % 3, alignment / 3) / 2.0F;
        const Vector2 extent = Extent() * _size;
        // An unbounded side shrinks to the text, since infinity times a share of 0 would not be a
        // number.
        const Vector2 box{std::isinf(_box.x) ? extent.x : _box.x, std::isinf(_box.y) ? extent.y : _box.y};
        const Vector2 inset = (box - extent) * share;
        layout._bounds = {inset.x, -inset.y - extent.y, extent.x, extent.y};
        layout._fontSize = _size;
        layout._lineCount = static_cast<int>(_lines.size());
        layout._glyphs.reserve(_cells.size());
        float top = -inset.y;
        for (const Line& line : _lines) {
            top -= line.Height * _size;
            PlaceLine(line, {(box.x - line.Width * _size) * share.x, top, line.Width * _size, line.Height * _size},
                      layout);
        }
    }

    void PlaceLine(const Line& line, const Rect& area, TextLayout& layout) {
        // Capitals sit in the middle of the line, so a centred caption looks centred in any font.
        const float baseline = area.Center().y - _face.CapitalHeight() * area.Height / _format.LineHeight / 2;
        float pen = area.X;
        // Keeps caret indices equal to code point indices: it drops the previous line's end caret,
        // or repeats it for code points that were cut.
        layout._carets.resize(line.Begin, layout._carets.empty() ? Rect{} : layout._carets.back());
        for (std::size_t index = line.Begin; index < line.End; ++index) {
            layout._carets.push_back({pen, area.Y, 0, area.Height});
            pen += StepOver(index, line.Begin) * _size;
            PlacedGlyph glyph = _cells[index].Glyph;
            if (glyph.Icon || (glyph.Face && !IsBlank(glyph.CodePoint))) {
                // The pen has already passed this cell, so its advance is taken off again; the gap
                // before it stays.
                glyph.Pen = {pen - _cells[index].Advance * _size, baseline};
                glyph.Size *= _size;
                layout._glyphs.push_back(glyph);
            }
        }
        layout._carets.push_back({pen, area.Y, 0, area.Height});
        if (line.IsCut) {
            layout._glyphs.push_back({.Index = std::max(static_cast<int>(line.End) - 1, 0),
                                      .CodePoint = EllipsisMark,
                                      .Face = &_face,
                                      .Pen = {area.Max().x - _face.Advance(EllipsisMark) * _size, baseline},
                                      .Size = _size});
        }
    }

    FontLibrary& _fonts;
    const TextFormat& _format;
    Vector2 _box;
    FontFace& _face;
    std::vector<Cell> _cells;

    float _size = 0;
    Vector2 _room{};
    std::vector<Line> _lines;
    bool _splitsWord = false;
};

Rect PlacedGlyph::IconArea() const {
    return Rect::Around({0, 0.5F}, IconSize(*Icon) * Size).Moved(Pen + Vector2{IconMargin, IconMiddle} * Size);
}

TextLayout::TextLayout(FontLibrary& fonts, std::string_view text, const TextFormat& format, Vector2 box,
                       const Sprite* icons) {
    // Without a positive size the layout stays empty and still counts as fitting.
    if (format.Size > 0) {
        Typesetter(fonts, format, box)
            .Set(format.Rich ? ParseRichText(text, format.Size) : ParsePlainText(text), icons, *this);
    }
}

Rect TextLayout::Caret(int index) const {
    // Indices out of range are clamped, so code points past the last placed line get the last
    // caret.
    return _carets.empty() ? Rect{} : _carets[std::clamp(index, 0, static_cast<int>(_carets.size()) - 1)];
}

int TextLayout::CaretNear(Vector2 point) const {
    // Pairs compare height first, so the nearest line wins and the sideways distance decides
    // within it. With no carets the result is 0.
    const auto distance = [&](const Rect& caret) {
        return std::pair{std::abs(caret.Center().y - point.y), std::abs(caret.X - point.x)};
    };
    return static_cast<int>(std::ranges::min_element(_carets, {}, distance) - _carets.begin());
}

} // namespace Platform
