#pragma once

#include "platform/container/Injected.h"
#include "platform/scene/Component.h"
#include "platform/scene/WiredEvent.h"
#include "ui/Namespaces.h"

namespace Platform {
class Label;
class Tweener;
} // namespace Platform

namespace Duskmere {

/// Counts seconds down on the label of its node, which turns red near the end.
class CountDown final : public Component {
public:
    static void Describe(TypeBuilder<CountDown>& type);

    /// One that has run out stays as it is.
    void StartCountDown() { _isRunning = true; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Show(float seconds);

    float _totalSeconds = 15;
    float _enableAlarmSeconsRemaining = 5;
    bool _autoRun = true;
    Handle<Label> _text;
    bool _isRunning = false;
    float _remainingSeconds = 0;
};

/// Makes its calls once, some time after it starts.
class DelayedCall final : public Component {
public:
    static void Describe(TypeBuilder<DelayedCall>& type);

private:
    void OnStart() override;

    float _delay = 0;
    WiredEvent _call;
    Injected<Tweener> _tweener;
};

/// Hides a node at first, and shows it after a wait.
class EnableInSeconds final : public Component {
public:
    static void Describe(TypeBuilder<EnableInSeconds>& type);

    void EnableObject();

private:
    void OnCreate() override;

    Handle<Node> _objectToEnable;
    float _waitTime = 5;
};

} // namespace Duskmere
