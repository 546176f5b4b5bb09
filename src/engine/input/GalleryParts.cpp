/*
 * Builds scene objects in layers: Make creates a placed child, the sprite and label helpers add
 * one configured component to it, and Button combines them with a collider. The returned pointers
 * refer to objects and components attached under the given parent. PaintPicture stands apart and
 * paints into an image of its own.
 */
#include "engine/input/GalleryParts.h"

#include "engine/render/Painter.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"

namespace engine::gallery {

GameObject* Make(const std::string& name, GameObject& parent, Vec3 pos) {
    GameObject* o = GameObject::Create(name, &parent);
    // The position is local, so it is relative to the parent.
    o->transform().SetLocalPosition(pos);
    return o;
}

Sprite* AddSprite(GameObject& o, const char* atlas, const char* sprite, int w, int h, Color color, int depth,
                  SpriteType type) {
    auto* s = o.AddComponent<Sprite>();
    s->Set(atlas, sprite);
    s->SetType(type);
    s->SetDimensions(w, h);
    s->SetColor(color);
    s->SetDepth(depth);
    return s;
}

Sprite* SpriteObject(GameObject& parent, const std::string& name, Vec3 pos, const char* atlas, const char* sprite, int w, int h,
                     Color color, int depth, SpriteType type) {
    return AddSprite(*Make(name, parent, pos), atlas, sprite, w, h, color, depth, type);
}

Label* LabelObject(GameObject& parent, const std::string& name, Vec3 pos, const std::string& text, int size, Color color,
                   int depth, Pivot pivot) {
    auto* l = Make(name, parent, pos)->AddComponent<Label>();
    l->SetPivot(pivot);
    l->SetFontSize(size);
    l->SetColor(color);
    l->SetDepth(depth);
    l->SetText(text);
    return l;
}

void AddCollider(GameObject& o, Vec3 center, Vec3 size) {
    auto* box = o.AddComponent<BoxCollider>();
    box->center = center;
    box->size = size;
}

GameObject* Button(GameObject& parent, const std::string& name, Vec3 pos, const std::string& text, int w, int h, Color color, int depth) {
    // The background is the button's root object; the label becomes its child, so moving the
    // returned object moves both.
    Sprite* bg = SpriteObject(parent, name, pos, art::kCommonAtlas, art::kButton, w, h, color, depth, SpriteType::Sliced);
    GameObject& o = bg->gameObject();
    // The label sits 2 units off the centre in y and one depth above the background.
    LabelObject(o, "Label", {0, 2, 0}, text, 22, Color::White(), depth + 1);
    // The collider takes the sprite's width and height with a zero centre, so the label's offset
    // does not shift it.
    AddCollider(o, {}, {static_cast<float>(w), static_cast<float>(h), 1});
    return &o;
}

std::shared_ptr<Image> PaintPicture() {
    auto img = std::make_shared<Image>(96, 96);
    Painter p(*img);
    // The gradient covers the whole 96 x 96 image, so it has to be painted before the shapes that
    // lie on it.
    p.FillRoundedRectGradient({0, 0, 96, 96}, 12, Color{0.35f, 0.65f, 0.95f, 1}, Color{0.85f, 0.93f, 1.0f, 1});
    p.FillCircle({68, 28}, 13, Color{1.0f, 0.85f, 0.3f, 1});
    // The ridge runs through y = 70, 52, 74 and 58 and closes along y = 96. The circle above spans
    // y 15 to 41, so the two do not overlap.
    p.FillPolygon({{0, 96}, {0, 70}, {30, 52}, {58, 74}, {96, 58}, {96, 96}}, Color{0.3f, 0.65f, 0.35f, 1});
    return img;
}

}  // namespace engine::gallery
