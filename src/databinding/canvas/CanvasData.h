#pragma once

#include "databinding/Namespaces.h"
#include "platform/assets/Template.h"
#include "platform/core/Math.h"

namespace Brindle::DataBinding {

/// A large canvas of placed templates, cut into equal sections along one axis.
class CanvasData final : public Asset {
public:
    enum class LayoutType { Horizontal, Vertical };

    struct Node {
        int Index = 0;
        std::shared_ptr<Template> ViewTemplate;
        Vector2 AnchoredPosition{0};
        Vector2 SizeDelta{0};
        float Rotation = 0;
        std::string Metadata;

        static void Describe(TypeBuilder<Node>& type);
        std::string ToString() const;
    };

    struct Section {
        int Index = 0;
        /// The positions in the canvas's `NodeList` of the nodes that reach into it.
        std::vector<int> NodeIndexList;
        std::vector<const Node*> NodeList;

        static void Describe(TypeBuilder<Section>& type);
        std::string ToString() const;
    };

    static void Describe(TypeBuilder<CanvasData>& type);

    float Width = 0;
    float Height = 0;
    LayoutType Layout = LayoutType::Horizontal;
    float SectionWidth = 0;
    float SectionHeight = 0;
    std::vector<Node> NodeList;
    std::vector<Section> SectionList;

private:
    void OnEnable() override;
};

void Describe(TypeBuilder<CanvasData::LayoutType>& type);

/// A component of a node's template that is set up from the node's metadata.
class ISerializableCanvasNode {
public:
    virtual ~ISerializableCanvasNode() = default;
    virtual std::string Serialize() const = 0;
    virtual void Deserialize(const std::string& text) = 0;
};

} // namespace Brindle::DataBinding
