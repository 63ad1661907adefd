/*
 * Passes text and colours on to a label and a background image, and does nothing for the one that
 * is absent.
 */
#include "platform/narrative/dialogs/TextAdapter.h"

#include "platform/scene/Node.h"
#include "platform/widgets/graphics/Image.h"
#include "platform/widgets/graphics/Label.h"

namespace Platform {

// Inactive nodes are searched too, so the label of a hidden dialog is found.
TextAdapter::TextAdapter(const Handle<Node>& node, Handle<Image> background)
    : _label(node ? node->GetComponentInChildren<Label>(Inactive::Include) : nullptr),
      _background(std::move(background)) {}

std::string TextAdapter::GetText() const {
    // An empty result can also mean that there is no label; HasText tells the two apart.
    return _label ? _label->Text() : std::string();
}

void TextAdapter::SetText(std::string text) const {
    if (_label) {
        _label->SetText(std::move(text));
    }
}

void TextAdapter::SetTextColor(Color color) const {
    if (_label) {
        _label->SetColor(color);
    }
}

void TextAdapter::SetBackgroundColor(Color color) const {
    if (_background) {
        _background->SetColor(color);
    }
}

} // namespace Platform
