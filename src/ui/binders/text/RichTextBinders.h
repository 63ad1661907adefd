#pragma once

#include "databinding/binders/Binder.h"
#include "databinding/binders/InputFieldBinder.h"
#include "databinding/values/Tuple.h"
#include "platform/widgets/graphics/Label.h"
#include "ui/Namespaces.h"

namespace Platform {
class WorldLabel;
}

namespace Duskmere {

/// Shows one value on a label. A subclass binds a property of its own in `GetBinding`, and writes with `SetText`.
class RichTextBinder : public PathBinder {
public:
    static constexpr char MissingLabelFault[] = "Require Rich Text Label Component";

    static void Describe(TypeBuilder<RichTextBinder>& type);

protected:
    virtual Handle<Binding> GetBinding();

    /// Through the format, if there is one.
    void SetText(const Value& value);

    std::string _formatString;
    Handle<Label> _target;

private:
    void CreateBindings() final;
};

/// The same for a label in the world.
class RichText3DBinder : public PathBinder {
public:
    static void Describe(TypeBuilder<RichText3DBinder>& type);

protected:
    virtual Handle<Binding> GetBinding();
    void SetText(const Value& value);

    std::string _formatString;
    Handle<WorldLabel> _target;

private:
    void CreateBindings() final;
};

/// Shows how far a fallen fighter is from reviving.
class ReviveCooldownTextBinder final : public RichTextBinder {
public:
    static void Describe(TypeBuilder<ReviveCooldownTextBinder>& type);

private:
    Handle<Binding> GetBinding() override;
    void SetCooldownValues(Tuple<int, int> values);
};

/// Aligns a label's text.
class RichTextAlignmentBinder final : public PathBinder {
    void CreateBindings() override;
};

/// One input field serves plain and rich text alike.
class RichTextInputFieldBinder final : public InputFieldBinder {};

} // namespace Duskmere
