#pragma once

namespace Duskmere {

/// Remembers whether the player has accepted the terms.
class IGameUserDataService {
public:
    virtual ~IGameUserDataService() = default;

    virtual bool AcceptedTermsAndServices() const = 0;
    virtual void TermsAndServicesWereAccepted() = 0;
};

} // namespace Duskmere
