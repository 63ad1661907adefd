#pragma once

namespace Duskmere {

class ContentCheck;

/// Every action that the configuration offers needs a script, or pressing its card would lead nowhere.
void CheckStoryScripts(const ContentCheck& content);

} // namespace Duskmere
