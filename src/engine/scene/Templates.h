#pragma once

// Templates by content address. A template is a function that builds an object tree under a parent
// and answers its root; copying a template means calling it again. Instantiate calls it inside a
// Construction, so every reference the builder sets is in place before any Awake or OnEnable runs.

#include "engine/scene/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Templates {
public:
    using Builder = std::function<Ref<Object>(Ref<Object> parent)>;

    static void Register(const std::string& address, Builder builder);
    static bool Has(const std::string& address);
    static std::vector<std::string> Addresses();
    static void Clear();

    // A new copy of the template under `parent` (a root of the active scene when empty). Throws
    // std::out_of_range for an unknown address.
    static Ref<Object> Instantiate(const std::string& address, Ref<Object> parent = {});
};

}  // namespace engine
