#pragma once

#include <exception>
#include <string>

namespace Platform {

/// The class and the message of a failure, as it is reported to outside services. Empty for none.
std::string FullTextOf(const std::exception_ptr& failure);

} // namespace Platform
