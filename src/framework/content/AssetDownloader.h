#pragma once

// The download-progress view: a slider, the labels done of the total ("1/3") and the label being
// downloaded. Its UpdateLoadingbar has the shape of the content start-up's progress callback.

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

#include <string>

namespace Quillon::Addressable {

class AssetDownloader : public engine::Component {
public:
    int totalNeedToDownload = 0;
    int alreadyDownloaded = 0;
    engine::Ref<engine::ui::Label> downloadedInfo;
    engine::Ref<engine::ui::Slider> downloadSlider;
    engine::Ref<engine::ui::Label> labelInfo;

    void UpdateLoadingbar(int totalNeedToDownload, int alreadyDownloaded, const std::string& label, float progress);
};

}  // namespace Quillon::Addressable
