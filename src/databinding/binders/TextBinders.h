#pragma once

#include "databinding/binders/Binder.h"
#include "platform/widgets/graphics/Label.h"

namespace Brindle::DataBinding {

/// The values put into `formatString`, or their texts one after another when that is empty.
std::string FormatValues(std::string_view formatString, std::span<const Value> values);

/// Shows one value on a label.
class TextBinder final : public PathBinder {
public:
    static void Describe(TypeBuilder<TextBinder>& type);

private:
    void CreateBindings() override;
    void SetText(const Value& value);

    std::string _formatString;
    Handle<Label> _target;
};

/// Shows several values on one label: `<TextMultiBinder configs="Current,Most" formatString="{0}/{1}"/>`.
class TextMultiBinder : public Binder {
public:
    static void Describe(TypeBuilder<TextMultiBinder>& type);

protected:
    virtual const char* MissingLabelFault() const { return "Require Text Component"; }

private:
    struct Config {
        std::string Path;

        static void Describe(TypeBuilder<Config>& type);
        static Config Parse(std::string_view path) { return {std::string(path)}; }
    };
    class Argument;

    void CreateBindings() override;
    void SetSourceValue(std::size_t index, const Value& value);

    std::vector<Config> _configs;
    std::string _formatString;
    std::vector<Value> _sourceValues;
    std::vector<std::shared_ptr<Object>> _arguments;
    Handle<Label> _target;
};

class RichTextMultiBinder final : public TextMultiBinder {
    const char* MissingLabelFault() const override { return "Require RichTextLabel Component"; }
};

} // namespace Brindle::DataBinding
