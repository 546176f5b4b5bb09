/*
 * Draws a column of buttons that each decode one Base64 file of the data folder and overwrite it
 * with the result. The drawer lives from OnEnable to OnDisable, and Update supplies the pointer
 * that the buttons react to. Every outcome is logged as well as returned.
 */
#include "ui/screens/devtools/FileDecodePanel.h"

#include "engine/base/Codec.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/ui/ImmediateGui.h"
#include "ui/screens/devtools/ImmediatePointer.h"

namespace devtools {

FileDecodePanel::Result FileDecodePanel::DecodeInPlace(const std::string& path) {
    if (!engine::Files::Exists(path)) {
        engine::Log::Error(path + std::string(kMissingSuffix));
        return Result::Missing;
    }
    const std::optional<std::string> text = engine::Files::ReadText(path);
    // The view points into text, so trimming copies nothing and text must stay alive until the
    // decode is done. "QUJD" followed by a line break is cut to "QUJD" and decodes to the three
    // bytes of "ABC".
    std::string_view encoded = text ? std::string_view(*text) : std::string_view();
    // A text file usually ends with a line break; it is not part of the code.
    while (!encoded.empty() && (encoded.back() == '\n' || encoded.back() == '\r' || encoded.back() == ' '))
        encoded.remove_suffix(1);
    // A file that exists but can't be read has no text and is therefore reported as NotBase64 too.
    const std::optional<std::vector<uint8_t>> bytes = text ? engine::codec::Base64Decode(encoded) : std::nullopt;
    if (!bytes) {
        engine::Log::Error(path + " : not Base64; left unchanged");
        return Result::NotBase64;
    }
    if (!engine::Files::WriteAtomic(path, bytes->data(), bytes->size())) {
        engine::Log::Error(path + " : could not be written; left unchanged");
        return Result::WriteFailed;
    }
    engine::Log::Info(path + " : decoded");
    return Result::Decoded;
}

void FileDecodePanel::OnEnable() {
    drawer_ = engine::ImmediateGui::Add([](engine::ImmediateGui& gui) {
        // The buttons sit at y = 50, 110 and 170: each is 50 high with a gap of 10. Just the
        // Missing result ends the pass early; after any other result the remaining buttons are
        // still drawn.
        float y = 50;
        for (const Button& button : kButtons) {
            if (gui.ButtonAt({50, y, 150, 50}, button.caption) &&
                DecodeInPlace(engine::Files::Combine(engine::Files::DataDir(), std::string(button.fileName))) ==
                    Result::Missing)
                return;  // the rest of the panel waits for the next pass
            y += 60;
        }
    });
}

void FileDecodePanel::Update() { FeedImmediatePointer(); }

void FileDecodePanel::OnDisable() {
    engine::ImmediateGui::Remove(drawer_);
    drawer_ = 0;
}

}  // namespace devtools
