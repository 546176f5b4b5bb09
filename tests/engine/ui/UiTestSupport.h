/*
 * Builds the object trees the UI tests start from: a root first, then children under it, then a
 * sprite or panel on a child. The functions return raw pointers for further setup.
 */
#pragma once
// Small builders for UI tests: a root on a 1280 x 720 screen (one pixel per UI unit)
// and widgets placed on it.

#include <string>

#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

namespace ui_test {

// Sets the static screen size too, so a size left by earlier code does not matter. The safe area
// is left as it is.
inline engine::GameObject* MakeRoot(const std::string& name = "UI Root") {
    engine::UiRoot::SetScreenSize(1280, 720);
    auto* o = engine::GameObject::Create(name);
    o->AddComponent<engine::UiRoot>();
    return o;
}

inline engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vec3 pos = {}) {
    auto* o = engine::GameObject::Create(name, &parent);
    o->transform().SetLocalPosition(pos);
    return o;
}

// The white default sprite lets SetColor decide the colour that appears on screen.
inline engine::Sprite* AddSprite(engine::GameObject& o, int depth, int w = 100, int h = 100,
                                 const char* sprite = engine::art::kWhite) {
    auto* s = o.AddComponent<engine::Sprite>();
    s->Set(engine::art::kCommonAtlas, sprite);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

// Depth orders whole panels, ahead of the depth of the sprites inside them. Clipping is left for
// the caller to set.
inline engine::Panel* AddPanel(engine::GameObject& o, int depth) {
    auto* p = o.AddComponent<engine::Panel>();
    p->SetDepth(depth);
    return p;
}

}  // namespace ui_test
