/*
 * Builds a map from address to entry and labels each entry as it goes in. FromFolder reads the
 * label rules first and then walks the files; AddTemplates and AddScene add things that have no
 * file, and these all pass through Put, where the rules are applied. Redirect later swaps the file
 * behind an address while keeping its labels. Lookups hand out pointers into the map, so they last
 * no longer than the catalogue and its entries.
 */
#include "engine/content/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/Templates.h"

namespace engine::content {

bool CatalogueEntry::HasLabel(const std::string& label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

namespace {

std::vector<std::pair<std::string, std::string>> ReadLabelRules(const std::filesystem::path& file) {
    std::vector<std::pair<std::string, std::string>> rules;
    std::ifstream in(file, std::ios::binary);
    if (!in) return rules;  // a folder without labels is a plain catalogue
    std::ostringstream text;
    text << in.rdbuf();
    // The ordered type keeps the members as the file lists them, so the rules, and the labels they
    // put on an entry, follow that order.
    nlohmann::ordered_json root;
    try {
        root = nlohmann::ordered_json::parse(text.str());
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(fmt::format("content {}: not JSON: {}", file.string(), error.what()));
    }
    auto labels = root.find("labels");
    if (!root.is_object() || labels == root.end() || !labels->is_object())
        throw ContentError(fmt::format("content {}: field labels must be an object", file.string()));
    for (auto it = labels->begin(); it != labels->end(); ++it) {
        if (!it->is_array())
            throw ContentError(fmt::format("content {}: field labels.{} must be a list", file.string(), it.key()));
        for (const auto& address : *it) {
            if (!address.is_string())
                throw ContentError(fmt::format("content {}: field labels.{} must hold texts", file.string(), it.key()));
            rules.emplace_back(it.key(), address.get<std::string>());
        }
    }
    return rules;
}

bool Matches(const std::string& rule, const std::string& address) {
    // "tables/" matches "tables/shop", while "tables" matches only the address "tables". The empty
    // check comes first because back() needs a character.
    if (!rule.empty() && rule.back() == '/') return address.starts_with(rule);
    return rule == address;
}

}  // namespace

Catalogue Catalogue::FromFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw ContentError(fmt::format("content {}: not a folder", folder.string()));
    Catalogue catalogue;
    catalogue.folder_ = folder;
    // Has to be in place before the walk, since Put labels each entry from these rules.
    catalogue.labelRules_ = ReadLabelRules(folder / kLabelsFile);
    // Symbolic links are not followed, so nothing outside the folder joins the catalogue.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // is_regular_file follows a link to its target, so links need the second test.
        if (!it->is_regular_file(error) || it->is_symlink(error)) continue;
        auto relative = it->path().lexically_relative(folder);
        // relative is compared whole: only the top folder's catalogue.json is left out.
        if (relative == kLabelsFile) continue;
        CatalogueEntry entry;
        // art/tiles/Apple.png becomes art/tiles/Apple, with forward slashes on every platform.
        entry.address = (relative.parent_path() / relative.stem()).generic_string();
        entry.file = it->path();
        catalogue.Put(std::move(entry));
    }
    // Reached when the walk itself broke off; throwing keeps a partly read folder from passing as
    // a complete catalogue.
    if (error) throw ContentError(fmt::format("content {}: {}", folder.string(), error.message()));
    return catalogue;
}

void Catalogue::ApplyLabels(CatalogueEntry& entry) const {
    for (const auto& [label, rule] : labelRules_)
        if (Matches(rule, entry.address) && !entry.HasLabel(label)) entry.labels.push_back(label);
}

void Catalogue::AddTemplates() {
    for (const auto& address : Templates::Addresses()) {
        // Keeps a template already present with its labels; a file at the same address gives way
        // to the template.
        if (auto found = entries_.find(address); found != entries_.end() && found->second.kind == EntryKind::Template)
            continue;
        CatalogueEntry entry;
        entry.address = address;
        entry.kind = EntryKind::Template;
        Put(std::move(entry));
    }
}

void Catalogue::AddScene(const std::string& name, std::vector<std::string> labels) {
    CatalogueEntry entry;
    entry.address = name;
    entry.kind = EntryKind::Scene;
    entry.labels = std::move(labels);
    Put(std::move(entry));
}

void Catalogue::Put(CatalogueEntry entry) {
    ApplyLabels(entry);
    std::string address = entry.address;
    entries_[address] = std::move(entry);
}

void Catalogue::Redirect(const std::string& address, const std::filesystem::path& file, const std::string& label) {
    auto found = entries_.find(address);
    if (found == entries_.end()) {
        CatalogueEntry entry;
        entry.address = address;
        entry.file = file;
        entry.labels = {label};
        Put(std::move(entry));
        return;
    }
    // A template or scene at this address turns into a file here. The labels from catalogue.json
    // were added when the entry was put in, so only the new one can be missing.
    found->second.kind = EntryKind::File;
    found->second.file = file;
    if (!label.empty() && !found->second.HasLabel(label)) found->second.labels.push_back(label);
}

const CatalogueEntry* Catalogue::Find(std::string_view address) const {
    auto found = entries_.find(address);
    return found == entries_.end() ? nullptr : &found->second;
}

std::vector<const CatalogueEntry*> Catalogue::WithLabel(std::string_view label) const {
    std::vector<const CatalogueEntry*> found;
    for (const auto& [address, entry] : entries_)
        if (entry.HasLabel(std::string(label))) found.push_back(&entry);
    return found;
}

std::vector<std::string> Catalogue::Labels() const {
    std::vector<std::string> labels;
    // A plain search keeps the labels distinct and in the order they are first met, address by
    // address.
    for (const auto& [address, entry] : entries_)
        for (const auto& label : entry.labels)
            if (std::find(labels.begin(), labels.end(), label) == labels.end()) labels.push_back(label);
    return labels;
}

}  // namespace engine::content
