#include "databinding/collections/ObjectCollection.h"

#include "platform/core/Errors.h"

namespace Brindle::DataBinding {

ObjectCollection::ObjectCollection(Value item) : _item(std::move(item)), _isSingle(true) {
    // A destroyed object reads as null too, but its removal must still be heard.
    if (_item.IsNull() && _item == Value()) {
        throw ArgumentNullError("item");
    }
}

} // namespace Brindle::DataBinding
