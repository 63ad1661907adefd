#pragma once

#include "foundation/framework/config/ConfigSection.h"

namespace Duskmere {

/// The base of the readers that fill a feature's catalogue from a configuration section. A parser is a local of the
/// login listener, and lets go of its section when it leaves scope.
class BaseConfigParser {
protected:
    explicit BaseConfigParser(ConfigSection config) : _config(std::move(config)) {}
    ~BaseConfigParser() = default;

    ConfigSection _config;
};

} // namespace Duskmere
