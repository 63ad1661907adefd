/*
 * Hands out objects from a free list and calls the creating function when the list is empty.
 * Objects are passed by value, so the pool keeps no record of those in use.
 */
#pragma once

#include "databinding/Arguments.h"

#include <functional>
#include <vector>

namespace Brindle::DataBinding {

/// Keeps returned objects for reuse. The last one in is the first one out.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<T()> createFunc, std::function<void(T&)> resetAction = nullptr)
        : _createFunc(std::move(createFunc)), _resetAction(std::move(resetAction)) {
        // Checked here, as an empty function would otherwise fail at the first GetObject.
        RequireArgument(_createFunc != nullptr, "createFunc");
    }

    T GetObject() {
        if (_freeObjects.empty()) {
            return _createFunc();
        }
        T item = std::move(_freeObjects.back());
        _freeObjects.pop_back();
        return item;
    }

    void PutObject(T item) {
        // The reset happens on return, so a newly created object has not been through it.
        if (_resetAction) {
            _resetAction(item);
        }
        _freeObjects.push_back(std::move(item));
    }

private:
    std::function<T()> _createFunc;
    std::function<void(T&)> _resetAction;
    std::vector<T> _freeObjects;
};

} // namespace Brindle::DataBinding
