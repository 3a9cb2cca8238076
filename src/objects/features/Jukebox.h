// An invisible action spot that opens the song menu: the player browses the records he owns (song i
// is his once he holds item 40 + i), plays one in place of the level's music, pauses the music and
// closes the menu. The menu is drawn over the HUD; the level setup creates the jukebox.
#pragma once

#include <array>
#include <vector>

#include "objects/LevelObject.h"

namespace fw {
class SpriteBatch;
}

namespace game {

class Jukebox : public LevelObject {
public:
    static constexpr int SongCount = 18;
    static constexpr float FadeStep = 0.1f;  // menu alpha per frame

    explicit Jukebox(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch&, fw::Vector2) override {}
    // Menu logic: fading, browsing, playing, pausing, closing, and letting the player go once faded.
    void Update(const fw::GameTime& gameTime) override;
    // The use prompt while the player's centre is in front of it; the action input opens the menu.
    void OnTouch(const std::string& axis) override;
    void DrawHudMenu(fw::SpriteBatch& batch) override { DrawMenu(batch); }

    // The song menu, in the HUD's batch (virtual-screen coordinates).
    void DrawMenu(fw::SpriteBatch& batch) const;

    std::vector<int> Available;  // indices of the unlocked songs, ascending; rebuilt when the menu opens
    std::array<const char*, SongCount> Titles{};
    std::array<const char*, SongCount> SongAssets{};
    bool MenuOpen = false;
    int Selected = 0;        // index into Available of the highlighted song
    float MenuAlpha = 0.0f;  // menu fade and zoom, 0..1
    // The jukebox took the player's controls when it opened: only then does it give them back.
    bool HoldsPlayer = false;

private:
    void Open();
    void Browse();
    void PlaySelected() const;
    void ReleasePlayer();
    // The icon of song `song` in the item-icon sheet (the icon of its unlocking item).
    static SheetCell IconOf(int song);
    void DrawStrip(fw::SpriteBatch& batch) const;
    void DrawHints(fw::SpriteBatch& batch) const;
};

}  // namespace game
