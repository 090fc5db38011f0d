#pragma once

// One addressable thing: its address ("art/tiles/Apple"), what it is, where its bytes are and the labels
// it carries. A location of the content system is such an entry.

#include <filesystem>
#include <string>
#include <vector>

namespace engine::content {

enum class EntryKind { File, Template, Scene };

struct CatalogueEntry {
    std::string address;
    EntryKind kind = EntryKind::File;
    std::filesystem::path file;  // for a file: where its bytes are now (the content folder or the cache)
    std::vector<std::string> labels;

    bool HasLabel(const std::string& label) const;
    // The primary key under which the loader keeps a location: its address.
    const std::string& PrimaryKey() const { return address; }
};

}  // namespace engine::content
