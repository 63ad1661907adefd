/*
 * Checks that types described to the registry can be used by name at run time, and that boxed
 * values compare, hash and convert by their exact kind. The sample types each supply a Describe
 * function that lists bases, properties, methods and marks. The first test boxes a Cat through an
 * interface pointer and reaches the members it inherits from there.
 */
#include "platform/reflection/TypeRegistry.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

enum class Mood { Calm, Cross = 7 };

// A free function, since an enum can have no static member to describe itself with.
void Describe(TypeBuilder<Mood>& type) {
    type.Values<Mood::Calm, Mood::Cross>();
}

struct Tame {};

class INamed {
public:
    virtual ~INamed() = default;
    virtual std::string GetName() const = 0;

    static void Describe(TypeBuilder<INamed>& type) { type.Properties<&INamed::GetName>(); }
};

class Animal : public Object, public INamed {
public:
    static void Describe(TypeBuilder<Animal>& type) {
        type.Base<Object>();
        type.Implements<INamed>();
        // A setter alone makes a property that can be written but not read: SetMood becomes
        // "Mood", and getting it throws.
        type.Properties<&Animal::Legs, &Animal::Nickname, &Animal::SetMood>();
        type.Methods<&Animal::Grow>();
        type.Mark(Tame{});
    }

    std::string GetName() const override { return "Moth"; }
    void SetMood(Mood mood) { CurrentMood = mood; }
    void Grow(int legs) { Legs += legs; }

    int Legs = 4;
    std::optional<std::string> Nickname;
    Mood CurrentMood = Mood::Calm;
};

class Cat final : public Animal {};

TEST(Reflection, ReachesInheritedMembersThroughTheRunTimeType) {
    TypeRegistry types;
    types.Add<Animal, Cat>();
    const auto cat = std::make_shared<Cat>();
    const Value boxed = Box(std::shared_ptr<INamed>(cat));
    const Type& type = *boxed.GetType();

    // Setting null stores the type's zero, so Legs goes from 4 to 0 and growing by 3 gives 3, not
    // 7.
    type.FindProperty("Legs")->Set(boxed, nullptr);
    type.FindProperty("Mood")->Set(boxed, TypeOf<Mood>().Parse("Cross"));
    type.FindMethod("Grow")->Invoke(boxed, Box(3));

    EXPECT_EQ(cat->Legs, 3);
    EXPECT_EQ(NameOf(cat->CurrentMood), "Cross");
    EXPECT_EQ(type.FindProperty("Name")->Get(boxed), Box("Moth"));
    EXPECT_TRUE(type.FindProperty("Nickname")->Get(boxed).IsNull());
    EXPECT_EQ(type.FindProperty("legs"), nullptr);
    EXPECT_THROW(type.FindProperty("Mood")->Get(boxed), InvalidOperationError);
    EXPECT_THROW(type.FindProperty("Legs")->Get(Box(5)), InvalidCastError);
    EXPECT_TRUE(TypeOf<INamed>().IsAssignableFrom(type));
    EXPECT_THAT(types.SubclassesOf(TypeOf<Animal>()), testing::ElementsAre(&type));
    // The mark stays with the type that declared it: Cat derives from Animal and is not listed.
    EXPECT_THAT(types.Marked<Tame>(), testing::ElementsAre(&TypeOf<Animal>()));

    // The test still owns the cat here, so the box turns null because the object has expired, not
    // because it was freed.
    cat->Expire();
    EXPECT_TRUE(boxed.IsNull());
}

TEST(Reflection, BoxedValuesKeepTheirKindsApart) {
    // Chosen to be easily confused: null and empty text, 1 as text, int, bool and float, an enum
    // whose value is 0 beside 0 itself, and two cats alike in all but identity. Each may equal
    // only itself.
    const Value distinct[] = {{},
                              Box(""),
                              Box("1"),
                              Box(1),
                              Box(true),
                              Box(1.0F),
                              Box(Mood::Calm),
                              Box(0),
                              Box(Vector2(1)),
                              Box(std::vector{1}),
                              Box(std::make_shared<Cat>()),
                              Box(std::make_shared<Cat>())};
    for (const Value& left : distinct) {
        for (const Value& right : distinct) {
            EXPECT_EQ(left == right, &left == &right) << left.ToString() << " and " << right.ToString();
        }
    }
    EXPECT_EQ(Box(std::string("a")).Hash(), Box("a").Hash());
    EXPECT_EQ(Box(std::vector{1, 2}).Items()[1], Box(2));
    // 2.25 is exact in binary and so a true tie, which rounds away from zero; rounding to even
    // would give 2.2.
    EXPECT_EQ(Format("{0:N1}", Box(2.25F).ToFormatArgument()), "2.3");
    EXPECT_THROW(Box(1).As<bool>(), InvalidCastError);
    EXPECT_THROW(Box(1).As<std::string>(), InvalidCastError);
}

} // namespace
} // namespace Platform
