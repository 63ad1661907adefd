#pragma once

#include "databinding/contexts/IDataContext.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Node.h"

namespace Brindle::DataBinding {

/// Gives each registered data context the source that it asks for by name: the nearest view model of that class, or
/// else a named source. It owns neither.
class BindingManager {
public:
    static BindingManager& Instance();

    /// The search for the view model starts at `current` and goes upwards, once. Says whether the context was new.
    bool AddDataContext(const Handle<IDataContext>& dataContext, const std::string& sourceName, const Node* current);
    void RemoveDataContext(const Handle<IDataContext>& dataContext);

    void AddSource(const Handle<Object>& source, const std::string& sourceName);
    void RemoveSource(const Handle<Object>& source);
    Handle<Object> GetSource(const std::string& name) const;

    /// Unbinds every context and forgets everything.
    void Clear();

    // For named sources that do not announce their own changes.

    void NotifyPropertyChanged(const Object& source, std::string_view propertyName) const;
    void NotifyPropertyChanged(const Object& source, const Object& bindingSource, std::string_view propertyName) const;
    void NotifyItemPropertyChanged(const Object& source, const Object& collectionObject, Object& itemObject,
                                   std::string_view propertyName) const;
    void NotifyItemPropertyChanged(const Object& source, const Object& bindingSource, const Object& collectionObject,
                                   Object& itemObject, const Object& itemBindingSource,
                                   std::string_view propertyName) const;

private:
    /// Empty for an object that is no named source.
    std::string NameOf(const Object& source) const;
    std::vector<Handle<IDataContext>> ContextsNamed(const std::string& sourceName) const;
    void BindContextsNamed(const std::string& sourceName, const Handle<Object>& source) const;

    OrderedMap<Handle<IDataContext>, std::string> _dataContextDictionary;
    OrderedMap<std::string, Handle<Object>> _sourceDictionary;
};

} // namespace Brindle::DataBinding
