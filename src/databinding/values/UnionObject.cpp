#include "databinding/values/UnionObject.h"

#include "platform/core/Log.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void Describe(TypeBuilder<UnionObject::ValueType>& type) {
    using Tag = UnionObject::ValueType;
    type.Values<Tag::None, Tag::Integer, Tag::Boolean, Tag::Float, Tag::String, Tag::Color, Tag::Vector2, Tag::Vector3,
                Tag::Object>();
}

void UnionObject::Describe(TypeBuilder<UnionObject>& type) {
    using Self = UnionObject;
    type.Fields<&Self::_valueType, &Self::_intValue, &Self::_boolValue, &Self::_floatValue, &Self::_stringValue,
                &Self::_colorValue, &Self::_vector2Value, &Self::_vector3Value, &Self::_objectValue>();
}

UnionObject UnionObject::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    const std::string_view content = text.substr(colon + 1);
    UnionObject parsed;
    parsed._valueType = colon == std::string_view::npos ? ValueType::None : ParseEnum<ValueType>(text.substr(0, colon));
    switch (parsed._valueType) {
    case ValueType::Integer: parsed._intValue = Platform::Parse<int>(content); break;
    case ValueType::Boolean: parsed._boolValue = Platform::Parse<bool>(content); break;
    case ValueType::Float: parsed._floatValue = Platform::Parse<float>(content); break;
    case ValueType::String: parsed._stringValue = content; break;
    case ValueType::Color: parsed._colorValue = Color::Parse(content); break;
    case ValueType::Vector2: parsed._vector2Value = TypeOf<Vector2>().Parse(content).As<Vector2>(); break;
    case ValueType::Vector3: parsed._vector3Value = TypeOf<Vector3>().Parse(content).As<Vector3>(); break;
    default: throw FormatError(Format("'{0}' is not of the form Float:0.5", text));
    }
    return parsed;
}

Value UnionObject::GetBoxedValue() const {
    switch (_valueType) {
    case ValueType::Integer: return Box(_intValue);
    case ValueType::Boolean: return Box(_boolValue);
    case ValueType::Float: return Box(_floatValue);
    case ValueType::String: return Box(_stringValue);
    case ValueType::Color: return Box(_colorValue);
    case ValueType::Vector2: return Box(_vector2Value);
    case ValueType::Vector3: return Box(_vector3Value);
    case ValueType::Object: return Box(_objectValue);
    default: Log::Error(Format("Unsupported value type {0}", NameOf(_valueType))); return {};
    }
}

} // namespace Brindle::DataBinding
