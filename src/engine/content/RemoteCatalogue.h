#pragma once

// The remote catalogue: the files a content server offers, each with its address, the label it is
// downloaded by, its size and its SHA-256. The JSON is
//     {"files": [{"address": "art/tiles/Apple", "path": "art/tiles/Apple.svg", "label": "preload",
//                 "size": 1234, "sha256": "…"}]}
// where "path" is relative to the catalogue's own address and names the file in the cache as well.
// A path that could leave the cache (absolute, "..", a backslash, an empty or "." part) and a hash that
// is not 64 hexadecimal digits make the whole entry unusable: it is left out and named in `rejected`.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::content {

struct RemoteFile {
    std::string address;
    std::string path;
    std::string label;
    std::int64_t size = 0;
    std::string sha256;  // lower-case hexadecimal
};

struct RemoteCatalogue {
    std::vector<RemoteFile> files;
    std::vector<std::string> rejected;  // one line for each entry left out

    // Throws ContentError (naming `source`) for text that is not such a catalogue at all.
    static RemoteCatalogue Parse(std::string_view json, std::string_view source);
    std::string ToJson() const;
};

// A relative path of plain names separated by "/", none of them empty, "." or "..".
bool IsSafeRelativePath(std::string_view path);

// The address of a file named by `path` relative to the catalogue at `catalogueUrl`.
std::string ResolveUrl(std::string_view catalogueUrl, std::string_view path);

}  // namespace engine::content
