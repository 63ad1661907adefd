/*
 * Parses keyframes from text, separated by semicolons, and evaluates them at a given time. ReadKey
 * splits a piece into time, value and ease. Parse refuses keys that go back in time, since the
 * binary search in KeyAt depends on their order, and EvaluateVector blends the two keys around the
 * time.
 */
#include "platform/animation/Curve.h"

#include "platform/core/Color.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/reflection/TypeBuilder.h"

namespace Platform {

namespace {

/// As everywhere in asset files, one number fills a whole vector.
std::optional<Vector4> ReadNumbers(std::string_view text) {
    if (text.starts_with('#')) {
        const Color color = Color::Parse(text);
        return Vector4(color.R, color.G, color.B, color.A);
    }
    std::vector<std::string> words = Split(ReplaceAll(text, ",", " "), ' ');
    std::erase(words, "");
    if (words.empty() || words.size() > 4) {
        return std::nullopt;
    }
    Vector4 numbers(0);
    int count = 0;
    for (const std::string& word : words) {
        const auto number = TryParse<float>(word);
        if (!number) {
            return std::nullopt;
        }
        numbers[count++] = *number;
    }
    // So "2" gives (2, 2, 2, 2), while "1 2" gives (1, 2, 0, 0).
    return count == 1 ? Vector4(numbers.x) : numbers;
}

Keyframe ReadKey(std::string_view text, Ease defaultEase) {
    Keyframe key{.Arrival = defaultEase};
    if (const auto colon = text.find(':'); colon != std::string_view::npos) {
        key.Time = Parse<float>(text.substr(0, colon));
        text = Trim(text.substr(colon + 1));
    }
    // A colour followed by a blank and an ease would reach Color::Parse whole, so it is left to
    // the split below.
    key.Numbers = text.starts_with('#') && text.find(' ') != std::string_view::npos ? std::nullopt : ReadNumbers(text);
    // Of "1 2" and an ease name, the last word is cut off, the rest read as numbers and the word
    // as the ease. Text such as "walk fast" keeps both words, as "walk" is no number.
    if (const auto blank = text.rfind(' '); !key.Numbers && blank != std::string_view::npos) {
        key.Numbers = ReadNumbers(Trim(text.substr(0, blank)));
        if (key.Numbers) {
            key.Arrival = ParseEnum<Ease>(text.substr(blank + 1));
            text = Trim(text.substr(0, blank));
        }
    }
    key.Text = text;
    return key;
}

} // namespace

Curve Curve::Parse(std::string_view text, Ease defaultEase) {
    Curve curve;
    for (const std::string& piece : Split(text, ';')) {
        if (Trim(piece).empty()) {
            continue;
        }
        Keyframe key = ReadKey(Trim(piece), defaultEase);
        if (key.Time < curve.EndTime()) {
            throw FormatError(Format("The key '{0}' goes back in time", Trim(piece)));
        }
        curve._keys.push_back(std::move(key));
    }
    return curve;
}

bool Curve::IsNumeric() const {
    return std::ranges::all_of(_keys, [](const Keyframe& key) { return key.Numbers.has_value(); });
}

std::size_t Curve::KeyAt(float time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::Time);
    // With keys at 0, 1 and 2, the time 1.5 finds the key at 2 and gives index 1. A time before
    // the first key gives 0.
    return next == _keys.begin() ? 0 : static_cast<std::size_t>(next - _keys.begin() - 1);
}

Vector4 Curve::EvaluateVector(float time) const {
    if (_keys.empty()) {
        return Vector4(0);
    }
    const std::size_t index = KeyAt(time);
    const Keyframe& from = _keys[index];
    const Vector4 start = from.Numbers.value_or(Vector4(0));
    if (index + 1 == _keys.size() || time <= from.Time) {
        return start;
    }
    const Keyframe& to = _keys[index + 1];
    // KeyAt picked the last key not after the time, so the next one is strictly later and the
    // divisor is above zero, even where two keys share a time.
    const float amount = ApplyEase(to.Arrival, (time - from.Time) / (to.Time - from.Time));
    return start + (to.Numbers.value_or(start) - start) * amount;
}

} // namespace Platform
