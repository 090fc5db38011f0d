/*
 * Keeps named pools of reusable objects, each with the template that made them. CreatePool fills a
 * pool with inactive members, SpawnElementFromPool hands one out or grows the pool, and
 * DeSpawnPool takes them all back. No separate list of used members exists: being active in the
 * hierarchy is what marks one as taken. Members can be destroyed from outside, so the methods that
 * walk a pool prune it first.
 */
#include "framework/pool/PoolHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

void PoolHandler::Awake() {
    pInstance = this;
}

void PoolHandler::OnDestroy() {
    if (pInstance.Get() == this) pInstance.Reset();
}

// Searches the loaded scenes for the first object holding a PoolHandler and remembers it. If none
// is found the result is empty and the next call searches again.
engine::Ref<engine::Object> PoolHandler::pPoolParent() {
    if (poolParent) return poolParent;
    for (auto* scene : engine::SceneManager::Loaded())
        for (auto& root : scene->RootObjects())
            if (auto handler = root->GetInChildren<PoolHandler>(true)) {
                poolParent = handler->GetObjectRef();
                return poolParent;
            }
    return {};
}

void PoolHandler::CreatePool(const std::string& name, int size, Template make) {
    CreatePool(name, size, std::move(make), pPoolParent(), true);
}

void PoolHandler::CreatePool(const std::string& name, int size, Template make, engine::Ref<engine::Object> parent,
                             bool worldPositionStays) {
    // A second pool under one name would orphan the first one's members; it makes nothing instead.
    if (PoolExists(name)) {
        engine::Log::Error("PoolHandler: a pool named " + name + " exists already");
        return;
    }
    // Without a template nothing is stored, so the name stays free.
    if (!make) return;
    std::vector<engine::Ref<engine::Object>> members;
    for (int i = 0; i < size; ++i) {
        auto member = make(parent);
        // A failed copy is left out, so a pool can start with fewer than size members.
        if (!member) continue;
        // The template may have attached the copy already; only one that sits elsewhere is moved.
        if (member->Parent() != parent) member->SetParent(parent, worldPositionStays);
        member->SetActive(false);
        members.push_back(member);
    }
    // Members and template are stored under the same name and must stay paired, because growing a
    // pool looks the template up by that name. A size of 0 is valid: the first spawn then makes
    // the first member.
    mPools[name] = std::move(members);
    templates_[name] = std::move(make);
}

bool PoolHandler::PoolExists(const std::string& name) const {
    return mPools.contains(name);
}

// Drops references whose object is gone. The loops that follow use members without a check, so
// this has to run before them.
void PoolHandler::Prune(std::vector<engine::Ref<engine::Object>>& pool) {
    std::erase_if(pool, [](const engine::Ref<engine::Object>& member) { return !member; });
}

// Returns a member named objectKey, or nothing if the pool is unknown or a new copy cannot be
// made. A reused member comes back inactive and a grown one active, so the caller should activate
// the result in either case. Until it does, the member still counts as free and another spawn
// could return the same one under a new name.
engine::Ref<engine::Object> PoolHandler::SpawnElementFromPool(const std::string& name, const std::string& objectKey,
                                                              bool checkDuplicates) {
    auto found = mPools.find(name);
    if (found == mPools.end()) return {};
    auto& pool = found->second;
    Prune(pool);
    // With this set, a key already in use gives back its active member rather than a second one.
    if (checkDuplicates)
        if (auto active = GetActiveInPool(name, objectKey)) return active;
    for (auto& member : pool) {
        // Tests the whole hierarchy, so a member under an inactive parent also counts as free.
        if (!member->ActiveInHierarchy()) {
            member->SetName(objectKey);
            return member;  // the caller activates it
        }
    }
    // All in use (or all destroyed): the pool grows by a new copy of its template, already active.
    auto& make = templates_[name];
    if (!make) return {};
    auto parent = pPoolParent();
    auto member = make(parent);
    if (!member) return {};
    if (member->Parent() != parent) member->SetParent(parent, true);
    member->SetActive(true);
    member->SetName(objectKey);
    // The new copy joins the pool for good: two members in use and a third spawn leave a pool of
    // three.
    pool.push_back(member);
    return member;
}

engine::Ref<engine::Object> PoolHandler::GetActiveInPool(const std::string& poolName, const std::string& itemName) {
    auto found = mPools.find(poolName);
    if (found == mPools.end()) return {};
    Prune(found->second);
    for (auto& member : found->second)
        if (member->ActiveInHierarchy() && member->Name() == itemName) return member;
    return {};
}

// Frees every member but keeps the pool and its template. Members that were moved while in use
// return to the shared pool parent, even if CreatePool was given another one.
void PoolHandler::DeSpawnPool(const std::string& name) {
    auto found = mPools.find(name);
    if (found == mPools.end()) return;
    Prune(found->second);
    auto parent = pPoolParent();
    for (auto& member : found->second) {
        if (member->Parent() != parent) member->SetParent(parent, true);
        member->SetActive(false);
    }
}

void PoolHandler::DestroyPool(const std::string& poolName) {
    // Both maps are cleared together to keep the pairing; afterwards the name can be used for a
    // new pool.
    mPools.erase(poolName);
    templates_.erase(poolName);
}
