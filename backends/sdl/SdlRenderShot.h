#pragma once
// Screenshots: the director's current frame (running scene and fade cover) as a PNG of the
// design resolution, written through a temporary file.
#include <string>

namespace fw {

// False when no codec is installed or the file cannot be written.
bool writeFrameShot(const std::string& path);

}  // namespace fw
