// The home page with every feature's widget on it, at the levels where widgets come and go: no caption,
// timer or lock text runs into another one or into another feature's button.

#include "economy/home/HomeFixture.h"
#include "engine/storage/TamperResistantClock.h"
#include "engine/ui/Label.h"
#include "features/fortune_path/FortunePathWindows.h"
#include "features/lucky_bonus/LuckyBonusWindows.h"
#include "features/lumo_pass/LumoPassWindows.h"
#include "features/timed_event/TimedEventWindows.h"
#include "framework/timers/TimerData.h"
#include "framework/timers/TimerManager.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quillon::testing {
namespace {

struct Box {
    std::string name;
    engine::Rect rect;
    const engine::Object* widget;  // the page's child it stands in: a feature's widget, the logo, the play button
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class HomeLayoutTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        clock = std::make_unique<engine::TamperResistantClock>(Store());
        clock->MakeShared();
        engine::Object::Create("Timers")->Add<TimerManager>()->timerTasksData =
            TimerListData::Load(LUMO_SOURCE_CONTENT_DIR "/timers.json");
        RegisterLumoPassWindows();
        RegisterLuckyBonusWindows(LUMO_CONTENT_DIR);
        RegisterFortunePathWindows();
        RegisterTimedEventWindows(LUMO_CONTENT_DIR);
    }

    // The page's shown texts outside buttons, and its shown buttons, each with its widget.
    void Collect(std::vector<Box>& texts, std::vector<Box>& buttons) {
        auto page = Find("Page-Home");
        ASSERT_TRUE(page);
        std::function<void(const engine::Ref<engine::Object>&, const engine::Object*)> visit =
            [&](const engine::Ref<engine::Object>& node, const engine::Object* widget) {
                if (!node->ActiveSelf()) return;
                if (node->Get<kit::QuillonButton>()) {
                    // A button's own label and badge sit on it.
                    buttons.push_back({node->Name(), node->Rect().WorldRect(), widget});
                    return;
                }
                if (auto label = node->Get<engine::ui::Label>(); label && !label->Text().empty())
                    texts.push_back({node->Name() + " \"" + label->Text() + "\"", node->Rect().WorldRect(), widget});
                for (auto& child : node->Children())
                    visit(child, widget);
            };
        for (auto& widget : page->Children())
            visit(widget, widget.Get());
    }

    std::unique_ptr<engine::TamperResistantClock> clock;
};

TEST_F(HomeLayoutTest, NoTextRunsIntoAnotherOrIntoAnotherFeaturesButton) {
    for (int level : {10, 20, 30}) {
        OpenHome(level);
        std::vector<Box> texts, buttons;
        Collect(texts, buttons);
        EXPECT_GE(texts.size(), 3u) << level;
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(Overlap(texts[i].rect, texts[j].rect))
                    << "level " << level << ": " << texts[i].name << " and " << texts[j].name;
        for (const auto& text : texts)
            for (const auto& button : buttons)
                if (text.widget != button.widget) {
                    EXPECT_FALSE(Overlap(text.rect, button.rect))
                        << "level " << level << ": " << text.name << " and " << button.name;
                }
        Open(Window::Gameplay, ScreenType::Replace);
        Frames(5);
    }
}

}  // namespace
}  // namespace Quillon::testing
