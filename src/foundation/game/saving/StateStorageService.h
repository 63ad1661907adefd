#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Object.h"

#include <any>
#include <unordered_map>

namespace Duskmere {

/// Hands objects across a scene change, each once.
class IStateStorageService {
public:
    virtual ~IStateStorageService() = default;

    /// Throws `ArgumentError` when the name is taken.
    virtual void StoreState(const std::string& name, std::any stateData) = 0;
    virtual bool HasStateStored(const std::string& name) const = 0;
    /// Takes the object out. Throws `KeyNotFoundError` when there is none.
    virtual std::any RestoreState(const std::string& name) = 0;
};

class StateStorageService final : public Object, public IStateStorageService {
public:
    void StoreState(const std::string& name, std::any stateData) override;
    bool HasStateStored(const std::string& name) const override { return _store.contains(name); }
    std::any RestoreState(const std::string& name) override;

private:
    std::unordered_map<std::string, std::any> _store;
};

} // namespace Duskmere
