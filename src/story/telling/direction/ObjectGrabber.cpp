/*
 * Carries one prop between its root and a bone by reparenting it, and remembers it while it is
 * held.
 */
#include "story/telling/direction/ObjectGrabber.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

namespace Duskmere {

void ObjectGrabber::Describe(TypeBuilder<ObjectGrabber>& type) {
    using Self = ObjectGrabber;
    type.Base<Component>();
    type.Fields<&Self::_grabberBone, &Self::_objectToGrabRoot>();
    type.Methods<&Self::GrabObject, &Self::DropObject, &Self::ResetObject>();
}

void ObjectGrabber::GrabObject() {
    if (_objectToGrabRoot->ChildCount() > 0) {
        _grabbedObject = &_objectToGrabRoot->Child(0);
        _grabbedObject->SetParent(&*_grabberBone, Keep::World);
    }
}

void ObjectGrabber::DropObject() {
    if (const Handle<Node> prop = std::exchange(_grabbedObject, nullptr)) {
        prop->SetParent(&*_objectToGrabRoot, Keep::World);
        // GrabObject takes child 0, so going first makes this prop the next one picked.
        prop->SetSiblingIndex(0);
    }
}

void ObjectGrabber::ResetObject() {
    // DropObject empties the field, hence the copy. The zeros below are relative to the parent, so
    // the prop must be back under the root first.
    if (const Handle<Node> prop = _grabbedObject) {
        DropObject();
        prop->SetLocalPosition(Vector3(0));
        prop->SetLocalAngle(0);
    }
}

} // namespace Duskmere
