#pragma once

#include "ui/Namespaces.h"

#include <string>

namespace Duskmere {

/// How far along a mission or a chapter is, as cards and headers write it.
namespace ProgressText {

inline constexpr char ProgressColor[] = "#FFBC4A";

/// As in "2/5".
std::string Fraction(int reached, int total);
std::string Colored(const std::string& progress);

} // namespace ProgressText

} // namespace Duskmere
