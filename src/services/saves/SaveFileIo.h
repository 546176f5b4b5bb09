#pragma once
// File helpers shared by the save operations: capped reads, the player-facing messages
// built from text keys, and directory paths without their trailing separator.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/saves/SaveFormat.h"

namespace services::saveio {

// The whole file, unless it is missing, unreadable or larger than the kind's cap (the
// reason then goes to `error`).
std::optional<std::vector<uint8_t>> ReadCapped(const std::string& path, SaveRecordKind kind, std::string& error);
// Writes atomically; logs and returns false on failure.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
// The localised text of the key, its "{0}" filled with the detail.
std::string Message(std::string_view key, std::string_view detail = {});
void Dialog(std::string_view key, std::string_view detail = {});
void Toast(std::string_view key, std::string_view detail = {});
// "a/b/" -> "a/b" (renames and listings want the plain name).
std::string WithoutSlash(std::string path);
// The last segment of a path.
std::string FileName(const std::string& path);

}  // namespace services::saveio
