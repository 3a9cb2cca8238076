// Textures: the header check, then the decode of whatever passes it.
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "fw/Texture2D.h"

EMBER_FUZZ_TARGET(imageheader) {
    fuzz::SetUpProcess();
    int width = 0, height = 0;
    (void)fw::Texture2D::CheckPngHeader(data, size, width, height);
    (void)fw::Texture2D::FromImageBytes("fuzz", data, size);
    return 0;
}
