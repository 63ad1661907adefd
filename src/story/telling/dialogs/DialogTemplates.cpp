/*
 * Resolves the asset library from the parent's container and hangs the new dialog under that
 * parent, switched off, so that the caller decides when it shows.
 */
#include "story/telling/dialogs/DialogTemplates.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/container/Container.h"

namespace Duskmere {

Handle<Node> InstantiateDialog(const std::string& name, Node& parent) {
    const auto stored = parent.GetContainer().Resolve<AssetLibrary>()->TryLoad<Template>("Narrative/" + name);
    if (!stored) {
        return nullptr;
    }
    Node& dialog = parent.InstantiateChild(*stored);
    dialog.SetActive(false);
    dialog.SetName(name);
    return &dialog;
}

} // namespace Duskmere
