#pragma once

#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

/// The toast with a title and a line of text, which may do something when it is tapped.
class GenericToastViewModel final : public ViewModelBase {
public:
    struct GenericToastViewModelData final : IScreenData {
        GenericToastViewModelData(std::string title, std::string description,
                                  std::shared_ptr<ICommand> command = nullptr)
            : Title(std::move(title)), Description(std::move(description)), Command(std::move(command)) {}

        const std::string Title;
        const std::string Description;
        const std::shared_ptr<ICommand> Command;
    };

    Property<std::string> Title{this, "Title"};
    Property<std::string> Description{this, "Description"};
    CommandProperty ButtonCommand{this, "ButtonCommand"};
    Property<bool> HasButton{this, "HasButton"};

    static void Describe(TypeBuilder<GenericToastViewModel>& type);

private:
    void OnStart() override;
};

} // namespace Duskmere
