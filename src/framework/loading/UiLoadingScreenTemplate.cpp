/*
 * Supplies the loading overlay as a registered template and reads the quotes it shows.
 * ReadLoadingQuotes checks the table and returns its texts, RegisterLoadingScreenTemplate keeps
 * them inside the template, and Build copies them into each overlay it creates. Build also
 * connects the component to the parts that UiLoadingScreen later switches and fills.
 */
#include "framework/loading/UiLoadingScreenTemplate.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/content/Catalogue.h"
#include "engine/scene/Templates.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Canvas.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {

using engine::Object;
using engine::Ref;

// Above every window: the overlay hides what is being built behind it.
constexpr int kOverlaySortingOrder = 1000;

Ref<Object> Build(Ref<Object> parent, const std::vector<std::string>& quotes) {
    auto root = Object::Create("UiLoadingScreen", parent);
    root->Rect().Stretch();
    auto canvas = root->Add<engine::ui::Canvas>();
    // The canvas sorts by its own order rather than by its place under the parent; without this
    // the number below would not lift it over the windows.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kOverlaySortingOrder;

    // Everything visible hangs under this container, while the component sits on the root. Hiding
    // the container therefore leaves the component active, ready for the next ShowLoading.
    auto container = kit::Fill(root, "mainContainer");
    // The backdrop swallows taps, so nothing behind the overlay can be pressed while it shows.
    auto backdrop = kit::Fill(container, "backdrop")->Add<engine::ui::Image>();
    backdrop->picture = "art/themes/bg_1";

    kit::Picture(container, {.name = "logo", .picture = "art/brand/logo", .at = {0, 620}, .size = {820, 520}});
    // No picture is given here; UiLoadingScreen::UpdateState sets one for the state or hides the
    // image.
    auto foreground = kit::Picture(container, {.name = "foregroundImage", .at = {0, -80}, .size = {520, 520}});

    // Counting each position as a centre, the parts stack without overlap: the picture ends at
    // -340, the plate runs from -510 to -770 and the bar from -868 to -932.
    auto plate = kit::Card(container, {.name = "quotePlate", .at = {0, -640}, .size = {980, 260}});
    auto quote = kit::Body(plate, {.text = "", .at = {0, 0}, .size = {900, 220}, .name = "inspirationText"});
    quote->shrinkToFit = true;
    quote->minFontSize = kit::type::Small;

    auto bar = kit::ProgressBar(container, {.name = "fillbar", .at = {0, -900}, .width = 760, .height = 64});

    // The component's Awake uses none of the references assigned below, so they can be set after
    // it has been added.
    auto screen = root->Add<UiLoadingScreen>();
    screen->mainContainer = container;
    screen->fillbar = bar;
    screen->inspirationText = quote;
    screen->foregroundImage = foreground;
    screen->inspirationalQuotes = quotes;
    // The quotes state shows a young plant; the plain state only the bar.
    screen->loadingStateDatas = {{UiLoadingScreen::LoadingState::None, ""},
                                 {UiLoadingScreen::LoadingState::Quotes, "art/plants/aloe_vera_1"}};
    // Starts hidden; UiLoadingScreen::Init shows it.
    container->SetActive(false);
    return root;
}

}  // namespace

void RegisterLoadingScreenTemplate(std::vector<std::string> quotes) {
    // The template owns the moved list, so the caller's copy need not outlive the registration.
    engine::Templates::Register(kLoadingScreenAddress,
                                [quotes = std::move(quotes)](Ref<Object> parent) { return Build(parent, quotes); });
}

// Turns an unreadable file, bad JSON and a wrong shape alike into ContentError, so a caller has
// one type to catch. The list is returned only if every entry passes.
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
    // The object test comes first, and the end test below precedes any use of the iterator, so a
    // root that is a list or a number reaches the error without being dereferenced.
    auto quotes = root.is_object() ? root.find("quotes") : root.end();
    // An empty list is refused too, so a table that loads has at least one quote for
    // SetRandomQuote.
    if (!root.is_object() || quotes == root.end() || !quotes->is_array() || quotes->empty())
        throw ContentError(fmt::format("content {}: field quotes must be a list of texts", file.string()));
    std::vector<std::string> result;
    for (std::size_t i = 0; i < quotes->size(); ++i) {
        const auto& quote = (*quotes)[i];
        // The type is tested before the text is taken, since get would throw the library's own
        // exception on a number. For ["a", ""] the message names quotes[1].
        if (!quote.is_string() || quote.get<std::string>().empty())
            throw ContentError(fmt::format("content {}: field quotes[{}] must be a text", file.string(), i));
        result.push_back(quote.get<std::string>());
    }
    return result;
}

}  // namespace Quillon
