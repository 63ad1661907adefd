#pragma once

#include "platform/animation/clips/AnimatedProperty.h"

namespace Platform {

/// Shows clips on a tree of nodes, one clip a layer. A property follows the layers that key it, fades from one clip to
/// the next, and gets its old value back when no clip keys it any more. Only what changes is written.
class Poser {
public:
    Poser(Node& root, Handle<AssetLibrary> assets) : _root(root), _assets(std::move(assets)) {}

    /// All layers are added before the first `Show`.
    void AddLayer(bool isAdditive);

    /// Begins a cross-fade from what the layer shows now.
    void Show(std::size_t layer, const AnimationClip& clip);

    /// `fade` runs from 0 to 1.
    void Seek(std::size_t layer, float time, float fade);

    void Apply();

    /// Puts back what was there before the clips.
    void Restore();

private:
    struct Layer {
        bool IsAdditive = false;
        float Time = 0;
        float Fade = 1;
    };

    struct Blend {
        Vector4 Numbers{0};
        float Weight = 0;
    };

    /// What one layer does to one property.
    struct Influence {
        const Curve* Keys = nullptr;
        Blend FadingFrom;
        Blend Shown;
    };

    struct Channel {
        const KeyedProperty* Keyed = nullptr;
        std::vector<Influence> Influences;
        std::optional<AnimatedProperty> Target;
        bool IsFaulty = false;
        bool IsDriven = false;
        Vector4 RestNumbers{0};
        Value RestValue;
        std::optional<Vector4> WrittenNumbers;
        const Keyframe* WrittenKey = nullptr;
    };

    Channel& ChannelFor(const KeyedProperty& keyed);
    void FindTargets();
    void Glide(Channel& channel);
    void Step(Channel& channel);
    static Blend BlendOf(const Influence& influence, const Layer& layer);
    static void Release(Channel& channel);

    Node& _root;
    Handle<AssetLibrary> _assets;
    std::vector<Layer> _layers;
    std::vector<Channel> _channels;
    /// The state of the scenes when the targets were looked for.
    std::optional<std::uint64_t> _searchedStructure;
    bool _isStale = false;
};

} // namespace Platform
