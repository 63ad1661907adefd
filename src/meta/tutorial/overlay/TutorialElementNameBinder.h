#pragma once

#include "databinding/binders/Binder.h"
#include "meta/tutorial/overlay/TutorialElement.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Names the tutorial element on its node after a bound value, so that a tutorial can point at one item of a list.
class TutorialElementNameBinder final : public PathBinder {
public:
    static void Describe(TypeBuilder<TutorialElementNameBinder>& type);

private:
    void OnCreate() override;
    void CreateBindings() override;
    void SetName(const Value& value);

    std::string _formatString;
    Handle<TutorialElement> _tutorialElement;
};

} // namespace Duskmere
