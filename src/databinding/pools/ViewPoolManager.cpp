/*
 * Maps templates to their shared pools through one common instance. Preloaded pools add themselves
 * when created and remove themselves when destroyed; a pooling list asks for a DynamicPool, which
 * bundles the handles registered at that moment.
 */
#include "databinding/pools/ViewPoolManager.h"

#include "databinding/Arguments.h"
#include "platform/core/Log.h"

namespace Brindle::DataBinding {

namespace {

void WarnAbout(std::string_view pattern, const Template& viewTemplate) {
    Log::Warning(Format(pattern, viewTemplate.Root().Name()));
}

} // namespace

ViewPoolManager& ViewPoolManager::Instance() {
    // Built on the first call and shared by later ones.
    static ViewPoolManager instance;
    return instance;
}

bool ViewPoolManager::AddViewPool(const Handle<IViewPool>& viewPool, const Template* viewTemplate) {
    RequireArgument(viewPool != nullptr, "viewPool");
    RequireArgument(viewTemplate != nullptr, "viewTemplate");
    // Refusing a second pool protects the first one's entry. A caller that gets false must not
    // remove the entry later, as it belongs to the other pool.
    if (_poolDictionary.Contains(viewTemplate)) {
        WarnAbout("ViewPool for viewTemplate {0} is already added.", *viewTemplate);
        return false;
    }
    _poolDictionary.Add(viewTemplate, viewPool);
    return true;
}

void ViewPoolManager::RemoveViewPool(const Handle<IViewPool>& viewPool, const Template* viewTemplate) {
    RequireArgument(viewPool != nullptr, "viewPool");
    if (!viewTemplate) {
        // A linear search, needed because the map is keyed by template.
        const auto entry = std::ranges::find(_poolDictionary, viewPool, &ViewPoolDictionary::value_type::second);
        viewTemplate = entry == _poolDictionary.end() ? nullptr : entry->first;
    }
    if (!viewTemplate) {
        Log::Warning("ViewTemplate is null");
    } else if (!_poolDictionary.Remove(viewTemplate)) {
        WarnAbout("Unknown ViewPool for viewTemplate {0}", *viewTemplate);
    }
}

Handle<IViewPool> ViewPoolManager::GetViewPool(const Template& viewTemplate) const {
    if (const auto* pool = _poolDictionary.Find(&viewTemplate)) {
        return *pool;
    }
    WarnAbout("Found no viewPool for template {0}", viewTemplate);
    return nullptr;
}

std::shared_ptr<DynamicPool> ViewPoolManager::CreateDynamicPool(std::span<const Template* const> viewTemplates) const {
    ViewPoolDictionary pools;
    for (const Template* viewTemplate : viewTemplates) {
        const auto* pool = _poolDictionary.Find(viewTemplate);
        // All or nothing: if two of three templates have pools, the result is still null and the
        // list goes without pooling.
        if (!pool) {
            WarnAbout("No viewPool for template {0}", *viewTemplate);
            return nullptr;
        }
        // The handle is copied, so pools added or removed later do not change this set.
        pools.Add(viewTemplate, *pool);
    }
    return std::make_shared<DynamicPool>(std::move(pools));
}

} // namespace Brindle::DataBinding
