#pragma once

#include "databinding/binders/Binder.h"
#include "platform/core/Color.h"
#include "ui/Namespaces.h"

namespace Duskmere {

/// Tints a label with a colour written as in HTML.
class TextColorBinder final : public PathBinder {
public:
    static void Describe(TypeBuilder<TextColorBinder>& type);

private:
    void CreateBindings() override;
    void SetTintColorHex(const std::string& hex);
};

/// Tints a label in the world, by `hexPath` or else by `colorPath`.
class RichText3DColorBinder final : public Binder {
public:
    static void Describe(TypeBuilder<RichText3DColorBinder>& type);

private:
    void CreateBindings() override;
    void SetTintColorHex(const std::string& hex);
    void SetTintColor(Color color);

    std::string _hexPath;
    std::string _colorPath;
};

} // namespace Duskmere
