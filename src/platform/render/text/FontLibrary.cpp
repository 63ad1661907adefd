/*
 * Matches a family, weight and slant to an installed font through fontconfig and keeps one opened
 * face per distinct request. A lookup tries the cache first; a miss builds a pattern, takes the
 * closest match and opens the file it names. The fontconfig configuration loads at the first miss,
 * so creating a library costs little.
 */
#include "platform/render/text/FontLibrary.h"

#include "platform/core/Errors.h"
#include "platform/render/text/FontFace.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

namespace Platform {
namespace {

using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;

// Stays 0 when the property is missing, which reads as a roman slant or as the first face in the
// file.
int IntegerOf(const Pattern& pattern, const char* property) {
    int value = 0;
    FcPatternGetInteger(pattern.get(), property, 0, &value);
    return value;
}

} // namespace

FontLibrary::FontLibrary() : _config(nullptr, FcConfigDestroy) {}

FontLibrary::~FontLibrary() = default;

FontFace& FontLibrary::Find(const std::string& family, int weight, bool italic) {
    // Inserts an empty entry for a new key, so if `Open` throws, the entry stays null and the next
    // call tries again.
    std::unique_ptr<FontFace>& face = _faces[{family, weight, italic}];
    if (!face) {
        face = Open(family, weight, italic);
    }
    return *face;
}

std::unique_ptr<FontFace> FontLibrary::Open(const std::string& family, int weight, bool italic) {
    if (!_config) {
        _config.reset(FcInitLoadConfigAndFonts());
    }
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(_config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(_config.get(), wanted.get(), &result), FcPatternDestroy);
    // Points into `match`, which has to live until the face is built.
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        throw IoError(fmt::format("No font is installed that could stand for {}", family));
    }
    // A face with no italics comes back with the matrix that would lean it.
    FcMatrix* lean = nullptr;
    const bool isUpright = IntegerOf(match, FC_SLANT) == FC_SLANT_ROMAN ||
                           FcPatternGetMatrix(match.get(), FC_MATRIX, 0, &lean) == FcResultMatch;
    return std::make_unique<FontFace>(reinterpret_cast<const char*>(file), IntegerOf(match, FC_INDEX),
                                      italic && isUpright);
}

} // namespace Platform
