#include "databinding/conversion/DefaultConverter.h"

#include "platform/core/Errors.h"
#include "platform/reflection/TypeBuilder.h"

#include <cmath>
#include <limits>

namespace Brindle::DataBinding {

namespace {

/// Holds every 64-bit integer and every double exactly.
using Number = long double;

/// A primitive type, and the ways between it and a number.
struct Primitive {
    TypeGetter Described;
    Number (*ToNumber)(const Value& value);
    Value (*FromNumber)(Number number);
    Number (*FromText)(std::string_view text);
};

template <class T>
Value FromNumber(Number number) {
    if constexpr (std::same_as<T, bool>) {
        return Box(number != 0);
    } else if constexpr (std::floating_point<T>) {
        return Box(static_cast<T>(number));
    } else {
        const Number nearest = std::nearbyint(number);
        if (!(nearest >= std::numeric_limits<T>::min() && nearest <= std::numeric_limits<T>::max())) {
            throw ArgumentOutOfRangeError(Format("{0} does not fit a {1}", static_cast<double>(number), TypeOf<T>()));
        }
        return Box(static_cast<T>(nearest));
    }
}

template <class T, class Parsed = T>
constexpr Primitive PrimitiveOf() {
    return {&TypeOf<T>, [](const Value& value) -> Number { return value.As<T>(); }, &FromNumber<T>,
            [](std::string_view text) -> Number { return Parse<Parsed>(text); }};
}

constexpr std::array Primitives{PrimitiveOf<int>(),
                                PrimitiveOf<bool>(),
                                PrimitiveOf<float>(),
                                PrimitiveOf<double>(),
                                PrimitiveOf<std::int64_t>(),
                                PrimitiveOf<std::uint32_t, std::int64_t>(),
                                PrimitiveOf<std::uint64_t, std::int64_t>()};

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
