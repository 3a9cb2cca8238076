/*
 * Runs a song menu that locks the player while it is up. A touch with the action press opens it
 * and gathers the owned songs into Available; from then on the per-frame update fades the panel,
 * moves the highlight and starts or pauses music. Closing only clears MenuOpen: the panel shrinks
 * first, and the player is freed once MenuAlpha has run out. Selected is a place in Available,
 * whose entries are song numbers that index the titles, assets and icons.
 */
#include "objects/features/Jukebox.h"

#include <algorithm>

#include "fw/ContentManager.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "names/AcquiredItem.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/SongNames.h"
#include "names/TextNames.h"
#include "objects/features/ItemGifts.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/ProgressRecord.h"
#include "shared/GameQuery.h"
#include "shared/GameState.h"
#include "shared/InputState.h"

namespace game {

namespace {
namespace jukebox {

constexpr float MenuCentreX = 640.0f;
constexpr float MenuCentreY = 268.0f;
const fw::Vector2 MenuCentre(MenuCentreX, MenuCentreY);
constexpr float MenuDetailAlpha = 0.8f;  // heading, strip and hints show above this
constexpr float StripTextX = 540.0f;
// The panel: a white frame round a black box, both growing from the centre as the menu fades in.
constexpr SpriteSheet MenuFrame = PlainBox(628, 308, {314.0f, 154.0f});
// Eight pixels less than the frame in each direction and centred the same way, so at full scale a
// four-pixel white edge shows all round.
constexpr SpriteSheet MenuBox = PlainBox(620, 300, {310.0f, 150.0f});
// The neighbouring songs' icons show only their inner sides beside the selected one: the previous
// its right ten pixels, the next its left eleven.
constexpr int PreviousPeekFrom = 12;
constexpr int PreviousPeekWidth = 10;
constexpr int NextPeekWidth = 11;
constexpr float HintLabelX = 820.0f;

// The eighteen records: the title screen's song, the new game's, the areas', the victory and the
// boss fight, the ending's, the credits' and three heard nowhere else.
constexpr std::array<const char*, Jukebox::SongCount> SongAssetTable = {
    song::SongTitle,   song::SongOpening, song::SongArea1,         song::SongArea2,        song::SongArea3,
    song::SongArea4,   song::SongArea5,   song::SongArea7,         song::SongArea8,        song::SongVictory,
    song::SongBoss,    song::SongArea9,   song::SongJukeboxRover,  song::SongJukeboxBlues, song::SongFinale,
    song::SongCredits, song::SongArea10,  song::SongJukeboxNeedle,
};

void MenuText(fw::SpriteBatch& batch, const std::shared_ptr<fw::SpriteFont>& font, const std::string& text,
              fw::Vector2 at, fw::Color colour) {
    if (font)
        batch.DrawString(*font, text, at, colour, 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, 0.0f);
}

// Main-font text whose centre lies at x.
void MenuCentred(fw::SpriteBatch& batch, const std::string& text, float x, float y, fw::Color colour) {
    const std::shared_ptr<fw::SpriteFont>& font = GameState::MainFont;
    const float width = font ? font->MeasureString(text).X : 0.0f;
    MenuText(batch, font, text, fw::Vector2(x - width / 2.0f, y), colour);
}

}  // namespace jukebox
}  // namespace

Jukebox::Jukebox(fw::Vector2 position) {
    Kind = kind::KindJukebox;
    Texture = LoadSheet(asset::AssetPlayerItemIcons);
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = 60.8f;
    // Song i finds its title and its asset at index i, so both tables must keep the same order,
    // and the title table may not exceed SongCount entries.
    std::copy(std::begin(text::TextJukeboxTitles), std::end(text::TextJukeboxTitles), Titles.begin());
    SongAssets = jukebox::SongAssetTable;
}

void Jukebox::OnTouch(const std::string&) {
    Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    const float centre = player->Position.X + playertuning::BodyHalf;
    // Both edges are excluded: with the spot at 100, the centre must lie between 100 and 164.
    if (!(Position.X < centre && centre < Position.X + Size.X)) return;
    player->TalkPrompt = 1;
    // Controls another object holds (a ride, a scene) keep the menu shut.
    if (!InputState::ActionSpacePressed() || player->ControlsLocked) return;
    GameState::PlaySound(cue::CueUiSelect, query::CameraPosition());
    if (!MenuOpen) Open();
}

// Takes the player's controls and rebuilds the list. ControlsLocked also makes OnTouch return
// early, so the menu cannot be opened again while that lock stands.
void Jukebox::Open() {
    MenuOpen = true;
    HoldsPlayer = true;
    if (Player* player = GameState::PlayerInstance.get()) {
        player->Frozen = true;
        player->ControlsLocked = true;
        player->InMenu = true;
    }
    Available.clear();
    const ProgressRecord* progress = GameState::ProgressRecordInstance.get();
    // Without a progress record the list stays empty, and the menu offers only closing. Counting i
    // upwards keeps Available ascending, whatever order the items were acquired in.
    for (int i = 0; i < SongCount && progress; ++i) {
        const auto& owned = progress->AcquiredItems;
        if (std::find(owned.begin(), owned.end(), AcquiredItem::FirstSong + i) != owned.end()) Available.push_back(i);
    }
    // The highlight keeps its place from the last visit if the list still reaches it. An empty
    // list gives 0 > -1, so it becomes 0.
    if (Selected > static_cast<int>(Available.size()) - 1) Selected = 0;
}

// While closed, alpha steps down to zero or below, and the next frame releases the player. While
// open, it steps up until it reaches 1.
void Jukebox::Update(const fw::GameTime&) {
    if (!MenuOpen) {
        if (MenuAlpha > 0.0f)
            MenuAlpha -= FadeStep;
        else
            ReleasePlayer();
        return;
    }
    if (MenuAlpha < 1.0f) MenuAlpha += FadeStep;
    // Cancel only clears the flag; the fade-out starts next frame, and this frame still browses.
    if (InputState::CancelPressed()) {
        GameState::PlaySound(cue::CueUiBack, query::CameraPosition());
        MenuOpen = false;
    }
    if (!Available.empty()) Browse();
}

// Needs a non-empty Available. Confirm is read before the arrows, so pressing both in one frame
// plays the song highlighted until then.
void Jukebox::Browse() {
    // This key only pauses; a paused song is not resumed here, as Confirm starts from the
    // beginning.
    if (InputState::KeyCPressed() && fw::MediaPlayer::State() == fw::MediaState::Playing) fw::MediaPlayer::Pause();
    if (InputState::ConfirmPressed()) PlaySelected();
    const int count = static_cast<int>(Available.size());
    if (InputState::MenuRightPressed())
        ++Selected;
    else if (InputState::MenuLeftPressed())
        --Selected;
    // The highlight wraps: with 5 songs, right from 4 gives 5 and then 0, left from 0 gives -1 and
    // then 4.
    if (Selected < 0) Selected = count - 1;
    if (Selected > count - 1) Selected = 0;
}

// Always from the beginning, even the song already playing.
void Jukebox::PlaySelected() const {
    // Stopped first, so the old song is silent even when no new one can be loaded.
    fw::MediaPlayer::Stop();
    // Selected picks a place in Available, and the entry there is the song number: with songs 2
    // and 5 owned, place 1 is song 5. The clamp needs at least one entry.
    const int song = Available[static_cast<size_t>(std::clamp(Selected, 0, static_cast<int>(Available.size()) - 1))];
    const char* asset = SongAssets[static_cast<size_t>(song)];
    GameState::CurrentSong = GameState::Content ? fw::Song::Load(GameState::Content->RootDirectory(), asset) : nullptr;
    if (GameState::CurrentSong) fw::MediaPlayer::Play(GameState::CurrentSong);
}

// Faded out: the controls it took go back, and only those (another object may hold the player now).
void Jukebox::ReleasePlayer() {
    // Update calls this every frame while the menu is closed and faded, so without the flag it
    // would keep clearing locks that another object has set.
    if (!HoldsPlayer) return;
    HoldsPlayer = false;
    if (Player* player = GameState::PlayerInstance.get()) {
        player->Frozen = false;
        player->ControlsLocked = false;
        player->InMenu = false;
    }
}

// ---- The menu ----------------------------------------------------------------------------------

SheetCell Jukebox::IconOf(int song) { return {AcquiredItem::FirstSong + song}; }

void Jukebox::DrawMenu(fw::SpriteBatch& batch) const {
    if (MenuAlpha <= 0.0f) return;
    // The menu grows from nothing as it fades in.
    DrawFrame(batch, GameState::FadeTexture, jukebox::MenuFrame.WithScale(MenuAlpha), jukebox::MenuCentre, 0,
              {.Depth = 0.0f});
    DrawFrame(batch, GameState::BlankTexture, jukebox::MenuBox.WithScale(MenuAlpha), jukebox::MenuCentre, 0,
              {.Colour = fw::Color::Black(), .Depth = 0.0f});
    // The text and icons are not scaled by MenuAlpha, so they wait until the panel is nearly full
    // size.
    if (MenuAlpha <= jukebox::MenuDetailAlpha) return;
    jukebox::MenuCentred(batch, text::TextJukeboxHeading, jukebox::MenuCentreX, jukebox::MenuCentreY - 116.0f,
                         fw::Color::Yellow());
    if (Available.empty())
        jukebox::MenuCentred(batch, text::TextJukeboxEmpty, jukebox::StripTextX, jukebox::MenuCentreY - 12.0f,
                             fw::Color::Yellow());
    else
        DrawStrip(batch);
    DrawHints(batch);
}

// The selected record whole, with the edges of its neighbours on either side, and its title.
void Jukebox::DrawStrip(fw::SpriteBatch& batch) const {
    const int count = static_cast<int>(Available.size());
    const int s = std::clamp(Selected, 0, count - 1);
    const SpriteSheet& icons = itemgifts::IconSheet;
    auto icon = [&](int k) { return IconOf(Available[static_cast<size_t>(k)]); };
    DrawFrame(batch, Texture, icons, jukebox::MenuCentre - fw::Vector2(104.0f, 0.0f), icon(s), {.Depth = 0.0f});
    // A single record has no neighbours to show. With two, both sides show the other one: for s =
    // 0 the previous wraps to 1 and the next is 1.
    if (count >= 2) {
        const fw::Rectangle previous = icons.Frame(icon(s == 0 ? count - 1 : s - 1));
        const fw::Rectangle next = icons.Frame(icon(s == count - 1 ? 0 : s + 1));
        DrawFrame(batch, Texture,
                  icons.WithFirst({previous.X + jukebox::PreviousPeekFrom, previous.Y})
                      .WithFrameSize(jukebox::PreviousPeekWidth, previous.Height),
                  jukebox::MenuCentre - fw::Vector2(164.0f, 0.0f), 0, {.Depth = 0.0f});
        DrawFrame(batch, Texture, icons.WithFirst({next.X, next.Y}).WithFrameSize(jukebox::NextPeekWidth, next.Height),
                  jukebox::MenuCentre + fw::Vector2(8.0f, 0.0f), 0, {.Depth = 0.0f});
    }
    jukebox::MenuCentred(batch, Titles[static_cast<size_t>(Available[static_cast<size_t>(s)])], jukebox::StripTextX,
                         jukebox::MenuCentreY + 80.0f, fw::Color::Yellow());
}

// Play and pause only with records to play; close always.
void Jukebox::DrawHints(fw::SpriteBatch& batch) const {
    struct Hint {
        SheetCell TouchIcon;
        fw::Vector2 TouchAt;
        SheetCell KeyIcon;
        fw::Vector2 KeyAt;
        float LabelY;
        const char* Label;
    };
    static const Hint Hints[3] = {
        {{1, 2}, {750.0f, 208.0f}, {8, 0}, {742.0f, 204.0f}, 229.0f, text::TextJukeboxPlay},
        {{1, 4}, {750.0f, 270.0f}, {4, 0}, {750.0f, 266.0f}, 291.0f, text::TextJukeboxPause},
        {{1, 3}, {750.0f, 332.0f}, {9, 0}, {746.0f, 328.0f}, 353.0f, text::TextJukeboxClose},
    };
    // The close row is last, so starting at 2 leaves only that row when the list is empty.
    for (int row = Available.empty() ? 2 : 0; row < 3; ++row) {
        const Hint& h = Hints[row];
        const bool touch = InputState::PadActive;
        DrawFrame(batch, GameState::PauseButtonTexture, ButtonIcons, touch ? h.TouchAt : h.KeyAt,
                  touch ? h.TouchIcon : h.KeyIcon, {.Depth = 0.0f});
        jukebox::MenuText(batch, GameState::DialogueFont, h.Label, fw::Vector2(jukebox::HintLabelX, h.LabelY),
                          fw::Color::White());
    }
}

}  // namespace game
