/*
 * Tests the binders that colour by rarity and format names, on a small popup template written for
 * the purpose. The template is added before the popup is opened with the main character's data,
 * and the colours are then read from its nodes.
 */
#include "ContactsTest.h"
#include "characters/contacts/UnlockContactPopupViewModel.h"
#include "characters/screens/CharacterScreenData.h"
#include "platform/widgets/graphics/Effects.h"
#include "platform/widgets/graphics/Image.h"

namespace Duskmere::Testing {
namespace {

using namespace testing;
using CharacterBinders = ContactsTest;

TEST_F(CharacterBinders, RarityColoursTheGradientOrElseTheImageAndNamesAreFormatted) {
    // "Both" offers the rarity binder a gradient and an image with a colour of its own, "Plain"
    // only an image, so the binder has to choose its target.
    AddPopup("Probe", R"(<Node><UnlockContactPopupViewModel/><DataContext/><DataContextRegister/>
        <Node name="Both"><Image color="#123456"/><Gradient/><RarityColorBinder/></Node>
        <Node name="Plain"><Image/><RarityColorBinder/></Node>
        <Node><Label style="Body"/><RarityNameBinder path="Rarity" formatString="{0} contact"/></Node>
        <Node><Label style="Body"/><CharacterNameBinder path="CharacterId" formatString="Meet {0}"/></Node>
    </Node>)");
    OpenPopup("Probe", std::make_shared<UnlockContactPopupScreenModelData>(CharacterConstants::MAIN_CHARACTER_ID));
    EXPECT_THAT(Shown("texts"), IsSupersetOf({"Rare contact", "Meet You"}));

    Node& popup = Showing<UnlockContactPopupViewModel>().GetNode();
    const auto gradient = popup.Find("Both")->GetComponent<Gradient>();
    EXPECT_NE(gradient->StartColor(), gradient->EndColor());
    // With a gradient present the image must not take the rarity colour; without one, as in
    // "Plain", it takes the gradient's start colour.
    EXPECT_NE(popup.Find("Both")->GetComponent<Image>()->GetColor(), gradient->StartColor());
    EXPECT_EQ(popup.Find("Plain")->GetComponent<Image>()->GetColor(), gradient->StartColor());
}

} // namespace
} // namespace Duskmere::Testing
