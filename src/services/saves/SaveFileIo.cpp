/*
 * Checks a save file's size before reading it whole, passes bytes on to an atomic write, and turns
 * text keys into messages for the player. It keeps no state of its own.
 */
#include "services/saves/SaveFileIo.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "services/localization/Localization.h"
#include "services/saves/SaveFiles.h"
#include "services/util/TextUtil.h"

namespace services::saveio {

std::optional<std::vector<uint8_t>> ReadCapped(const std::string& path, SaveRecordKind kind, std::string& error) {
    const int64_t size = engine::Files::Size(path);
    if (size < 0) {
        error = "the file cannot be read";
        return std::nullopt;
    }
    // Negative sizes have already returned, so the cast cannot turn one into a huge number; a file
    // exactly at the cap passes.
    if (static_cast<uint64_t>(size) > MaxSaveFileBytes(kind)) {
        error = "the file is larger than " + std::to_string(MaxSaveFileBytes(kind)) + " bytes";
        return std::nullopt;
    }
    auto bytes = engine::Files::ReadBytes(path);
    // The file can still vanish after the size check, so the read reports its own failure.
    if (!bytes) error = "the file cannot be read";
    return bytes;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    return engine::Files::WriteAtomic(path, bytes.data(), bytes.size());
}

std::string Message(std::string_view key, std::string_view detail) {
    const Localization& texts = Localization::Shared();
    std::string text = texts.GetText(key);
    // Without its text the reason would be lost; it follows the marked key instead.
    if (!texts.HasKey(key)) return detail.empty() ? text : text + " " + std::string(detail);
    return TextUtil::Format(text, {detail});
}

// The UI is looked up on each call, so hooks set later take effect.
void Dialog(std::string_view key, std::string_view detail) { SaveFiles::Ui().ShowDialog(Message(key, detail)); }
void Toast(std::string_view key, std::string_view detail) { SaveFiles::Ui().ShowToast(Message(key, detail)); }

// "a/b//" becomes "a/b", while "/" stays as it is.
std::string WithoutSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string FileName(const std::string& path) {
    // Without this, "a/b/" would give an empty name instead of "b".
    const std::string plain = WithoutSlash(path);
    const size_t slash = plain.find_last_of('/');
    return slash == std::string::npos ? plain : plain.substr(slash + 1);
}

}  // namespace services::saveio
