#pragma once

#include "databinding/canvas/CanvasData.h"
#include "platform/core/Color.h"
#include "platform/scene/Node.h"

namespace Brindle::DataBinding {

/// Keeps, in a scene, the settings from which an authoring tool fills a `CanvasData`. It does nothing in the game.
class CanvasScanner final : public Component {
public:
    static void Describe(TypeBuilder<CanvasScanner>& type);

    CanvasData::LayoutType Layout = CanvasData::LayoutType::Horizontal;
    float SectionWidth = 0;
    float SectionHeight = 0;
    bool IncludeInactiveRect = false;
    Handle<Node> Content;
    std::shared_ptr<CanvasData> Data;
    bool GenerateDebugRect = false;
    Color RectColor{0, 1, 0, 0.5F};
    Handle<Node> RectContainer;
};

} // namespace Brindle::DataBinding
