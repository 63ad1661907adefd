#include "foundation/framework/resources/ResourceSets.h"

#include <fmt/format.h>

namespace Tolvane::Weyrholt::Client {

BaseResourceSet::BaseResourceSet(const std::vector<ResourceAmount>& amounts) {
    for (const auto& [id, amount] : amounts) {
        if (amount <= 0) {
            throw NegativeValueResourcesException(fmt::format("Amount for {0} needs to be positive ({1})", id, amount));
        }
        AddAmount(id, amount);
    }
}

BaseResourceSet::BaseResourceSet(std::string id, std::int64_t amount)
    : BaseResourceSet(std::vector{ResourceAmount(std::move(id), amount)}) {}

std::int64_t BaseResourceSet::Get(std::string_view id) const {
    const auto entry = std::ranges::find(_resources, id, &ResourceAmount::first);
    return entry == _resources.end() ? 0 : entry->second;
}

const ResourceAmount& BaseResourceSet::First() const {
    if (_resources.empty()) {
        throw Error("The Resource Set is empty");
    }
    return _resources.front();
}

Json BaseResourceSet::ToJson() const {
    return Platform::ToJson(_resources);
}

void BaseResourceSet::AddAmount(const std::string& id, std::int64_t amount) {
    const auto entry = std::ranges::find(_resources, id, &ResourceAmount::first);
    if (entry == _resources.end()) {
        _resources.emplace_back(id, amount);
    } else if (__builtin_add_overflow(entry->second, amount, &entry->second)) {
        // A hoard too great to count stays at the greatest amount, where wrapping would turn it into a debt.
        entry->second = std::numeric_limits<std::int64_t>::max();
    }
}

void BaseResourceSet::AddEnumerable(const BaseResourceSet& other) {
    for (const auto& [id, amount] : other) {
        AddAmount(id, amount);
    }
}

std::vector<ResourceAmount> BaseResourceSet::Select(const ResourceFilter& keep) const {
    std::vector<ResourceAmount> kept = _resources;
    std::erase_if(kept, [&](const ResourceAmount& entry) { return !keep(entry.first, entry.second); });
    return kept;
}

bool ResourceSet::CanPurchase(const ResourceCost& cost) const {
    return std::ranges::all_of(cost, [this](const ResourceAmount& price) { return Get(price.first) >= price.second; });
}

void ResourceSet::Purchase(const ResourceCost& cost) {
    if (!CanPurchase(cost)) {
        throw NotEnoughResourcesException();
    }
    for (const auto& [id, amount] : cost) {
        AddAmount(id, -amount);
    }
}

} // namespace Tolvane::Weyrholt::Client
