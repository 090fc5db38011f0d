/*
 * Turns the text of a remote catalogue into checked entries and back, and works out where each
 * file is fetched from. Parse throws when the text as a whole is unusable, but drops a single bad
 * entry with a line in rejected and goes on with the next. The path check lives here because the
 * same relative path serves both as a cache location and as the tail of a download address.
 */
#include "engine/content/RemoteCatalogue.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/content/Catalogue.h"

namespace engine::content {

// Checks the path part by part: "art/tiles/Apple.svg" passes as three names, while "art//x",
// "art/" and "art/../x" fail on an empty or ".." part. Refusing ":" also keeps out drive letters
// and schemes.
bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return false;
    while (true) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(slash + 1);
    }
}

// Replaces the last part of the catalogue's address with the path: a catalogue at
// /v1/catalogue.json and the path art/Apple.svg give /v1/art/Apple.svg. The query is cut first, so
// a slash inside it cannot be taken for the last one, and it is not carried over to the file.
std::string ResolveUrl(std::string_view catalogueUrl, std::string_view path) {
    std::string_view base = catalogueUrl.substr(0, catalogueUrl.find('?'));
    auto slash = base.rfind('/');
    auto scheme = base.find("://");
    // When the last slash belongs to "://", the address is a bare host, and cutting there would
    // lose the host; the path is appended after a new slash instead.
    if (slash == std::string_view::npos || (scheme != std::string_view::npos && slash < scheme + 3))
        return fmt::format("{}/{}", base, path);
    return fmt::format("{}{}", base.substr(0, slash + 1), path);
}

namespace {

bool IsSha256(const std::string& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

RemoteCatalogue RemoteCatalogue::Parse(std::string_view text, std::string_view source) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error&) {
        throw ContentError(fmt::format("remote catalogue {}: not JSON", source));
    }
    auto files = root.is_object() ? root.find("files") : root.end();
    if (!root.is_object() || files == root.end() || !files->is_array())
        throw ContentError(fmt::format("remote catalogue {}: field files must be a list", source));
    RemoteCatalogue catalogue;
    int index = 0;
    for (const auto& item : *files) {
        auto reject = [&](std::string_view why) {
            catalogue.rejected.push_back(fmt::format("remote catalogue {}: files[{}]: {}", source, index, why));
        };
        ++index;
        if (!item.is_object()) {
            reject("not an object");
            continue;
        }
        RemoteFile file;
        // A missing field and one of the wrong kind both throw a library exception, so one handler
        // covers all five reads.
        try {
            file.address = item.at("address").get<std::string>();
            file.path = item.at("path").get<std::string>();
            file.label = item.at("label").get<std::string>();
            file.size = item.at("size").get<std::int64_t>();
            file.sha256 = item.at("sha256").get<std::string>();
        } catch (const nlohmann::json::exception&) {
            reject("needs address, path, label and sha256 as texts and size as a number");
            continue;
        }
        // Must come before IsSha256, which accepts lower-case digits only.
        for (auto& c : file.sha256)
            if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        if (!IsSafeRelativePath(file.path)) {
            reject(fmt::format("path {} leaves the cache", file.path));
            continue;
        }
        if (!IsSafeRelativePath(file.address)) {
            reject(fmt::format("address {} is not a content address", file.address));
            continue;
        }
        if (!IsSha256(file.sha256)) {
            reject("sha256 is not 64 hexadecimal digits");
            continue;
        }
        if (file.size < 0) {
            reject("size is negative");
            continue;
        }
        catalogue.files.push_back(std::move(file));
    }
    return catalogue;
}

// Writes the same five fields that Parse requires, so its output can be read back; the rejected
// lines are not kept. A field added to one side has to be added to the other.
std::string RemoteCatalogue::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& file : files)
        list.push_back({{"address", file.address},
                        {"path", file.path},
                        {"label", file.label},
                        {"size", file.size},
                        {"sha256", file.sha256}});
    return nlohmann::json{{"files", list}}.dump(1);
}

}  // namespace engine::content
