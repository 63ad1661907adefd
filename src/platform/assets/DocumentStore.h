#pragma once

#include "platform/assets/Element.h"

#include <map>
#include <vector>

namespace Platform {

class AssetIndex;
class Overrides;
class TypeRegistry;
struct AssetFile;

/// Reads asset files and spells out their includes, parameters, constants and styles.
class DocumentStore {
public:
    explicit DocumentStore(const AssetIndex& index) : _index(index) {}

    /// The file as it is written.
    const Element& Read(const AssetFile& file);

    /// The name of the root element, looking through includes.
    std::string RootNameOf(const AssetFile& file);

    Element Expand(const Element& root, const TypeRegistry& types);

    void Forget() { _documents.clear(); }

    /// The themes that the templates take their constants and styles from. One that is gone is named by every
    /// template built after, since nothing else would name it.
    void RequireThemes(std::vector<std::string> names) { _requiredThemes = std::move(names); }

private:
    /// A parameter that has neither an argument nor a default is absent.
    using Parameters = std::map<std::string, std::optional<std::string>, std::less<>>;

    Element ExpandFile(const Element& root, Element& use, const Overrides& overrides, int depth);
    Element ExpandElement(const Element& source, const Parameters& parameters, const Overrides& overrides, int depth);
    Element Include(Element use, const Overrides& overrides, int depth);
    const AssetFile& FindIncluded(const Element& use, int depth) const;
    std::optional<std::string> Substitute(const std::string& text, const SourceLocation& where,
                                          const Parameters& parameters, int depth = 0) const;
    std::optional<std::string> ValueOf(const std::string& name, const SourceLocation& where,
                                       const Parameters& parameters, int depth) const;
    void ApplyStyle(Element& element) const;
    void ReadThemes();
    void AddThemeEntry(const Element& entry);

    const AssetIndex& _index;
    std::map<const AssetFile*, Element> _documents;
    std::map<std::string, Attribute, std::less<>> _constants;
    std::map<std::string, Element, std::less<>> _styles;
    /// Their paths, for a fault that a missing theme may cause.
    std::vector<std::string> _themes;
    bool _hasReadThemes = false;
    std::vector<std::string> _requiredThemes;
};

} // namespace Platform
