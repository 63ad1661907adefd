#include "platform/scene/SceneContext.h"
#include "support/platform/EngineTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Journal : Object {
    std::string Take() { return std::string(Trim(std::exchange(Text, ""))); }
    void Write(std::string_view entry) { Text.append(" ").append(entry); }

    std::string Text;
};

struct Clerk : Object, IInitializable, ITickable, IDisposable {
    explicit Clerk(Handle<Journal> journal) : Book(std::move(journal)) {}
    void Initialize() override { Book->Write("initialize"); }
    void Tick() override { Book->Write("tick"); }
    void Dispose() override { Book->Write("dispose"); }

    Handle<Journal> Book;
};

struct JournalInstaller : InstallerComponent {
    static void Describe(TypeBuilder<JournalInstaller>& type) {
        type.Base<InstallerComponent>();
        type.Methods<&JournalInstaller::AfterInstall>();
    }
    void InstallBindings(Container& container) override { container.Bind<Clerk>(); }
    void AfterInstall() { GetNode().GetContainer().Resolve<Journal>()->Write("installed"); }
};

/// Writes each of its hooks in the journal.
class Probe final : public Component {
public:
    static void Describe(TypeBuilder<Probe>& type) {
        type.Base<Component>();
        type.Fields<&Probe::_name, &Probe::_order, &Probe::Other>();
        type.Inject<&Probe::_journal>();
    }

    Task<> NoteAfter(Task<> wait) {
        co_await wait;
        Note("resume");
    }

    Handle<Probe> Other;
    std::function<void()> DuringUpdate = [] {};

private:
    void Note(std::string_view hook) { _journal->Write(Format("{0}.{1}", _name, hook)); }

    StartOrder GetStartOrder() const override { return static_cast<StartOrder>(_order); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAnimate() override { Note("animate"); }
    void OnLateUpdate() override { Note("late"); }
    void OnChildrenChanged() override { Note(Format("children={0}", GetNode().ChildCount())); }
    void OnUpdate() override {
        DuringUpdate();
        Note("update");
    }

    std::string _name;
    int _order = 1;
    Injected<Journal> _journal;
};

class Scenery : public Testing::EngineTest {
protected:
    Scenery() {
        Types().Add<Probe, JournalInstaller>();
        Services().BindInstance(Book);
    }

    Subscription NoteIn(FramePhase phase, std::string entry) {
        return Loop().Join(phase, [this, entry] { Book->Write(entry); });
    }

