#include "databinding/conversion/DefaultConverter.h"

#include "platform/core/Errors.h"
#include "platform/reflection/TypeBuilder.h"

#include <cmath>
#include <limits>
#include <utility>
#include <variant>

namespace Brindle::DataBinding {

namespace {

/// A number on its way between two types. Integers stay integers, so that none loses a digit on a processor whose
/// `long double` is only a `double`.
using Number = std::variant<std::int64_t, std::uint64_t, double>;

/// A primitive type, and the ways between it and a number.
struct Primitive {
    TypeGetter Described;
    Number (*ToNumber)(const Value& value);
    Value (*FromNumber)(const Number& number);
    Number (*FromText)(std::string_view text);
};

template <class T>
Number NumberFrom(T value) {
    if constexpr (std::floating_point<T>) {
        return double{value};
    } else if constexpr (std::is_signed_v<T>) {
        return std::int64_t{value};
    } else {
        return std::uint64_t{value};
    }
}

/// Rounds to the nearest integer, halves to the even one, and refuses what lies outside `T`. The bounds are powers of
/// two, which every floating-point type holds exactly.
template <std::integral T>
std::optional<T> NearestIn(double number) {
    const double nearest = std::nearbyint(number);
    const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double start = std::is_signed_v<T> ? -end : 0.0;
    if (!(nearest >= start && nearest < end)) {
        return std::nullopt;
    }
    return static_cast<T>(nearest);
}

template <std::integral T>
std::optional<T> IntegerOf(const Number& number) {
    return std::visit(
        [](auto held) -> std::optional<T> {
            if constexpr (std::floating_point<decltype(held)>) {
                return NearestIn<T>(held);
            } else {
                return std::in_range<T>(held) ? std::optional(static_cast<T>(held)) : std::nullopt;
            }
        },
        number);
}

template <class T>
Value FromNumber(const Number& number) {
    if constexpr (std::same_as<T, bool>) {
        return Box(std::visit([](auto held) { return held != 0; }, number));
    } else if constexpr (std::floating_point<T>) {
        return Box(std::visit([](auto held) { return static_cast<T>(held); }, number));
    } else {
        if (const std::optional<T> integer = IntegerOf<T>(number)) {
            return Box(*integer);
        }
        const std::string text = std::visit([](auto held) { return Format("{0}", held); }, number);
        throw ArgumentOutOfRangeError(Format("{0} does not fit a {1}", text, TypeOf<T>()));
    }
}

/// A text for an unsigned type may hold any whole number, so that a negative one is out of range rather than
/// unreadable, and one above the largest signed integer still reads.
template <class T>
Number NumberOfText(std::string_view text) {
    if constexpr (std::unsigned_integral<T> && !std::same_as<T, bool>) {
        if (const std::optional<std::uint64_t> number = TryParse<std::uint64_t>(text)) {
            return *number;
        }
        return Parse<std::int64_t>(text);
    } else {
        return NumberFrom(Parse<T>(text));
    }
}

template <class T>
constexpr Primitive PrimitiveOf() {
    return {&TypeOf<T>, [](const Value& value) { return NumberFrom(value.As<T>()); }, &FromNumber<T>, &NumberOfText<T>};
}

constexpr std::array Primitives{PrimitiveOf<int>(),          PrimitiveOf<bool>(),         PrimitiveOf<float>(),
                                PrimitiveOf<double>(),       PrimitiveOf<std::int64_t>(), PrimitiveOf<std::uint32_t>(),
                                PrimitiveOf<std::uint64_t>()};

const Primitive* FindPrimitive(const Type& type) {
    const auto found =
        std::ranges::find_if(Primitives, [&](const Primitive& primitive) { return primitive.Described() == type; });
    return found == Primitives.end() ? nullptr : &*found;
}

bool IsText(const Type& type) {
    return type == TypeOf<std::string>();
}

bool IsNumeric(const Type& type) {
    return type.IsEnum() || FindPrimitive(type);
}

Number NumberOf(const Value& value) {
    const Type& type = *value.GetType();
    if (type.IsEnum()) {
        return Parse<std::int64_t>(type.Operations().Print(value.AddressAs(type)).Print());
    }
    return FindPrimitive(type)->ToNumber(value);
}

} // namespace

bool DefaultConverter::IsSupported(const Type& sourceType, const Type& targetType) {
    return IsText(targetType) || ((IsText(sourceType) || IsNumeric(sourceType)) && IsNumeric(targetType));
}

Value DefaultConverter::Convert(const Value& value, const Type& targetType) {
    if (!value || targetType.IsAssignableFrom(*value.GetType())) {
        return value;
    }
    if (IsText(targetType)) {
        return Box(value.ToString());
    }
    if (!IsSupported(*value.GetType(), targetType)) {
        throw InvalidCastError(Format("A {0} does not convert to {1}", *value.GetType(), targetType));
    }
    const auto* text = value.TryGet<std::string>();
    if (targetType.IsEnum()) {
        const std::optional<int> number = text ? TryParse<int>(*text) : FromNumber<int>(NumberOf(value)).As<int>();
        return number ? Value::OfSmall(targetType, &*number, sizeof(int)) : targetType.Parse(*text);
    }
    const Primitive& target = *FindPrimitive(targetType);
    return target.FromNumber(text ? target.FromText(*text) : NumberOf(value));
}

} // namespace Brindle::DataBinding
