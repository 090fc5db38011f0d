#include "framework/loading/UiLoadingScreenTemplate.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/content/Catalogue.h"
#include "engine/scene/Templates.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Canvas.h"
#include "framework/kit/Palette.h"

namespace Quillon {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

// Above every window: the overlay hides what is being built behind it.
constexpr int kOverlaySortingOrder = 1000;

Ref<Object> Child(Ref<Object> parent, std::string name, Vec2 at, Vec2 size) {
    auto object = Object::Create(std::move(name), parent);
    object->Rect().SetAnchoredPosition(at);
    object->Rect().SetSizeDelta(size);
    return object;
}

Ref<engine::ui::Image> Picture(Ref<Object> parent, std::string name, std::string picture, Vec2 at, Vec2 size) {
    auto image = Child(parent, std::move(name), at, size)->Add<engine::ui::Image>();
    image->picture = std::move(picture);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

Ref<engine::ui::Slider> Bar(Ref<Object> parent, Vec2 at, float width, float height) {
    auto track = Child(parent, "fillbar", at, {width, height});
    auto trackImage = track->Add<engine::ui::Image>();
    trackImage->color = kit::palette::Outline;
    trackImage->raycastTarget = false;
    const float inset = height * 0.15f;
    auto fillArea = Object::Create("fillArea", track);
    fillArea->Rect().Stretch(inset, inset, inset, inset);
    auto fill = Object::Create("fill", fillArea);
    fill->Rect().Stretch();
    auto fillImage = fill->Add<engine::ui::Image>();
    fillImage->color = kit::Rgb(0x7cc46a);  // fresh leaf green
    fillImage->raycastTarget = false;
    auto slider = track->Add<engine::ui::Slider>();
    slider->fillRect = fill;
    slider->SetInteractable(false);
    slider->SetValue(0, false);
    return slider;
}

Ref<Object> Build(Ref<Object> parent, const std::vector<std::string>& quotes) {
    auto root = Object::Create("UiLoadingScreen", parent);
    root->Rect().Stretch();
    auto canvas = root->Add<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kOverlaySortingOrder;

    auto container = Object::Create("mainContainer", root);
    container->Rect().Stretch();
    // The backdrop swallows taps, so nothing behind the overlay can be pressed while it shows.
    auto backdrop = Object::Create("backdrop", container);
    backdrop->Rect().Stretch();
    auto backdropImage = backdrop->Add<engine::ui::Image>();
    backdropImage->picture = "art/themes/bg_1";

    auto logo = Picture(container, "logo", "art/brand/logo", {0, 620}, {820, 520});
    (void)logo;
    auto foreground = Picture(container, "foregroundImage", "", {0, -80}, {520, 520});

    auto quotePlate = Child(container, "quotePlate", {0, -640}, {980, 260});
    auto plate = quotePlate->Add<engine::ui::Image>();
    plate->color = kit::Rgb(0xfff8e7, 0.86f);
    plate->raycastTarget = false;
    auto quote = Child(quotePlate, "inspirationText", {0, 0}, {900, 220})->Add<engine::ui::Label>();
    quote->family = engine::render::FontFamily::Body;
    quote->fontSize = kit::type::Body;
    quote->color = kit::palette::Ink;
    quote->wrap = true;
    quote->shrinkToFit = true;
    quote->minFontSize = kit::type::Small;
    quote->raycastTarget = false;

    auto bar = Bar(container, {0, -900}, 760, 56);

    auto screen = root->Add<UiLoadingScreen>();
    screen->mainContainer = container;
    screen->fillbar = bar;
    screen->inspirationText = quote;
    screen->foregroundImage = foreground;
    screen->inspirationalQuotes = quotes;
    // The quotes state shows a young plant; the plain state only the bar.
    screen->loadingStateDatas = {{UiLoadingScreen::LoadingState::None, ""},
                                 {UiLoadingScreen::LoadingState::Quotes, "art/plants/aloe_vera_1"}};
    container->SetActive(false);
    return root;
}

}  // namespace

void RegisterLoadingScreenTemplate(std::vector<std::string> quotes) {
    engine::Templates::Register(kLoadingScreenAddress,
                                [quotes = std::move(quotes)](Ref<Object> parent) { return Build(parent, quotes); });
}

std::vector<std::string> ReadLoadingQuotes(const std::filesystem::path& file) {
    using engine::content::ContentError;
    std::string text;
    try {
        text = engine::AtomicFile::Read(file);
    } catch (const engine::FileError& error) {
        throw ContentError(fmt::format("content {}: cannot be read", file.string()));
    }
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error&) {
        throw ContentError(fmt::format("content {}: not JSON", file.string()));
    }
    auto quotes = root.is_object() ? root.find("quotes") : root.end();
    if (!root.is_object() || quotes == root.end() || !quotes->is_array() || quotes->empty())
        throw ContentError(fmt::format("content {}: field quotes must be a list of texts", file.string()));
    std::vector<std::string> result;
    for (std::size_t i = 0; i < quotes->size(); ++i) {
        const auto& quote = (*quotes)[i];
        if (!quote.is_string() || quote.get<std::string>().empty())
            throw ContentError(fmt::format("content {}: field quotes[{}] must be a text", file.string(), i));
        result.push_back(quote.get<std::string>());
    }
    return result;
}

}  // namespace Quillon
