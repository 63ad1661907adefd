/*
 * Counts the objects in memory and lets handles learn when one is gone. Each object makes a
 * lifeline in its constructor, which its handles share and which outlives it if they still hold
 * it. `Expire` or the destructor cuts the lifeline, and from then on `Peek` and `Pin` give null.
 */
#include "platform/core/Object.h"

#include "platform/core/Errors.h"
#include "platform/core/Handle.h"
#include "platform/core/ObjectCount.h"
#include "platform/reflection/TypeKey.h"

namespace Platform {
namespace {

constinit std::atomic<std::size_t> liveObjects = 0;

/// False for an object on the stack or still in its constructor.
bool WasEverOwned(const std::weak_ptr<Object>& owner) {
    // An empty `weak_ptr` is equivalent only to another empty one, so any ordering against `none`
    // shows that an owner was once set, even if it has expired.
    const std::weak_ptr<Object> none;
    return owner.owner_before(none) || none.owner_before(owner);
}

} // namespace

std::shared_ptr<Object> Lifeline::Pin() const {
    // `Cut` takes the same mutex, so a destructor on another thread waits here and the object
    // stays readable until the lock is released.
    const std::scoped_lock lock(_mutex);
    Object* object = Peek();
    if (!object) {
        return nullptr;
    }
    const std::weak_ptr<Object> owner = object->weak_from_this();
    // `lock` gives null when the last share is gone but the destructor has not yet cut the
    // lifeline. An object never owned gets a pointer that is not null but keeps nothing alive.
    return WasEverOwned(owner) ? owner.lock() : std::shared_ptr<Object>(std::shared_ptr<void>(), object);
}

void Lifeline::Cut() {
    const std::scoped_lock lock(_mutex);
    _object.store(nullptr, std::memory_order_release);
}

Object::Object() : _lifeline(std::make_shared<Lifeline>(*this)) {
    ++liveObjects;
}

Object::~Object() {
    Expire();
    --liveObjects;
}

std::size_t LiveObjectCount() {
    return liveObjects;
}

std::string Object::ToString() const {
    return ShortNameOf(typeid(*this));
}

void Detail::ThrowEmptyHandle(const std::type_info& pointerType) {
    throw NullReferenceError("The " + TypeKey{pointerType}.Name() + " is absent or has been destroyed");
}

const std::shared_ptr<Lifeline>& Detail::LifelineOf(const Object* object) {
    if (!object) {
        throw ArgumentError("A handle can refer only to a class that derives publicly from Object");
    }
    return object->GetLifeline();
}

} // namespace Platform
