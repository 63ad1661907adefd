/*
 * Dresses a jointed figure by moving the children of a part's node under the joints that share
 * their names. The part remembers the moved pieces, since they no longer sit below its own node
 * and would otherwise outlive it. Joint lookup in turn consults those lists, so that worn pieces
 * are not taken for joints.
 */
#include "platform/render/world/Avatar.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Node.h"

#include <fmt/format.h>

namespace Platform {

void AvatarPart::Describe(TypeBuilder<AvatarPart>& type) {
    type.Base<Component>();
}

void AvatarPart::DestroyPieces() {
    // The list is emptied before anything is destroyed, so the second call, which comes from
    // `OnDestroy` after a `Detach`, finds nothing left to do.
    for (const Handle<Node>& piece : std::exchange(_pieces, {})) {
        if (piece && !piece->IsDestroyed()) {
            piece->Destroy();
        }
    }
}

void Avatar::Describe(TypeBuilder<Avatar>& type) {
    type.Base<Component>();
}

Handle<AvatarPart> Avatar::Attach(Node& partNode) {
    const Handle<AvatarPart> part = partNode.GetComponent<AvatarPart>();
    if (!part) {
        throw ArgumentError(fmt::format("{} is no avatar part", partNode.ToString()));
    }
    // Finds every joint before moving anything, so a missing one throws with the figure untouched.
    // The copy also keeps the loop below off the child list, which `SetParent` changes.
    std::vector<std::pair<std::shared_ptr<Node>, Node*>> hangings;
    for (const auto& piece : partNode.Children()) {
        Node* joint = FindJoint(GetNode(), piece->Name());
        if (!joint) {
            throw ArgumentError(
                fmt::format("{} has no joint {} for {}", GetNode().ToString(), piece->Name(), partNode.Name()));
        }
        hangings.emplace_back(piece, joint);
    }
    for (const auto& [piece, joint] : hangings) {
        piece->SetParent(joint);
        part->_pieces.emplace_back(piece);
    }
    partNode.SetParent(&GetNode());
    _parts.push_back(part);
    return part;
}

void Avatar::Detach(Handle<AvatarPart> part) {
    if (std::erase(_parts, part) > 0 && part) {
        part->DestroyPieces();
        part->GetNode().Destroy();
    }
}

Node* Avatar::FindJoint(const Node& below, const std::string& name) const {
    for (const auto& child : below.Children()) {
        // Skips the whole branch: a joint hidden below a worn part or piece is not found.
        if (child->PeekComponent<AvatarPart>() || IsPiece(*child)) {
            continue;
        }
        if (Node* joint = child->Name() == name ? child.get() : FindJoint(*child, name)) {
            return joint;
        }
    }
    return nullptr;
}

bool Avatar::IsPiece(const Node& node) const {
    return std::ranges::any_of(_parts, [&](const Handle<AvatarPart>& part) {
        return part && std::ranges::find(part->_pieces, &node, &Handle<Node>::Get) != part->_pieces.end();
    });
}

} // namespace Platform
