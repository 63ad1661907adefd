#pragma once

namespace Platform {

class AnimationClip;
class AssetCheck;
class Node;

/// Reports the keys and events of a clip that would fail on that node. A keyed node that is missing is no fault, since
/// it may be attached later.
void CheckClipOn(Node& node, const AnimationClip& clip, AssetCheck& check);

} // namespace Platform
