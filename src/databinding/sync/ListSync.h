#pragma once

#include "databinding/bindings/BindingLog.h"
#include "databinding/collections/ObservableList.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Node.h"

#include <unordered_set>

namespace Brindle::DataBinding {

namespace BindingUtility {

/// Makes the map's keys match the list through the two actions, which change the map: first what has left the list is
/// removed, then what is new is added.
template <class Item, class View>
void SyncListToDictionary(const std::vector<Item>& sourceList, const OrderedMap<Item, View>& targetDictionary,
                          const auto& addItem, const auto& removeItem) {
    for (const Item& key : targetDictionary.Keys()) {
        if (std::ranges::find(sourceList, key) == sourceList.end()) {
            removeItem(key);
        }
    }
    for (const Item& item : sourceList) {
        if (!targetDictionary.Contains(item)) {
            addItem(item);
        }
    }
}

/// Puts the targets in the order of their items, and announces one `Move` if that changed anything.
template <class Item, class Target>
void SyncListOrder(const auto& sourceList, ObservableList<Target>& targetList,
                   const OrderedMap<Item, Target>& sourceToTargetMap) {
    if (targetList.ItemCount() != sourceToTargetMap.size()) {
        throw ArgumentError("Invalid parameters");
    }
    std::unordered_set<Item> seen;
    std::vector<Target> ordered;
    for (const Item& item : sourceList) {
        if (seen.insert(item).second) {
            ordered.push_back(sourceToTargetMap.At(item));
        }
    }

    bool hasChanged = false;
    targetList.IsNotifying = false;
    for (int index = 0; index < std::ssize(ordered); ++index) {
        if (!AreEqual<Target>(targetList[index], ordered[index])) {
            targetList.Set(index, ordered[index]);
            hasChanged = true;
        }
    }
    targetList.IsNotifying = true;
    if (hasChanged) {
        targetList.NotifyCollectionChanged({NotifyCollectionChangedAction::Move, Platform::Detail::BoxAll(targetList)});
    }
}

inline Node& NodeOf(Node& view) {
    return view;
}
inline Node& NodeOf(const Component& view) {
    return view.GetNode();
}

/// Makes the views, which are nodes or components, their parent's first children, in the order of their items.
template <class Item, class View>
void SyncViewOrder(const std::vector<Item>& sourceList, const OrderedMap<Item, Handle<View>>& sourceToTargetMap) {
    std::unordered_set<Item> seen;
    int index = 0;
    for (const Item& item : sourceList) {
        const Handle<View>* view = sourceToTargetMap.Find(item);
        if (!view) {
            Log::Error(Format("Unknown item {0}", Box(item)));
        } else if (*view && seen.insert(item).second) {
            if (Node& node = NodeOf(**view); node.SiblingIndex() != index) {
                node.SetSiblingIndex(index);
            }
            ++index;
        }
    }
}

} // namespace BindingUtility

} // namespace Brindle::DataBinding
