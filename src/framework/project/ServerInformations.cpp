#include "framework/project/ServerInformations.h"

#include <fmt/format.h>

#include <cctype>

namespace Quillon {

std::string Server::GetAddressName() const {
    return accesServerBy == AccesServerBy::IP_PORT ? Ip : domainName;
}

std::string Server::GetHttpUrl(const std::string& header) const {
    // The token is a setting of letters and digits; anything else is escaped so it cannot add parameters.
    std::string escaped;
    for (unsigned char c : secretToken) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += static_cast<char>(c);
        else
            escaped += fmt::format("%{:02X}", c);
    }
    return domainName + header + "?token=" + escaped;
}

}  // namespace Quillon
