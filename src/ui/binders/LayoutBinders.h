#pragma once

#include "databinding/binders/Binder.h"
#include "ui/Namespaces.h"

namespace Platform {
class HorizontalLayoutGroup;
class Scrollbar;
} // namespace Platform

namespace Duskmere {

/// Shows a fraction as the size of a scroll bar's handle.
class ProgressBarBinder final : public Binder {
public:
    static void Describe(TypeBuilder<ProgressBarBinder>& type);

private:
    void CreateBindings() override;
    void SetProgress(float progress);

    /// The handle's size at no progress.
    float _baseValue = 0;
    std::string _progressPath;
    Handle<Scrollbar> _scrollbar;
};

/// Sets the gap between the children of a row.
class HorizontalLayoutGroupSpacingBinder final : public PathBinder {
public:
    static void Describe(TypeBuilder<HorizontalLayoutGroupSpacingBinder>& type);

private:
    void CreateBindings() override;
    void SetSpacing(const Value& spacing);

    Handle<HorizontalLayoutGroup> _target;
};

} // namespace Duskmere
