#pragma once

#include "databinding/contexts/IDataContext.h"
#include "platform/assets/AssetCheck.h"
#include "platform/scene/Component.h"

namespace Brindle::DataBinding {

/// Gives the data context on its node a screen's view model: the nearest one of the class `requiredSource`, or of any
/// class when that is left out.
class DataContextRegister final : public Component, public ISelfChecking {
public:
    static void Describe(TypeBuilder<DataContextRegister>& type);

    void Check(AssetCheck& check) const override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Empty when none is named and there is no view model.
    std::string SourceName() const;

    std::string _requiredSource;
    Handle<IDataContext> _dataContext;
};

} // namespace Brindle::DataBinding
