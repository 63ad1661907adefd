/*
 * Turns ids into asset paths and loads what lies there. Whatever returns a node or a data context
 * passes through LoadObject, which loads a template and instantiates it under the given parent.
 * Sprites pass through LoadSprite, while animators and skill effects are asked of the library
 * directly; these lookups use TryLoad, so their callers must expect null. The instantiator is the
 * only thing that can change between calls, and LoadObject picks it afresh each time.
 */
#include "app/loading/AssetsLoaderService.h"

#include "databinding/contexts/DataContext.h"
#include "platform/animation/animator/AnimatorController.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Template.h"
#include "platform/core/Text.h"
#include "platform/render/sprites/Sprite.h"
#include "platform/scene/Instantiator.h"
#include "story/missions/catalogue/MissionData.h"
#include "ui/loading/ScreenPaths.h"
#include "world/actions/SimActionData.h"

#include <array>

namespace Duskmere {

namespace {

constexpr char ComponentsFolder[] = "UI/Components/";
constexpr char AttackResultParticle[] = "AttackResultParticle";
constexpr char StatusBars[] = "BattleStatusBars";
constexpr char BondXpIcon[] = "BondXp Icon";
constexpr char StatIcon[] = "Stat Icon";
constexpr char ShardsIcon[] = "Shard Icon";
constexpr char LevelUpItemIcon[] = "LevelUp Item Icon";
constexpr char ResourceIcon[] = "Resource Icon";
constexpr char ClothesIcon[] = "Clothes Icon";
// TemplatesMadeByPath walks this array, so an icon with a getter of its own must also stand here
// to be listed. The spaces in the names are part of the paths.
constexpr std::array RewardIcons{BondXpIcon, StatIcon, ShardsIcon, LevelUpItemIcon, ResourceIcon, ClothesIcon};

// The view becomes a string first, since a character array and a string view cannot be added
// directly. "Stat Icon" gives "UI/Components/Stat Icon".
std::string ComponentPath(std::string_view name) {
    return ComponentsFolder + std::string(name);
}

} // namespace

std::vector<std::string> AssetsLoaderService::Themes() {
    return {"UI/Kit/Dusk.theme.xml", "Narrative/Story.theme.xml"};
}

// Lists the two battle components first and then one path for each reward icon, 2 + 6 = 8 in all.
// It uses the same constants and ComponentPath as the loading methods, so a renamed template
// changes in both places at once.
std::vector<std::string> AssetsLoaderService::TemplatesMadeByPath() {
    std::vector<std::string> paths{ComponentPath(AttackResultParticle), ComponentPath(StatusBars)};
    for (const char* icon : RewardIcons) {
        paths.push_back(ComponentPath(icon));
    }
    return paths;
}

// Affects only later calls of LoadObject; nodes that were already made stay as they are. An empty
// handle brings the default instantiator back.
void AssetsLoaderService::SetupInstantiator(Handle<Instantiator> instantiator) {
    _instantiator = std::move(instantiator);
}

// The id names both the folder and the template in it: "harbour" gives
// "Environments/Battle/harbour/harbour".
Node& AssetsLoaderService::Get3DEnvironmentObject(const std::string& envId, Node* parent) {
    return LoadObject(fmt::format("Environments/Battle/{0}/{0}", envId), parent);
}

Node& AssetsLoaderService::GetCharacterObject(const CharacterId& characterId, Node* parent) {
    return LoadObject(fmt::format("Characters/{0}/Models/{0}_character", characterId), parent);
}

std::shared_ptr<AnimatorController> AssetsLoaderService::GetCharacterAnimator(const CharacterId& characterId,
                                                                              const std::string& animatorId) {
    // Trim only decides whether the id is blank; the suffix is built from the id as given. For
    // character "ana", a blank id leads to "Characters/ana/Animations/ana" and "battle" to
    // "Characters/ana/Animations/ana_battle".
    const std::string suffix = Trim(animatorId).empty() ? "" : "_" + animatorId;
    return _assets->TryLoad<AnimatorController>(fmt::format("Characters/{0}/Animations/{0}{1}", characterId, suffix));
}

Node& AssetsLoaderService::GetActionShopItem(const ActionShopItemId& actionShopItemId, Node* parent) {
    return LoadObject(fmt::format("ActionShopItems/{0}", actionShopItemId), parent);
}

Node& AssetsLoaderService::GetNarrativeEnvironment(const EnvironmentId& environmentId, Node* parent) {
    return LoadObject(fmt::format("Environments/Narrative/{0}/{0}", environmentId), parent);
}

// The signature has no parent to pass on, so the instantiator gets null. Category "hats" and id
// "beret" give "Clothes/hats/beret/Models/beret".
Node& AssetsLoaderService::GetClothesNode(const ClothesCategory& category, const ClothesId& id) {
    return LoadObject(fmt::format("Clothes/{0}/{1}/Models/{1}", category, id), nullptr);
}

// The part names both a folder and the start of the file name: "ana", "hair" and "02" give
// "Characters/ana/Models/hair/hair_02". GetBodyPartNode loads from this same path, so a caller
// that only asks for the path gets the one that is used.
std::string AssetsLoaderService::BodyPartPath(const CharacterId& characterId, std::string_view bodyPart,
                                              std::string_view variant) {
    return fmt::format("Characters/{0}/Models/{1}/{1}_{2}", characterId, bodyPart, variant);
}

Node& AssetsLoaderService::GetBodyPartNode(const CharacterId& characterId, const std::string& bodyPart,
                                           const std::string& variant) {
    return LoadObject(BodyPartPath(characterId, bodyPart, variant), nullptr);
}

std::string AssetsLoaderService::ViewPath(const std::string& id) const {
    return ViewTemplatePath(id);
}

std::string AssetsLoaderService::PopupPath(const std::string& id) const {
    return PopupTemplatePath(id);
}

// Goes through ViewPath, so the path that a caller can ask for and the one loaded here cannot
// differ. GetPopupObject does the same with PopupPath.
Node& AssetsLoaderService::GetViewObject(const std::string& id, Node* parent) {
    return LoadObject(ViewPath(id), parent);
}

Node& AssetsLoaderService::GetPopupObject(const std::string& id, Node* parent) {
    return LoadObject(PopupPath(id), parent);
}

Node& AssetsLoaderService::GetToastObject(const std::string& id, Node* parent) {
    return LoadObject(ToastTemplatePath(id), parent);
}

// The six reward icon getters differ only in the constant they pass; LoadRewardIcon does the work
// for them.
DataContext& AssetsLoaderService::GetBondXpIconObject(Node* parent) {
    return LoadRewardIcon(BondXpIcon, parent);
}

DataContext& AssetsLoaderService::GetStatIconObject(Node* parent) {
    return LoadRewardIcon(StatIcon, parent);
}

DataContext& AssetsLoaderService::GetShardsIconObject(Node* parent) {
    return LoadRewardIcon(ShardsIcon, parent);
}

DataContext& AssetsLoaderService::GetLevelUpItemIconObject(Node* parent) {
    return LoadRewardIcon(LevelUpItemIcon, parent);
}

DataContext& AssetsLoaderService::GetResourceIconObject(Node* parent) {
    return LoadRewardIcon(ResourceIcon, parent);
}

DataContext& AssetsLoaderService::GetClothesIconObject(Node* parent) {
    return LoadRewardIcon(ClothesIcon, parent);
}

std::shared_ptr<Sprite> AssetsLoaderService::GetStatSprite(const StatType& statType) {
    return LoadSprite(fmt::format("Images/UI/Stats/{0}", statType));
}

// Shares the path of GetStatSprite, so moving that image moves this one too.
std::shared_ptr<Sprite> AssetsLoaderService::GetStatRichTextSprite(const StatType& statType) {
    return GetStatSprite(statType);
}

// The name is used as the whole asset path: no folder is put before it.
std::shared_ptr<Sprite> AssetsLoaderService::GetRichTextSprite(const std::string& name) {
    return LoadSprite(name);
}

// A character's three interface images lie in one folder and differ by suffix: "ana" has
// "ana_icon", "ana_shards_icon" and "ana_portrait".
std::shared_ptr<Sprite> AssetsLoaderService::GetCharacterIconSprite(const CharacterId& characterId) {
    return LoadSprite(fmt::format("Characters/{0}/UI/{0}_icon", characterId));
}

std::shared_ptr<Sprite> AssetsLoaderService::GetCharacterShardIconSprite(const CharacterId& characterId) {
    return LoadSprite(fmt::format("Characters/{0}/UI/{0}_shards_icon", characterId));
}

std::shared_ptr<Sprite> AssetsLoaderService::GetCharacterPortraitSprite(const CharacterId& characterId) {
    return LoadSprite(fmt::format("Characters/{0}/UI/{0}_portrait", characterId));
}

std::shared_ptr<Sprite> AssetsLoaderService::GetClothesCategorySprite(const ClothesCategory& category) {
    return LoadSprite(fmt::format("Images/UI/Clothes/Categories/{0}", category));
}

std::shared_ptr<Sprite> AssetsLoaderService::GetClothIconSprite(const ClothesCategory& category,
                                                                const ClothesId& clothesId) {
    return LoadSprite(fmt::format("Clothes/{0}/{1}/Icon/{1}", category, clothesId));
}

std::shared_ptr<Sprite> AssetsLoaderService::GetLevelUpItemSprite(const LevelUpItemId& levelUpItemId) {
    return LoadSprite(fmt::format("Images/UI/LevelUpItems/{0}", levelUpItemId));
}

// One location id leads to three separate images: the building here, the thumbnail, and the dialog
// background, which lies outside "Images/UI".
std::shared_ptr<Sprite> AssetsLoaderService::GetLocationSprite(const LocationId& locationId) {
    return LoadSprite(fmt::format("Images/UI/Locations/Buildings/{0}", locationId));
}

std::shared_ptr<Sprite> AssetsLoaderService::GetLocationThumbnailSprite(const LocationId& locationId) {
    return LoadSprite(fmt::format("Images/UI/Locations/Thumbnails/{0}", locationId));
}

std::shared_ptr<Sprite> AssetsLoaderService::GetLocationDialogBackgroundSprite(const LocationId& locationId) {
    return LoadSprite(fmt::format("Images/Backgrounds/Locations/{0}", locationId));
}

std::shared_ptr<Sprite> AssetsLoaderService::GetResourceIconSprite(const ResourceId& resourceId) {
    return LoadSprite(fmt::format("Images/UI/Resources/{0}", resourceId));
}

// Planet icons share one sheet, so the id picks a frame by name instead of a path. Without the
// sheet the result is null, and the check keeps FindFrame from being called on nothing.
std::shared_ptr<Sprite> AssetsLoaderService::GetPlanetIconSprite(const PlanetId& planetId) {
    const auto sheet = LoadSprite("Images/UI/Planets/Planets");
    return sheet ? sheet->FindFrame(planetId.Name()) : nullptr;
}

Node& AssetsLoaderService::LoadNarrativeSimAction(const MissionData& missionData, const SimActionData& data,
                                                  Node* parent) {
    // Main story actions are filed by volume, chapter and mission: v1, c2, m3 and action a4 give
    // "Narrative/Missions/v1/c2/m3/a4".
    if (missionData.StoryType == StoryType::MAIN) {
        return LoadObject(fmt::format("Narrative/Missions/{0}/{1}/{2}/{3}", missionData.VolumeId, missionData.ChapterId,
                                      missionData.MissionId, data.ActionId),
                          parent);
    }
    // Companion stories are filed by volume alone, as in "Narrative/ContactStories/v1/a4", so two
    // actions in one volume need different ids whatever their mission.
    if (missionData.StoryType == StoryType::COMPANION) {
        return LoadObject(fmt::format("Narrative/ContactStories/{0}/{1}", missionData.VolumeId, data.ActionId), parent);
    }
    // The method returns a reference and so has no empty result to give. A new story type ends
    // here until it gets a branch with its own folder.
    throw Error(fmt::format("Story type {0} not recognized", missionData.StoryType));
}

// Needs no mission data, because the action id alone names the template.
Node& AssetsLoaderService::LoadNarrativeGrindingAction(const SimActionData& data, Node* parent) {
    return LoadObject(fmt::format("Narrative/GrindingActions/{0}", data.ActionId), parent);
}

Node& AssetsLoaderService::LoadNarrative(const std::string& path, Node* parent) {
    return LoadObject(path, parent);
}

Node& AssetsLoaderService::LoadAttackResultParticle(Node* parent) {
    return LoadObject(ComponentPath(AttackResultParticle), parent);
}

// Gives the template itself, or null, and instantiates nothing.
std::shared_ptr<Template> AssetsLoaderService::LoadSkillFXTemplate(const std::string& fxName) {
    return _assets->TryLoad<Template>("SkillsEffects/" + fxName);
}

Node& AssetsLoaderService::LoadStatusBars(Node* parent) {
    return LoadObject(ComponentPath(StatusBars), parent);
}

// The file name carries a prefix that the id lacks: "burn" gives "icn_burn".
std::shared_ptr<Sprite> AssetsLoaderService::GetStatusEffectIcon(const std::string& statusEffect) {
    return LoadSprite("Images/UI/Battle/StatusEffects/icn_" + statusEffect);
}

Node& AssetsLoaderService::LoadSkillIconTemplate(const SkillId& skillId, Node* parent) {
    return LoadObject(fmt::format("Combat/SkillIcons/{0}", skillId), parent);
}

// The loaded template is dereferenced at once, so this relies on Load never giving null, unlike
// the TryLoad used for sprites.
Node& AssetsLoaderService::LoadObject(const std::string& path, Node* parent) {
    const auto& instantiator = _instantiator ? _instantiator : _defaultInstantiator;
    return instantiator->Instantiate(*_assets->Load<Template>(path), parent);
}

// The reward icon's template must carry a DataContext for RequireComponent to find; the node
// itself is not returned.
DataContext& AssetsLoaderService::LoadRewardIcon(const std::string& name, Node* parent) {
    return RequireComponent<DataContext>(LoadObject(ComponentPath(name), parent));
}

std::shared_ptr<Sprite> AssetsLoaderService::LoadSprite(const std::string& path) {
    return _assets->TryLoad<Sprite>(path);
}

} // namespace Duskmere
