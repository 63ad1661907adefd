#pragma once

#include "databinding/Namespaces.h"
#include "platform/assets/Asset.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/reflection/Describe.h"
#include "platform/reflection/Value.h"

namespace Brindle::DataBinding {

/// A value of one of a few types, written in an asset as "Float:0.5", "Color:#FFF" or by its fields.
class UnionObject {
public:
    enum class ValueType { None, Integer, Boolean, Float, String, Color, Vector2, Vector3, Object };

    static void Describe(TypeBuilder<UnionObject>& type);
    static UnionObject Parse(std::string_view text);

    ValueType GetValueType() const { return _valueType; }

    /// Logs an error and gives null when it holds nothing.
    Value GetBoxedValue() const;

private:
    ValueType _valueType = ValueType::None;
    int _intValue = 0;
    bool _boolValue = false;
    float _floatValue = 0;
    std::string _stringValue;
    Color _colorValue;
    Vector2 _vector2Value{0};
    Vector3 _vector3Value{0};
    std::shared_ptr<Asset> _objectValue;
};

void Describe(TypeBuilder<UnionObject::ValueType>& type);

} // namespace Brindle::DataBinding
