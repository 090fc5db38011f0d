/*
 * Keeps one process-wide map from address to builder function and makes objects by looking up an
 * address and calling what it finds.
 */
#include "engine/scene/Templates.h"

#include <map>
#include <stdexcept>

namespace engine {

namespace {
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static auto& registry = *new std::map<std::string, Templates::Builder, std::less<>>;  // never freed
    return registry;
}
}  // namespace

void Templates::Register(const std::string& address, Builder builder) {
    Registry()[address] = std::move(builder);
}

bool Templates::Has(const std::string& address) {
    return Registry().contains(address);
}

std::vector<std::string> Templates::Addresses() {
    std::vector<std::string> result;
    // The map iterates in key order, so addresses come out sorted, whatever order they were
    // registered in.
    for (auto& [address, builder] : Registry())
        result.push_back(address);
    return result;
}

void Templates::Clear() {
    Registry().clear();
}

Ref<Object> Templates::Instantiate(const std::string& address, Ref<Object> parent) {
    auto found = Registry().find(address);
    if (found == Registry().end()) throw std::out_of_range("there is no template at " + address);
    // A copy of the builder: a builder may register templates, which could move the map's entries.
    Builder builder = found->second;
    // Opened only once the lookup has succeeded, and closed after the builder's answer is made,
    // before the caller gets it.
    Construction construction;
    return builder(parent);
}

}  // namespace engine
