#pragma once
// One picture tile of the pair-pattern mini game: a backdrop and a picture loaded by
// name, drawn above the tiles placed before it.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"

namespace engine {
class Sprite;
class TextureWidget;
}  // namespace engine

namespace ui {

class PairGameIcon : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "PairGameIcon";
    static constexpr std::string_view kTexturePrefix = "pair_game/icon";
    // The picture sets of the game's two types.
    static constexpr std::string_view kType1Suffix = "_a";
    static constexpr std::string_view kType2Suffix = "_b";

    engine::Ref<engine::Sprite> sp_bg;
    engine::Ref<engine::TextureWidget> icon;

    // The type of the pair game the tile is drawn for (1 and 2 have picture sets of
    // their own); the game sets it before Init.
    int32_t gameType = 0;

    // Shows picture `id` as the `count`-th tile (from 0).
    engine::Task Init(int32_t id, int32_t count);

    // The texture path of a picture for a game type.
    static std::string TexturePath(int32_t id, int32_t gameType);

protected:
    void Awake() override;
};

}  // namespace ui
