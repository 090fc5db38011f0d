/*
 * Builds buttons, bars, switch rows and tabs as small object trees: a root placed on the parent,
 * pictures and text as its children, then the component that reacts to input, wired to those
 * pictures. Positions are worked out from the control's size, measured from the root's centre.
 * Starting values are set silently or shown by hand, so building a control does not depend on a
 * change event to look right. Other code finds a button's text again by the child name "Label".
 */
#include "framework/kit/Controls.h"

#include "framework/kit/Art.h"
#include "framework/kit/Layout.h"
#include "framework/kit/Text.h"
#include "framework/widgets/CustomToggle.h"

#include <algorithm>

namespace kit {

using engine::Ref;
using engine::Vec2;

namespace detail {

Ref<engine::ui::Image> Sliced(Ref<engine::Object> object, const std::string& picture, engine::ui::Borders borders,
                              bool catchesTaps) {
    auto image = object->Add<engine::ui::Image>();
    image->picture = picture;
    image->type = engine::ui::Image::Type::Sliced;
    image->borders = borders;
    image->raycastTarget = catchesTaps;
    return image;
}

}  // namespace detail

namespace {

// Raises each side on its own: 420 by 100 becomes 420 by 130.
Vec2 AtLeastControl(Vec2 size) {
    return {std::max(size.x, kMinControl), std::max(size.y, kMinControl)};
}

Ref<QuillonButton> MakeButton(Ref<engine::Object> object, Ref<engine::ui::Graphic> target,
                              std::function<void()> onClick) {
    auto button = object->Add<QuillonButton>();
    button->targetGraphic = target;
    // An empty function is not registered, because calling an empty std::function throws.
    if (onClick) button->onClick.Add(std::move(onClick));
    return button;
}

}  // namespace

Ref<QuillonButton> Button(Ref<engine::Object> parent, ButtonSpec options) {
    // All that follows must use this raised size, not options.size, or the content would be laid
    // out for a smaller plate.
    const Vec2 size = AtLeastControl(options.size);
    auto root = Place(parent, options.name, options.at, size);
    auto plate = detail::Sliced(root, art::ButtonPlate(options.tone), detail::kButtonBorders, true);
    // The face sits above the lip, so its content does too.
    const Vec2 face{size.x - 48, size.y - detail::kButtonLip - 28};
    const float faceY = detail::kButtonLip / 2;
    float textX = 0;
    float textWidth = face.x;
    if (!options.icon.empty()) {
        const float iconSize = std::min(face.y, 110.0f);
        // With a label the icon sits at the face's left edge. On the default button it is 110 wide
        // and centred at -131, so it ends at -76.
        const float iconX = options.label.empty() ? 0 : -face.x / 2 + iconSize / 2;
        Picture(root, {.name = "Icon", .picture = options.icon, .at = {iconX, faceY}, .size = {iconSize, iconSize}});
        if (!options.label.empty()) {
            // The text takes the rest after a gap of 12. On the default button it is 250 wide and
            // centred at 61, so it runs from -64 to the face's right edge at 186.
            textWidth = face.x - iconSize - 12;
            textX = (iconSize + 12) / 2;
        }
    }
    if (!options.label.empty())
        Heading(root, {.text = options.label,
                       .at = {textX, faceY},
                       .size = {textWidth, face.y},
                       .fontSize = options.fontSize,
                       .name = "Label"});
    auto button = MakeButton(root, plate, std::move(options.onClick));
    button->greyWhenLocked = true;
    return button;
}

// Looks the text up by the name that Button gives it, so the two must change together. The result
// is empty for a null button and for one built without a label.
Ref<engine::ui::Label> LabelOf(const Ref<QuillonButton>& button) {
    if (!button) return {};
    auto label = button->GetObject().Find("Label");
    return label ? label->Get<engine::ui::Label>() : Ref<engine::ui::Label>();
}

Ref<QuillonButton> IconButton(Ref<engine::Object> parent, IconButtonSpec options) {
    const float size = std::max(options.size, kMinControl);
    auto root = Place(parent, options.name, options.at, {size, size});
    auto plate = root->Add<engine::ui::Image>();
    plate->picture = art::RoundPlate(options.tone);
    // The icon scales with the plate: at size 150 it is 84 wide and raised by 6.
    const float iconSize = size * 0.56f;
    Picture(root, {.name = "Icon", .picture = options.icon, .at = {0, size * 0.04f}, .size = {iconSize, iconSize}});
    return MakeButton(root, plate, std::move(options.onClick));
}

namespace {

// An empty bar shows no fill: the fill's sliced ends would otherwise draw a stub that reads as progress.
class EmptyBarLook final : public engine::Component {
public:
    Ref<engine::ui::Slider> slider;
    Ref<engine::ui::Image> fill;

protected:
    // Polls the slider instead of listening to it, so a value set without notification is seen
    // too. A fill of 0.001 or less counts as empty, and the image is touched only when its
    // visibility has to change.
    void LateUpdate() override {
        if (!slider || !fill) return;
        const bool shown = slider->NormalizedValue() > 0.001f;
        if (fill->Enabled() != shown) fill->SetEnabled(shown);
    }
};

// Builds both bars. With a handle the root grows to at least 130 high while the frame keeps the
// asked height: a slider of 600 by 64 has a root of 600 by 130, a frame of 600 by 64 and a fill
// area of 580 by 44.
Ref<engine::ui::Slider> MakeBar(Ref<engine::Object> parent, const BarSpec& options, bool withHandle) {
    const float height = withHandle ? std::max(options.height, kMinControl) : options.height;
    auto root = Place(parent, options.name, options.at, {options.width, height});
    auto frameObject = Place(root, "Frame", {}, {options.width, options.height});
    // The frame catches taps only on the bar that can be set.
    detail::Sliced(frameObject, art::Kit("bar_frame"), detail::kBarFrameBorders, withHandle);

    auto area =
        Place(root, "FillArea", {}, {options.width - 2 * detail::kBarInset, options.height - 2 * detail::kBarInset});
    auto fill = engine::Object::Create("Fill", area);
    auto fillImage = detail::Sliced(fill, art::BarFill(options.tone), detail::kBarFillBorders);

    auto slider = root->Add<engine::ui::Slider>();
    slider->transition = engine::ui::Selectable::Transition::None;
    slider->fillRect = fill;
    if (withHandle) {
        // Shorter than the bar by one handle, so that a handle centred on either end stays inside
        // the root: for 600 by 130 the area is 470 wide, its ends at -235 and 235, and the
        // handle's edge reaches 300.
        auto handleArea = Place(root, "HandleArea", {}, {options.width - height, height});
        auto handle = engine::Object::Create("Handle", handleArea);
        handle->Rect().SetSizeDelta({height, height});
        auto knob = handle->Add<engine::ui::Image>();
        knob->picture = art::Kit("handle");
        slider->handleRect = handle;
        slider->targetGraphic = knob;
    } else {
        slider->SetInteractable(false);
        auto look = root->Add<EmptyBarLook>();
        look->slider = slider;
        look->fill = fillImage;
    }
    // Set last, when the fill and any handle are attached, and without telling listeners.
    slider->SetValueWithoutNotify(options.value);
    return slider;
}

}  // namespace

Ref<engine::ui::Slider> ProgressBar(Ref<engine::Object> parent, BarSpec options) {
    return MakeBar(parent, options, false);
}

Ref<engine::ui::Slider> Slider(Ref<engine::Object> parent, BarSpec options) {
    return MakeBar(parent, options, true);
}

Ref<engine::ui::Toggle> ToggleRow(Ref<engine::Object> parent, ToggleRowSpec options) {
    constexpr float kHeight = 150;
    auto root = Place(parent, options.name, options.at, {options.width, kHeight});
    detail::Sliced(root, art::Kit("card"), detail::kCardBorders);
    float textLeft = -options.width / 2 + 40;
    if (!options.icon.empty()) {
        Picture(root, {.name = "Icon", .picture = options.icon, .at = {textLeft + 50, 0}, .size = {100, 100}});
        // Moves the text past the icon. In a row of 780 the icon covers -350 to -250 and the text
        // then starts at -230.
        textLeft += 120;
    }
    constexpr float kSwitchWidth = 200;
    // Measured from the right edge: in a row of 780 the switch is centred at 260 and the text must
    // end at 140, 20 short of it.
    const float switchX = options.width / 2 - 30 - kSwitchWidth / 2;
    const float textRight = switchX - kSwitchWidth / 2 - 20;
    Label(root, {.text = options.label,
                 .at = {(textLeft + textRight) / 2, 0},
                 .size = {textRight - textLeft, 90},
                 .align = engine::ui::Align::MiddleLeft,
                 .name = "Label"});

    auto switchObject = Place(root, "Switch", {switchX, 0}, {kSwitchWidth, kMinControl});
    auto track = switchObject->Add<engine::ui::Image>();
    track->preserveAspect = true;
    auto toggle = switchObject->Add<engine::ui::Toggle>();
    toggle->transition = engine::ui::Selectable::Transition::None;
    toggle->targetGraphic = track;
    toggle->SetIsOnWithoutNotify(options.on);
    auto pictures = switchObject->Add<CustomToggle>();
    pictures->onSprite = art::Kit("switch_on");
    pictures->offSprite = art::Kit("switch_off");
    pictures->toggle = toggle;
    pictures->checkMarkImage = track;
    // The silent set above told no listener, so the first picture is chosen here from the same
    // value.
    track->picture = options.on ? pictures->onSprite : pictures->offSprite;
    return toggle;
}

Ref<engine::ui::Toggle> TabButton(Ref<engine::Object> parent, TabSpec options) {
    const Vec2 size = AtLeastControl(options.size);
    auto root = Place(parent, options.name, options.at, size);
    // The whole tab catches the tap; the raised plate shows only while it is on.
    auto hit = root->Add<engine::ui::Image>();
    hit->color = engine::Color::Clear();
    auto plateObject = Fill(root, "Plate");
    auto plate = detail::Sliced(plateObject, art::Kit("tab_on"), detail::kTabBorders);
    auto icon = Picture(root, {.name = "Icon", .picture = options.icon, .at = {0, 18}, .size = {110, 110}});
    auto caption = Heading(root, {.text = options.label,
                                  .at = {0, -size.y / 2 + 34},
                                  .size = {size.x - 16, 56},
                                  .fontSize = type::Small,
                                  .name = "Label"});

    auto toggle = root->Add<engine::ui::Toggle>();
    toggle->transition = engine::ui::Selectable::Transition::None;
    toggle->targetGraphic = hit;
    toggle->graphic = plate;
    // Joined before the first look is drawn, so that show below reads the state the toggle has as
    // a member of the group.
    if (options.group) toggle->SetGroup(options.group);
    // Holds its own references to the icon and caption, since it outlives this call, and tests
    // them before use. The icon stands at 30 above a visible caption and at 0 without one.
    auto show = [icon, caption](bool on) {
        if (caption) caption->GetObject().SetActive(on);
        if (icon) icon->Rect().SetAnchoredPosition({0, on ? 30.0f : 0.0f});
    };
    toggle->onValueChanged.Add(show, toggle);
    // The listener hears only later changes, so the first look is applied by hand; it also
    // replaces the icon's starting height of 18.
    show(toggle->IsOn());
    return toggle;
}

}  // namespace kit
