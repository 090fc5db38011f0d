// The console: a cream popup with the level field, the reason for a refused level, and the button
// that applies it.

#include "devtools/DevWidgets.h"
#include "devtools/DeveloperConsole.h"
#include "framework/kit/Kit.h"

namespace Quillon {

engine::Ref<engine::Object> ConsoleTemplate(engine::Ref<engine::Object> parent) {
    auto frame = kit::BuildPopupFrame(parent, {.name = "Console", .title = "Console", .size = {980, 900}});
    auto window = frame.root->Add<console>();
    frame.close->onClick.Add(kit::Call(window, &console::Close), window);
    kit::Body(frame.panel,
              {.text = "Highest unlocked level, from 1 to 5000", .at = {0, 230}, .size = {820, 110}, .name = "Prompt"});
    window->levelTxt = DevTools::TextField(
        frame.panel,
        {.name = "levelTxt", .at = {0, 70}, .size = {560, 150}, .placeholder = "Level", .characterLimit = 6});
    window->messageTxt = kit::Body(frame.panel, {.text = "", .at = {0, -90}, .size = {820, 110}, .name = "Message"});
    kit::Button(frame.panel, {.name = "ChangeLevel",
                              .label = "Change Level",
                              .at = {0, -280},
                              .size = {520, 160},
                              .onClick = kit::Call(window, &console::ChangeLevel)});
    return frame.root;
}

}  // namespace Quillon
