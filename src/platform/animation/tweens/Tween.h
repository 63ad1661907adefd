#pragma once

#include "platform/animation/Ease.h"
#include "platform/core/Handle.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <deque>

namespace Platform {

class Node;

/// Names a tween for as long as it runs, and nothing afterwards.
enum class TweenId : std::uint64_t { None };

/// One change over time, made by the `Tweener`. Its first step comes with the tweener's next update, and its last one
/// gives exactly the end value.
class Tween final : public Object {
public:
    static constexpr int Forever = INT32_MAX;

    /// Shows the change at a progress from 0 to 1.
    using Step = std::function<void(float progress)>;

    /// A tween with an owner ends silently when that is destroyed.
    Tween(TweenId id, Handle<Node> owner, float seconds, Step step);

    TweenId Id() const { return _id; }

    Tween& WithEase(Ease ease);
    Tween& WithDelay(float seconds);
    /// How many times it plays in all.
    Tween& WithLoops(int count);
    Tween& OnComplete(std::function<void()> callback);

    /// Each plays when what was appended before it is over, and before this tween completes.
    Tween& Append(Tween& next);
    Tween& AppendDelay(float seconds);
    Tween& AppendCall(std::function<void()> callback);

    /// Ends after the completion callback; it is cancelled with the tween.
    Task<> Finished();

private:
    friend class Tweener;

    bool HasLostOwner() const;
    /// Gives back the time that it did not need.
    float Advance(float seconds);
    float AdvanceOwnChange(float seconds);
    float AdvanceAppended(float seconds);
    void Complete();
    void Cancel();

    TweenId _id;
    Handle<Node> _owner;
    float _seconds;
    Step _step;
    Ease _ease = Ease::Linear;
    int _loops = 1;
    /// Negative during the delay.
    double _elapsed = 0;
    std::deque<std::shared_ptr<Tween>> _appended;
    std::function<void()> _onComplete;
    std::optional<TaskCompletionSource<>> _finished;
    bool _isOwnChangeOver = false;
    bool _isAppended = false;
    bool _isOver = false;
};

} // namespace Platform
