/*
 * Picks a template per item and leaves placing the views to ItemViewsBinder. OnRegistering may
 * build a pool, CreateBindings checks the templates and starts the bindings, and from then on
 * CreateItemView in the base class calls back into TemplateFor. With an empty selector path the
 * choice is a lookup in _viewNameDictionary; otherwise it is a call of _viewSelector, which a
 * binding supplies.
 */
#include "databinding/lists/CollectionMultiViewBinder.h"

#include "databinding/bindings/BindingLog.h"
#include "databinding/checking/BindingChecker.h"
#include "databinding/pools/ViewPoolManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void ViewTemplateConfig::Describe(TypeBuilder<ViewTemplateConfig>& type) {
    type.Fields<&ViewTemplateConfig::Name>();
    type.Content<&ViewTemplateConfig::ViewTemplate>();
}

void CollectionMultiViewBinder::Describe(TypeBuilder<CollectionMultiViewBinder>& type) {
    using Self = CollectionMultiViewBinder;
    type.Base<ItemViewsBinder>();
    type.Fields<&Self::_viewSelectorPath, &Self::_defaultViewTemplate, &Self::_usePool>();
    type.Content<&Self::_configs>();
    type.Properties<&Self::SetViewSelector, &Self::UseDefaultViewSelection>();
}

void CollectionMultiViewBinder::CreateBindings() {
    Require(!_configs.empty(), "configs is empty");
    _viewNameDictionary.Clear();
    for (const ViewTemplateConfig& config : _configs) {
        RequireViewTemplate(config.ViewTemplate);
        // With a selector path the dictionary stays empty, as SelectTemplate does not read it
        // then.
        if (UseDefaultViewSelection()) {
            _viewNameDictionary.Add(config.Name, config.ViewTemplate);
        }
    }
    // The selector must be in place before the first view is made.
    BindIfSet(_viewSelectorPath, this, "ViewSelector", BindOptions::Borrowed());
    BindCollection();
}

void CollectionMultiViewBinder::OnRegistering() {
    if (_usePool) {
        std::vector<const Template*> templates;
        for (const ViewTemplateConfig& config : _configs) {
            templates.push_back(config.ViewTemplate.get());
        }
        // One template without a shared pool makes this null, and CreateItemView then instantiates
        // the views itself.
        _viewPool = ViewPoolManager::Instance().CreateDynamicPool(templates);
    }
}

void CollectionMultiViewBinder::SetViewSelector(const Value& selector) {
    const auto* function = selector.TryGet<SelectViewTemplateDelegate>();
    // An empty value clears the selector without a message; one of another type clears it too and
    // is logged.
    _viewSelector = function ? *function : nullptr;
    if (selector && !function) {
        LogFault(Format("Convert to SelectViewTemplateDelegate failed. delegate={0}", selector), this);
    }
}

std::shared_ptr<Template> CollectionMultiViewBinder::SelectTemplate(const Value& item) const {
    if (UseDefaultViewSelection()) {
        // The lookup uses the class's own name, not those of its bases. An empty item or an
        // unknown name gives null, which TemplateFor turns into the default template if there is
        // one.
        const auto* named = item ? _viewNameDictionary.Find(item.GetType()->Name()) : nullptr;
        return named ? *named : nullptr;
    }
    if (!_viewSelector) {
        throw NullReferenceError(Format("There is no view selector at {0}", _viewSelectorPath));
    }
    return _viewSelector(item, _configs);
}

const Template& CollectionMultiViewBinder::TemplateFor(const Value& item) const {
    const auto selected = SelectTemplate(item);
    if (!selected && !_defaultViewTemplate) {
        throw NullReferenceError(Format("There is no view template for {0}", item));
    }
    return selected ? *selected : *_defaultViewTemplate;
}

void CollectionMultiViewBinder::CheckNested(const BindingChecker& checker) const {
    const Type* itemType = checker.ItemTypeAt(_collectionPath);
    for (const ViewTemplateConfig& config : _configs) {
        // With item type Item, a config named Item is checked against Item and one named Sword
        // against the type Sword. Under a selector the names are not compared, so both are checked
        // against Item.
        const bool namesOtherClass = UseDefaultViewSelection() && !(itemType && itemType->Name() == config.Name);
        checker.CheckContext(config.ViewTemplate->Root(),
                             itemType && namesOtherClass ? checker.RequireType(config.Name) : itemType);
    }
    if (_defaultViewTemplate) {
        checker.CheckContext(_defaultViewTemplate->Root(), itemType);
    }
}

} // namespace Brindle::DataBinding
