#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <random>

namespace Platform {

/// The one source of chance.
class IRandom {
public:
    virtual ~IRandom() = default;

    /// From 0 up to but not including 1.
    virtual float NextFloat() = 0;

    /// From `min` up to but not including `max`; `min` when they are equal.
    virtual int NextInt(int min, int max) = 0;

    float NextFloat(float min, float max) { return min + (max - min) * NextFloat(); }
};

/// Gives the same numbers for a seed on every machine.
class SeededRandom final : public Object, public IRandom {
public:
    explicit SeededRandom(std::uint32_t seed) : _generator(seed) {}

    using IRandom::NextFloat;
    float NextFloat() override;
    int NextInt(int min, int max) override;

private:
    std::mt19937 _generator;
};

/// A random GUID in lower case with hyphens, from a source fit for secrets.
std::string NewGuid();

} // namespace Platform
