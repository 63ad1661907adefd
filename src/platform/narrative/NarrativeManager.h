#pragma once

#include "platform/core/Signal.h"
#include "platform/narrative/text/TextVariations.h"

namespace Platform {

class CustomTag;
class IMenuDialog;
class INarrativeLog;
class Instantiator;
class Node;
class PortraitStage;
class SceneManager;
class Writer;
enum class WriterState;

/// What all story scripts share, for the whole run.
class NarrativeManager final : public Object {
public:
    explicit NarrativeManager(Handle<SceneManager> scenes) : _scenes(std::move(scenes)) {}

    /// Raised by every writer.
    Signal<Writer&, WriterState> WriterStateChanged;
    /// A menu got its first option; a menu with options was cleared.
    Signal<IMenuDialog&> MenuStarted;
    Signal<IMenuDialog&> MenuEnded;

    /// Empty until the game installs one.
    Handle<INarrativeLog> NarrativeLog;
    std::vector<Handle<CustomTag>> ActiveCustomTags;
    std::vector<Handle<PortraitStage>> ActiveStages;
    TextVariations Variations;

    /// A node that no scene change removes, made at first need.
    Node& GetNode();

private:
    Handle<SceneManager> _scenes;
    Handle<Node> _node;
};

} // namespace Platform
