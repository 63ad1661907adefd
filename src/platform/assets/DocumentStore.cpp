/*
 * Parses asset files, keeps them, and makes expanded copies in which includes are merged and
 * $(...) references are filled in. Expand reads the themes first, then ExpandFile settles a file's
 * parameters and ExpandElement copies its tree, calling Substitute for each text, ApplyStyle for
 * styles and Include for each Use, which comes back to ExpandFile for the template. The parsed
 * files themselves are not changed by this. References from Read hold until Forget.
 */
#include "platform/assets/DocumentStore.h"

#include "platform/assets/Asset.h"
#include "platform/assets/AssetIndex.h"
#include "platform/assets/Overrides.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace Platform {
namespace {

/// Includes, styles and constants that nest deeper than this refer to themselves.
constexpr int MostNesting = 32;

void RefuseEndlessNesting(int depth, const SourceLocation& where, std::string_view name) {
    // Include counts from 1, so 32 templates inside one another pass and the 33rd throws.
    if (depth > MostNesting) {
        throw AssetError(where, Format("'{0}' refers to itself", name));
    }
}

} // namespace

const Element& DocumentStore::Read(const AssetFile& file) {
    auto found = _documents.find(&file);
    if (found == _documents.end()) {
        // A std::map does not move its entries, so references given out earlier stay good while
        // nested includes read more files. A parse that throws leaves no entry.
        found = _documents.emplace(&file, Element::Parse(AssetIndex::Read(file), file.Name)).first;
    }
    return found->second;
}

std::string DocumentStore::RootNameOf(const AssetFile& file) {
    const Element* root = &Read(file);
    for (int depth = 0; root->Name == "Use"; ++depth) {
        root = &Read(FindIncluded(*root, depth));
    }
    return root->Name;
}

Element DocumentStore::Expand(const Element& root, const TypeRegistry& types) {
    ReadThemes();
    // Nothing passes arguments to the outermost file, so its parameters take their defaults or are
    // absent.
    Element noArguments;
    return ExpandFile(root, noArguments, Overrides(types), 0);
}

/// Takes the file's arguments out of `use`.
Element DocumentStore::ExpandFile(const Element& root, Element& use, const Overrides& overrides, int depth) {
    Parameters parameters;
    for (const Element& child : root.Children) {
        if (child.Name != "Param") {
            continue;
        }
        const std::string& name = child.Require("name").Value;
        const Attribute* fallback = child.Find("default");
        // Taking each argument off leaves in `use` only what Include then lays over the template
        // as changes.
        if (const auto argument = use.Take(name)) {
            parameters[name] = argument->Value;
        } else {
            // Parameters are settled in the order written, so a default can draw on those above it
            // but not on those below.
            parameters[name] = fallback ? Substitute(fallback->Value, fallback->Where, parameters) : std::nullopt;
        }
    }
    return ExpandElement(root, parameters, overrides, depth);
}

Element DocumentStore::ExpandElement(const Element& source, const Parameters& parameters, const Overrides& overrides,
                                     int depth) {
    Element element{.Name = source.Name, .Where = source.Where};
    element.Text = Substitute(source.Text, source.Where, parameters).value_or("");
    for (const Attribute& attribute : source.Attributes) {
        // An attribute that is nothing but an absent parameter is left out, not set to an empty
        // value.
        if (auto value = Substitute(attribute.Value, attribute.Where, parameters)) {
            element.Attributes.push_back({attribute.Name, std::move(*value), attribute.Where});
        }
    }
    // The children of a Use are changes to its template, yet they are filled in here, with the
    // parameters of the file that wrote them.
    for (const Element& child : source.Children) {
        if (child.Name != "Param") {
            element.Children.push_back(ExpandElement(child, parameters, overrides, depth));
        }
    }
    // Leaves before styles and shorthands are dealt with: the arguments must come off first, and
    // Overrides spells out shorthands once it knows that the template is a node.
    if (element.Name == "Use") {
        return Include(std::move(element), overrides, depth + 1);
    }
    // The style goes first, since it may bring shorthands that must then be spelled out.
    ApplyStyle(element);
    if (element.IsNode()) {
        overrides.SpellOutShorthands(element);
    }
    return element;
}

Element DocumentStore::Include(Element use, const Overrides& overrides, int depth) {
    const Element& included = Read(FindIncluded(use, depth));
    use.Take("template");
    Element element = ExpandFile(included, use, overrides, depth);
    // Waits until the arguments are gone, so that what a style brings counts as a change to the
    // template and never as an argument.
    ApplyStyle(use);
    overrides.Apply(element, std::move(use));
    return element;
}

