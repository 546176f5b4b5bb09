#pragma once
// Small builders the gallery screens share: an object at a position, a sprite, a label,
// a box collider, a labelled button and a painted picture.

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class GameObject;
class Label;

namespace gallery {

GameObject* Make(const std::string& name, GameObject& parent, Vec3 pos);
Sprite* AddSprite(GameObject& o, const char* atlas, const char* sprite, int w, int h, Color color, int depth,
                  SpriteType type = SpriteType::Simple);
Sprite* SpriteObject(GameObject& parent, const std::string& name, Vec3 pos, const char* atlas, const char* sprite, int w, int h,
                     Color color = Color::White(), int depth = 1, SpriteType type = SpriteType::Simple);
Label* LabelObject(GameObject& parent, const std::string& name, Vec3 pos, const std::string& text, int size, Color color,
                   int depth, Pivot pivot = Pivot::Center);
void AddCollider(GameObject& o, Vec3 center, Vec3 size);
GameObject* Button(GameObject& parent, const std::string& name, Vec3 pos, const std::string& text, int w, int h, Color color, int depth);
// A 96 x 96 landscape: sky, sun and hills.
std::shared_ptr<Image> PaintPicture();

}  // namespace gallery
}  // namespace engine
