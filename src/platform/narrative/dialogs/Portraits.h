#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace Platform {

class Image;
class NarrativeManager;
class Tweener;

enum class FacingDirection { None, Left, Right };
void Describe(TypeBuilder<FacingDirection>& type);

/// Where and how a character's portrait stands on a stage.
struct PortraitState final : Object {
    Handle<Image> PortraitImage;
    /// The node whose place it has.
    Handle<Node> Position;
    bool Dimmed = false;

    Color Tint() const { return Dimmed ? Color{0.5F, 0.5F, 0.5F, 1} : Color::White(); }
};

/// A row of portraits, where those who are not speaking can be dimmed.
class PortraitStage final : public Component {
public:
    static void Describe(TypeBuilder<PortraitStage>& type);

    bool DimPortraits = false;
    std::vector<Handle<PortraitState>> CharactersOnStage;

    void SetDimmed(PortraitState& portrait, bool dimmed);

private:
    void OnEnable() override;
    void OnDisable() override;

    float _fadeDuration = 0.25F;
    Injected<NarrativeManager> _manager;
    Injected<Tweener> _tweener;
};

} // namespace Platform