    std::shared_ptr<Journal> Book = std::make_shared<Journal>();
};

TEST_F(Scenery, AFrameRunsItsStepsInOrder) {
    Services().Bind<Clerk>();
    Probe& probe = *Instantiate(R"(<Node><Probe name="a"/></Node>)").GetComponent<Probe>();
    probe.DuringUpdate = [&] { Instantiate(R"(<Node><Probe name="b"/></Node>)"); };
    probe.NoteAfter(NextFrame()).Forget();
    probe.NoteAfter(EndOfFrame()).Forget();
    const Subscription systems[] = {NoteIn(FramePhase::Draw, "draw"), NoteIn(FramePhase::Layout, "layout"),
                                    NoteIn(FramePhase::Input, "input")};
    Book->Take();

    RunFrames();

    EXPECT_EQ(Book->Take(), "input a.resume a.start tick b.create b.enable a.update a.animate a.late b.start "
                            "layout draw a.resume");
}

TEST_F(Scenery, AnInactiveTreeIsInjectedAndWakesParentFirstAndBindersStartLast) {
    Node& node = Instantiate(
        R"(<Node active="false"><Probe name="binder" order="2"/><Node><Probe name="model"/></Node></Node>)");
    RunFrames();
    EXPECT_EQ(Book->Take(), "");

    node.SetActive(true);
    EXPECT_EQ(Book->Take(), "binder.create binder.enable model.create model.enable");
    RunFrames();
    EXPECT_THAT(Book->Take(), testing::StartsWith("model.start binder.start"));

    node.CreateChild("New");
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_EQ(Book->Take(), "binder.children=2 binder.disable model.disable binder.enable model.enable");
}

TEST_F(Scenery, AComponentMayDestroyItsOwnNodeInsideAHook) {
    for (const auto destroy : {&Node::Destroy, &Node::DestroyImmediate}) {
        const Handle<Probe> probe = Instantiate(R"(<Node><Probe name="a"/></Node>)").GetComponent<Probe>();
        probe->DuringUpdate = [&] { (probe->GetNode().*destroy)(); };
        Book->Take();

        RunFrames(2);

        EXPECT_EQ(Book->Take(), destroy == &Node::Destroy ? "a.start a.disable a.update a.destroy"
                                                          : "a.start a.disable a.destroy a.update");
        EXPECT_FALSE(probe);
        EXPECT_EQ(Stage().ChildCount(), 0);
    }
}

TEST_F(Scenery, AFailingHookIsLoggedAndTheOthersStillRun) {
    Node& node = Instantiate(R"(<Node name="Lamp"><Probe name="a"/><Probe name="b"/></Node>)");
    node.GetComponent<Probe>()->DuringUpdate = [] { throw InvalidOperationError("boom"); };
    RunFrames();
    EXPECT_THAT(Logs.TakeErrors(), ElementsAre("boom (in Probe on Stage/Lamp)"));
    EXPECT_THAT(Book->Take(), HasSubstr("b.update"));
}

TEST_F(Scenery, ASceneBuildsItsContextBeforeWakingAndItsAwaiterResumesBeforeItStarts) {
    const Handle<Probe> outer =
        Scenes().LoadScene("OuterFixture", LoadSceneMode::Additive).Roots()[1]->GetComponent<Probe>();
    EXPECT_EQ(Book->Take(), "installed initialize outer.create outer.enable");

    outer->NoteAfter(Scenes().LoadSceneAsync("InnerFixture", LoadSceneMode::Additive)).Forget();
    RunFrames();

    EXPECT_THAT(Book->Take(), testing::StartsWith("first.create first.enable second.create second.enable outer.resume "
                                                  "outer.start first.start second.start"));
    EXPECT_EQ(Scenes().FindScene("InnerFixture")->GetContainer().Resolve<Node>("Layer").Get(), &outer->GetNode());
}

TEST_F(Scenery, ACoroutineOutlivesItsSceneUnlessItsComponentOwnsIt) {
    Scene& scene = Scenes().LoadScene("OuterFixture", LoadSceneMode::Additive);
    Probe& probe = *Scenes().FindComponent<Probe>();
    const std::weak_ptr<Probe> memory = Share(&probe);
    probe.NoteAfter(DelaySeconds(1)).Forget();
    probe.StartRoutine(probe.NoteAfter(DelaySeconds(1)));
    probe.RunUntilDestroyed(probe.NoteAfter(DelaySeconds(1)));
    Book->Take();

    Scenes().UnloadScene(scene);
    RunSeconds(2);

    EXPECT_EQ(Book->Take(), "outer.disable outer.destroy dispose outer.resume");
    EXPECT_TRUE(memory.expired());
}

TEST_F(Scenery, ASingleLoadRemovesAllButTheNodesThatAreKept) {
    const Handle<Node> kept = &Stage().CreateChild("Kept");
    const Handle<Node> lost = &Stage().CreateChild("Lost");
    Scenes().KeepAcrossScenes(*kept);

    Scenes().LoadScene("OuterFixture", LoadSceneMode::Single);

    EXPECT_EQ(Scenes().FindNode("Kept"), kept);
    EXPECT_FALSE(lost);
    EXPECT_EQ(Scenes().LoadedScenes().size(), 1U);
}

TEST_F(Scenery, ACloneRemapsInnerReferencesAndKeepsOuterOnes) {
    Node& root = Instantiate(R"(<Node name="Root"><Probe/>
        <Node name="Row"><Probe other="Cell"/><Node name="Cell"><Probe other="Root"/></Node></Node></Node>)");

    Node& copy = root.InstantiateChild(root.Child(0));

    const Handle<Probe> cell = copy.Child(0).GetComponent<Probe>();
    EXPECT_EQ(copy.GetComponent<Probe>()->Other, cell);
    EXPECT_EQ(cell->Other, root.GetComponent<Probe>());
}

TEST_F(Scenery, ReparentingKeepsWorldOrLocalPlacement) {
    Node& arm = Instantiate(R"(<Node position="10,0" angle="90" scale="2"/>)");
    Node& held = Instantiate(R"(<Node position="1,0"/>)");
    const auto isAt = [&](Vector3 place) { return glm::distance(held.Position(), place) < 1e-4F; };

    held.SetParent(&arm, Keep::World);
    EXPECT_TRUE(isAt({1, 0, 0}));
    held.SetParent(&Stage(), Keep::World);
    held.SetParent(&arm, Keep::Local);
    EXPECT_TRUE(isAt({10, 2, 0}));
    arm.SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(isAt({0, 2, 0}));
    EXPECT_THROW(arm.SetParent(&held), InvalidOperationError);
}

} // namespace
} // namespace Platform
