#pragma once

#include "foundation/game/ids/WorldIds.h"
#include "ui/Namespaces.h"

namespace Platform {
class Template;
}

namespace Brindle::DataBinding {
class DataContext;
}

namespace Duskmere {

/// The id that stands for no environment.
inline constexpr char EmptyEnvironmentName[] = "Empty";

/// Keeps the backdrops of views and stories in one layer. An environment's binders read the data of whoever asked for
/// it, through the `ProxyDataContext` on its root.
class IEnvironmentService {
public:
    virtual ~IEnvironmentService() = default;

    /// Both give the new environment's handle.
    virtual StringId SetEnvironment(const EnvironmentId& environmentId, Handle<DataContext> dataContext) = 0;
    virtual StringId SetEnvironment(const Template& environmentTemplate, Handle<DataContext> dataContext) = 0;
    /// These two throw for an unknown handle.
    virtual void PopEnvironment(const StringId& environmentId) = 0;
    virtual void ShowEnvironment(const StringId& environmentId) = 0;
    virtual void HideEnvironment(const StringId& environmentId) = 0;
};

} // namespace Duskmere
