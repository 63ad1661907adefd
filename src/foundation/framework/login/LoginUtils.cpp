#include "foundation/framework/login/LoginUtils.h"

#include "platform/device/Crypto.h"
#include "platform/json/JsonConvert.h"

namespace Tolvane::Weyrholt::Client {

void LoginUtils::AddSessionToken(HttpRequest& request, const IPlayerMetaInfoProvider& player) {
    if (const std::string token = player.SessionToken(); !token.empty()) {
        request.Headers.emplace_back("Authorization", "Bearer " + token);
    }
}

std::string LoginUtils::ReadSessionToken(const Json& reply) {
    return FromJson<std::string>(MemberOf(reply, "token"));
}

std::string LoginUtils::HashUserIdForAnalytics(std::string_view userId) {
    return userId.empty() ? "" : ToHex(Sha256(userId));
}

} // namespace Tolvane::Weyrholt::Client
