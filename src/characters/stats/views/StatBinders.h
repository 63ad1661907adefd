#pragma once

#include "ui/binders/icons/AssetLoaderIconBinder.h"
#include "ui/binders/text/RichTextBinders.h"
#include "ui/loading/IUiLoaderService.h"

namespace Duskmere {

class IStatsDescriptionService;

/// Shows the icon of a stat.
class StatIconBinder final : public AssetLoaderIconBinder<StatType, IUiLoaderService> {
public:
    static void Describe(TypeBuilder<StatIconBinder>& type);

private:
    const std::string& SourcePath() const override { return _statTypePath; }
    std::shared_ptr<Sprite> GetIcon(const StatType& id, IUiLoaderService& loader) override;

    std::string _statTypePath = "Type";
};

enum class StatDescriptionFormat { Name = 0, NamePlusDescription = 1, Description = 2 };
void Describe(TypeBuilder<StatDescriptionFormat>& type);

/// Turns a stat into what the player reads about it.
class StatDescriptionConverter final : public Object, public IValueConverter {
public:
    StatDescriptionConverter(Handle<IStatsDescriptionService> service, StatDescriptionFormat format, bool showSprite)
        : _service(std::move(service)), _format(format), _showSprite(showSprite) {}

    Value Convert(const Value& value, const Type& targetType) override;
    Value ConvertBack(const Value& value, const Type& targetType) override;

private:
    Handle<IStatsDescriptionService> _service;
    StatDescriptionFormat _format;
    bool _showSprite;
};

/// Shows a stat's name or description. Its inline icon needs a `StatRichTextSpriteBinder` on the same label.
class StatDescriptionBinder final : public RichTextBinder {
public:
    static void Describe(TypeBuilder<StatDescriptionBinder>& type);

private:
    Handle<Binding> GetBinding() override;

    StatDescriptionFormat _descriptionFormat = StatDescriptionFormat::NamePlusDescription;
    bool _showSprite = true;
    Injected<IStatsDescriptionService> _statsDescriptionService;
};

/// Turns a stat into the picture that a label shows inline.
class StatRichTextSpriteConverter final : public Object, public IValueConverter {
public:
    explicit StatRichTextSpriteConverter(Handle<IUiLoaderService> loader) : _loader(std::move(loader)) {}

    Value Convert(const Value& value, const Type& targetType) override;
    Value ConvertBack(const Value&, const Type&) override { return {}; }

private:
    Handle<IUiLoaderService> _loader;
};

/// Makes a stat's icon the label's `<sprite=0>`.
class StatRichTextSpriteBinder final : public RichTextBinder {
public:
    static void Describe(TypeBuilder<StatRichTextSpriteBinder>& type);

private:
    Handle<Binding> GetBinding() override;
    void SetSpriteAsset(std::shared_ptr<Sprite> sprite) { _target->SetSpriteAsset(std::move(sprite)); }

    Injected<IUiLoaderService> _uiLoaderService;
};

} // namespace Duskmere
