/*
 * Reads lists of whole numbers out of text, and counts the arguments that a format pattern asks
 * for. Both rely on the same strict digit test, which takes ASCII digits only.
 */
#include "foundation/game/utils/StringUtils.h"

#include "foundation/Namespaces.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace Duskmere {
namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

// Blanks and pluses go wherever they stand, so "1 2" reads as 12. One leading minus is allowed; a
// later one is a stray character.
int ParsePiece(std::string piece, bool mayBeEmpty) {
    std::erase_if(piece, [](char character) { return character == ' ' || character == '+'; });
    const std::string_view digits = std::string_view(piece).substr(piece.starts_with('-') ? 1 : 0);
    if (digits.empty() && mayBeEmpty) {
        return 0;
    }
    const auto number = std::ranges::all_of(digits, IsDigit) ? TryParse<int>(piece) : std::nullopt;
    if (!number) {
        throw FormatError("Input string was not in a correct format.");
    }
    return *number;
}

} // namespace

std::vector<int> StringUtils::SplitAndParseInt(std::string_view text, char separator) {
    const std::vector<std::string> pieces = Split(text, separator);
    std::vector<int> numbers;
    for (const std::string& piece : pieces) {
        // Compares addresses, not texts, so that only the last piece may be empty: "1,2," gives 1,
        // 2, 0, while "1,,2" throws.
        numbers.push_back(ParsePiece(piece, !text.empty() && &piece == &pieces.back()));
    }
    return numbers;
}

int StringFormatUtil::GetNumberOfArguments(std::string_view pattern) {
    // Escaped braces go first, or "{{0}}" would count as a placeholder.
    const std::string unescaped = ReplaceAll(pattern, "{{", "");
    int count = 0;
    for (std::string_view rest = unescaped; rest.find('{') != std::string_view::npos;) {
        rest.remove_prefix(rest.find('{') + 1);
        // Reads the digits right after the brace, so a format suffix does no harm: "{0} of {2:N1}"
        // gives 3.
        const std::string_view index(rest.begin(), std::ranges::find_if_not(rest, IsDigit));
        if (!index.empty() && rest.find('}') != std::string_view::npos) {
            count = std::max(count, Parse<int>(index) + 1);
        }
    }
    return count;
}

} // namespace Duskmere
