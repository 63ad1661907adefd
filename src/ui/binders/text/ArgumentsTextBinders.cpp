/*
 * Formats two or three separately bound values into one label. Each path feeds a property of its
 * own, whose setter stores the value in a numbered slot and then rewrites the whole text from all
 * the slots. The constructor fixes the number of slots, and the format is checked against it on
 * registering and again by the binding checker.
 */
#include "ui/binders/text/ArgumentsTextBinders.h"

#include "databinding/binders/TextBinders.h"
#include "databinding/bindings/BindingLog.h"
#include "databinding/checking/BindingChecker.h"
#include "foundation/game/utils/StringUtils.h"
#include "platform/reflection/TypeBuilder.h"
#include "ui/binders/text/RichTextBinders.h"

namespace Duskmere {

ArgumentsTextBinder::ArgumentsTextBinder(std::size_t count, std::string formatString, const char* formatFault)
    : _formatString(std::move(formatString)), _formatFault(formatFault), _arguments(count) {}

void ArgumentsTextBinder::Describe(TypeBuilder<ArgumentsTextBinder>& type) {
    using Self = ArgumentsTextBinder;
    type.Base<Binder>();
    type.Fields<&Self::_firstArgumentPath, &Self::_secondArgumentPath, &Self::_formatString>();
    type.Properties<&Self::SetFirstArgument, &Self::SetSecondArgument>();
}

void ArgumentsTextBinder::CreateBindings() {
    // The label is fetched before any path is bound, since each setter writes to it.
    _target = Require<Label>(RichTextBinder::MissingLabelFault);
    Bind(_firstArgumentPath, "FirstArgument");
    Bind(_secondArgumentPath, "SecondArgument");
}

void ArgumentsTextBinder::OnRegistering() {
    // A mismatch is logged with the node and does not stop the registering.
    if (!FormatFitsArguments()) {
        LogFault(_formatFault, &GetNode());
    }
}

void ArgumentsTextBinder::CheckNested(const BindingChecker& checker) const {
    if (!FormatFitsArguments()) {
        checker.Report(_formatFault);
    }
}

bool ArgumentsTextBinder::FormatFitsArguments() const {
    // The counts must be equal: "Chapter {0}/{1}" fits two slots, and would be a fault in a binder
    // with three.
    return StringFormatUtil::GetNumberOfArguments(_formatString) == std::ssize(_arguments);
}

void ArgumentsTextBinder::SetArgument(std::size_t index, const Value& value) {
    _arguments[index] = value;
    // The other slots keep their last values. With 3 and 12 stored, a new 4 in slot 0 turns
    // "Chapter 3/12" into "Chapter 4/12".
    _target->SetText(FormatValues(_formatString, _arguments));
}

TwoArgumentsTextBinder::TwoArgumentsTextBinder()
    : ArgumentsTextBinder(2, "Chapter {0}/{1}", "Require format string with two arguments") {}

ThreeArgumentsTextBinder::ThreeArgumentsTextBinder()
    : ArgumentsTextBinder(
          3, "Book {0} ► Chapter {1}/{2}",
          "Require format string with three arguments with the order: (bookNumber, chapterNumber, chapterCount)") {}

void ThreeArgumentsTextBinder::Describe(TypeBuilder<ThreeArgumentsTextBinder>& type) {
    type.Base<ArgumentsTextBinder>();
    type.Fields<&ThreeArgumentsTextBinder::_thirdArgumentPath>();
    type.Properties<&ThreeArgumentsTextBinder::SetThirdArgument>();
}

void ThreeArgumentsTextBinder::CreateBindings() {
    // The base has to run too, as it finds the label and binds slots 0 and 1.
    ArgumentsTextBinder::CreateBindings();
    Bind(_thirdArgumentPath, "ThirdArgument");
}

} // namespace Duskmere
