// Decoded content images kept for test processes that start the game many times.
#pragma once

namespace fw {

// On, each distinct image is decoded once and its pixels are handed out again for the same bytes (up
// to a bound); textures are built as from a fresh decode. Off unless a test turns it on.
void KeepDecodedImagesForTests(bool on);

}  // namespace fw
