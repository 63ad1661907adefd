/*
 * A list of bindings is kept in step with one source: a new source first unbinds them, then binds
 * them again, and a binding added while a source is set is bound at once. Binding runs outside
 * code that may change the list or set the source again. Each pass therefore walks a copy of the
 * list and carries a number that shows when a later pass has overtaken it.
 */
#include "databinding/contexts/DataContext.h"

#include "databinding/checking/BindingChecker.h"
#include "platform/core/Log.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

namespace {

std::string TextOf(const std::shared_ptr<IBinding>& binding) {
    const Object* object = ObjectOf(binding.get());
    return object ? object->ToString() : "";
}

} // namespace

void DataContext::Describe(TypeBuilder<DataContext>& type) {
    type.Base<Component>();
    type.Implements<IDataContext>();
    type.Fields<&DataContext::_sourceType>();
}

void DataContext::SetSource(Value source) {
    // A binding may drop the last reference to this context, which must outlive both passes.
    const auto self = Share(this);
    UnbindSource();
    if (source) {
        BindSource(std::move(source));
    }
}

void DataContext::BindSource(Value source) {
    _source = source;
    ForEachBinding([&](IBinding& binding) { binding.Bind(source); });
}

void DataContext::UnbindSource() {
    // Cleared first, so that IsBound is already false while the bindings let go. The old value is
    // held until the pass ends.
    const Value previous = std::exchange(_source, nullptr);
    ForEachBinding([](IBinding& binding) { binding.Unbind(); });
}

void DataContext::ForEachBinding(const std::function<void(IBinding&)>& action) {
    // Say pass 5 is binding, and a binding sets another source: the nested unbinding is pass 6 and
    // the nested binding pass 7. Pass 5 then finds 7 and leaves the rest, which already have the
    // newer source.
    const unsigned change = ++_sourceChanges;
    for (const auto& binding : BindingList(_bindingList)) {
        if (_sourceChanges == change && Holds(binding)) {
            action(*binding);
        }
    }
}

void DataContext::AddBinding(const std::shared_ptr<IBinding>& binding) {
    if (!binding) {
        return;
    }
    if (Holds(binding)) {
        Log::Warning(Format("Binding {0} is already added.", TextOf(binding)));
        return;
    }
    // Listed before it is bound, so that a source change set off by Bind reaches it too.
    _bindingList.push_back(binding);
    if (IsBound()) {
        binding->Bind(_source);
    }
}

void DataContext::RemoveBinding(const std::shared_ptr<IBinding>& binding) {
    // A copy, because the argument may refer to an element of the list, which the erase would
    // destroy.
    const auto removed = binding;
    if (!removed) {
        return;
    }
    if (std::erase(_bindingList, removed) == 0) {
        Log::Warning(Format("Unknown binding {0}.", TextOf(removed)));
        return;
    }
    removed->Unbind();
}

bool DataContext::Holds(const std::shared_ptr<IBinding>& binding) const {
    return std::ranges::find(_bindingList, binding) != _bindingList.end();
}

void DataContext::Check(AssetCheck& check) const {
    if (!_sourceType.empty()) {
        const BindingChecker checker(check, *this);
        checker.CheckContext(GetNode(), checker.RequireType(_sourceType));
    }
}

} // namespace Brindle::DataBinding
