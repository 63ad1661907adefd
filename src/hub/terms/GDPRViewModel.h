#pragma once

#include "platform/device/IDevice.h"
#include "ui/screens/ViewModelBase.h"

namespace Duskmere {

class IGameUserDataService;

/// Asks a new player to accept the terms of service and the privacy policy, and opens either in the browser.
class GDPRViewModel final : public ViewModelBase {
public:
    struct GDPRViewModelData final : IScreenData {};

    CommandProperty AcceptAndPlayClicked{this, "AcceptAndPlayClicked", &GDPRViewModel::Accept};
    CommandProperty TermsClicked{this, "TermsClicked", &GDPRViewModel::OpenTerms};
    CommandProperty PolicyClicked{this, "PolicyClicked", &GDPRViewModel::OpenPolicy};

    static void Describe(TypeBuilder<GDPRViewModel>& type);

private:
    void Accept();
    void OpenTerms() { OpenPage("/static/terms-of-service.html"); }
    void OpenPolicy() { OpenPage("/static/privacy-policy.html"); }
    void OpenPage(const std::string& path);

    /// The publisher's web site.
    std::string _termsHost = "www.duskmere.example";
    Injected<IGameUserDataService> _gameUserDataService;
    Injected<IDevice> _device;
};

} // namespace Duskmere
