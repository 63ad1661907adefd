#pragma once

#include "databinding/DataBindingTypes.h"
#include "support/platform/WidgetTest.h"

namespace Brindle::DataBinding::Testing {

/// A running platform with widgets and the binders, for tests of screens.
class BindingTest : public Platform::Testing::WidgetTest {
protected:
    BindingTest() { RegisterDataBindingTypes(Types()); }

    std::string TextOf(std::string_view nodeName);

    /// The first text in each active child of a node, in order.
    std::vector<std::string> RowsOf(std::string_view nodeName);
};

} // namespace Brindle::DataBinding::Testing
