#pragma once

#include "databinding/lists/IViewFactory.h"
#include "platform/assets/Template.h"

namespace Brindle::DataBinding {

/// A view factory that also chooses which items have views.
class IDynamicViewFactory : public virtual IViewFactory {
public:
    /// Fills the list with the items to show now, in order.
    virtual void GetDynamicItems(std::vector<Value>& itemList) = 0;
};

/// A virtualised list's items, after its filter and sort.
class IDynamicBindingAccessor {
public:
    virtual ~IDynamicBindingAccessor() = default;
    virtual bool IsBound() const = 0;
    virtual int ItemCount() const = 0;
    virtual Value GetItem(int index) const = 0;

    /// Brings the views in line with the items that should show now.
    virtual void UpdateDynamicList() = 0;
};

/// The geometry of a virtualised list: which items are in the window, and where their views go.
class IDynamicController {
public:
    virtual ~IDynamicController() = default;
    virtual void Init(Handle<IDynamicBindingAccessor> accessor, const Template& viewTemplate) = 0;

    /// Appends the items in the window.
    virtual void GetDynamicItems(std::vector<Value>& itemList) = 0;
    virtual void UpdateView() = 0;
};

} // namespace Brindle::DataBinding
