/*
 * Writes one bound value to a label on the node or in the world, and aligns a label's text. For
 * the text binders, `CreateBindings` finds the label and then calls the virtual `GetBinding`, so a
 * subclass can change which property the path feeds without repeating the lookup. The cooldown
 * binder does so to receive a pair of numbers, and reuses the inherited label and format.
 */
#include "ui/binders/text/RichTextBinders.h"

#include "databinding/binders/TextBinders.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/world/WorldLabel.h"

namespace Duskmere {

namespace {

// The value is passed on as a list of one, so a format can refer to it only as {0}.
std::string TextOf(const Value& value, std::string_view formatString) {
    return FormatValues(formatString, {&value, 1});
}

} // namespace

void RichTextBinder::Describe(TypeBuilder<RichTextBinder>& type) {
    type.Base<PathBinder>();
    type.Fields<&RichTextBinder::_formatString>();
    type.Properties<&RichTextBinder::SetText>();
}

void RichTextBinder::CreateBindings() {
    _target = Require<Label>(MissingLabelFault);
    GetBinding();
}

Handle<Binding> RichTextBinder::GetBinding() {
    return Bind(_path, "Text");
}

void RichTextBinder::SetText(const Value& value) {
    _target->SetText(TextOf(value, _formatString));
}

void RichText3DBinder::Describe(TypeBuilder<RichText3DBinder>& type) {
    type.Base<PathBinder>();
    type.Fields<&RichText3DBinder::_formatString>();
    type.Properties<&RichText3DBinder::SetText>();
}

void RichText3DBinder::CreateBindings() {
    _target = Require<WorldLabel>("Require Rich Text Component");
    GetBinding();
}

Handle<Binding> RichText3DBinder::GetBinding() {
    return Bind(_path, "Text");
}

void RichText3DBinder::SetText(const Value& value) {
    _target->SetText(TextOf(value, _formatString));
}

void ReviveCooldownTextBinder::Describe(TypeBuilder<ReviveCooldownTextBinder>& type) {
    type.Base<RichTextBinder>();
    type.Properties<&ReviveCooldownTextBinder::SetCooldownValues>();
}

Handle<Binding> ReviveCooldownTextBinder::GetBinding() {
    return Bind(_path, "CooldownValues");
}

void ReviveCooldownTextBinder::SetCooldownValues(Tuple<int, int> values) {
    // Without a format the tuple's own text is shown. With one, {0} is `Item1` and {1} is `Item2`:
    // "{0}/{1}" turns (3, 10) into "3/10".
    _target->SetText(_formatString.empty() ? values.ToString() : Format(_formatString, values.Item1, values.Item2));
}

void RichTextAlignmentBinder::CreateBindings() {
    // The label itself is the target of the binding, so this binder needs no setter of its own.
    Bind(_path, Require<Label>(RichTextBinder::MissingLabelFault), "Alignment");
}

} // namespace Duskmere
