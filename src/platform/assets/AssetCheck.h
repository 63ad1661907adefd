#pragma once

#include "platform/core/Object.h"
#include "platform/core/SourceLocation.h"

#include <functional>
#include <set>
#include <span>
#include <vector>

namespace Platform {

class AssetCheck;
class AssetLibrary;
class Node;
class TypeRegistry;
class Value;

/// An asset, a component or an object in one of their fields that can find faults in how it was authored, such as a
/// name that leads nowhere. It is asked as it lies in its file: neither injected nor awake.
class ISelfChecking {
public:
    virtual ~ISelfChecking() = default;

    /// A failure thrown from here is reported as a fault of this object.
    virtual void Check(AssetCheck& check) const = 0;
};

/// Loads every asset and collects what is wrong with them, before a player finds out.
class AssetCheck {
public:
    AssetCheck(AssetLibrary& assets, TypeRegistry& types) : _assets(assets), _types(types) {}

    AssetLibrary& Assets() const { return _assets; }
    TypeRegistry& Types() const { return _types; }

    /// Loads each file and asks everything in it that is `ISelfChecking`, templates written in place included.
    void CheckAllAssets();
    void CheckObject(Object& object);

    /// While an object is asked: what it is written inside, from the file's asset inwards, nodes left out.
    std::span<Object* const> Enclosing() const { return _enclosing; }

    void Report(const SourceLocation& where, const std::string& fault);

    /// Reports whatever `action` throws, and each file that a stand-in covers meanwhile.
    void ReportFailures(const SourceLocation& where, const std::function<void()>& action);

    /// "file:line: fault", each once, in the order found; then those that the library has covered with
    /// a stand-in.
    std::vector<std::string> Faults() const;

private:
    void CheckNode(const Node& node);
    void CheckFields(const Value& owner);
    void CheckValue(const Value& value);
    void Add(std::string fault);

    AssetLibrary& _assets;
    TypeRegistry& _types;
    std::vector<Object*> _enclosing;
    std::set<std::shared_ptr<Lifeline>> _visited;
    std::vector<std::string> _faults;
    /// How many of the library's stood-in faults have been placed: each by the innermost check that caused it.
    std::size_t _standInsPlaced = 0;
};

} // namespace Platform
