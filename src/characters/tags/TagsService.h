#pragma once

#include "characters/tags/ITagsService.h"
#include "characters/tags/TagsServiceData.h"
#include "foundation/eventbus/IEventBus.h"
#include "foundation/framework/login/LoginDataEvent.h"
#include "platform/container/Roles.h"

namespace Duskmere {

/// Keeps the tags of the first login, and matches sets of them.
class TagsService final : public Object,
                          public ITagsService,
                          public ITagsServiceInitializer,
                          public IInitializable,
                          IEventListener<LoginDataEvent> {
public:
    explicit TagsService(Handle<IEventBus> eventBus);

    /// There is nothing to do, but the role has the service created in time for the login.
    void Initialize() override {}

    const TagData& GetTagData(const TagId& tagId) const override { return _data.GetTagData(tagId); }
    const std::vector<TagId>& GetTagsForCategory(const TagCategory& category) const override {
        return _data.GetTagsForCategory(category);
    }
    bool AreTagsCompatible(const std::vector<TagId>& tags, const std::vector<TagId>& otherTags) const override;
    TagSet GetCompatibleTags(const std::vector<TagId>& tags) const override;

    void AddTag(TagData tag) override { _data.AddTagData(std::move(tag)); }
    void AddTagCompatibility(const TagId& lTagId, const TagId& rTagId) override {
        _data.AddTagCompatibility(lTagId, rTagId);
    }

private:
    Task<> OnEvent(LoginDataEvent event) override;

    TagsServiceData _data;
    Subscription _login;
};

} // namespace Duskmere
