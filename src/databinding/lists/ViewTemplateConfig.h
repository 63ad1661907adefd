#pragma once

#include "databinding/Namespaces.h"
#include "platform/assets/Template.h"
#include "platform/reflection/Value.h"

#include <span>

namespace Brindle::DataBinding {

/// One of the templates that a list with several can choose from.
struct ViewTemplateConfig {
    std::string Name;
    std::shared_ptr<Template> ViewTemplate;

    static void Describe(TypeBuilder<ViewTemplateConfig>& type);
};

/// A view model's choice of template for an item; null leaves it to the list's default.
using SelectViewTemplateDelegate =
    std::function<std::shared_ptr<Template>(const Value& item, std::span<const ViewTemplateConfig> configs)>;

} // namespace Brindle::DataBinding
