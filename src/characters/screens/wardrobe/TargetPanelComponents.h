/*
 * Defines the rows that can stand in the wardrobe's target panel, each holding one property for
 * the view to bind to. The panel keeps them in a single list through the common base; TemplateName
 * then decides which view template a row gets, and Dispose lets a row release what it holds.
 */
#pragma once

#include "characters/clothes/views/ClothesCategoryBindables.h"
#include "characters/stats/views/StatBindables.h"
#include "characters/tags/views/TagBindable.h"

namespace Duskmere {

/// One row of the wardrobe's target panel.
class WardrobeTargetPanelBindableComponent : public BindableObject {
public:
    /// The name under which the view lists the row's template.
    virtual std::string_view TemplateName() const = 0;
    // Does nothing by default, since text, categories and tags are only held; a row whose content
    // needs disposing must override this.
    virtual void Dispose() {}
};

class DescriptionTargetPanelBindable final : public WardrobeTargetPanelBindableComponent {
public:
    Property<std::string> Description{this, "Description"};

    // Assigned in the body because the property is built first, with its owner and name, by the
    // member initializer above.
    explicit DescriptionTargetPanelBindable(const std::string& description) { Description = description; }
    static void Describe(TypeBuilder<DescriptionTargetPanelBindable>& type);

    std::string_view TemplateName() const override { return "Description"; }
};

class CategoriesTargetPanelBindable final : public WardrobeTargetPanelBindableComponent {
public:
    ListProperty<std::shared_ptr<ClothesCategoryBindable>> Categories{this, "Categories"};

    explicit CategoriesTargetPanelBindable(const std::vector<ClothesCategory>& categories);
    static void Describe(TypeBuilder<CategoriesTargetPanelBindable>& type);

    std::string_view TemplateName() const override { return "Categories"; }
};

class SpecialTextTargetPanelBindable final : public WardrobeTargetPanelBindableComponent {
public:
    Property<std::string> SpecialText{this, "SpecialText"};

    explicit SpecialTextTargetPanelBindable(const std::string& specialText) { SpecialText = specialText; }
    static void Describe(TypeBuilder<SpecialTextTargetPanelBindable>& type);

    std::string_view TemplateName() const override { return "SpecialText"; }
};

class ClothesTagTargetPanelBindable final : public WardrobeTargetPanelBindableComponent {
public:
    Property<std::shared_ptr<Duskmere::TagBindable>> TagBindable{this, "TagBindable"};

    explicit ClothesTagTargetPanelBindable(const TagData& tag);
    static void Describe(TypeBuilder<ClothesTagTargetPanelBindable>& type);

    // Differs from the property's name, TagBindable; the view's configuration must list "TagData"
    // or choosing a template throws.
    std::string_view TemplateName() const override { return "TagData"; }
};

class StatTargetPanelBindable final : public WardrobeTargetPanelBindableComponent {
public:
    Property<std::shared_ptr<StatExtendedBindable>> StatBindable{this, "StatBindable"};

    StatTargetPanelBindable(Handle<IEventBus> eventBus, Handle<ICharactersService> charactersService,
                            const StatType& stat, int amount, int targetAmount);
    static void Describe(TypeBuilder<StatTargetPanelBindable>& type);

    std::string_view TemplateName() const override { return "Restriction"; }
    // StatBindable is set in the constructor, so it can be followed without a null check as long
    // as nothing clears the property.
    void Dispose() override { StatBindable->Dispose(); }
};

} // namespace Duskmere
