/*
 * Edits a text from keys, typing and presses, and shows it with a caret. Typed characters go
 * through Validate; these, erasures and SetText all end in Replace, which rewrites the text, moves
 * the caret, refreshes the label and placeholder and raises ValueChanged. Indices and lengths
 * count decoded characters, while the text itself is kept as UTF-8. Focus follows the selection
 * through OnSelectionChanged, and OnLateUpdate blinks and places the caret.
 */
#include "platform/widgets/controls/InputField.h"

#include "platform/input/InputSystem.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/Utf8.h"
#include "platform/scene/Node.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/graphics/Label.h"

namespace Platform {
namespace {

constexpr float BlinkSeconds = 1.1F;
constexpr float CaretRoom = 8;

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool IsLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

bool Suits(InputContent content, const std::string& text, int index, char32_t added) {
    // Nothing numeric may go in front of a leading minus: in "-5" with the caret at 0, digits and
    // a second sign are both refused.
    const bool isBeforeSign = index == 0 && text.starts_with('-');
    const bool suitsInteger = !isBeforeSign && (IsDigit(added) || (added == U'-' && index == 0));
    switch (content) {
    case InputContent::Integer: return suitsInteger;
    case InputContent::Decimal: return suitsInteger || (added == U'.' && !isBeforeSign && text.find('.') == text.npos);
    case InputContent::Alphanumeric: return IsDigit(added) || IsLetter(added);
    case InputContent::Any: break;
    }
    return added >= U' ';
}

} // namespace

void Describe(TypeBuilder<InputContent>& type) {
    type.Values<InputContent::Any, InputContent::Integer, InputContent::Decimal, InputContent::Alphanumeric>();
}

void InputField::Describe(TypeBuilder<InputField>& type) {
    using Self = InputField;
    type.Base<Selectable>();
    type.Fields<&Self::_text, &Self::_characterLimit, &Self::_contentType, &Self::_label, &Self::_placeholder,
                &Self::_caret>();
    type.Property<&Self::Text, &Self::SetText>();
}

// Text set from code skips the character limit, the content type and the validators, which are
// applied to typed characters only.
void InputField::SetText(std::string text) {
    if (text != _text) {
        Replace(0, Length(), DecodeUtf8(text));
    }
}

Subscription InputField::AddValidator(Validator validator) {
    const int key = _nextValidator++;
    _validators.emplace(key, std::move(validator));
    return Subscription([field = Handle(this), key] {
        if (field) {
            field->_validators.erase(key);
        }
    });
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // Focus is read after the base has handled the press: if that selects the field, the caret
    // still goes to the pressed spot and not to the end.
    if (_isFocused && _label) {
        const RectTransform& line = _label->GetRectTransform();
        const Rect rect = line.GetRect();
        MoveCaret(_label->LayoutIn(rect.Size()).CaretNear(line.ScreenToLocal(event.Position) - rect.At({0, 1})));
    }
}

void InputField::OnSelectionChanged(bool isSelected) {
    const bool wasFocused = std::exchange(_isFocused, isSelected && IsUsable());
    MoveCaret(Length());
    if (wasFocused && !_isFocused) {
        EditEnded.Raise(std::string(_text));
    }
}

void InputField::OnKey(Key key) {
    if (!_isFocused) {
        return;
    }
    switch (key) {
    case Key::Backspace: return Erase(_caretIndex - 1);
    case Key::Delete: return Erase(_caretIndex);
    case Key::Left: return MoveCaret(_caretIndex - 1);
    case Key::Right: return MoveCaret(_caretIndex + 1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(Length());
    case Key::Enter:
    case Key::Escape:
    case Key::Tab: return Deselect();
    default: break;
    }
}

void InputField::OnTyped(const std::string& text) {
    for (const char32_t typed : DecodeUtf8(text)) {
        // Checked anew for each character, since every one added changes the length. With a limit
        // of 5, "abc" typed into "1234" adds only the "a".
        const bool hasRoom = _characterLimit <= 0 || Length() < _characterLimit;
        if (const char32_t added = _isFocused && IsUsable() && hasRoom ? Validate(typed) : 0) {
            Replace(_caretIndex, 0, {&added, 1});
        }
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    // Focus is cleared before Deselect, so the selection change finds no former focus and raises
    // no EditEnded.
    if (std::exchange(_isFocused, false)) {
        Deselect();
    }
    Selectable::OnDisable();
}

void InputField::OnLateUpdate() {
    _caretAge += DeltaTime();
    if (_caret) {
        _caret->SetActive(_isFocused && std::fmod(_caretAge, BlinkSeconds) < BlinkSeconds / 2);
    }
    if (_label && _caret) {
        ShowCaret();
    }
}

char32_t InputField::Validate(char32_t added) const {
    added = Suits(_contentType, _text, _caretIndex, added) ? added : 0;
    // Runs over a copy, so a validator may add or remove validators meanwhile. Each gets what the
    // one before returned, and after a 0 no more are asked.
    for (const auto& [key, validator] : std::map(_validators)) {
        added = added ? validator(_text, _caretIndex, added) : 0;
    }
    return added;
}

int InputField::Length() const {
    return static_cast<int>(DecodeUtf8(_text).size());
}

void InputField::Erase(int index) {
    if (index >= 0 && index < Length() && IsUsable()) {
        Replace(index, 1, {});
    }
}

void InputField::Replace(int index, int count, std::u32string_view with) {
    _text = EncodeUtf8(DecodeUtf8(_text).replace(index, count, with));
    // Comes after the text has changed, because MoveCaret clamps to the new length.
    MoveCaret(index + static_cast<int>(with.size()));
    ShowText();
    ValueChanged.Raise(std::string(_text));
}

void InputField::MoveCaret(int index) {
    _caretIndex = std::clamp(index, 0, Length());
    _caretAge = 0;
}

void InputField::Deselect() {
    if (const Handle<InputSystem> input = Input(); input && input->Selected().Get() == &GetNode()) {
        input->Select(nullptr);
    }
}

void InputField::ShowText() {
    if (_label) {
        _label->SetText(_text);
    }
    if (_placeholder) {
        _placeholder->SetActive(_text.empty());
    }
}

void InputField::ShowCaret() {
    RectTransform& line = _label->GetRectTransform();
    const float caret = _isFocused && !_text.empty() ? _label->LayoutIn(line.Size()).Caret(_caretIndex).X : 0;
    const float room = line.Parent()->Size().x - CaretRoom;
    const Vector2 position = line.AnchoredPosition();
    const float hiddenAtMost = std::max(line.Size().x - room, 0.0F);
    // Keeps the earlier slide unless the caret would leave the room. With a line of 300 and a room
    // of 200, a caret at 250 slides it from 0 to -50; moving back to 20 then gives -20. It never
    // slides past the hidden 100, and without focus the caret counts as 0, which brings the line
    // back to its start.
    const float slide = std::max({std::min({position.x, room - caret, 0.0F}), -caret, -hiddenAtMost});
    line.SetAnchoredPosition({slide, position.y});
    RectTransform::Of(*_caret).SetAnchoredPosition({caret, 0});
}

} // namespace Platform
