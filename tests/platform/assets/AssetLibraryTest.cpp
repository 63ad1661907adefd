/*
 * Checks how assets are found, shared, released and turned from XML into objects, using small
 * types registered by the fixture and files under Fixtures/Loader. The types cover the shapes a
 * field can have: plain values, lists, maps, polymorphic objects, nested templates, other assets
 * and handles to nodes. Documents are instantiated or parsed from strings, so that a test can name
 * the exact line a fault should point to.
 */
#include "support/platform/EngineTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct SignSettings : Asset {
    static void Describe(TypeBuilder<SignSettings>& type) {
        type.Base<Asset>();
        type.Fields<&SignSettings::Glow>();
    }
    // Keeps the value as it was at this call, so a test can tell that fields are filled before
    // OnEnable runs.
    void OnEnable() override { GlowWhenEnabled = Glow; }

    float Glow = 0;
    float GlowWhenEnabled = 0;
};

struct Ornament : Object {};

struct Tassel : Ornament {
    static void Describe(TypeBuilder<Tassel>& type) {
        type.Base<Ornament>();
        type.Fields<&Tassel::TiedTo>();
    }

    // Written as a node's name in XML and resolved to the node of the instance being built.
    Handle<Node> TiedTo;
};

struct Margin {
    static void Describe(TypeBuilder<Margin>& type) { type.Fields<&Margin::Left>(); }

    int Left = 0;
};

struct Signboard : Component {
    static void Describe(TypeBuilder<Signboard>& type) {
        using Self = Signboard;
        type.Base<Component>();
        type.Content<&Self::Text>();
        type.Fields<&Self::Width, &Self::Settings, &Self::Hours, &Self::Margins, &Self::Ornaments, &Self::Spare>();
        type.Mark(NodeShorthand{});
    }

    std::string Text;
    int Width = 1;
    std::shared_ptr<SignSettings> Settings;
    std::vector<int> Hours;
    OrderedMap<std::string, Margin> Margins;
    // Holds the base type; the tag of each element, such as Tassel, chooses what is created.
    std::vector<std::shared_ptr<Ornament>> Ornaments;
    std::shared_ptr<Template> Spare;
};

class AssetFiles : public Testing::EngineTest {
protected:
    AssetFiles() { Types().Add<SignSettings, Signboard, Tassel>(); }

    static constexpr const char* SignPath = "Fixtures/Loader/Shop Sign";
};

TEST_F(AssetFiles, OnePathHoldsTwoKindsSharedUntilReleasedTwiceWithoutBeingAskedFor) {
    // Only a weak pointer is kept, so it is the library, and then the template's Signboard, that
    // holds the settings alive.
    std::weak_ptr<SignSettings> settings = Assets().Load<SignSettings>(SignPath);
    auto sign = Assets().Load<Template>(SignPath);
    EXPECT_EQ(settings.lock()->GlowWhenEnabled, 0.5F);
    EXPECT_EQ(sign->Root().GetComponent<Signboard>()->Settings, settings.lock());

    // A release drops an asset only if it was neither held nor asked for since the release before.
    // The settings stay here because the loaded sign refers to them.
    Assets().ReleaseUnused();
    EXPECT_FALSE(settings.expired());
    // What a scene let go of waits for the next, and is the same asset when asked for again.
    const std::weak_ptr<Template> letGo = sign;
    sign = nullptr;
    Assets().ReleaseUnused();
    EXPECT_FALSE(letGo.expired());
    // The pointer returned by Load dies with this statement, so what saves the template from the
    // next release is the request and not a reference.
    EXPECT_EQ(Assets().Load<Template>(SignPath), letGo.lock());
    Assets().ReleaseUnused();
    EXPECT_FALSE(letGo.expired()) << "asked for since the last release";
    Assets().ReleaseUnused();
    EXPECT_TRUE(letGo.expired());
    EXPECT_TRUE(settings.expired()) << "held only by what went";

    Assets().Load<Template>(SignPath);
    Assets().ReleaseUnused();
    // Asked for by themselves, the settings now have a later request than the template. The next
    // release takes the template and leaves them, and the one after takes them too.
    settings = Assets().Load<SignSettings>(SignPath);
    Assets().ReleaseUnused();
    EXPECT_FALSE(settings.expired()) << "held only by what went, but asked for since";
    Assets().ReleaseUnused();
    EXPECT_TRUE(settings.expired());
}

