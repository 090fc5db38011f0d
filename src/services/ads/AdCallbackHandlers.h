#pragma once

// The handlers a component has attached to the ad service's callbacks, so that a second set-up can
// replace the first instead of adding to it. Main thread only.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/AdMediation.h"

namespace Quillon {

class AdCallbackHandlers {
public:
    using InfoEvent = engine::sdk::SdkEvent<const std::string&, const engine::sdk::AdInfo&>;
    using ErrorEvent = engine::sdk::SdkEvent<const std::string&, const engine::sdk::AdError&>;

    // Handlers added from now on go to the service running now.
    void AttachToCurrent() { attachedTo_ = &engine::sdk::AdMediation::Current(); }
    // The service attached to; only between AttachToCurrent and RemoveAll.
    engine::sdk::AdMediation& Service() const { return *attachedTo_; }

    void Add(InfoEvent& event, std::function<void(const std::string&, const engine::sdk::AdInfo&)> handler) {
        info_.emplace_back(&event, event.Add(std::move(handler)));
    }
    void Add(ErrorEvent& event, std::function<void(const std::string&, const engine::sdk::AdError&)> handler) {
        errors_.emplace_back(&event, event.Add(std::move(handler)));
    }

    // Handlers are only removed from the service they were attached to, and only while it still runs.
    void RemoveAll() {
        if (attachedTo_ && attachedTo_ == &engine::sdk::AdMediation::Current()) {
            for (auto& [event, id] : info_)
                event->Remove(id);
            for (auto& [event, id] : errors_)
                event->Remove(id);
        }
        info_.clear();
        errors_.clear();
        attachedTo_ = nullptr;
    }

private:
    engine::sdk::AdMediation* attachedTo_ = nullptr;
    std::vector<std::pair<InfoEvent*, int>> info_;
    std::vector<std::pair<ErrorEvent*, int>> errors_;
};

}  // namespace Quillon
