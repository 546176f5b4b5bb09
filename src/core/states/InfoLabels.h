#pragma once
// The three information lines of the loading screens: scene objects with fixed names
// whose label shows a status text ("loading the configuration", ...). A level or a
// screen places them; where none is placed, setting a text does nothing.

#include <cstdint>
#include <string_view>

namespace core {

struct InfoLabels {
    static constexpr std::string_view kLabelNames[] = {"InfoLabel1", "InfoLabel2", "InfoLabel3"};

    // Sets the text of the label of line `kind` (1 to 3). Other kinds, a missing object
    // or an object without a label do nothing.
    static void SetText(std::string_view text, int32_t kind);
};

}  // namespace core
