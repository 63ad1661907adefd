#pragma once

#include "story/missions/IMissionsService.h"

namespace Duskmere {

/// The contacts' own stories, one volume for each character.
class IContactsStoriesService : public virtual IMissionsService {};

} // namespace Duskmere
