#pragma once

#include "platform/core/Handle.h"
#include "platform/core/OrderedMap.h"

namespace Platform {

/// Hears where the player came from.
class IConversionReceiver {
public:
    virtual ~IConversionReceiver() = default;

    virtual void OnConversionDataSuccess(const std::string& data) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// The outside service that ties installs and play to advertising campaigns.
class IAttributionSdk {
public:
    using Values = OrderedMap<std::string, std::optional<std::string>>;

    virtual ~IAttributionSdk() = default;

    virtual void Initialize(const std::string& developerKey, const std::string& appId,
                            Handle<IConversionReceiver> receiver) = 0;
    virtual void Start() = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    /// The values may be null.
    virtual void SendEvent(const std::string& name, const Values* values) = 0;
};

} // namespace Platform