TEST_F(AssetFiles, APathOutsideTheIndexIsNotFound) {
    EXPECT_TRUE(Assets().Exists<Template>(SignPath));
    EXPECT_FALSE(Assets().Exists<SceneAsset>(SignPath));
    // The last two would lead to the real file if the disk resolved them. Paths are matched as
    // they are written, so a detour through '..' finds nothing.
    for (const char* path :
         {"", "../tests/assets/Fixtures/Loader/Shop Sign", "Fixtures/../Fixtures/Loader/Shop Sign"}) {
        EXPECT_EQ(Assets().TryLoad<Template>(path), nullptr) << path;
    }
    EXPECT_EQ(Assets().ReadText("../CMakeLists.txt"), std::nullopt);
}

TEST_F(AssetFiles, FieldsOfEveryShapeAreReadAndEachInstanceGetsItsOwn) {
    // Nail is declared after the Tassel that names it, so handles can only be resolved once the
    // whole tree is built. Width is not given here: its 9 comes from the style, against a default
    // of 1.
    Node& node = Instantiate(R"(<Node><Signboard hours="9, 17" style="FixtureWide" text="Mine">
        <margins><Item key="top" left="3"/></margins>
        <ornaments><Tassel tiedTo="Nail"/></ornaments>
        <spare><Node name="Spare"/></spare>
      </Signboard><Node name="Nail"/></Node>)");
    const Signboard& sign = *node.GetComponent<Signboard>();

    EXPECT_EQ(sign.Text, "Mine");
    EXPECT_EQ(sign.Width, 9);
    EXPECT_THAT(sign.Hours, ElementsAre(9, 17));
    EXPECT_EQ(sign.Margins.At("top").Left, 3);
    EXPECT_EQ(sign.Spare->Root().Name(), "Spare");
    EXPECT_EQ(dynamic_cast<Tassel&>(*sign.Ornaments.at(0)).TiedTo, node.Find("Nail"));
}

TEST_F(AssetFiles, AnIncludeTakesParametersOverridesAndSlots) {
    Node& plain = Instantiate(R"(<Use template="Fixtures/Loader/Shop Sign"/>)");
    // Built from the same template as the plain sign, whose values are checked afterwards to show
    // that no override leaks into it.
    Node& changed = Instantiate(R"(<Use template="Fixtures/Loader/Shop Sign" name="Mine" text="Shut" hours="4">
        <Signboard width="5"/>
        <Node name="Lamp" slot="Hook"/>
        <Override node="Frame" active="false"/>
        <Override node="Bell" remove="true"/>
      </Use>)");

    EXPECT_EQ(plain.GetComponent<Signboard>()->Text, "Open now");
    EXPECT_EQ(plain.GetComponent<Signboard>()->Width, 1);
    EXPECT_EQ(changed.Name(), "Mine");
    // The Signboard inside the include changes the one from the template instead of adding a
    // second.
    ASSERT_EQ(changed.Components().size(), 1U);
    // Only the first word differs from 'Open now', so the text is a parameter set into a longer
    // string.
    EXPECT_EQ(changed.GetComponent<Signboard>()->Text, "Shut now");
    EXPECT_EQ(changed.GetComponent<Signboard>()->Width, 5);
    EXPECT_THAT(changed.GetComponent<Signboard>()->Hours, ElementsAre(4));
    EXPECT_TRUE(changed.Find("Frame/Hook/Lamp"));
    EXPECT_FALSE(changed.Find("Frame")->IsActiveSelf());
    EXPECT_FALSE(changed.FindDescendant("Bell"));
}

TEST_F(AssetFiles, AFaultNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Signboard>", "bad.xml:3: Start-end tags mismatch"},
        {"<Billboard/>", "bad.xml:2: There is no type <Billboard>"},
        {"<Tassel/>", "bad.xml:2: <Tassel> is no Component"},
        {"<Signboard\n height='1'/>", "bad.xml:3: Signboard has no field 'height'"},
        {"<Signboard width='wide'/>", "bad.xml:2: 'wide' is not a whole number"},
        {"<Signboard settings='Nowhere'/>", "bad.xml:2: There is no SignSettings 'Nowhere'"},
        {"<Signboard text='$(nothing)'/>", "bad.xml:2: There is no parameter or constant 'nothing'"},
        {"<Signboard><ornaments><Tassel tiedTo='Air'/></ornaments></Signboard>", "bad.xml:2: There is no node 'Air'"},
        {"<Use template='Fixtures/Loader/Shop Sign'><Node slot='Roof'/></Use>", "bad.xml:2: The template has no node"},
        {"<Use template='Fixtures/Loader/Endless'/>",
         "Fixtures/Loader/Endless.xml:1: 'Fixtures/Loader/Endless' refers"},
    };
    for (const auto& [body, message] : cases) {
        EXPECT_THAT([&] { Assets().Parse("<Node>\n" + body + "\n</Node>", "bad.xml"); },
                    testing::ThrowsMessage<AssetError>(StartsWith(message)));
    }
}

} // namespace
} // namespace Platform
