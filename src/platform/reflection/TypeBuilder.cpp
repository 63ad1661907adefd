/*
 * Describes the vector types and the string, and compiles `TypeOf` for the commonest types. One
 * template gives each vector its name, parser and printer; `BuildType` reaches the free `Describe`
 * functions by overload resolution.
 */
#include "platform/reflection/TypeBuilder.h"

#include "platform/core/Errors.h"

#include <fmt/format.h>

#include <sstream>

namespace Platform {
namespace {

/// Numbers apart by commas or blanks. One number fills the vector, and a three-part vector may leave out z.
template <class Vector>
Value ParseVector(std::string_view text) {
    std::vector<float> numbers;
    std::istringstream words(ReplaceAll(text, ",", " "));
    for (std::string word; words >> word;) {
        numbers.push_back(Parse<float>(word));
    }
    const auto count = std::ssize(numbers);
    // `2` read as a three-part vector gives (2, 2, 2). Text without any number has a count of 0
    // and fails the check below.
    if (count == 1) {
        return Box(Vector(numbers[0]));
    }
    if (count != Vector::length() && !(count == 2 && Vector::length() == 3)) {
        throw FormatError(Format("'{0}' is not {1} numbers", text, Vector::length()));
    }
    // Starts from zero so that a part left out has a value: `1, 2` becomes (1, 2, 0) in a
    // three-part vector.
    Vector vector(0);
    for (int i = 0; i < count; ++i) {
        vector[i] = numbers[i];
    }
    return Box(vector);
}

template <class Vector>
void DescribeVector(TypeBuilder<Vector>& type) {
    type.Named(Format("Vector{0}", Vector::length()));
    type.ParsedBy(&ParseVector<Vector>);
    // The parts are copied into an array because `fmt::join` needs a range.
    type.PrintedBy([](const void* value) -> FormatArgument {
        std::array<float, Vector::length()> numbers{};
        for (int i = 0; i < Vector::length(); ++i) {
            numbers[i] = Detail::At<Vector>(value)[i];
        }
        return fmt::format("({})", fmt::join(numbers, ", "));
    });
}

} // namespace

void Describe(TypeBuilder<Vector2>& type) {
    DescribeVector(type);
}

void Describe(TypeBuilder<Vector3>& type) {
    DescribeVector(type);
}

void Describe(TypeBuilder<Vector4>& type) {
    DescribeVector(type);
}

void Describe(TypeBuilder<std::string>& type) {
    type.Named("string");
}

// These match the `extern template` lines in the header, which stop other files from instantiating
// them; dropping one here would leave its users without a definition at link time.
template const Type& TypeOf<bool>();
template const Type& TypeOf<int>();
template const Type& TypeOf<float>();
template const Type& TypeOf<std::string>();
template const Type& TypeOf<Object>();
template const Type& TypeOf<Value>();

} // namespace Platform
