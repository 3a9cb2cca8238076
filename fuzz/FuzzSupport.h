// What the fuzz targets share: a quiet log, a scratch folder for readers that take a path, and the
// game-wide state a reader's uses need, put back to a known state before every input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Once per process: the log goes nowhere, the documents folder is a scratch folder.
void SetUpProcess();
// The scratch folder (on a memory file system where there is one).
const std::string& ScratchFolder();
// Writes the input to a file of that name in the scratch folder and returns its path.
std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size);
// Empties the documents folder (saves, settings, files kept aside by earlier inputs).
void ClearDocuments();
// The content folder of the source tree.
std::string ContentRoot();
// A fresh progress record, player, warp menu, value panel, pause menu, credits, flight sequence,
// achievements, camera and virtual resolution, as after the content thread's work.
void ResetGameState();

}  // namespace fuzz
