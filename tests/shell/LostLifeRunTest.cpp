// A lost life at any point of the story comes back to play: in every room, at the story values it is
// open at, the player falls out of the playfield or takes a hit (the game's own death paths) and within a few seconds
// stands in play again, in a room the story lets him into at that value, with the HUD. A new game's
// checkpoint names a room the story opens only later, so until then the camp takes him in.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "PlaythroughRun.h"
#include "fw/Log.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"
#include "player/Player.h"
#include "progress/StoryRooms.h"
#include "shared/GameState.h"
#include "world/LevelEntry.h"

namespace game {
namespace {

using B = StoryBeat;

class LostLifeRunTest : public test::PlaythroughRun {
protected:
    LostLifeRunTest() : PlaythroughRun("shell-lost-life") {}

    static constexpr int SceneFrames = 1200;      // a room's opening scene may hold him this long
    static constexpr int BackInPlayFrames = 360;  // a few seconds of game time
    static constexpr float FallBelow = 256.0f;    // world units under the playfield's bottom edge
    static constexpr int FallFrames = 60;

    static int Story() { return MainGame::ProgressRecordInstance->StoryProgress; }

    // Standing in a room the story lets him into, as its load made it (named as its file, no lost life's
    // mark on it), alive and held by nothing, with the HUD, no scene moving him (a fight's scene may hold
    // his controls: that is play).
    bool InPlay() const {
        const Player& p = ThePlayer();
        const Level* level = MainGame::CurrentLevel.get();
        return Playing() && level && level->Name == level->FileName() && !level->MarkedForReload() &&
               story::OpenAt(level->Name, Story()) && p.OnGround && p.DeathTimer == 0.0f && !Harmed() && p.Health > 0 &&
               !p.Scripted && !p.Suspended && MainGame::HudVisible &&
               !Player::OutsidePlayfield(p.Position, level->PlayfieldBounds());
    }

    // The rooms the run's story steps were taken in, as the log names them.
    class StepRooms {
    public:
        StepRooms() {
            fw::Log::SetSink([this](const std::string& line) {
                const std::string_view text(line);
                if (!text.starts_with(log::LogStoryValue)) return;
                const size_t in = text.find(" in ");
                const size_t by = text.find(", by ");
                if (in == std::string_view::npos || by == std::string_view::npos || by < in) return;
                const std::lock_guard<std::mutex> lock(mutex);
                rooms.emplace_back(text.substr(in + 4, by - in - 4));
            });
        }
        ~StepRooms() { fw::Log::SetSink({}); }
        StepRooms(const StepRooms&) = delete;
        StepRooms& operator=(const StepRooms&) = delete;
        // Those that are no room of the world (where the story's table rules nothing).
        std::vector<std::string> Unruled() const {
            const std::lock_guard<std::mutex> lock(mutex);
            std::vector<std::string> out;
            for (const std::string& room : rooms)
                if (story::RoomOf(room) == nullptr) out.push_back(room);
            return out;
        }

    private:
        mutable std::mutex mutex;
        std::vector<std::string> rooms;
    };

    std::string State(int lives) const {
        const Player& p = ThePlayer();
        return "playing " + std::to_string(Playing()) + ", dying " + std::to_string(p.DeathTimer) + ", health " +
               std::to_string(p.Health) + ", scripted " + std::to_string(p.Scripted) + ", locked " +
               std::to_string(p.ControlsLocked) + ", suspended " + std::to_string(p.Suspended) + ", HUD " +
               std::to_string(MainGame::HudVisible) + ", lives " + std::to_string(p.Lives) + " of " +
               std::to_string(lives) + " at " + std::to_string(p.Position.X) + "," + std::to_string(p.Position.Y);
    }

    // A hit of all his health, once the last hit's grace has passed; true once he is dying.
    static bool HitHard() {
        Player& p = ThePlayer();
        if (p.DeathTimer > 0.0f) return true;
        if (p.Invulnerable == 0) p.TakeDamage(p.Health, 0, {0.0f, 0.0f});
        return false;
    }

    // In play within the frames, the lines of a talk that holds him read as a player reads them.
    bool FreeAfterTheLines(int frames) {
        for (int n = 0; n < frames; ++n) {
            if (InPlay()) return true;
            if (Talking() && !ReadAllLines()) return false;
            Step();
        }
        return InPlay();
    }

    // Off the bottom of the room's playfield, once no scene holds him; then back in play. "" when he is.
    std::string FallAndComeBack() {
        if (!FreeAfterTheLines(SceneFrames)) return "never free to move after arriving: " + State(0);
        const Level& level = *MainGame::CurrentLevel;
        const fw::Rectangle field = level.PlayfieldBounds();
        const int lives = ThePlayer().Lives;
        ThePlayer().Position.Y = static_cast<float>(field.Y + field.Height) + FallBelow;
        // Where the room catches a fall (a shaft down into a fight), a hit takes the life instead.
        const auto dying = [] { return ThePlayer().DeathTimer > 0.0f; };
        if (!StepUntil(dying, FallFrames) && !StepUntil(HitHard, BackInPlayFrames))
            return "neither fall nor hit took a life";
        if (!FreeAfterTheLines(BackInPlayFrames))
            return "not back in play (in " + MainGame::CurrentLevelName() + ": " + State(lives) + ")";
        return "";
    }

    // A few story values of the room's stretch, where where he starts again can differ: its first, its
    // last where the story shuts it again, and those the new game's checkpoint turns at (the values
    // before its room opens, and the first at which it is). Every value is held to the rule by the
    // story tables' own test of where a life starts again.
    static std::vector<int> ValuesOf(const story::RoomRange& room) {
        std::vector<int> out;
        const int last = room.Last < B::StoryEnded ? room.Last : room.First;
        for (int v : {room.First, last, int(B::NewGame), int(B::SentToTheTerminal), int(B::SentToTheHermit)})
            if (v >= room.First && v <= room.Last && std::find(out.begin(), out.end(), v) == out.end())
                out.push_back(v);
        return out;
    }
};

TEST_F(LostLifeRunTest, ALifeLostInEveryRoomStartsAgainInPlayInARoomOpenAtItsValue) {
    const StepRooms steps;
    ASSERT_TRUE(StartNewGame(1));
    int deaths = 0;
    for (const story::RoomRange& room : story::Rooms()) {
        if (room.SecondOf || room.Screen) continue;
        for (int value : ValuesOf(room)) {
            SCOPED_TRACE(std::string(room.Room) + " at story " + std::to_string(value));
            const std::string file = std::string(room.Room) + ".tmx";
            // Where the story builds another room in its place, that room's own row stands for it.
            int entry = LevelEntry::EntryStartCell;
            if (LevelEntry::StoryVariant(file, value, entry) != file) continue;
            story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, value);
            ASSERT_TRUE(EnterLevel(file, entry));
            const std::string failed = FallAndComeBack();
            EXPECT_EQ(failed, "");
            ++deaths;
        }
    }
    std::printf("[ respawn  ] %d lives lost and started again\n", deaths);
    // A dying player's room is still the room: every step the story took was the table's to allow.
    EXPECT_EQ(steps.Unruled(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
