#pragma once

#include "databinding/pools/FreeViews.h"

namespace Brindle::DataBinding {

/// The shared pool of one template, for every list with `usePool`. It makes `preloadCount` views ahead of need, and
/// keeps at most `poolCapacity`.
class PreloadedViewPool final : public Component, public IViewPool {
public:
    static void Describe(TypeBuilder<PreloadedViewPool>& type);

    const std::shared_ptr<Template>& ViewTemplate() const { return _viewTemplate; }

    Handle<Node> GetViewObject(const Template& viewTemplate) override;
    void ReleaseViewObject(Node& view) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool IsGone() const { return IsExpired() || GetNode().IsDestroyed(); }

    std::shared_ptr<Template> _viewTemplate;
    int _preloadCount = 0;
    int _poolCapacity = 32;
    FreeViews _freeObjects;
    bool _isRegistered = false;
};

} // namespace Brindle::DataBinding
