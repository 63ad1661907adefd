#pragma once

namespace Duskmere {

class ContentCheck;

/// Every character and enemy has a model, an icon, and a way to cast each of its skills; a dressed model has its body
/// parts.
void CheckCharacterAssets(const ContentCheck& content);

/// Every piece of clothing can be worn and has an icon.
void CheckClothesAssets(const ContentCheck& content);

} // namespace Duskmere
