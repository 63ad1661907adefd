#pragma once

#include "databinding/binders/Binder.h"
#include "ui/Namespaces.h"

namespace Platform {
class Image;
class Sprite;
} // namespace Platform

namespace Duskmere {

/// The base of the binders that show an icon in the image on their node.
class GenericIconBinder : public Binder {
public:
    static void Describe(TypeBuilder<GenericIconBinder>& type);

protected:
    /// A subclass with a path field of its own answers that.
    virtual const std::string& SourcePath() const { return _sourcePath; }
    virtual Handle<Binding> GetBinding() = 0;

    /// Null empties the image.
    void SetIcon(std::shared_ptr<Sprite> sprite);

private:
    void CreateBindings() final;

    std::string _sourcePath;
    Handle<Image> _target;
};

} // namespace Duskmere
