#pragma once

#include "../contacts/ContactsTest.h"

namespace Duskmere::Testing {

/// The whole game, for the wardrobe and the character sheet.
class CharacterScreensTest : public ContactsTest {
protected:
    static inline const CharacterId Heroine{CharacterConstants::MAIN_CHARACTER_NAME};

    /// Adds to what the new player owns, and so comes before the first `Play`.
    void Own(const std::map<std::string, int>& amounts) {
        EditContent("new-player.json", [&](Json& player) {
            Json& inventory = player["InventoryServiceUserData"];
            for (const auto& [id, amount] : amounts) {
                inventory.erase(
                    std::ranges::remove(inventory, Json(id), [](const Json& entry) { return entry["Key"]; }).begin(),
                    inventory.end());
                inventory.push_back({{"Key", id}, {"Value", amount}});
            }
        });
    }

    /// The new player owns these pieces of clothing and no other, whatever the content gives them.
    void OwnClothesOnly(const std::vector<std::string>& pieces) {
        std::vector<Json> clothes;
        EditContent("config/Clothes.json", [&](Json& rows) {
            for (const Json& row : rows) {
                clothes.push_back(row["_ClothesID"]);
            }
        });
        EditContent("new-player.json", [&](Json& player) {
            Json& inventory = player["InventoryServiceUserData"];
            inventory.erase(std::ranges::remove_if(inventory,
                                                   [&](const Json& entry) {
                                                       return std::ranges::find(clothes, entry["Key"]) != clothes.end();
                                                   })
                                .begin(),
                            inventory.end());
            for (const std::string& piece : pieces) {
                inventory.push_back({{"Key", piece}, {"Value", 1}});
            }
        });
    }

    void OpenView(const std::string& id, ScreenDataPtr data) {
        OpenHub();
        Get<IScreensNavigationService>().PushView(id, ScreenEnterAnimationType::None, std::move(data));
        Play("run 0.2");
    }
};

} // namespace Duskmere::Testing
