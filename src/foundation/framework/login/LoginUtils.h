#pragma once

#include "foundation/Namespaces.h"
#include "foundation/framework/login/IPlayerMetaInfoProvider.h"
#include "platform/json/Json.h"
#include "platform/net/HttpMessages.h"

namespace Tolvane::Weyrholt::Client {

namespace LoginUtils {

inline constexpr char PlayerIdHeader[] = "tl_player_id";

/// Adds the "Authorization" header, if there is a token yet.
void AddSessionToken(HttpRequest& request, const IPlayerMetaInfoProvider& player);

/// The token that a reply to a login or a sync carries.
std::string ReadSessionToken(const Json& reply);

/// The SHA-256 digest in upper-case hexadecimal; empty for an empty id.
std::string HashUserIdForAnalytics(std::string_view userId);

} // namespace LoginUtils

} // namespace Tolvane::Weyrholt::Client
