#pragma once

// Named pools of scene objects made from one template, so that short-lived objects (sound players,
// golden-tile effects, reward pieces) are re-used instead of made and destroyed each time. An inactive
// member is free, an active one in use; users take one by pool name and a key that becomes its name,
// and give it back by deactivating it. A member destroyed from outside leaves its pool, an empty pool
// grows again from its template, and creating a pool under a name that exists makes nothing.

#include "engine/scene/Object.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class PoolHandler : public engine::Component {
public:
    // Makes one copy of a pool's template under a parent.
    using Template = std::function<engine::Ref<engine::Object>(engine::Ref<engine::Object> parent)>;

    static inline engine::Ref<PoolHandler> pInstance;

    std::map<std::string, std::vector<engine::Ref<engine::Object>>> mPools;
    engine::Ref<engine::Object> poolParent;

    // poolParent, or the first PoolHandler's object in the loaded scenes when it is unset or gone.
    engine::Ref<engine::Object> pPoolParent();

    // `size` deactivated copies of the template under the pool parent, keeping their world positions.
    // A pool needs at least one member; later members are new copies of the same template.
    void CreatePool(const std::string& name, int size, Template make);
    void CreatePool(const std::string& name, int size, Template make, engine::Ref<engine::Object> parent,
                    bool worldPositionStays);
    bool PoolExists(const std::string& name) const;
    engine::Ref<engine::Object> SpawnElementFromPool(const std::string& name, const std::string& objectKey,
                                                     bool checkDuplicates);
    engine::Ref<engine::Object> GetActiveInPool(const std::string& poolName, const std::string& itemName);
    void DeSpawnPool(const std::string& name);
    void DestroyPool(const std::string& poolName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Prune(std::vector<engine::Ref<engine::Object>>& pool);
    std::map<std::string, Template> templates_;
};
