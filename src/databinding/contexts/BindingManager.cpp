/*
 * Data contexts and sources meet here through two maps, context to source name and source name to
 * object, whichever side arrives first. A context looks for its source once, when it is added;
 * after that, adding or removing a named source pushes the object, or null, to the contexts
 * registered under that name. Notifications start from an object instead: they find its name, the
 * contexts of that name, and those of their bindings whose source is the given object.
 */
#include "databinding/contexts/BindingManager.h"

#include "databinding/Arguments.h"
#include "databinding/bindables/BindableSceneBehaviour.h"
#include "databinding/lists/ItemsBinding.h"
#include "platform/core/Log.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

namespace {

// The search includes the starting node, so the nearest match wins. A component of that name which
// is no BindableSceneBehaviour does not end the climb, and a null node gives null.
Handle<Object> FindViewModel(const std::string& className, const Node* node) {
    for (; node; node = node->Parent()) {
        if (const auto viewModel = node->GetComponent(className).As<BindableSceneBehaviour>()) {
            return viewModel;
        }
    }
    return nullptr;
}

// The list is a copy that shares ownership, so a binding may add or remove bindings while the
// caller loops, and one that is removed meanwhile stays alive until the loop ends.
BindingList BindingsTo(const Object& bindingSource, const IDataContext& context) {
    BindingList bindings = context.GetBindingList();
    std::erase_if(bindings, [&](const auto& binding) { return binding->Source().AsObject().get() != &bindingSource; });
    return bindings;
}

void Deliver(const IDataContext& context, const Object& bindingSource, std::string_view propertyName) {
    for (const auto& binding : BindingsTo(bindingSource, context)) {
        binding->HandleSourcePropertyChanged(bindingSource, propertyName);
    }
}

} // namespace

BindingManager& BindingManager::Instance() {
    static BindingManager instance;
    return instance;
}

bool BindingManager::AddDataContext(const Handle<IDataContext>& dataContext, const std::string& sourceName,
                                    const Node* current) {
    RequireArgument(dataContext != nullptr, "dataContext");
    RequireArgument(!sourceName.empty(), "sourceName");
    if (_dataContextDictionary.Contains(dataContext)) {
        Log::Error(Format("DataContext {0} is already registered.", Box(dataContext)));
        return false;
    }
    // Registered before a source is looked for: a context that finds none stays in the map, and a
    // later AddSource with its name binds it.
    _dataContextDictionary.Add(dataContext, sourceName);
    const Handle<Object> viewModel = FindViewModel(sourceName, current);
    // A view model in the tree takes precedence over a named source.
    if (const Handle<Object> source = viewModel ? viewModel : GetSource(sourceName)) {
        dataContext->SetSource(Box(source));
    }
    return true;
}

void BindingManager::RemoveDataContext(const Handle<IDataContext>& dataContext) {
    // Removal is tried before the null test, so that an entry whose context is gone can still be
    // dropped. An empty handle then returns quietly, which a DataContextRegister that registered
    // nothing relies on.
    const bool wasRegistered = _dataContextDictionary.Remove(dataContext);
    if (!dataContext) {
        return;
    }
    if (wasRegistered) {
        dataContext->SetSource(nullptr);
    } else {
        Log::Error(Format("DataContext {0} is unregistered.", Box(dataContext)));
    }
}

void BindingManager::AddSource(const Handle<Object>& source, const std::string& sourceName) {
    RequireArgument(source != nullptr, "source");
    RequireArgument(!sourceName.empty(), "sourceName");
    // An object has at most one name, because NameOf answers just the first it finds. Either
    // refusal leaves both maps as they were. A name whose object is gone tests as free, and Set
    // then replaces the old entry.
    if (GetSource(sourceName)) {
        Log::Warning(Format("SourceName {0} is already added.", sourceName));
    } else if (!NameOf(*source).empty()) {
        Log::Warning(Format("Source {0} is already added.", *source));
    } else {
        _sourceDictionary.Set(sourceName, source);
        BindContextsNamed(sourceName, source);
    }
}

void BindingManager::RemoveSource(const Handle<Object>& source) {
    RequireArgument(source != nullptr, "source");
    // An object that was not added has an empty name. AddSource keeps that out of the map, so
    // Remove answers false and no context is touched.
    if (const std::string name = NameOf(*source); _sourceDictionary.Remove(name)) {
        BindContextsNamed(name, nullptr);
    }
}

Handle<Object> BindingManager::GetSource(const std::string& name) const {
    RequireArgument(!name.empty(), "name is null");
    const Handle<Object>* source = _sourceDictionary.Find(name);
    return source ? *source : nullptr;
}

void BindingManager::Clear() {
    for (const auto& context : _dataContextDictionary.Keys()) {
        if (context) {
            context->SetSource(nullptr);
        }
    }
    _dataContextDictionary.Clear();
    _sourceDictionary.Clear();
}

void BindingManager::NotifyPropertyChanged(const Object& source, std::string_view propertyName) const {
    NotifyPropertyChanged(source, source, propertyName);
}

void BindingManager::NotifyPropertyChanged(const Object& source, const Object& bindingSource,
                                           std::string_view propertyName) const {
    // For an object that is no named source the name is empty. No context can be registered under
    // that, so the call does nothing.
    for (const auto& context : ContextsNamed(NameOf(source))) {
        Deliver(*context, bindingSource, propertyName);
    }
}

void BindingManager::NotifyItemPropertyChanged(const Object& source, const Object& collectionObject, Object& itemObject,
                                               std::string_view propertyName) const {
    NotifyItemPropertyChanged(source, source, collectionObject, itemObject, itemObject, propertyName);
}

void BindingManager::NotifyItemPropertyChanged(const Object& source, const Object& bindingSource,
                                               const Object& collectionObject, Object& itemObject,
                                               const Object& itemBindingSource, std::string_view propertyName) const {
    for (const auto& context : ContextsNamed(NameOf(source))) {
        for (const auto& binding : BindingsTo(bindingSource, *context)) {
            const auto* items = dynamic_cast<const ItemsBinding*>(binding.get());
            // The collection is compared by address, so another list with equal items does not
            // match. Of the bindings that remain, each leads to its own context for the item, and
            // the change is delivered there.
            if (!items || items->ItemsSource().AsObject().get() != &collectionObject) {
                continue;
            }
            if (const auto itemContext = items->GetDataContext(Box(&itemObject))) {
                Deliver(*itemContext, itemBindingSource, propertyName);
            }
        }
    }
}

std::string BindingManager::NameOf(const Object& source) const {
    const auto found =
        std::ranges::find_if(_sourceDictionary, [&](const auto& entry) { return entry.second.Get() == &source; });
    return found == _sourceDictionary.end() ? "" : found->first;
}

// The matches are gathered before a caller acts on them, because SetSource and the bindings may
// run code that registers or removes contexts, which would disturb a loop over the map itself.
std::vector<Handle<IDataContext>> BindingManager::ContextsNamed(const std::string& sourceName) const {
    std::vector<Handle<IDataContext>> contexts;
    for (const auto& [context, name] : _dataContextDictionary) {
        if (context && name == sourceName) {
            contexts.push_back(context);
        }
    }
    return contexts;
}

void BindingManager::BindContextsNamed(const std::string& sourceName, const Handle<Object>& source) const {
    for (const auto& context : ContextsNamed(sourceName)) {
        context->SetSource(Box(source));
    }
}

} // namespace Brindle::DataBinding
