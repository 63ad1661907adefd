/*
 * Puts a sample view model on a node called "Screen", wraps a test's markup in it and hands the
 * model back, so that tests can change data and look at the nodes below.
 */
#pragma once

#include "databinding/contexts/DataContext.h"
#include "support/databinding/BindingTest.h"
#include "support/databinding/SampleModels.h"

namespace Brindle::DataBinding::Testing {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Nodes below a data context whose source is a `SampleViewModel`.
class SampleScreenTest : public BindingTest {
protected:
    // The types must be known before any markup that names them is read.
    SampleScreenTest() { RegisterSampleTypes(Types()); }

    static std::string Screen(std::string_view nodes) {
        return Format(R"(<Node name="Screen"><SampleViewModel/><DataContext/><DataContextRegister/>{0}</Node>)", nodes);
    }

    // The reference lasts as long as the "Screen" node does.
    SampleViewModel& Open(std::string_view nodes) {
        Show(Screen(nodes));
        return On<SampleViewModel>("Screen");
    }

    DataContext& Context() { return On<DataContext>("Screen"); }

    static std::shared_ptr<SampleItem> Item(std::string name) { return std::make_shared<SampleItem>(std::move(name)); }
};

} // namespace Brindle::DataBinding::Testing
