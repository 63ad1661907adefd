/*
 * The data context on this node is registered with the BindingManager on creation and taken out on
 * destruction. The source name is the required one if given, or else the class of the nearest view
 * model on or above the node. Check makes the same choice of name without registering anything,
 * and uses the type it leads to for checking the paths below.
 */
#include "databinding/contexts/DataContextRegister.h"

#include "databinding/bindables/BindableSceneBehaviour.h"
#include "databinding/bindings/BindingLog.h"
#include "databinding/checking/BindingChecker.h"
#include "databinding/contexts/BindingManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

namespace {

constexpr const char* NoDataContext = "No data context";

} // namespace

void DataContextRegister::Describe(TypeBuilder<DataContextRegister>& type) {
    type.Base<Component>();
    type.Fields<&DataContextRegister::_requiredSource>();
}

void DataContextRegister::OnCreate() {
    const auto dataContext = GetNode().GetComponent<IDataContext>();
    if (!dataContext) {
        LogFault(NoDataContext, this);
    } else if (BindingManager::Instance().AddDataContext(dataContext, SourceName(), &GetNode())) {
        // Kept only if the registration was new. Otherwise OnDestroy would remove an entry that
        // another register had made for the same context.
        _dataContext = dataContext;
    }
}

void DataContextRegister::OnDestroy() {
    // The handle is empty if OnCreate registered nothing, and the manager then returns without
    // logging an error.
    BindingManager::Instance().RemoveDataContext(_dataContext);
}

// An empty answer means that there is neither a required name nor a view model. AddDataContext
// rejects it as an argument.
std::string DataContextRegister::SourceName() const {
    if (!_requiredSource.empty()) {
        return _requiredSource;
    }
    const auto viewModel = GetNode().GetComponentInParent<BindableSceneBehaviour>();
    return viewModel ? viewModel->GetType().Name() : "";
}

void DataContextRegister::Check(AssetCheck& check) const {
    const BindingChecker checker(check, *this);
    const std::string sourceName = SourceName();
    if (!GetNode().GetComponent<IDataContext>()) {
        checker.Report(NoDataContext);
    } else if (const auto viewModel = GetNode().GetComponentInParent(sourceName).As<BindableSceneBehaviour>()) {
        checker.CheckContext(GetNode(), &viewModel->GetType());
    } else if (!sourceName.empty()) {
        // The view model may come from the tree that this template is put into.
        const Type* type = checker.RequireType(sourceName);
        if (type && !type->Is(TypeOf<BindableSceneBehaviour>())) {
            checker.Report(Format("{0} is no view model", sourceName));
        }
        checker.CheckContext(GetNode(), type);
    }
}

} // namespace Brindle::DataBinding
