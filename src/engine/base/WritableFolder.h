#pragma once
// Whether a folder can be written, found by writing: permission bits say nothing to a
// process run as root, and a read-only file system or a file in the folder's place shows
// only when a file is made there.

#include <string>

namespace engine {

// Creates the folder (with parents) and makes and removes a probe file in it. False with
// the system's reason ("Not a directory", "Permission denied", ...).
bool CheckWritableFolder(const std::string& dir, std::string* reason = nullptr);

}  // namespace engine
