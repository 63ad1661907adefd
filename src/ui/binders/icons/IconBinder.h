#pragma once

#include "databinding/conversion/IValueConverter.h"
#include "platform/container/Injected.h"
#include "ui/binders/icons/GenericIconBinder.h"

namespace Duskmere {

class IUiLoaderService;

/// Finds an id's picture by the class of the id. Only locations have one.
class GenericIconConverter final : public Object, public IValueConverter {
public:
    explicit GenericIconConverter(Handle<IUiLoaderService> uiLoaderService);

    Value Convert(const Value& value, const Type& targetType) override;
    Value ConvertBack(const Value&, const Type&) override { return nullptr; }

private:
    Handle<IUiLoaderService> _uiLoaderService;
};

/// Shows the picture of an id whose class is known only once it is bound.
class IconBinder final : public GenericIconBinder {
public:
    static void Describe(TypeBuilder<IconBinder>& type);

private:
    const std::string& SourcePath() const override { return _path; }
    Handle<Binding> GetBinding() override;

    std::string _path;
    Injected<IUiLoaderService> _uiLoaderService;
};

} // namespace Duskmere
