/*
 * Checks how SceneNodePool lends out nodes, takes them back and destroys them. The fixture makes a
 * fresh pool over the stage's Instantiator for each test, and the tests tell reuse from creation
 * by comparing node addresses and counting instances.
 */
#include "platform/assets/Template.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/Instantiator.h"
#include "ui/GameWidgetTest.h"
#include "ui/pool/SceneNodePool.h"

namespace Duskmere::Testing {
namespace {

/// Counts how often it is taken back.
class CountedRecyclable final : public SceneNodeRecyclable {
public:
    static void Describe(TypeBuilder<CountedRecyclable>& type) { type.Base<SceneNodeRecyclable>(); }

    void OnRecycle() override { ++Recycled; }

    int Recycled = 0;
};

class NodePool : public GameWidgetTest {
protected:
    // Inactive ones are included because nodes waiting in the pool are switched off.
    std::size_t Instances() { return Scenes().FindComponents<SceneNodeRecyclable>(Inactive::Include).size(); }

    std::shared_ptr<Template> Wisp = Assets().Load<Template>("Pool/Wisp");
    std::shared_ptr<SceneNodePool> Pool =
        std::make_shared<SceneNodePool>(Stage().GetContainer().Resolve<Instantiator>());
};

TEST_F(NodePool, MakesAnInstanceOnlyWhenNoneIsFree) {
    // The size is refused before anything is made, and the message is compared in full.
    EXPECT_THAT([&] { Pool->PreInitializePool(*Wisp, 0); },
                testing::ThrowsMessage<ArgumentError>(testing::StrEq("Poll size must be at least one. Param size: 0")));
    EXPECT_EQ(Instances(), 0);
    Pool->PreInitializePool(*Wisp, 2);
    Node& first = Pool->Spawn(*Wisp, &Stage());
    Pool->Spawn(*Wisp);
    EXPECT_EQ(Instances(), 2);
    Pool->Spawn(*Wisp);
    EXPECT_EQ(Instances(), 3);

    // Moved away from the origin, so that the check below shows Spawn putting a reused node back
    // to zero.
    first.SetLocalPosition({1, 2, 3});
    Pool->Recycle(&first);
    EXPECT_TRUE(!first.IsActiveSelf() && !first.Parent());
    EXPECT_EQ(&Pool->Spawn(*Wisp, &Stage()), &first);
    EXPECT_TRUE(first.IsActiveInHierarchy() && first.LocalPosition() == Vector3(0));
}

TEST_F(NodePool, TakesBackOnlyWhatIsOnLoan) {
    Types().Add<CountedRecyclable>();
    const auto counted = std::static_pointer_cast<Template>(
        Assets().Parse(R"(<Node name="Counted"><CountedRecyclable/></Node>)", "Counted"));
    Node& wisp = Pool->Spawn(*counted);
    const auto& heard = *wisp.GetComponent<CountedRecyclable>();
    Pool->Recycle(nullptr);
    Pool->Recycle(&wisp);
    EXPECT_THROW(Pool->Recycle(&wisp), ArgumentError);
    // Two is the number of calls made with this node, counting the one that throws.
    EXPECT_EQ(heard.Recycled, 2);
    EXPECT_THROW(Pool->Recycle(&Stage()), ArgumentError);
    EXPECT_EQ(&Pool->Spawn(*counted), &wisp);
    // The refused call must not have listed the node as free a second time, or two borrowers would
    // now share it.
    EXPECT_NE(&Pool->Spawn(*counted), &wisp);
}

TEST_F(NodePool, DisposingDestroysWhatIsLeftOfItsInstances) {
    Pool->PreInitializePool(*Wisp, 3);
    Pool->Spawn(*Wisp);
    Node& doomed = Stage().CreateChild("Doomed");
    Pool->Spawn(*Wisp, &doomed);
    // This takes one borrowed instance away behind the pool's back. Dispose then meets one
    // instance that is free, one on loan and one already gone.
    doomed.DestroyImmediate();

    Pool->Dispose();
    RunFrames();
    EXPECT_EQ(Instances(), 0);
}

} // namespace
} // namespace Duskmere::Testing
