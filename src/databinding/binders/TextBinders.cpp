/*
 * Turns one or several bound values into a label's text. TextBinder formats its single value
 * directly, while TextMultiBinder gives each config an Argument that passes incoming values on
 * with its index. Both end in FormatValues, and the multi binder keeps the latest value of every
 * config, because a change to one means formatting them all again.
 */
#include "databinding/binders/TextBinders.h"

#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

std::string FormatValues(std::string_view formatString, std::span<const Value> values) {
    // Without a format the texts are joined with no separator: 3 and 10 give "310", while
    // "{0}/{1}" gives "3/10".
    if (formatString.empty()) {
        std::string text;
        for (const Value& value : values) {
            text += value.ToString();
        }
        return text;
    }
    std::vector<FormatArgument> arguments;
    std::ranges::transform(values, std::back_inserter(arguments), &Value::ToFormatArgument);
    return FormatWith(formatString, arguments);
}

void TextBinder::Describe(TypeBuilder<TextBinder>& type) {
    type.Base<PathBinder>();
    type.Fields<&TextBinder::_formatString>();
    type.Properties<&TextBinder::SetText>();
}

void TextBinder::CreateBindings() {
    _target = Require<Label>("Require Text Component");
    Bind(_path, "Text");
}

void TextBinder::SetText(const Value& value) {
    // The value is passed as a span of length one, so a format can refer to it only as {0}.
    _target->SetText(FormatValues(_formatString, {&value, 1}));
}

/// The target of one config's binding.
class TextMultiBinder::Argument final : public Object {
public:
    Argument(Handle<TextMultiBinder> owner, std::size_t index) : _owner(std::move(owner)), _index(index) {}

    static void Describe(TypeBuilder<Argument>& type) {
        type.Base<Object>();
        type.Properties<&Argument::SetSourceValue>();
    }

private:
    // The index fixed at construction tells the owner which of its values changed.
    void SetSourceValue(const Value& value) { _owner->SetSourceValue(_index, value); }

    Handle<TextMultiBinder> _owner;
    std::size_t _index;
};

void TextMultiBinder::Config::Describe(TypeBuilder<Config>& type) {
    type.Fields<&Config::Path>();
}

void TextMultiBinder::Describe(TypeBuilder<TextMultiBinder>& type) {
    type.Base<Binder>();
    type.Content<&TextMultiBinder::_configs>();
    type.Fields<&TextMultiBinder::_formatString>();
}

void TextMultiBinder::CreateBindings() {
    _target = Require<Label>(MissingLabelFault());
    // Both vectors get their full size before the first Bind, so a value that arrives during the
    // loop finds its slot, whatever its index.
    _sourceValues.resize(_configs.size());
    _arguments.resize(_configs.size());
    for (std::size_t index = 0; index < _configs.size(); ++index) {
        // The shared pointer is stored in _arguments so that the binder itself keeps its binding
        // targets.
        _arguments[index] = Box(std::make_shared<Argument>(this, index)).AsObject();
        Bind(_configs[index].Path, _arguments[index], "SourceValue");
    }
}

void TextMultiBinder::SetSourceValue(std::size_t index, const Value& value) {
    _sourceValues[index] = value;
    // Configs that have not delivered a value yet take part as empty Values, which keeps the later
    // placeholders at their positions.
    _target->SetText(FormatValues(_formatString, _sourceValues));
}

} // namespace Brindle::DataBinding
