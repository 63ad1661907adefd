/*
 * Takes the element's name from a bound value. Creation only sets DelayRegister on the element
 * beside the binder; the name follows when the binding calls SetName.
 */
#include "meta/tutorial/overlay/TutorialElementNameBinder.h"

#include "platform/core/Format.h"
#include "platform/reflection/TypeBuilder.h"

namespace Duskmere {

void TutorialElementNameBinder::Describe(TypeBuilder<TutorialElementNameBinder>& type) {
    type.Base<PathBinder>();
    type.Fields<&TutorialElementNameBinder::_formatString>();
    type.Properties<&TutorialElementNameBinder::SetName>();
}

void TutorialElementNameBinder::OnCreate() {
    if (const auto element = GetNode().GetComponent<TutorialElement>()) {
        element->DelayRegister = true;
    }
}

void TutorialElementNameBinder::CreateBindings() {
    _tutorialElement = Require<TutorialElement>("Requires TutorialElement component on");
    Bind(_path, "Name");
}

void TutorialElementNameBinder::SetName(const Value& value) {
    // An empty value leaves the current name as it was.
    if (value) {
        // Without a format the value's text is the name itself; with "Item_{0}", the value 7 would
        // give "Item_7".
        _tutorialElement->SetElementName(_formatString.empty() ? value.ToString()
                                                               : Format(_formatString, value.ToString()));
    }
}

} // namespace Duskmere
