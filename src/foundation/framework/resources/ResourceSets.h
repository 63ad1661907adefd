#pragma once

#include "foundation/Namespaces.h"
#include "platform/json/JsonConvert.h"

#include <functional>

namespace Tolvane::Weyrholt::Client {

/// A resource's id and how much of it.
using ResourceAmount = std::pair<std::string, std::int64_t>;
using ResourceFilter = std::function<bool(const std::string& id, std::int64_t amount)>;

class NegativeValueResourcesException : public Error {
public:
    using Error::Error;
};

class NotEnoughResourcesException : public Error {
public:
    NotEnoughResourcesException() : Error("There are not enough resources") {}
};

/// Amounts by resource id, in the order in which the ids first came.
class BaseResourceSet {
public:
    BaseResourceSet() = default;
    /// Every amount must be positive.
    explicit BaseResourceSet(const std::vector<ResourceAmount>& amounts);
    BaseResourceSet(std::string id, std::int64_t amount);

    /// 0 for an id without an entry.
    std::int64_t Get(std::string_view id) const;
    std::int64_t operator[](std::string_view id) const { return Get(id); }
    int Count() const { return static_cast<int>(_resources.size()); }
    const ResourceAmount& First() const;

    auto begin() const { return _resources.begin(); }
    auto end() const { return _resources.end(); }
    bool operator==(const BaseResourceSet&) const = default;

    /// An array of "Key" and "Value" pairs.
    Json ToJson() const;

protected:
    void AddAmount(const std::string& id, std::int64_t amount);
    void AddEnumerable(const BaseResourceSet& other);
    std::vector<ResourceAmount> Select(const ResourceFilter& keep) const;

private:
    std::vector<ResourceAmount> _resources;
};

/// A set that never changes: its operations give a new `Self`.
template <class Self>
class ImmutableResourceSet : public BaseResourceSet {
public:
    using BaseResourceSet::BaseResourceSet;

    [[nodiscard]] Self Add(const Self& other) const {
        Self sum = static_cast<const Self&>(*this);
        sum.AddEnumerable(other);
        return sum;
    }

    [[nodiscard]] Self Filter(const ResourceFilter& keep) const { return Self(Select(keep)); }
};

/// A price.
class ResourceCost : public ImmutableResourceSet<ResourceCost> {
public:
    using ImmutableResourceSet::ImmutableResourceSet;
};

/// A gain.
class ResourceReward : public ImmutableResourceSet<ResourceReward> {
public:
    using ImmutableResourceSet::ImmutableResourceSet;
};

/// What a player owns. An entry that is spent down to 0 stays.
class ResourceSet : public BaseResourceSet {
public:
    using BaseResourceSet::BaseResourceSet;

    void Add(const ResourceReward& reward) { AddEnumerable(reward); }
    bool CanPurchase(const ResourceCost& cost) const;
    /// Pays all of the cost, or throws `NotEnoughResourcesException` and pays none.
    void Purchase(const ResourceCost& cost);
};

} // namespace Tolvane::Weyrholt::Client
