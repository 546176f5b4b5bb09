/*
 * Finds the two widgets of a pair game tile, then loads its picture and layers it over the
 * backdrop. Handles already set before Awake are kept.
 */
#include "ui/common/items/PairGameIcon.h"

#include <memory>

#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "ui/common/UiHost.h"
#include "ui/common/util/UiFormat.h"

namespace ui {

void PairGameIcon::Awake() {
    engine::GameObject& self = gameObject();
    if (!sp_bg) sp_bg = engine::Ref<engine::Sprite>(self.GetComponent<engine::Sprite>());
    if (!icon) {
        for (engine::Transform* child : self.transform().Children())
            if (auto* texture = child->gameObject().GetComponent<engine::TextureWidget>()) {
                icon = engine::Ref<engine::TextureWidget>(texture);
                break;
            }
    }
}

// Ids count from 0 and texture names from 1, so id 0 asks for index 1. Types other than 1 and 2
// add no suffix.
std::string PairGameIcon::TexturePath(int32_t id, int32_t type) {
    std::string path(kTexturePrefix);
    if (type == 1) path += kType1Suffix;
    if (type == 2) path += kType2Suffix;
    return path + UiFormat::GetIdxName(id + 1);
}

engine::Task PairGameIcon::Init(int32_t id, int32_t count) {
    std::shared_ptr<const engine::Image> image = co_await UiServices::Host().LoadTexture(TexturePath(id, gameType));
    // Later tiles draw above earlier ones.
    if (engine::Sprite* backdrop = sp_bg.Get()) backdrop->SetDepth(count * 2);
    // Each tile takes two depths: count 3 puts the backdrop at 6 and the picture at 7, below the
    // next tile's 8. If no image was loaded, the picture keeps the one it has.
    if (engine::TextureWidget* picture = icon.Get()) {
        picture->SetDepth(count * 2 + 1);
        if (image) picture->SetImage(image);
    }
}

}  // namespace ui
