#pragma once

#include <functional>
#include <utility>

namespace Platform {

/// A registration that lasts as long as this token is held.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : _end(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : _end(std::exchange(other._end, nullptr)) {}
    ~Subscription() { Reset(); }

    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _end = std::exchange(other._end, nullptr);
        }
        return *this;
    }

    /// Ends the registration now.
    void Reset() {
        if (const auto end = std::exchange(_end, nullptr)) {
            end();
        }
    }

    explicit operator bool() const { return static_cast<bool>(_end); }

private:
    std::function<void()> _end;
};

} // namespace Platform
