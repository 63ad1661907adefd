/*
 * Adds the flowchart, block, variable, command and dialogue types of the narrative to a
 * `TypeRegistry` in one call.
 */
#include "platform/narrative/NarrativeTypes.h"

#include "platform/narrative/commands/FlowCommands.h"
#include "platform/narrative/commands/VariableCommands.h"
#include "platform/narrative/dialogs/Portraits.h"
#include "platform/narrative/dialogs/Writer.h"
#include "platform/narrative/dialogs/WriterAudio.h"
#include "platform/narrative/text/CustomTag.h"
#include "platform/reflection/TypeRegistry.h"

namespace Platform {

// The lists are written by hand: a new command or variable is not registered by this call until it
// is named here.
void RegisterNarrativeTypes(TypeRegistry& types) {
    types.Add<Flowchart, Block, BooleanVariable, IntegerVariable, FloatVariable, StringVariable, SceneNodeVariable>();
    types.Add<CallCommand, WaitCommand, SetVariableCommand, IfCommand, ElseCommand, EndCommand>();
    types.Add<Writer, WriterAudio, CustomTag, PortraitStage>();
}

} // namespace Platform
