/*
 * Refuses an absent single item, whereas the constructor that takes a list checks nothing.
 */
#include "databinding/collections/ObjectCollection.h"

#include "platform/core/Errors.h"

namespace Brindle::DataBinding {

ObjectCollection::ObjectCollection(Value item) : _item(std::move(item)), _isSingle(true) {
    if (!_item) {
        throw ArgumentNullError("item");
    }
}

} // namespace Brindle::DataBinding
