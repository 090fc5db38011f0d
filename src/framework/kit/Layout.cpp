#include "framework/kit/Layout.h"

namespace kit {

engine::Ref<engine::Object> Place(engine::Ref<engine::Object> parent, std::string name, engine::Vec2 at,
                                  engine::Vec2 size) {
    auto object = engine::Object::Create(std::move(name), parent);
    auto& rect = object->Rect();
    rect.SetAnchor({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return object;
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
