#pragma once

#include "ui/navigation/BackButtons.h"

namespace Duskmere {

class IClothesService;

/// Closes the wardrobe if the heroine is dressed, and otherwise says what she lacks.
class CloseWardrobeViewBackButton final : public CloseViewBackButton {
public:
    static void Describe(TypeBuilder<CloseWardrobeViewBackButton>& type);

private:
    void OnButtonPressed() override;

    Injected<IClothesService> _clothesService;
};

} // namespace Duskmere
