#pragma once

namespace Duskmere {

class ContentCheck;

/// Every battle has its arena, and every skill its effects and its icon.
void CheckBattleAssets(const ContentCheck& content);

} // namespace Duskmere
