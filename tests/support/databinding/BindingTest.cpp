/*
 * Reads from the widgets what a bound screen shows, finding nodes by name.
 */
#include "support/databinding/BindingTest.h"

#include "platform/widgets/graphics/Label.h"

namespace Brindle::DataBinding::Testing {

std::string BindingTest::TextOf(std::string_view nodeName) {
    return On<Label>(nodeName).Text();
}

std::vector<std::string> BindingTest::RowsOf(std::string_view nodeName) {
    std::vector<std::string> rows;
    for (const auto& child : Find(nodeName).Children()) {
        // A child without a label gives no row, so positions in the result can differ from
        // positions among the children.
        if (const auto label = child->GetComponentInChildren<Label>(); label && child->IsActiveSelf()) {
            rows.push_back(label->Text());
        }
    }
    return rows;
}

} // namespace Brindle::DataBinding::Testing
