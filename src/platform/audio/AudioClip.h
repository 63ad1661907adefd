#pragma once

#include "platform/assets/Asset.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Platform {

/// A sound, decoded to the one format that the output plays: 16-bit stereo.
class AudioClip final : public Asset {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    explicit AudioClip(std::vector<std::int16_t> samples) : _samples(std::move(samples)) {}

    /// Reads a WAV file; throws `FormatError`, to which the library adds the file.
    static std::shared_ptr<AudioClip> Import(const std::filesystem::path& file);

    /// In seconds.
    float Length() const { return static_cast<float>(_samples.size()) / (SampleRate * Channels); }
    const std::vector<std::int16_t>& Samples() const { return _samples; }

private:
    std::vector<std::int16_t> _samples;
};

} // namespace Platform
