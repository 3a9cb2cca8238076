// The virtual 1280x720 screen every screen is composed in, mapped onto the back buffer with one
// uniform scale and a viewport centred horizontally at the top (on a desktop, where nothing needs
// the band below it, centred both ways).
#pragma once

#include "fw/GraphicsDevice.h"
#include "fw/Math.h"

namespace fw {
class Game;
}

namespace game {

class VirtualResolution {
public:
    // The game whose graphics device receives the viewport (none: compute only, for tests).
    explicit VirtualResolution(fw::Game* game);

    // Computes Scale and Viewport and sets the viewport on the device.
    void ApplySettings();
    // ApplySettings, then the scale matrix is rebuilt before it is next handed out.
    void Apply();
    // Device viewport over the whole back buffer.
    void SetFullViewport();
    // Full viewport, clear the whole back buffer, then the scaled viewport.
    void BeginDraw();
    // The virtual-to-back-buffer scale matrix.
    const fw::Matrix& GetTransform();
    void RecreateScaleMatrix();
    // A back-buffer position (a touch) in virtual coordinates.
    fw::Vector2 ScreenToVirtual(float x, float y);

    fw::Game* Game;
    fw::Viewport Viewport;
    fw::Vector2 LastVirtualPoint{0.0f, 0.0f};
    double Scale = 0.0;
    fw::Color ClearColour = fw::Color::Black();
    int VirtualWidth = 1280;
    int VirtualHeight = 720;
    int RealWidth = 1024;
    int RealHeight = 768;
    bool Dirty = true;
    // The viewport is also centred vertically (a desktop window of any shape).
    bool CentreVertically = false;

    // ScaleMatrix, shared by every instance, and RebuildCount (tests), from the shared-state list.
#define RESOLUTION_STATE(Type, Name, ...) static Type Name;
#include "shared/SharedStateList.h"

private:
    fw::GraphicsDevice* Device() const;
};

}  // namespace game
