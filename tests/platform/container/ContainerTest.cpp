/*
 * Checks how the container builds, finds, injects and disposes services, mostly through a shared
 * diary in which the test types leave their marks. The diary is bound in a parent container and
 * the services mostly in its child, so lookups cross from child to parent throughout. The order of
 * the letters in the text is what proves the order of construction and disposal.
 */
#include "platform/container/Container.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary : Object {
    std::string Text;
};

/// Writes its letter when it is made, and again after a '~' when it is disposed.
template <char Letter, class... Needs>
struct Writer : Object, IDisposable {
    // The Needs go unnamed because they exist only to make the container build them first. The
    // body writes through the member Book, since the parameter has been moved from.
    explicit Writer(Handle<Diary> diary, Needs...) : Book(std::move(diary)) { Book->Text += Letter; }
    void Dispose() override { Book->Text += {'~', Letter}; }

    Handle<Diary> Book;
};

class Containers : public testing::Test {
protected:
    // Child already exists when this binding is made, so a child has to see what its parent gains
    // later.
    Containers() { Parent->BindInstance(Book); }

    // The order of the members matters: Child is made from Parent, which must be initialised
    // before it.
    std::shared_ptr<Diary> Book = std::make_shared<Diary>();
    std::shared_ptr<Container> Parent = std::make_shared<Container>();
    std::shared_ptr<Container> Child = std::make_shared<Container>(Parent);
};

TEST_F(Containers, BuildDepthFirstFromLeftToRightAndDisposeInReverse) {
    using D = Writer<'d'>;
    using C = Writer<'c'>;
    using E = Writer<'e'>;
    using B = Writer<'b', Handle<D>>;
    using A = Writer<'a', Lazy<E>, Handle<B>, Handle<C>, Handle<D>>;
    Child->Bind<A>();
    Child->Bind<E>();
    Child->Bind<C>();
    Child->Bind<B>();
    Child->Bind<D>();

    // A is bound first and needs B, which needs D: that writes "db", then "c", then "a", with D
    // reused. Lazy<E> does not pull E forward, so "e" comes last.
    Child->Build();
    const Handle<A> service = Child->Resolve<A>();
    Child->Dispose();

    EXPECT_EQ(Book->Text, "dbcae~e~a~c~b~d");
    // A handle does not keep its service alive; it turns empty once the container has let go.
    EXPECT_FALSE(service);
}

struct ILamp {
    virtual ~ILamp() = default;
};

struct Lamp : Object, ILamp {
    Lamp() = default;
};

TEST_F(Containers, AChildShadowsItsParentAndIdsSetBindingsApart) {
    Parent->Bind<Lamp>().As<ILamp, Lamp>();
    Parent->Bind<Lamp>().As<ILamp>().WithId("spare");
    Child->Bind<Lamp>().As<ILamp>();

    // The child binds its lamp as ILamp only, so asking for Lamp falls through to the parent's.
    const Handle<ILamp> inherited = Child->Resolve<Lamp>();
    EXPECT_EQ(inherited, Parent->Resolve<ILamp>());
    // The child's own binding comes first, and the one with the id "spare" is left out.
    EXPECT_THAT(Child->ResolveAll<ILamp>(), testing::ElementsAre(Child->Resolve<ILamp>(), inherited));
    EXPECT_NE(Child->Resolve<ILamp>("spare"), inherited);
    // The id was given to ILamp alone; under Lamp there is no "spare".
    EXPECT_FALSE(Child->TryResolve<Lamp>("spare"));
}

struct Card : Object {
    Card(std::string title, Handle<Diary> diary) : Title(std::move(title)), Book(std::move(diary)) {}

    // The step is registered before the injected member, and must still run after Light is filled.
    static void Describe(TypeBuilder<Card>& type) {
        type.Base<Object>();
        type.AfterInjection<&Card::Announce>();
        type.Inject<&Card::Light>();
    }

    void Announce() { Book->Text += Title + (Light ? " lit" : " dark"); }

    std::string Title;
    Handle<Diary> Book;
    Injected<ILamp> Light;
};

TEST_F(Containers, CreateTakesExtrasFirstAndRunsTheInjectionStepLast) {
    Parent->Bind<Lamp>().As<ILamp>();
    // Card itself is not bound. "card" fills the first parameter and the container supplies the
    // diary; " dark" would show that Announce ran too early.
    Child->Create<Card>("card");
    EXPECT_EQ(Book->Text, "card lit");
}

struct Egg;
struct Hen : Object {
    explicit Hen(Handle<Egg>) {}
};
struct Egg : Object {
    explicit Egg(Handle<Hen>) {}
};

TEST_F(Containers, AFailureNamesTheChainOfTypes) {
    Child->Bind<Hen>();
    EXPECT_THAT([&] { Child->Resolve<Hen>(); }, ThrowsMessage<ResolutionError>("Nothing is bound to Egg: Hen -> Egg"));
    // With both bound, the search comes back to Hen while Hen is still being built, which must be
    // reported instead of recursing without end.
    Child->Bind<Egg>();
    EXPECT_THAT([&] { Child->Resolve<Hen>(); }, ThrowsMessage<ResolutionError>(HasSubstr("cycle: Hen -> Egg -> Hen")));
}

} // namespace
} // namespace Platform
