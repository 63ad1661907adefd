#pragma once

#include <string_view>
#include <vector>

namespace Duskmere::StringUtils {

/// Reads whole numbers between separators, skipping blanks and plus signs. A trailing separator gives a final 0;
/// any other missing number, or a stray character, is a `FormatError`.
std::vector<int> SplitAndParseInt(std::string_view text, char separator);

} // namespace Duskmere::StringUtils

namespace Duskmere::StringFormatUtil {

/// How many arguments a format pattern needs: its highest placeholder's index plus one, or 0 without placeholders.
int GetNumberOfArguments(std::string_view pattern);

} // namespace Duskmere::StringFormatUtil
