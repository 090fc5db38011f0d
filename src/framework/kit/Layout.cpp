/*
 * Creates child objects and sets their rectangles, so that callers work in plain centre offsets
 * and sizes. Picture builds on Place; ScrollColumn ties a new content object to a scroll rect that
 * the caller has already made.
 */
#include "framework/kit/Layout.h"

namespace kit {

engine::Ref<engine::Object> Place(engine::Ref<engine::Object> parent, std::string name, engine::Vec2 at,
                                  engine::Vec2 size) {
    auto object = engine::Object::Create(std::move(name), parent);
    auto& rect = object->Rect();
    // Anchor and pivot share the centre, so the position is the offset between the two centres and
    // the size delta is the size itself.
    rect.SetAnchor({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return object;
}

engine::Ref<engine::ui::VerticalLayoutGroup> ScrollColumn(engine::Ref<engine::ui::ScrollRect> scroll,
                                                          engine::Ref<engine::Object> view, bool fitRows) {
    auto content = engine::Object::Create("Content", view);
    auto& rect = content->Rect();
    // Anchored along the view's top edge with the pivot there too, so added height extends
    // downwards. The zero size delta means the view's width and no height; without fitRows the
    // caller has to set the height.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    auto layout = content->Add<engine::ui::VerticalLayoutGroup>();
    layout->childAlignment = engine::ui::Align::UpperCenter;
    if (fitRows)
        content->Add<engine::ui::ContentSizeFitter>()->verticalFit = engine::ui::ContentSizeFitter::Fit::PreferredSize;
    scroll->content = content;
    scroll->viewport = view;
    return layout;
}

engine::Ref<engine::Object> Fill(engine::Ref<engine::Object> parent, std::string name) {
    auto object = engine::Object::Create(std::move(name), parent);
    object->Rect().Stretch();
    return object;
}

engine::Ref<engine::ui::Image> Picture(engine::Ref<engine::Object> parent, PictureSpec options) {
    auto image = Place(parent, options.name, options.at, options.size)->Add<engine::ui::Image>();
    image->picture = options.picture;
    image->preserveAspect = options.preserveAspect;
    image->raycastTarget = false;
    return image;
}

}  // namespace kit
