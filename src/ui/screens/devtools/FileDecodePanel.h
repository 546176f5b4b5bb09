#pragma once
// A developer panel of three immediate-mode buttons; each turns a Base64 text file of
// the data folder into the bytes it encodes, in place. The bytes are written through a
// temporary file and a rename, so a failed decode or write leaves the file whole.

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace devtools {

class FileDecodePanel : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "FileDecodePanel";

    struct Button {
        std::string_view caption;
        std::string_view fileName;
    };
    static constexpr std::array<Button, 3> kButtons{{
        {"Decode save", "save_encoded.txt"},
        {"Decode backup", "backup_encoded.txt"},
        {"Decode config", "config_encoded.txt"},
    }};
    static constexpr std::string_view kMissingSuffix = " : file not found";

    enum class Result { Decoded, Missing, NotBase64, WriteFailed };
    // Decodes the file at `path` in place.
    static Result DecodeInPlace(const std::string& path);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int drawer_ = 0;
};

}  // namespace devtools
