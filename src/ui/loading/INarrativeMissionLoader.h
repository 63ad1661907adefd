#pragma once

#include "ui/loading/RequireComponent.h"

namespace Duskmere {

class MissionData;
class SimActionData;

/// Story scripts. Each operation gives the script's new node, whose flowchart `RequireComponent` finds.
class INarrativeMissionLoader {
public:
    virtual ~INarrativeMissionLoader() = default;

    /// For missions of the main story and of contacts' stories; any other throws.
    virtual Node& LoadNarrativeSimAction(const MissionData& missionData, const SimActionData& data, Node* parent) = 0;
    virtual Node& LoadNarrativeGrindingAction(const SimActionData& data, Node* parent) = 0;
    virtual Node& LoadNarrative(const std::string& path, Node* parent) = 0;
};

} // namespace Duskmere
