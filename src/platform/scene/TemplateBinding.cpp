/*
 * Loads a template through the container's AssetLibrary and instantiates it with the Instantiator
 * resolved from that same container.
 */
#include "platform/scene/TemplateBinding.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/scene/Instantiator.h"

namespace Platform {

Node& InstantiateInContext(Container& container, std::string_view path) {
    return container.Resolve<Instantiator>()->Instantiate(*container.Resolve<AssetLibrary>()->Load<Template>(path));
}

} // namespace Platform
