#pragma once

#include "foundation/eventbus/IEventBus.h"
#include "meta/tutorial/overlay/TutorialOverlayLayer.h"
#include "meta/tutorial/overlay/UIElementsTutorialRegistry.h"
#include "platform/container/Roles.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <set>

namespace Tolvane::Weyrholt::Client {

/// What a designer writes for one step of a tutorial.
class TutorialStepConfig : public Object {
public:
    /// The elements that show through the dim layer.
    std::vector<std::string> HighlightedElements;
    /// Those of them that may be touched.
    std::vector<std::string> InteractableElements;

    static void Describe(TypeBuilder<TutorialStepConfig>& type);

    /// What the analytics call the step: the name of its class, unless it was given another.
    std::string Id() const { return _id.empty() ? std::string(GetType().Name()) : _id; }

private:
    std::string _id;
};

class ITutorialStep : public IDisposable {
public:
    virtual std::string Id() const = 0;
    /// At most once.
    virtual Task<> Run() = 0;
};

/// What all the steps of one run work with.
struct TutorialStage {
    Handle<TutorialOverlayLayer> OverlayLayer;
    Handle<IEventBus> EventBus;
    Handle<IUIElementsTutorialRegistry> UIElementsRegistry;
};

/// Keeps a cut-out over each highlighted element, wherever and whenever that shows, for as long as the step runs.
class TutorialStep : public Object, public ITutorialStep, protected TutorialStage {
public:
    TutorialStep(std::shared_ptr<const TutorialStepConfig> config, TutorialStage stage)
        : TutorialStage(std::move(stage)), _config(std::move(config)) {}

    std::string Id() const final { return _config->Id(); }
    Task<> Run() final;
    /// An override calls this one last.
    void Dispose() override { CleanUp(); }

protected:
    virtual Task<> DoRun() = 0;

    template <class T>
    const T& ConfigAs() const {
        return dynamic_cast<const T&>(*_config);
    }

private:
    void Highlight();
    void OnUIElementRegistered(const std::string& id, const RectTransform& element);
    void OnUIElementUnregistered(const std::string& id);
    void CleanUp();

    std::shared_ptr<const TutorialStepConfig> _config;
    std::set<std::string> _pendingCutouts;
    Subscription _registrations;
    Subscription _unregistrations;
};

/// The base of a step that runs a configuration of the class `T`.
template <class T>
class BaseTutorialStep : public TutorialStep {
public:
    using ConfigType = T;
    using TutorialStep::TutorialStep;

protected:
    const T& Config() const { return ConfigAs<T>(); }
};

/// A step that lasts until a certain event comes. One that came before the step began does not count.
template <class T, class Event>
class AwaitingTutorialStep : public BaseTutorialStep<T>, public IEventListener<Event> {
public:
    using BaseTutorialStep<T>::BaseTutorialStep;

    void Dispose() override {
        _listening.Reset();
        _completion.TrySetCanceled();
        TutorialStep::Dispose();
    }

protected:
    Task<> DoRun() override {
        _listening = this->EventBus->template Subscribe<Event>(this);
        return _completion.GetTask();
    }

private:
    virtual bool IsAwaited(const Event& event) const = 0;
    virtual void OnArrived() {}

    // The following steps run inside the call that completes this one, so that comes last.
    Task<> OnEvent(Event event) override {
        if (IsAwaited(event)) {
            _listening.Reset();
            OnArrived();
            _completion.TrySetResult();
        }
        return {};
    }

    Subscription _listening;
    TaskCompletionSource<> _completion;
};

/// Marks a step's class with the class of configuration that it runs.
struct TutorialStepAttribute {
    const Type* Config;
    std::shared_ptr<ITutorialStep> (*Create)(std::shared_ptr<const TutorialStepConfig>, TutorialStage);
};

/// The whole description of a step's class.
template <class Step>
void DescribeStep(TypeBuilder<Step>& type) {
    const auto create = [](std::shared_ptr<const TutorialStepConfig> config,
                           TutorialStage stage) -> std::shared_ptr<ITutorialStep> {
        return std::make_shared<Step>(std::move(config), std::move(stage));
    };
    type.template Base<TutorialStep>();
    type.Mark(TutorialStepAttribute{&TypeOf<typename Step::ConfigType>(), create});
}

} // namespace Tolvane::Weyrholt::Client
