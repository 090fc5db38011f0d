#pragma once

// The game's servers by role. Nothing in the game reaches them yet; their addresses and access tokens
// are settings ("servers" in settings.json). An access token is never logged.

#include "framework/project/ProjectEnums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Settings;
}

namespace Quillon {

struct Server {
    std::string name;
    AccesServerBy accesServerBy = AccesServerBy::IP_PORT;
    std::string Ip;
    std::uint16_t port = 0;
    std::string domainName;
    std::string secretToken;

    // Ip when reached by address and port, else the domain name.
    std::string GetAddressName() const;
    // The domain, then `header`, then "?token=" and the access token, escaped for a query.
    std::string GetHttpUrl(const std::string& header) const;
};

struct ServerInformations {
    std::vector<Server> GatewayServer;
    std::vector<Server> AnalyticsServer;
    std::vector<Server> InfoServer;

    static ServerInformations FromSettings(const engine::Settings& settings);
};

}  // namespace Quillon
