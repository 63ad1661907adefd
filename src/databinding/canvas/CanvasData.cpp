/*
 * Describes the canvas asset for reflection and links its sections to their nodes. Sections are
 * described with positions only; OnEnable turns these into pointers into the canvas's NodeList.
 * Adding or removing nodes afterwards can leave those pointers dangling until OnEnable runs again.
 */
#include "databinding/canvas/CanvasData.h"

#include "platform/reflection/TypeBuilder.h"

namespace Brindle::DataBinding {

void Describe(TypeBuilder<CanvasData::LayoutType>& type) {
    type.Values<CanvasData::LayoutType::Horizontal, CanvasData::LayoutType::Vertical>();
}

void CanvasData::Node::Describe(TypeBuilder<Node>& type) {
    type.Named("CanvasNode");
    type.Fields<&Node::Index, &Node::AnchoredPosition, &Node::SizeDelta, &Node::Rotation, &Node::Metadata>();
    type.Content<&Node::ViewTemplate>("template");
}

std::string CanvasData::Node::ToString() const {
    return Format("Node_{0}", Index);
}

void CanvasData::Section::Describe(TypeBuilder<Section>& type) {
    // The pointer list is left out because it is derived from these positions.
    type.Fields<&Section::Index, &Section::NodeIndexList>();
}

std::string CanvasData::Section::ToString() const {
    return Format("Section_{0}", Index);
}

void CanvasData::Describe(TypeBuilder<CanvasData>& type) {
    using Self = CanvasData;
    type.Base<Asset>();
    type.Fields<&Self::Width, &Self::Height, &Self::Layout, &Self::SectionWidth, &Self::SectionHeight, &Self::NodeList,
                &Self::SectionList>();
}

void CanvasData::OnEnable() {
    if (NodeList.empty()) {
        return;
    }
    for (Section& section : SectionList) {
        // Cleared first so that a second run does not list the nodes twice.
        section.NodeList.clear();
        for (const int position : section.NodeIndexList) {
            // With three nodes, 0 to 2 are valid and 3 throws. The position counts within NodeList
            // and is unrelated to Node::Index.
            if (position < 0 || position >= std::ssize(NodeList)) {
                throw ArgumentOutOfRangeError(Format("{0} lists node {1} of {2}", section, position, NodeList.size()));
            }
            section.NodeList.push_back(&NodeList[position]);
        }
    }
}

} // namespace Brindle::DataBinding
