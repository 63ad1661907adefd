/*
 * Lets a command's parameter hold either a literal of its own or the key of a flowchart variable;
 * an empty key is what marks a literal.
 */
#pragma once

#include "platform/narrative/flow/Flowchart.h"
#include "platform/narrative/text/StringSubstituter.h"

namespace Platform {

/// A command's parameter: a literal or, written "{$key}", a reference to a variable of the flowchart.
template <class T>
class VariableData {
public:
    VariableData(T literal = {}) : _literal(std::move(literal)) {}

    // Only a text that is one marker from end to end becomes a reference: "{$gold}" gives the key
    // "gold", while "Hi {$name}" is parsed as a literal.
    static VariableData Parse(std::string_view text) {
        VariableData data;
        data._key = VariableKeyIn(text);
        if (data._key.empty()) {
            data._literal = TypeOf<T>().Parse(text).template As<T>();
        }
        return data;
    }

    /// Empty for a literal.
    const std::string& Key() const { return _key; }

    T Get(const Flowchart& flowchart) const { return _key.empty() ? _literal : VariableIn(flowchart).Get(); }

    void Set(const Flowchart& flowchart, T value) {
        if (_key.empty()) {
            _literal = std::move(value);
        } else {
            VariableIn(flowchart).Set(std::move(value));
        }
    }

    std::string GetDescription() const { return _key.empty() ? Box(_literal).ToString() : _key; }

private:
    // Looked up at each use, so a parameter sees the variable's current value; a missing key or
    // another value type throws.
    TypedVariable<T>& VariableIn(const Flowchart& flowchart) const {
        return flowchart.GetVariable<TypedVariable<T>>(_key);
    }

    std::string _key;
    T _literal;
};

using BooleanData = VariableData<bool>;
using FloatData = VariableData<float>;
using StringData = VariableData<std::string>;

} // namespace Platform
