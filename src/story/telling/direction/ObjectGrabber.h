#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Component.h"

namespace Duskmere {

/// Lets a character's clips pick a prop up and put it down.
class ObjectGrabber final : public Component {
public:
    static void Describe(TypeBuilder<ObjectGrabber>& type);

    /// Takes the first prop of the root, if there is one, without moving it.
    void GrabObject();
    /// Lets go of it where it is.
    void DropObject();
    /// Puts it back where it rests.
    void ResetObject();

private:
    Handle<Node> _grabberBone;
    Handle<Node> _objectToGrabRoot;
    Handle<Node> _grabbedObject;
};

} // namespace Duskmere
