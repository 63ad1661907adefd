/*
 * Converts among vectors and colours by widening the source to a `Vector4` and cutting that down
 * to the target, so one `Cast` template serves every pair. `RegisterAll` hands a provider one
 * converter for each direction of four pairs; `Color` pairs only with `Vector4`.
 */
#include "databinding/conversion/ImplicitConverter.h"

#include "databinding/conversion/ValueConverterProvider.h"
#include "platform/core/Color.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

namespace {

Vector4 Widen(Vector2 vector) {
    return {vector, 0, 0};
}
// The fourth component becomes 0, not 1, so a point widened this way is not ready for a
// translation matrix.
Vector4 Widen(Vector3 vector) {
    return {vector, 0};
}
Vector4 Widen(Vector4 vector) {
    return vector;
}
Vector4 Widen(Color color) {
    return {color.R, color.G, color.B, color.A};
}

template <class From, class To>
Value Cast(const Value& value) {
    // From `Vector2` (3, 4) to `Vector3`, the wide value is (3, 4, 0, 0) and the result (3, 4, 0).
    // The way back from (3, 4, 5) gives (3, 4) and loses the 5.
    const Vector4 wide = Widen(value.As<From>());
    if constexpr (std::same_as<To, Color>) {
        return Box(Color{wide.r, wide.g, wide.b, wide.a});
    } else {
        return Box(To(wide));
    }
}

template <class A, class B>
void RegisterBothWays(ValueConverterProvider& provider) {
    provider.AddConverter(TypeOf<A>(), TypeOf<B>(), std::make_shared<ImplicitConverter>(&Cast<A, B>, &Cast<B, A>));
    provider.AddConverter(TypeOf<B>(), TypeOf<A>(), std::make_shared<ImplicitConverter>(&Cast<B, A>, &Cast<A, B>));
}

} // namespace

void ImplicitConverter::RegisterAll(ValueConverterProvider& provider) {
    RegisterBothWays<Vector2, Vector3>(provider);
    RegisterBothWays<Color, Vector4>(provider);
    RegisterBothWays<Vector3, Vector4>(provider);
    RegisterBothWays<Vector2, Vector4>(provider);
}

Value ImplicitConverter::Convert(const Value& value, const Type&) {
    if (!_convert) {
        throw InvalidOperationError("convert is null");
    }
    return _convert(value);
}

Value ImplicitConverter::ConvertBack(const Value& value, const Type&) {
    if (!_convertBack) {
        throw InvalidOperationError("convertBack is null");
    }
    return _convertBack(value);
}

} // namespace Brindle::DataBinding
