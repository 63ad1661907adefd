/*
 * Adds rendering to the engine fixture, drawing to a windowless display whose pixel size the test
 * may choose.
 */
#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Rendering.h"
#include "platform/render/display/WindowlessDisplay.h"
#include "support/platform/EngineTest.h"

namespace Platform::Testing {

/// A running platform that draws, without a window.
class RenderingTest : public EngineTest {
protected:
    explicit RenderingTest(glm::ivec2 screenSize = {1080, 1920},
                           const std::vector<std::filesystem::path>& moreAssetFolders = {})
        : EngineTest(moreAssetFolders),
          Display(std::make_shared<WindowlessDisplay>(DisplayMetrics{.Size = screenSize})) {
        // The base class has made the engine by now, and no test has yet called `Stage`, which
        // builds the services.
        InstallRendering(_engine, Display);
    }

    Renderer& GetRenderer() const { return *Services().Resolve<Renderer>(); }

    // Kept here as well as handed to the engine, so that a test can reach the display it draws to.
    std::shared_ptr<WindowlessDisplay> Display;
};

} // namespace Platform::Testing
