#pragma once

#include "foundation/game/ids/StringId.h"
#include "platform/core/Text.h"

namespace Duskmere {

struct StoryType : TypedId<StoryType> {
    using TypedId::TypedId;

    static const StoryType MAIN, SIDE, COMPANION, GRINDING;
    static const std::vector<StoryType> ALL_STORY_TYPES;

    static bool IsValidStoryType(const StoryType& id) { return std::ranges::count(ALL_STORY_TYPES, id) > 0; }
};

inline const StoryType StoryType::MAIN{"Main"};
inline const StoryType StoryType::SIDE{"Side"};
inline const StoryType StoryType::COMPANION{"Companion"};
inline const StoryType StoryType::GRINDING{"Grinding"};
inline const std::vector<StoryType> StoryType::ALL_STORY_TYPES{MAIN, SIDE, COMPANION, GRINDING};

/// The base of an id class `Self` that also says which kind of story it belongs to. That takes no part in `==`.
template <class Self>
class StoryScopedId : public StringId {
public:
    static constexpr IdClass Class{&StringId::Class};

    StoryScopedId() { SetClass(Class); }
    StoryScopedId(std::string name, const Duskmere::StoryType& storyType) : StringId(std::move(name)) {
        SetClass(Class);
        SetStoryTypeName(storyType.Name());
    }

    static void Describe(TypeBuilder<Self>& type) {
        type.template Base<StringId>();
        type.template Property<&StoryScopedId::StoryType>("StoryType");
    }

    Duskmere::StoryType StoryType() const {
        return StoryTypeName() ? Duskmere::StoryType(*StoryTypeName()) : Duskmere::StoryType();
    }

    /// The name and the story type with a comma between them, as in "M01,Main".
    std::string ToQualifiedName() const { return fmt::format("{0},{1}", Name(), StoryType()); }

    /// Reads the qualified name, which is also how an asset file writes such an id.
    static Self Parse(std::string_view text) {
        const std::vector<std::string> pieces = Split(text, ',');
        if (pieces.size() < 2) {
            throw FormatError(fmt::format("\"{}\" lacks the story type that must follow a comma", text));
        }
        return Self(pieces[0], Duskmere::StoryType(pieces[1]));
    }

    static Self FromJson(const Json& json) {
        return Self(StringId::FromJson(json).Name(), MemberOr<Duskmere::StoryType>(json, "StoryType"));
    }
};

/// A book of the main story, or a contact's story.
struct StoryVolumeId : StoryScopedId<StoryVolumeId> {
    using StoryScopedId::StoryScopedId;
};

struct ChapterId : StoryScopedId<ChapterId> {
    using StoryScopedId::StoryScopedId;
};

struct MissionId : StoryScopedId<MissionId> {
    using StoryScopedId::StoryScopedId;
};

/// A playable activity: a step of a mission, or a repeatable one.
struct SimActionId : StoryScopedId<SimActionId> {
    using StoryScopedId::StoryScopedId;

    /// Unlike `==`, this also compares the story types.
    bool Equals(const SimActionId& other) const { return *this == other && StoryType() == other.StoryType(); }
};

/// How a character moves on the story stage.
struct CharacterTransitionType : TypedId<CharacterTransitionType> {
    using TypedId::TypedId;

    static const CharacterTransitionType RIGHT_TO_CENTER, LEFT_TO_CENTER, CENTER_TO_LEFT, CENTER_TO_RIGHT, FADE_IN,
        FADE_OUT;
};

inline const CharacterTransitionType CharacterTransitionType::RIGHT_TO_CENTER{"rightToCenter"};
inline const CharacterTransitionType CharacterTransitionType::LEFT_TO_CENTER{"leftToCenter"};
inline const CharacterTransitionType CharacterTransitionType::CENTER_TO_LEFT{"centerToLeft"};
inline const CharacterTransitionType CharacterTransitionType::CENTER_TO_RIGHT{"centerToRight"};
inline const CharacterTransitionType CharacterTransitionType::FADE_IN{"fadeIn"};
inline const CharacterTransitionType CharacterTransitionType::FADE_OUT{"fadeOut"};

/// Saves an id as one text, its qualified name, in place of the object form.
template <class Id>
struct QualifiedNameConverter {
    static Json WriteJson(const Id& id) { return id.ToQualifiedName(); }
    static Id ReadJson(const Json& json) { return Id::Parse(FromJson<std::string>(json)); }
};

using SimActionIdConverter = QualifiedNameConverter<SimActionId>;
using MissionIdConverter = QualifiedNameConverter<MissionId>;

} // namespace Duskmere

template <>
struct Platform::JsonConverter<Duskmere::SimActionId> : Duskmere::SimActionIdConverter {};

template <>
struct Platform::JsonConverter<Duskmere::MissionId> : Duskmere::MissionIdConverter {};
