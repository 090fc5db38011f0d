#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Object.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

// The base of a manager component that is looked up once among the live objects and never created on
// demand: class LivesManager : public Singleton<LivesManager>. The lookup takes the first active T and is
// kept while it lives. Once every T has been destroyed (as at quit) Instance answers nothing, with a
// warning, until another T is created; destroying a duplicate leaves the singleton alone.
template <class T>
class Singleton : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        auto& state = State();
        PruneDestroyed(state);
        if (state.applicationIsQuitting) {
            QuillonUtils::LogWarning(std::string("[Singleton] Instance '") + typeid(T).name() +
                                     "' already destroyed on application quit. Won't create again - returning null.");
            return {};
        }
        std::lock_guard guard(state._lock);
        if (!state._instance) {
            std::vector<T*> active;
            for (auto& member : state.members) {
                auto* candidate = static_cast<T*>(member.component);
                if (candidate->GetObject().ActiveInHierarchy()) active.push_back(candidate);
            }
            if (!active.empty()) state._instance = engine::Ref<T>(active.front());
            if (active.size() > 1) {
                QuillonUtils::LogError(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopening the scene might fix it.");
            } else if (active.empty()) {
                QuillonUtils::LogWarning("[Singleton] Does not exist in the scene.");
            } else {
                QuillonUtils::Log("[Singleton] Using instance already created: " + active.front()->GetObject().Name());
            }
        }
        return state._instance;
    }

protected:
    Singleton() {
        auto& state = State();
        state.applicationIsQuitting = false;
        state.members.push_back({this, GetLifetime()});
    }

private:
    struct Member {
        Singleton* component;
        std::shared_ptr<engine::Lifetime> lifetime;
    };
    struct Shared {
        engine::Ref<T> _instance;
        std::mutex _lock;
        bool applicationIsQuitting = false;
        std::vector<Member> members;
    };

    static Shared& State() {
        static Shared state;
        return state;
    }

    // Forgets destroyed members; when the last has gone, the singleton has ended.
    static void PruneDestroyed(Shared& state) {
        auto before = state.members.size();
        std::erase_if(state.members, [](const Member& member) { return !member.lifetime->alive; });
        if (state.members.size() < before && state.members.empty()) state.applicationIsQuitting = true;
    }
};

}  // namespace Quillon
