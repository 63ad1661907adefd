/*
 * Turns XML text into a tree of Element values that own their names, values and text and know
 * their file and line. Element::Parse runs a Reader once: it notes the line breaks, lets pugixml
 * parse inside the same buffer, then copies the nodes out, turning offsets into lines. The other
 * methods look up and change attributes, relying on a name standing at most once in an element,
 * which Reader checks and Set keeps up.
 */
#include "platform/assets/Element.h"

#include "platform/assets/Asset.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <pugixml.hpp>

#include <algorithm>

namespace Platform {
namespace {

/// A line break that is followed by indentation is layout, and reads as one blank.
std::string Unwrap(std::string_view text) {
    std::string result;
    for (const std::string& line : Split(Trim(text), '\n')) {
        // The first line gets nothing before it. "Hello", a break and "  world" give "Hello
        // world"; without the indentation the break stays. An empty line also keeps its break.
        if (!result.empty() || line.empty()) {
            result += line.starts_with(' ') ? ' ' : '\n';
        }
        result += Trim(line);
    }
    return result;
}

class Reader {
public:
    Reader(std::string xml, std::string fileName)
        : _xml(std::move(xml)), _file(std::make_shared<const std::string>(std::move(fileName))) {
        // Must come before parsing, which writes into the buffer and can shift or overwrite the
        // line breaks.
        for (auto at = _xml.find('\n'); at != std::string::npos; at = _xml.find('\n', at + 1)) {
            _lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    Element ReadRoot() {
        // Parsed in place, so that every name still tells its place in the text.
        pugi::xml_document document;
        // Naming the encoding keeps pugixml from converting into a buffer of its own, so its names
        // point into _xml. The buffer is a member and outlives the document, as parsing in place
        // requires.
        const auto result =
            document.load_buffer_inplace(_xml.data(), _xml.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            throw AssetError(Locate(result.offset), result.description());
        }
        // The default options drop comments, so one after the root is no sibling. A text without
        // any root has already failed above.
        if (const pugi::xml_node second = document.document_element().next_sibling()) {
            throw AssetError(Locate(second.offset_debug()), "A file has one root element");
        }
        return Read(document.document_element());
    }

private:
    Element Read(pugi::xml_node node) const {
        Element element{.Name = node.name(), .Where = Locate(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // pugixml gives no offset for an attribute, so the distance of its name from the
            // buffer's start serves.
            const SourceLocation where = Locate(attribute.name() - _xml.data());
            if (element.Find(attribute.name())) {
                throw AssetError(where, Format("The attribute '{0}' is given twice", attribute.name()));
            }
            element.Attributes.push_back({attribute.name(), attribute.value(), where});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.Children.push_back(Read(child));
            } else {
                // Text on both sides of a child element is joined, and unwrapped once as a whole.
                element.Text += child.value();
            }
        }
        if (!element.Text.empty()) {
            element.Text = Unwrap(element.Text);
        }
        return element;
    }

    SourceLocation Locate(std::ptrdiff_t offset) const {
        return {_file, static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1};
    }

    std::string _xml;
    std::shared_ptr<const std::string> _file;
    std::vector<std::ptrdiff_t> _lineEnds;
};

} // namespace

Element Element::Parse(std::string xml, std::string fileName) {
    return Reader(std::move(xml), std::move(fileName)).ReadRoot();
}

const Attribute* Element::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(Attributes, attribute, &Attribute::Name);
    return found == Attributes.end() ? nullptr : &*found;
}

const Attribute& Element::Require(std::string_view attribute) const {
    if (const Attribute* found = Find(attribute)) {
        return *found;
    }
    throw AssetError(Where, Format("<{0}> needs the attribute '{1}'", Name, attribute));
}

std::string Element::ValueOf(std::string_view attribute) const {
    // An absent attribute and an empty one look the same here; Find tells them apart.
    const Attribute* found = Find(attribute);
    return found ? found->Value : "";
}

std::optional<Attribute> Element::Take(std::string_view attribute) {
    const auto found = std::ranges::find(Attributes, attribute, &Attribute::Name);
    if (found == Attributes.end()) {
        return std::nullopt;
    }
    Attribute taken = std::move(*found);
    // Pointers that Find gave out before this no longer hold.
    Attributes.erase(found);
    return taken;
}

void Element::Set(Attribute attribute) {
    // Both ways of writing the field go, the attribute and the child element, so that the new
    // value is the only one.
    Take(attribute.Name);
    std::erase_if(Children, [&](const Element& child) { return child.IsField() && child.Name == attribute.Name; });
    Attributes.push_back(std::move(attribute));
}

} // namespace Platform
