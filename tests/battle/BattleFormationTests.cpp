#include "battle/scene/BattleEnvironment.h"
#include "platform/scene/Node.h"
#include "ui/GameWidgetTest.h"

namespace Duskmere::Testing {
namespace {

/// Sides of one, two and four fighters, three units apart and two to either side of the middle.
class BattleFormation : public GameWidgetTest {
protected:
    BattleFormation() {
        Types().Add<BattleFormationBinder>();
        std::string sides;
        for (const int fighters : {1, 2, 4}) {
            sides += Format(R"(<Node name="Side{0}"><BattleFormationBinder path="Fraction" stagger="2"/>)", fighters);
            for (int fighter = 0; fighter < fighters; ++fighter) {
                sides += "<Node/>";
            }
            sides += "</Node>";
        }
        ShowBound(sides).Fraction = 3;
        RunFrames();
    }

    std::vector<Vector3> PlacesIn(int fighters) {
        std::vector<Vector3> places;
        for (const auto& fighter : Find(Format("Side{0}", fighters)).Children()) {
            places.push_back(fighter->LocalPosition());
        }
        return places;
    }
};

TEST_F(BattleFormation, FightersTakeThreeLanesFromFrontToBack) {
    EXPECT_THAT(PlacesIn(1), ElementsAre(Vector3{0, 0, 0}));
    EXPECT_THAT(PlacesIn(2), ElementsAre(Vector3{2, -1.5, -1.5}, Vector3{-2, 1.5, 1.5}));
    // The fourth shares the first one's lane, far enough behind that the bar over the first one's head clears it.
    EXPECT_THAT(PlacesIn(4), ElementsAre(Vector3{2, -4.5, -4.5}, Vector3{-2, -1.5, -1.5}, Vector3{0, 1.5, 1.5},
                                         Vector3{2, 4.5, 4.5}));
}

} // namespace
} // namespace Duskmere::Testing
