/*
 * Runs one timed change and then the tweens appended to it. Advance cancels a tween whose owner is
 * gone, spends time on its own change, passes the rest to the appended tweens in order, and
 * completes once none is left. Unused time is returned at each stage, so a chain loses none
 * between its links.
 */
#include "platform/animation/tweens/Tween.h"

#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace Platform {

namespace {

/// Frame times do not add up exactly, and a tween should not take a frame more for that.
constexpr double Tolerance = 1e-5;

} // namespace

Tween::Tween(TweenId id, Handle<Node> owner, float seconds, Step step)
    : _id(id), _owner(std::move(owner)), _seconds(std::max(0.0F, seconds)), _step(std::move(step)) {}

Tween& Tween::WithEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::WithDelay(float seconds) {
    // The delay is time before zero, so it is waited out once and not with each loop.
    _elapsed = -std::max(0.0F, seconds);
    return *this;
}

Tween& Tween::WithLoops(int count) {
    _loops = std::max(1, count);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::Append(Tween& next) {
    next._isAppended = true;
    _appended.push_back(Share(&next));
    return *this;
}

Tween& Tween::AppendDelay(float seconds) {
    return Append(*std::make_shared<Tween>(TweenId::None, _owner, seconds, nullptr));
}

Tween& Tween::AppendCall(std::function<void()> callback) {
    // It has no owner, so that the call which follows "destroy the node" is still made.
    return Append(std::make_shared<Tween>(TweenId::None, nullptr, 0, nullptr)->OnComplete(std::move(callback)));
}

Task<> Tween::Finished() {
    if (!_finished) {
        _finished.emplace();
    }
    return _finished->GetTask();
}

bool Tween::HasLostOwner() const {
    // A tween made without an owner, as in AppendCall, must not count as having lost one.
    return _owner.GetLifeline() && (!_owner || _owner->IsDestroyed());
}

float Tween::Advance(float seconds) {
    if (HasLostOwner()) {
        Cancel();
    }
    if (!_isOver && !_isOwnChangeOver) {
        seconds = AdvanceOwnChange(seconds);
    }
    // The stages are separate tests because one call can pass through them all, and a stage may
    // leave the tween cancelled.
    if (!_isOver && _isOwnChangeOver) {
        seconds = AdvanceAppended(seconds);
    }
    if (!_isOver && _isOwnChangeOver && _appended.empty()) {
        Complete();
    }
    return seconds;
}

float Tween::AdvanceOwnChange(float seconds) {
    _elapsed += seconds;
    // Two seconds played three times and 6.5 elapsed leave 0.5 to hand on.
    const double spare = _elapsed - static_cast<double>(_seconds) * _loops;
    _isOwnChangeOver = spare >= -Tolerance;
    if (_step && (_isOwnChangeOver || _elapsed >= 0)) {
        // The end passes 1 past the easing, so the last step is exact. It also keeps a tween of
        // zero seconds from reaching the division.
        _step(_isOwnChangeOver ? 1 : ApplyEase(_ease, static_cast<float>(std::fmod(_elapsed, _seconds) / _seconds)));
    }
    return static_cast<float>(std::max(0.0, spare));
}

float Tween::AdvanceAppended(float seconds) {
    while (!_isOver && !_appended.empty()) {
        const auto current = _appended.front();
        seconds = current->Advance(seconds);
        // Cancelling this tween empties the queue, so there would be nothing to pop.
        if (_isOver || !current->_isOver) {
            break;
        }
        _appended.pop_front();
    }
    return seconds;
}

void Tween::Complete() {
    _isOver = true;
    if (_onComplete) {
        LogFailures(_onComplete);
    }
    if (_finished) {
        _finished->TrySetResult();
    }
}

void Tween::Cancel() {
    _isOver = true;
    // The queue is emptied before the loop, so cancelling cannot disturb the iteration.
    for (const auto& next : std::exchange(_appended, {})) {
        next->Cancel();
    }
    if (_finished) {
        _finished->TrySetCanceled();
    }
}

} // namespace Platform
