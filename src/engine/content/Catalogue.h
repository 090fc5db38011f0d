#pragma once

// The local catalogue: every file of the content folder under its address (its path without the
// extension, "art/tiles/Apple"), every registered template and scene, and the labels of each. Labels
// come from the content folder's catalogue.json, {"labels": {"preload": ["tables/", "art/brand/logo"]}}:
// an entry ending in "/" labels every address below that folder, any other names one address.
// A file that a download has replaced points into the cache instead of the content folder.

#include "engine/content/CatalogueEntry.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::content {

// The content folder or its catalogue.json cannot be used; the message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Catalogue {
public:
    static constexpr std::string_view kLabelsFile = "catalogue.json";

    // Walks the folder (symbolic links are not followed) and reads its labels. Throws ContentError.
    static Catalogue FromFolder(const std::filesystem::path& folder);

    // Adds every address that engine::Templates knows, as a template, labelled as catalogue.json says.
    void AddTemplates();
    void AddScene(const std::string& name, std::vector<std::string> labels = {});
    // Adds or replaces the entry of that address.
    void Put(CatalogueEntry entry);
    // Points a file address at another file (a verified download); adds it when new.
    void Redirect(const std::string& address, const std::filesystem::path& file, const std::string& label);

    const CatalogueEntry* Find(std::string_view address) const;
    // The entries carrying the label, in address order.
    std::vector<const CatalogueEntry*> WithLabel(std::string_view label) const;
    std::vector<std::string> Labels() const;
    int Size() const { return static_cast<int>(entries_.size()); }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    void ApplyLabels(CatalogueEntry& entry) const;

    std::filesystem::path folder_;
    std::map<std::string, CatalogueEntry, std::less<>> entries_;
    // catalogue.json: label -> addresses and folder prefixes
    std::vector<std::pair<std::string, std::string>> labelRules_;
};

}  // namespace engine::content
