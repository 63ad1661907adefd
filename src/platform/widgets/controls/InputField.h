#pragma once

#include "platform/input/Keyboard.h"
#include "platform/widgets/controls/Selectable.h"

#include <map>

namespace Platform {

class Label;

enum class InputContent { Any, Integer, Decimal, Alphanumeric };

void Describe(TypeBuilder<InputContent>& type);

/// A line of text that the player edits while it is selected.
class InputField final : public Selectable, public ISelectionHandler, public IKeyHandler, public ITypingHandler {
public:
    /// Is given the text, the caret's index and a typed character; returns the character to insert, or 0 for none.
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t added)>;

    InputField() : Selectable(1) {}

    static void Describe(TypeBuilder<InputField>& type);

    const std::string& Text() const { return _text; }
    /// Is not validated.
    void SetText(std::string text);
    bool IsFocused() const { return _isFocused; }

    /// Appends to the chain that typed characters pass through, for as long as the token is held.
    Subscription AddValidator(Validator validator);

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelectionChanged(bool isSelected) override;
    void OnKey(Key key) override;
    void OnTyped(const std::string& text) override;

    Signal<const std::string&> ValueChanged;
    /// Enter was pressed, or the field lost the selection.
    Signal<const std::string&> EditEnded;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    char32_t Validate(char32_t added) const;
    int Length() const;
    void Erase(int index);
    void Replace(int index, int count, std::u32string_view with);
    void MoveCaret(int index);
    void Deselect();
    void ShowText();
    void ShowCaret();

    std::string _text;
    /// In code points; 0 is no limit.
    int _characterLimit = 0;
    InputContent _contentType = InputContent::Any;
    Handle<Label> _label;
    Handle<Node> _placeholder;
    /// A child of the label, which slides within its parent to keep the caret in view.
    Handle<Node> _caret;

    std::map<int, Validator> _validators;
    int _nextValidator = 0;
    int _caretIndex = 0;
    float _caretAge = 0;
    bool _isFocused = false;
};

} // namespace Platform
