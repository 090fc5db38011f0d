/*
 * Builds the board's tile, stack and golden trail objects in code and registers the builders under
 * their template addresses. Each builder creates a root under the given parent, adds the component
 * that drives it and fills in that component's references to the child objects. Sizes derive from
 * the configured tile size, so the parts keep their proportions when it changes. The golden parts
 * of a tile start hidden.
 */
#include "board/tiles/BoardTemplates.h"

#include <string>

#include "board/golden/GoldenTileMover.h"
#include "board/hud/QuillTileSoundButton.h"
#include "board/tiles/GachaTile.h"
#include "board/tiles/TileEntity.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "framework/state/QuillonConfig.h"

namespace Quillon {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::ui::Image;

constexpr float kTile = static_cast<float>(QuillonConfig::tileSize);
// The frame's face spans (4, 2)-(124, 110) of its 128 box, so a picture sits best at about 72% of the
// tile and a little above the middle.
constexpr float kPictureSize = kTile * 0.72f;
// The face's middle lies at (2 + 110) / 2 = 56 from the top of the 128 box, 8 above the box's own
// middle at 64; the lift scales that 8 with the tile.
constexpr float kPictureLift = kTile * 8.0f / 128.0f;

// Fills its parent and lets touches through; a caller that wants a layer to catch them has to
// switch raycastTarget on.
Ref<Image> Layer(Ref<Object> parent, std::string name, std::string picture) {
    auto object = Object::Create(std::move(name), parent);
    object->Rect().Stretch();
    auto image = object->Add<Image>();
    image->picture = std::move(picture);
    image->raycastTarget = false;
    return image;
}

// The tile's symbol and its golden overlay both come from here, so they share size and position
// and the overlay covers the symbol exactly.
Ref<Image> Picture(Ref<Object> parent, std::string name) {
    auto object = Object::Create(std::move(name), parent);
    object->Rect().SetSizeDelta({kPictureSize, kPictureSize});
    object->Rect().SetAnchoredPosition({0, kPictureLift});
    auto image = object->Add<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// A gold flash that swells and fades where a golden part breaks off.
engine::ui::AnimationClip BreakClip() {
    // Both tracks end at 0.4, the clip's length; change the three together, or the flash is cut
    // off or lingers.
    engine::ui::AnimationClip clip;
    clip.name = "break";
    clip.length = 0.4f;
    engine::ui::AnimationTrack scale{"", engine::ui::AnimatedProperty::Scale, {}};
    scale.keys = {{0, {0.4f, 0.4f}, engine::Ease::OutQuad}, {0.4f, {1.4f, 1.4f}}};
    engine::ui::AnimationTrack alpha{"", engine::ui::AnimatedProperty::Alpha, {}};
    alpha.keys = {{0, {1}}, {0.4f, {0}}};
    clip.tracks = {scale, alpha};
    return clip;
}

Ref<Object> BuildTile(Ref<Object> parent) {
    auto root = Object::Create("TileEntity", parent);
    auto& rect = root->Rect();
    // Anchor and pivot both sit at the top left corner, so a tile's position is that of its top
    // left corner, measured from its parent's.
    rect.SetAnchor({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({kTile, kTile});
    auto tile = root->Add<TileEntity>();
    auto button = root->Add<engine::ui::Button>();
    button->transition = engine::ui::Selectable::Transition::None;
    // Starts locked: a new tile takes no taps before a coverage run has judged it.
    button->SetInteractable(false);
    tile->button = button;

    // The body is the first child: it scales on press and catches the release.
    auto bg = Object::Create("bg", root);
    bg->Rect().Stretch();
    tile->bg = bg;
    auto frame = Layer(bg, "frame", "art/tile/frame");
    // The frame is the one picture in the body that catches touches; the layers, pictures and
    // label around it let them through, so they cannot intercept a press.
    frame->raycastTarget = true;

    tile->goldenBGOverlay = Layer(bg, "goldenBG", "art/tile/golden_stage_4");
    tile->goldenBGOverlay->GetObject().SetActive(false);
    // Stored by parts left minus one: index 2 holds the picture for 3 parts.
    for (int parts = 1; parts <= 4; ++parts)
        tile->commonGoldTileBG[parts - 1] = "art/tile/golden_stage_" + std::to_string(parts);

    tile->image = Picture(bg, "image");
    tile->goldenOverlay = Picture(bg, "goldenOverlay");
    // A vertical fill lets the golden picture shrink part by part. The break places below rely on
    // the remainder being measured up from the picture's bottom edge.
    tile->goldenOverlay->type = Image::Type::Filled;
    tile->goldenOverlay->fillMethod = engine::ui::FillMethod::Vertical;
    tile->goldenOverlay->fillOrigin = 0;
    tile->goldenOverlay->GetObject().SetActive(false);

    auto label = Object::Create("text", bg);
    label->Rect().Stretch();
    tile->text = label->Add<engine::ui::Label>();
    tile->text->raycastTarget = false;
    label->SetActive(false);

    // Where the break shows for 1 to 4 parts left: the top edge of what remains of the golden picture.
    for (int parts = 1; parts <= 4; ++parts) {
        auto place = Object::Create("brokenAt" + std::to_string(parts), bg);
        place->Rect().SetSizeDelta({kPictureSize, kPictureSize * 0.5f});
        // Starts at the picture's bottom edge and climbs a quarter of its height per part. For a
        // tile of 128 the picture is 92.16 high and lifted by 8: 1 part left gives 8 - 46.08 +
        // 23.04 = -15.04, 2 parts give 8, and 4 parts give 54.08, the top edge.
        place->Rect().SetAnchoredPosition(
            {0, kPictureLift - kPictureSize * 0.5f + kPictureSize * static_cast<float>(parts) / 4.0f});
        tile->brokenTilePositions[parts - 1] = place;
    }
    auto effect = Layer(bg, "brokenEffect", "art/kit/glow");
    // Layer stretched the glow over the body; a single centre anchor makes the size below an
    // absolute one, equal to that of the break places.
    effect->GetObject().Rect().SetAnchor({0.5f, 0.5f});
    effect->GetObject().Rect().SetSizeDelta({kPictureSize, kPictureSize * 0.5f});
    effect->color = {1.0f, 0.86f, 0.35f, 1};
    auto animator = effect->GetObject().Add<engine::ui::Animator>();
    animator->clips = {BreakClip()};
    animator->parameter = "BrokenPart";
    animator->defaultClip = "break";
    tile->brokenGoldenTileAnimator = animator;
    tile->brokenGoldenTileAnimatorTransform = effect->GetObjectRef();
    effect->GetObject().SetActive(false);

    // A covered tile is shaded and takes no taps until the coverage rule frees it.
    tile->greyOverlay = Layer(bg, "greyOverlay", "art/tile/cover")->GetObjectRef();

    // The press is felt and the release heard, even when the tap is then refused.
    root->Add<QuillTileSoundButton>()->tileEntity = tile;
    return root;
}

// Creates no tiles itself; it only hands the stack the address of the tile template, which
// therefore has to be registered as well.
Ref<Object> BuildStack(Ref<Object> parent) {
    auto root = Object::Create("GachaTile", parent);
    root->Rect().SetSizeDelta({kTile, kTile});
    auto stack = root->Add<GachaTile>();
    stack->tileEntityDummy = std::string(kTileEntityAddress);
    return root;
}

Ref<Object> BuildTrail(Ref<Object> parent) {
    auto root = Object::Create("GoldenTileTrail", parent);
    root->Rect().SetSizeDelta({kTile * 0.6f, kTile * 0.6f});
    auto mover = root->Add<GoldenTileMover>();

    auto rings = Layer(root, "rings", "art/kit/glow");
    rings->color = {1.0f, 0.84f, 0.3f, 0.8f};
    // Negative insets let the glow reach 40 beyond the root on every side.
    rings->GetObject().Rect().Stretch(-40, -40, -40, -40);
    mover->ringsParticle = rings->GetObjectRef();

    auto sparkles = Object::Create("sparkles", root);
    sparkles->Rect().Stretch();
    auto particles = sparkles->Add<engine::ui::ParticleSystem>();
    particles->looping = true;
    // With lifetimes of at most 0.6 s, 40 sparkles a second keep no more than about 24 alive at
    // once. Their end colour has zero alpha, so they fade out instead of vanishing abruptly.
    particles->emissionRate = 40;
    particles->lifetime = {0.3f, 0.6f};
    particles->speed = {40, 120};
    particles->size = {10, 22};
    particles->startColor = {1.0f, 0.95f, 0.6f, 1};
    particles->endColor = {1.0f, 0.75f, 0.2f, 0};
    mover->sparklesParticle = sparkles;

    auto picture = Layer(root, "goldenTile", "art/tile/golden_stage_4");
    mover->goldenTile = picture->GetObjectRef();
    return root;
}

}  // namespace

// Has to run before anything asks the templates for one of these three addresses.
void RegisterBoardTemplates() {
    engine::Templates::Register(std::string(kTileEntityAddress), BuildTile);
    engine::Templates::Register(std::string(kGachaTileAddress), BuildStack);
    engine::Templates::Register(std::string(kGoldenTileTrailAddress), BuildTrail);
}

}  // namespace Quillon
