/*
 * Declares one object that stands behind four loader interfaces, so that they share one asset
 * library and one choice of instantiator. A call builds or receives an asset path, loads from it
 * and, for nodes and data contexts, instantiates the result under a parent. Those come back as
 * references, whereas sprites, animators and skill effect templates come back as shared pointers
 * that can be null. No order of calls is needed: until SetupInstantiator is called, the
 * instantiator given at construction does the work.
 */
#pragma once

#include "ui/loading/IAssetsLoaderService.h"
#include "ui/loading/IBattleAssetsLoader.h"
#include "ui/loading/INarrativeMissionLoader.h"
#include "ui/loading/IUiLoaderService.h"

namespace Platform {
// The name is enough for the handle below; the source file includes the full type before it calls
// the library.
class AssetLibrary;
}

namespace Duskmere {

/// Knows where the asset of each id lies. It keeps nothing: the asset library does.
class AssetsLoaderService final : public Object,
                                  public IAssetsLoaderService,
                                  public IUiLoaderService,
                                  public INarrativeMissionLoader,
                                  public IBattleAssetsLoader {
public:
    // The instantiator given here becomes the fallback, while _instantiator starts empty. Both
    // handles are taken by value and moved into place.
    AssetsLoaderService(Handle<Instantiator> instantiator, Handle<AssetLibrary> assets)
        : _defaultInstantiator(std::move(instantiator)), _assets(std::move(assets)) {}

    /// The templates that it makes from paths of their own, rather than from an id.
    static std::vector<std::string> TemplatesMadeByPath();
    /// The theme files, with their extension, whose constants and styles the game's templates use.
    static std::vector<std::string> Themes();
    /// Where a character's body part lies, in one of its variants.
    static std::string BodyPartPath(const CharacterId& characterId, std::string_view bodyPart,
                                    std::string_view variant);

    // May be called again at any time: the last handle wins, and an empty one means the default.
    void SetupInstantiator(Handle<Instantiator> instantiator) override;
    Node& Get3DEnvironmentObject(const std::string& envId, Node* parent) override;
    Node& GetCharacterObject(const CharacterId& characterId, Node* parent) override;
    // A blank animatorId asks for the animator named after the character alone. The result can be
    // null.
    std::shared_ptr<AnimatorController> GetCharacterAnimator(const CharacterId& characterId,
                                                             const std::string& animatorId) override;
    Node& GetActionShopItem(const ActionShopItemId& actionShopItemId, Node* parent) override;
    Node& GetNarrativeEnvironment(const EnvironmentId& environmentId, Node* parent) override;

    // Only tells where the template lies and loads nothing; GetViewObject loads from the same
    // path.
    std::string ViewPath(const std::string& id) const override;
    std::string PopupPath(const std::string& id) const override;
    Node& GetViewObject(const std::string& id, Node* parent) override;
    Node& GetPopupObject(const std::string& id, Node* parent) override;
    Node& GetToastObject(const std::string& id, Node* parent) override;
    DataContext& GetBondXpIconObject(Node* parent) override;
    DataContext& GetStatIconObject(Node* parent) override;
    DataContext& GetShardsIconObject(Node* parent) override;
    DataContext& GetLevelUpItemIconObject(Node* parent) override;
    DataContext& GetResourceIconObject(Node* parent) override;
    DataContext& GetClothesIconObject(Node* parent) override;
    std::shared_ptr<Sprite> GetStatSprite(const StatType& statType) override;
    std::shared_ptr<Sprite> GetStatRichTextSprite(const StatType& statType) override;
    // Expects a complete asset path, whereas GetStatRichTextSprite builds one from the stat.
    std::shared_ptr<Sprite> GetRichTextSprite(const std::string& name) override;
    std::shared_ptr<Sprite> GetCharacterIconSprite(const CharacterId& characterId) override;
    std::shared_ptr<Sprite> GetCharacterShardIconSprite(const CharacterId& characterId) override;
    std::shared_ptr<Sprite> GetCharacterPortraitSprite(const CharacterId& characterId) override;
    std::shared_ptr<Sprite> GetClothesCategorySprite(const ClothesCategory& category) override;
    std::shared_ptr<Sprite> GetClothIconSprite(const ClothesCategory& category, const ClothesId& clothesId) override;
    std::shared_ptr<Sprite> GetLevelUpItemSprite(const LevelUpItemId& levelUpItemId) override;
    std::shared_ptr<Sprite> GetLocationSprite(const LocationId& locationId) override;
    std::shared_ptr<Sprite> GetLocationThumbnailSprite(const LocationId& locationId) override;
    std::shared_ptr<Sprite> GetLocationDialogBackgroundSprite(const LocationId& locationId) override;
    std::shared_ptr<Sprite> GetResourceIconSprite(const ResourceId& resourceId) override;
    // Null when the sheet that holds the planets cannot be loaded.
    std::shared_ptr<Sprite> GetPlanetIconSprite(const PlanetId& planetId) override;

    // Throws an Error for a story type other than MAIN or COMPANION.
    Node& LoadNarrativeSimAction(const MissionData& missionData, const SimActionData& data, Node* parent) override;
    Node& LoadNarrativeGrindingAction(const SimActionData& data, Node* parent) override;
    // Takes the path as it is, so the caller must know the folder layout.
    Node& LoadNarrative(const std::string& path, Node* parent) override;

    Node& LoadAttackResultParticle(Node* parent) override;
    // Unlike its neighbours it returns a template, so making instances of it is up to the caller.
    std::shared_ptr<Template> LoadSkillFXTemplate(const std::string& fxName) override;
    Node& LoadStatusBars(Node* parent) override;
    std::shared_ptr<Sprite> GetStatusEffectIcon(const std::string& statusEffect) override;
    Node& LoadSkillIconTemplate(const SkillId& skillId, Node* parent) override;

private:
    // Private here but still an override, so it is called through the base interface, whose own
    // access rules apply. The same holds for GetBodyPartNode.
    Node& GetClothesNode(const ClothesCategory& category, const ClothesId& id) override;
    Node& GetBodyPartNode(const CharacterId& characterId, const std::string& bodyPart,
                          const std::string& variant) override;

    // The one place where templates become nodes, and so the one place that chooses between the
    // two instantiators.
    Node& LoadObject(const std::string& path, Node* parent);
    DataContext& LoadRewardIcon(const std::string& name, Node* parent);
    // Gives null instead of failing when the library has no such sprite, and the sprite getters
    // pass that on.
    std::shared_ptr<Sprite> LoadSprite(const std::string& path);

    // Empty until SetupInstantiator fills it; while it is set, it takes precedence over the
    // default.
    Handle<Instantiator> _instantiator;
    // Set at construction and not changed afterwards, so LoadObject can fall back on it.
    Handle<Instantiator> _defaultInstantiator;
    Handle<AssetLibrary> _assets;
};

} // namespace Duskmere
