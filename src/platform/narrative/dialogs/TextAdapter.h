#pragma once

#include "platform/core/Color.h"
#include "platform/core/Handle.h"

namespace Platform {

class Image;
class Label;
class Node;

/// A text together with the box behind it. Either may be missing, and is then passed over.
class TextAdapter {
public:
    TextAdapter() = default;
    /// Takes the first label on the node or below it.
    explicit TextAdapter(const Handle<Node>& node, Handle<Image> background = nullptr);

    bool HasText() const { return static_cast<bool>(_label); }
    std::string GetText() const;
    void SetText(std::string text) const;
    void SetTextColor(Color color) const;
    void SetBackgroundColor(Color color) const;

private:
    Handle<Label> _label;
    Handle<Image> _background;
};

} // namespace Platform
