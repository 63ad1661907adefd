#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// A face, a hairstyle or a garment. Each child of its node is a piece, named after the joint that it follows.
class AvatarPart final : public Component {
public:
    static void Describe(TypeBuilder<AvatarPart>& type);

    /// Once attached they hang from their joints.
    const std::vector<Handle<Node>>& Pieces() const { return _pieces; }

private:
    friend class Avatar;

    void OnDestroy() override { DestroyPieces(); }
    void DestroyPieces();

    std::vector<Handle<Node>> _pieces;
};

/// A jointed figure that wears parts. Its joints are the nodes below it, by name.
class Avatar final : public Component {
public:
    static void Describe(TypeBuilder<Avatar>& type);

    /// Takes the node over and hangs its pieces on their joints. Throws `ArgumentError`, and changes nothing, when the
    /// node is no part or a joint is missing.
    Handle<AvatarPart> Attach(Node& partNode);
    /// Destroys an attached part with its pieces; any other is left alone.
    void Detach(Handle<AvatarPart> part);

private:
    Node* FindJoint(const Node& below, const std::string& name) const;
    bool IsPiece(const Node& node) const;

    std::vector<Handle<AvatarPart>> _parts;
};

} // namespace Platform
