/*
 * Lays the changes written on a Use element over its expanded template. Apply chooses by the
 * target's name: for a node or scene, ApplyToNode sets attributes, sends Override children down to
 * named descendants, appends new nodes and merges or adds components; for anything else, and for
 * each merged component, ApplyToObject replaces fields and items. Changes are taken by value and
 * moved from, piece by piece, into the target.
 */
#include "platform/assets/Overrides.h"

#include "platform/assets/Template.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace Platform {
namespace {

/// Where a node's element stands among its siblings.
struct Place {
    // Null when nothing was found, and then At means nothing. At also stops holding once the
    // siblings are added to or erased.
    std::vector<Element>* Siblings = nullptr;
    std::vector<Element>::iterator At;
};

Place FindByName(Element& root, const std::string& name) {
    for (auto child = root.Children.begin(); child != root.Children.end(); ++child) {
        if (!child->IsNode()) {
            continue;
        }
        // Goes depth first in the order written, and the first match wins. The root's own name is
        // not compared, and only nodes are searched.
        const Place place = child->ValueOf("name") == name ? Place{&root.Children, child} : FindByName(*child, name);
        if (place.Siblings) {
            return place;
        }
    }
    return {};
}

/// Each name of the path is looked for anywhere below the one before.
Place FindDescendant(Element& root, const Attribute& path) {
    Place place;
    for (const std::string& name : Split(path.Value, '/')) {
        // For "Body/Title", Body is the first such node below the root, and Title must be below
        // that one: a second Body is not tried.
        place = FindByName(place.Siblings ? *place.At : root, name);
        if (!place.Siblings) {
            throw AssetError(path.Where, Format("The template has no node '{0}'", path.Value));
        }
    }
    return place;
}

bool TakeFlag(Element& element, std::string_view name) {
    // Taken off whatever its value, so that the flag does not stay behind as an attribute of the
    // element. An absent flag counts as false.
    const auto flag = element.Take(name);
    if (flag && flag->Value != "true" && flag->Value != "false") {
        throw AssetError(flag->Where, Format("'{0}' is neither true nor false", flag->Value));
    }
    return flag && flag->Value == "true";
}

} // namespace

Overrides::Overrides(const TypeRegistry& types) : _types(types), _shorthands(types.Marked<NodeShorthand>()) {}

void Overrides::Apply(Element& target, Element changes) const {
    if (target.IsNode() || target.Name == "Scene") {
        ApplyToNode(target, std::move(changes));
    } else {
        ApplyToObject(target, std::move(changes));
    }
}

void Overrides::SpellOutShorthands(Element& node) const {
    for (const Type* shorthand : _shorthands) {
        for (const Member* field : shorthand->Fields()) {
            // A name that Node itself has stays on the node. Otherwise the first shorthand type
            // with such a field takes the attribute, and later ones no longer find it.
            auto attribute = TypeOf<Node>().FindField(field->Name) ? std::nullopt : node.Take(field->Name);
            if (!attribute) {
                continue;
            }
            auto component = std::ranges::find(node.Children, shorthand->Name(), &Element::Name);
            if (component == node.Children.end()) {
                component = node.Children.insert(node.Children.begin(), {shorthand->Name(), node.Where});
            }
            // Set makes the value written on the node win over the same field written on the
            // component.
            component->Set(std::move(*attribute));
        }
    }
}

void Overrides::ApplyToNode(Element& node, Element changes) const {
    // Gives the changes the form that ExpandElement gave the template's nodes, so a shorthand
    // meets the component that holds its field and does not stay on the node.
    SpellOutShorthands(changes);
    for (Attribute& attribute : changes.Attributes) {
        node.Set(std::move(attribute));
    }
    // The component names that the template brought, noted before anything is added. A name leaves
    // the list at its first change, so of two changes for one name the first alters the template's
    // component and the second is appended as another.
    std::vector<std::string> changeable;
    std::ranges::transform(node.Children, std::back_inserter(changeable), &Element::Name);

    for (Element& child : changes.Children) {
        if (child.Name == "Override") {
            ApplyToDescendant(node, std::move(child));
        } else if (child.IsNode()) {
            // The slot is a path to a node inside the template that receives the child; without
            // one, the child goes last under this node.
            const auto slot = child.Take("slot");
            (slot ? *FindDescendant(node, *slot).At : node).Children.push_back(std::move(child));
        } else if (!TakeFlag(child, "add") && std::erase(changeable, child.Name) > 0) {
            Element& component = *std::ranges::find(node.Children, child.Name, &Element::Name);
            ApplyToObject(component, std::move(child));
        } else {
            node.Children.push_back(std::move(child));
        }
    }
}

void Overrides::ApplyToDescendant(Element& root, Element changes) const {
    const Place place = FindDescendant(root, changes.Require("node"));
    // Names the target only, and would otherwise overwrite or join the target's attributes.
    changes.Take("node");
    if (TakeFlag(changes, "remove")) {
        place.Siblings->erase(place.At);
    } else {
        ApplyToNode(*place.At, std::move(changes));
    }
}

void Overrides::ApplyToObject(Element& object, Element changes) const {
    const Type* type = _types.Find(object.Name);
    const Member* content = type ? type->ContentField() : nullptr;
    // Content can be written as text or as an attribute. When the changes give either, both old
    // forms go, so the old one cannot stand beside the new; an attribute is then set by the loop
    // below.
    if (content && (!changes.Text.empty() || changes.Find(content->Name))) {
        object.Take(content->Name);
        object.Text = std::move(changes.Text);
    }
    for (Attribute& attribute : changes.Attributes) {
        object.Set(std::move(attribute));
    }
    for (Element& child : changes.Children) {
        const auto isReplaced = [&](const Element& present) {
            // A field is matched by its element name alone. An item must also carry the same
            // "name", and one without it is appended. A match is replaced whole, not merged.
            return present.Name == child.Name &&
                   (child.IsField() || (child.Find("name") && present.ValueOf("name") == child.ValueOf("name")));
        };
        // A field that the template wrote as an attribute gives way to the element form.
        object.Take(child.Name);
        if (const auto replaced = std::ranges::find_if(object.Children, isReplaced);
            replaced != object.Children.end()) {
            *replaced = std::move(child);
        } else {
            object.Children.push_back(std::move(child));
        }
    }
}

} // namespace Platform