const AssetFile& DocumentStore::FindIncluded(const Element& use, int depth) const {
    const Attribute& path = use.Require("template");
    RefuseEndlessNesting(depth, path.Where, path.Value);
    // Where a path holds two files, the plain one is meant; the other is included by its name less ".xml".
    if (const auto plain = _index.Files().find(path.Value + ".xml"); plain != _index.Files().end()) {
        return plain->second;
    }
    const auto files = _index.At(path.Value);
    if (const auto found = std::ranges::find_if(files, &AssetFile::IsXml); found != files.end()) {
        return **found;
    }
    throw AssetError(path.Where, Format("There is no template '{0}'", path.Value));
}

std::optional<std::string> DocumentStore::Substitute(const std::string& text, const SourceLocation& where,
                                                     const Parameters& parameters, int depth) const {
    std::string result;
    std::size_t done = 0;
    for (auto open = text.find("$("); open != std::string::npos; open = text.find("$(", done)) {
        const auto close = text.find(')', open);
        if (close == std::string::npos) {
            throw AssetError(where, Format("'{0}' lacks a closing bracket", text));
        }
        // In "a$(b)c", open is 1 and close is 4, so the name is the 4 - 1 - 2 = 1 character at 3.
        const auto value = ValueOf(text.substr(open + 2, close - open - 2), where, parameters, depth);
        // Only a text that is wholly one reference can be absent: for "$(b)", 3 - 0 + 1 equals its
        // size of 4. Inside a longer text an absent value reads as nothing.
        if (!value && close - open + 1 == text.size()) {
            return std::nullopt;
        }
        result.append(text, done, open - done).append(value.value_or(""));
        // The search goes on behind the bracket in `text`, so a value that was put in is not
        // searched for references again.
        done = close + 1;
    }
    return result.append(text, done);
}

std::optional<std::string> DocumentStore::ValueOf(const std::string& name, const SourceLocation& where,
                                                  const Parameters& parameters, int depth) const {
    // A parameter hides a constant of the same name, even when the parameter is absent.
    if (const auto parameter = parameters.find(name); parameter != parameters.end()) {
        return parameter->second;
    }
    const auto constant = _constants.find(name);
    if (constant == _constants.end()) {
        // A theme that is gone is named by nothing, so the fault says which ones were there, blaming none of them.
        throw AssetError(where, Format("There is no parameter or constant '{0}'; the themes found are {1}", name,
                                       Join(_themes, ", ")));
    }
    RefuseEndlessNesting(depth, where, name);
    // A constant can draw on other constants but sees no parameters, so it means the same in
    // whichever file it is used.
    return Substitute(constant->second.Value, constant->second.Where, {}, depth + 1);
}

void DocumentStore::ApplyStyle(Element& element) const {
    // A style may name a style of its own. An unknown one stays an attribute, for the builder to judge.
    for (int depth = 0; element.Find("style") && _styles.contains(element.ValueOf("style")); ++depth) {
        // Taken off first, so that the style's own "style" can be copied in below and followed in
        // the next round. Attributes already present win: the element beats its style, and a style
        // beats the one it names.
        const Attribute name = *element.Take("style");
        RefuseEndlessNesting(depth, name.Where, name.Value);
        for (const Attribute& attribute : _styles.find(name.Value)->second.Attributes) {
            if (attribute.Name != "name" && !element.Find(attribute.Name)) {
                // Without parameters each reference is a constant or throws, so there is always a
                // value to dereference.
                element.Attributes.push_back(
                    {attribute.Name, *Substitute(attribute.Value, attribute.Where, {}), attribute.Where});
            }
        }
    }
}

void DocumentStore::ReadThemes() {
    if (_hasReadThemes) {
        return;
    }
    // Files come sorted by name, so when two themes define the same constant or style, the later
    // name wins.
    for (const auto& [name, file] : _index.Files()) {
        if (file.IsTheme()) {
            _themes.push_back(file.Name);
            std::ranges::for_each(Read(file).Children, [this](const Element& entry) { AddThemeEntry(entry); });
        }
    }
    _hasReadThemes = true;
}

void DocumentStore::AddThemeEntry(const Element& entry) {
    if (entry.Name == "Constant") {
        // Constants and styles are copied, because Forget drops the parsed themes while these stay
        // in use.
        _constants[entry.Require("name").Value] = entry.Require("value");
    } else if (entry.Name == "Style") {
        _styles[entry.Require("name").Value] = entry;
    } else {
        throw AssetError(entry.Where, Format("A theme holds constants and styles, not <{0}>", entry.Name));
    }
}

} // namespace Platform
