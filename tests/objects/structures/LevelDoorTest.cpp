#include <memory>
#include <string>
#include <vector>

#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueLine.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/ObjectTestSupport.h"
#include "objects/structures/DropEntrance.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "progress/StorySteps.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"
#include "world/LevelEntry.h"

namespace game {
namespace {

using ObjectFixtureBase = test::ObjectTest;

// A door at (1000, 640) and the player standing in front of it on the ground.
class DoorFixture : public ObjectFixtureBase {
protected:
    void SetUp() override {
        ObjectFixtureBase::SetUp();
        door = std::make_shared<LevelDoor>(10, "ember_grotto.tmx", fw::Vector2(1000.0f, 640.0f),
                                           fw::Vector2(64.0f, 64.0f));
        player->Position = {1000.0f, 640.0f};
        player->OnGround = true;
    }
    std::shared_ptr<LevelDoor> door;
};

TEST_F(DoorFixture, PromptOnlyOnGroundAndOnlyForHorizontalPass) {
    door->OnTouch(Player::AxisVertical);
    EXPECT_EQ(player->TalkPrompt, 0);
    player->OnGround = false;
    door->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(player->TalkPrompt, 0);
    player->OnGround = true;
    door->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(player->TalkPrompt, 1);
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowIdle);
}

// A player whose body's centre stands over the door's drawn frame is at the door, wherever over it he
// stands (its left part, its middle, half a door right): it prompts and opens. Beside the frame, or above
// the door, it does neither.
TEST_F(DoorFixture, APlayerAnywhereOverTheDoorOpensIt) {
    struct Case {
        const char* where;
        fw::Vector2 at;
        bool opens;
    };
    const Case cases[] = {{"left of the frame", {900.0f, 640.0f}, false},
                          {"over the frame's left part", {952.0f, 640.0f}, true},
                          {"in the middle", {1000.0f, 640.0f}, true},
                          {"half a door right", {1032.0f, 640.0f}, true},
                          {"at the frame's right edge", {1046.0f, 640.0f}, false},
                          {"right of the frame", {1100.0f, 640.0f}, false},
                          {"a storey above", {1000.0f, 500.0f}, false}};
    for (const Case& c : cases) {
        door->AnimationRow = LevelDoor::RowIdle;
        player->Position = c.at;
        player->TalkPrompt = 0;
        Keys({});
        door->OnTouch(Player::AxisHorizontal);
        EXPECT_EQ(player->TalkPrompt, c.opens ? 1 : 0) << c.where;
        Keys({InputState::ActionKey});
        door->OnTouch(Player::AxisHorizontal);
        EXPECT_EQ(door->AnimationRow, c.opens ? LevelDoor::RowOpening : LevelDoor::RowIdle) << c.where;
    }
}

TEST_F(DoorFixture, ActionOpensAndEighthStepRequestsTheLevel) {
    Keys({InputState::ActionKey});
    door->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowOpening);
    EXPECT_TRUE(player->Frozen);
    EXPECT_EQ(player->TalkPrompt, 0);
    Keys({});
    int frames = 0;
    while (!MainGame::SwitchPending && frames < 100) {
        door->Update(Time(16));
        ++frames;
    }
    // Each step needs more than 71 ms: five 16 ms frames; the request comes with the eighth step.
    EXPECT_EQ(frames, 40);
    EXPECT_EQ(door->Door.Frame, 8);
    EXPECT_EQ(MainGame::NextLevelName, "ember_grotto.tmx");
    EXPECT_EQ(MainGame::NextEntryId.load(), 10);
    // Pressing again while it opens does nothing.
    Keys({InputState::ActionKey});
    door->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(door->Door.Frame, 8);
}

// A dialogue that starts as the player arrives at a door holds him until its lines are read with
// the action key: the key reads them and never opens the door behind him.
TEST_F(DoorFixture, TheActionKeyReadsAShowingDialogueAndLeavesTheDoorShut) {
    MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
    DialogueLine line;
    line.Text = "Marrow: Look up.";
    MainGame::DialogueBoxInstance->Lines.push_back(line);
    Keys({InputState::ActionKey});
    door->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowIdle);
    EXPECT_FALSE(player->Frozen);
    MainGame::DialogueBoxInstance->Lines.clear();
    Keys({});
    Keys({InputState::ActionKey});
    door->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowOpening);
}

// Arriving in a doorway (through that door, or at a checkpoint that stands in it), the presses that
// read the arrival's lines, and one press more, never open the door: it waits until he has stepped off.
TEST_F(DoorFixture, ADoorThePlayerArrivesInWaitsUntilHeStepsOffIt) {
    Level level;
    auto far = std::make_shared<LevelDoor>(11, "start.tmx", fw::Vector2(3000.0f, 640.0f), fw::Vector2(64.0f, 64.0f));
    level.Objects = {door, far};
    LevelEntry::HoldDoorsUntilLeft(level, *player);
    EXPECT_TRUE(door->WaitForLeave);
    EXPECT_FALSE(far->WaitForLeave);
    const auto frame = [&](bool press) {
        door->Update(Time(16));
        if (press)
            Keys({InputState::ActionKey});
        else
            Keys({});
        door->OnTouch(Player::AxisHorizontal);
        Keys({});
    };
    for (int i = 0; i < 4; ++i) frame(i % 2 == 0);
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowIdle);
    EXPECT_EQ(player->TalkPrompt, 0);
    player->Position.X = 1200.0f;  // a step off the doorway
    frame(false);
    frame(false);
    player->Position.X = 1000.0f;  // and back: now the door opens
    frame(true);
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowOpening);
}

TEST_F(DoorFixture, UnsafeTargetIsRefusedAndThePlayerReleased) {
    for (const char* name : {"../secret.tmx", "maps/start.tmx", "/etc/passwd", ""}) {
        MainGame::SwitchPending = false;
        door->TargetLevel = name;
        door->AnimationRow = LevelDoor::RowIdle;
        Keys({InputState::ActionKey});
        door->OnTouch(Player::AxisHorizontal);
        for (int i = 0; i < 60; ++i) door->Update(Time(16));
        EXPECT_FALSE(MainGame::SwitchPending) << name;
        EXPECT_FALSE(player->Frozen) << name;
        EXPECT_EQ(door->AnimationRow, LevelDoor::RowIdle) << name;
    }
}

// While a boss's fight holds the room (its health bar shows) the door stands shut, barred and buzzing
// at a press, so that a player pushed onto it mid-fight does not leave the fight by it; once the bar is
// gone (the boss beaten) it opens as before.
TEST_F(DoorFixture, ABossFightHoldsTheDoorShut) {
    door->Texture = fw::Texture2D::FromPixels("door", 1, 1, std::vector<fw::Color>{fw::Color::White()});
    MainGame::HudInstance = std::make_shared<Hud>();
    MainGame::HudInstance->BossBarVisible = true;
    EXPECT_TRUE(door->Shut());
    EXPECT_EQ(door->DrawnRow(), LevelDoor::RowShut);
    Keys({InputState::ActionKey});
    door->OnTouch(Player::AxisHorizontal);
    for (int i = 0; i < 60; ++i) door->Update(Time(16));
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowIdle);
    EXPECT_FALSE(MainGame::SwitchPending);
    EXPECT_TRUE(Heard(cue::CueElevatorRefuse));
    MainGame::HudInstance->BossBarVisible = false;
    EXPECT_EQ(door->DrawnRow(), LevelDoor::RowIdle);
    Keys({});
    door->OnTouch(Player::AxisHorizontal);
    Keys({InputState::ActionKey});
    door->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowOpening);
}

TEST_F(DoorFixture, DisabledDoorNeitherPromptsNorOpensButAnimates) {
    door->Enabled = false;
    Keys({InputState::ActionKey});
    door->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(player->TalkPrompt, 0);
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowIdle);
    for (int i = 0; i < 11; ++i) door->Update(Time(16));  // 176 ms > 166.7: one idle step
    EXPECT_EQ(door->Door.Frame, 1);
}

// A door the story keeps shut looks shut (its barred row, where an open door shows its idle loop)
// and answers a press in its doorway with the refusal buzz, changing no level; a press off the
// doorway, in the air or while a dialogue shows gets no buzz, and an open door opens as before.
TEST_F(DoorFixture, AShutDoorLooksShutAndBuzzesAtAPress) {
    door->Texture = fw::Texture2D::FromPixels("door", 1, 1, std::vector<fw::Color>{fw::Color::White()});
    const auto drawnRow = [&] {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        door->Draw(batch);
        batch.End();
        return batch.Recorded().size() == 1 && batch.Recorded()[0].Source ? batch.Recorded()[0].Source->Y : -1;
    };
    EXPECT_EQ(drawnRow(), LevelDoor::RowIdle);
    door->Enabled = false;
    EXPECT_EQ(drawnRow(), LevelDoor::RowShut);
    const struct {
        const char* name;
        float x;
        bool onGround;
        bool dialogue;
        bool buzz;
    } cases[] = {
        {"in the doorway", 1000.0f, true, false, true},
        {"off the doorway", 1300.0f, true, false, false},
        {"in the air", 1000.0f, false, false, false},
        {"while a line shows", 1000.0f, true, true, false},
    };
    MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
    for (const auto& c : cases) {
        ClearCues();
        player->Position.X = c.x;
        player->OnGround = c.onGround;
        MainGame::DialogueBoxInstance->Lines.clear();
        if (c.dialogue) MainGame::DialogueBoxInstance->Lines.push_back(DialogueLine{});
        Keys({InputState::ActionKey});
        door->OnTouch(Player::AxisHorizontal);
        Keys({});
        for (int i = 0; i < 60; ++i) door->Update(Time(16));
        EXPECT_EQ(Heard(cue::CueElevatorRefuse), c.buzz) << c.name;
        EXPECT_FALSE(MainGame::SwitchPending) << c.name;
        EXPECT_EQ(door->AnimationRow, LevelDoor::RowIdle) << c.name;
        EXPECT_FALSE(player->Frozen) << c.name;
        EXPECT_EQ(player->TalkPrompt, 0) << c.name;
    }
    MainGame::DialogueBoxInstance->Lines.clear();
    // Open again (the story has moved on): the idle loop shows, and the press opens it.
    ClearCues();
    door->Enabled = true;
    player->Position.X = 1000.0f;
    player->OnGround = true;
    EXPECT_EQ(drawnRow(), LevelDoor::RowIdle);
    Keys({InputState::ActionKey});
    door->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowOpening);
    EXPECT_FALSE(Heard(cue::CueElevatorRefuse));
    EXPECT_TRUE(Heard(cue::CueDoorOpen));
}

// The door's sheet holds the shut row under the opening strip, and it is not the idle loop again.
TEST(LevelDoorSheetTest, TheSheetHoldsAShutRowUnlikeTheIdleLoop) {
    const std::string path = std::string(EMBER_SOURCE_DIR) + "/content/" + asset::AssetDoorSheet + ".png";
    const std::shared_ptr<fw::Texture2D> sheet = fw::Texture2D::FromFile(asset::AssetDoorSheet, path);
    ASSERT_NE(sheet, nullptr) << path;
    ASSERT_GE(sheet->Height(), LevelDoor::RowShut + LevelDoor::FrameHeight);
    const std::vector<fw::Color> pixels = sheet->GetData();
    const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * sheet->Width() + x)]; };
    for (int frame = 0; frame < 8; ++frame) {
        int differing = 0;
        int opaque = 0;
        for (int y = 0; y < LevelDoor::FrameHeight; ++y)
            for (int x = frame * LevelDoor::FrameWidth; x < (frame + 1) * LevelDoor::FrameWidth; ++x) {
                const fw::Color shut = at(x, LevelDoor::RowShut + y);
                differing += shut != at(x, LevelDoor::RowIdle + y);
                opaque += shut.A > 0;
            }
        EXPECT_GT(differing, 60) << "frame " << frame << ": the bar and the light make it another picture";
        EXPECT_GT(opaque, 400) << "frame " << frame << ": the door itself is drawn";
    }
}

TEST_F(DoorFixture, ArrivalDoorClosesAndPullsThePlayer) {
    door->AnimationRow = LevelDoor::RowOpening;
    door->Door.Frame = LevelDoor::ArrivalFrame;
    door->Closing = true;
    player->Position = {990.0f, 640.0f};
    door->OnTouch(Player::AxisHorizontal);
    EXPECT_FLOAT_EQ(player->Position.X, 990.5f);
    EXPECT_EQ(player->TalkPrompt, 0);
    for (int i = 0; i < 55; ++i) door->Update(Time(16));
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowIdle);
    EXPECT_EQ(door->Door.Frame, 0);
    EXPECT_FALSE(door->Closing);
    EXPECT_FALSE(MainGame::SwitchPending);
}

// While the door opens or closes the player is pulled half a unit a frame toward its X, both ways;
// the two steps run one after the other, so a player within half a unit of it is left where he is.
TEST_F(DoorFixture, TheDoorPullsThePlayerHalfAUnitAFrame) {
    const struct {
        float from, to;
    } cases[] = {{990.0f, 990.5f}, {1010.0f, 1009.5f}, {1000.0f, 1000.0f}, {999.75f, 999.75f}, {1000.25f, 999.75f}};
    for (const auto& c : cases) {
        door->AnimationRow = LevelDoor::RowOpening;
        player->Position.X = c.from;
        door->OnTouch(Player::AxisHorizontal);
        EXPECT_FLOAT_EQ(player->Position.X, c.to) << c.from;
    }
}

TEST_F(DoorFixture, ParallaxShiftsTheContactBoxInAnyLevel) {
    door->Parallax = {0.5f, 0.0f};
    camera->Position = {1640.0f, 360.0f};  // shift 500
    level->PlayfieldWidth = 10;            // too narrow for the drawing's shift, the box still moves
    door->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(player->TalkPrompt, 0);
    player->Position.X = 500.0f;
    door->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(player->TalkPrompt, 1);
}

using ExitTest = test::ObjectTest;

TEST_F(ExitTest, ZoneRequestsOnOverlapAndWhenCarried) {
    LevelExitZone zone(11, "mossy_steps.tmx", {2000.0f, 448.0f});
    player->Position = {1800.0f, 500.0f};
    zone.OnTouch(Player::AxisVertical);
    EXPECT_FALSE(MainGame::SwitchPending);
    player->Scripted = true;  // carried: fires without the overlap
    zone.OnTouch(Player::AxisVertical);
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::NextLevelName, "mossy_steps.tmx");
    EXPECT_EQ(MainGame::NextEntryId.load(), 11);
    EXPECT_TRUE(zone.SoundPlayed);

    // Walking in: a zone of the next room (this one has asked, and a load replaces it with its level).
    LevelExitZone next(11, "mossy_steps.tmx", {2000.0f, 448.0f});
    MainGame::SwitchPending = false;
    player->Scripted = false;
    player->Position = {1990.0f, 500.0f};  // probe (2050, 500, 4, 66) meets (2040, 448, 34, 194)
    next.OnTouch(Player::AxisHorizontal);
    EXPECT_TRUE(MainGame::SwitchPending);
}

// A door into a room the story keeps shut stands barred and buzzes at a press, whatever a set-up or a
// frame step made of it; the story's step into the room's stretch opens it at once.
TEST_F(DoorFixture, ADoorIntoARoomTheStoryKeepsShutStandsShutUntilTheStoryOpensIt) {
    door->TargetLevel = levelname::LevelNameTurretRoom;  // the turret yard: open once the lookout opens its gate
    door->Enabled = true;
    story::SetStoryProgressForTests(*progress, StoryBeat::NewGame);
    EXPECT_TRUE(door->Shut());
    EXPECT_EQ(door->DrawnRow(), LevelDoor::RowShut);
    Keys({InputState::ActionKey});
    door->OnTouch(Player::AxisHorizontal);
    for (int i = 0; i < 60; ++i) door->Update(Time(16));
    EXPECT_FALSE(MainGame::SwitchPending);
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowIdle);
    EXPECT_TRUE(Heard(cue::CueElevatorRefuse));
    story::SetStoryProgressForTests(*progress, StoryBeat::FirstGateOpened);
    EXPECT_FALSE(door->Shut());
    EXPECT_EQ(door->DrawnRow(), LevelDoor::RowIdle);
    Keys({InputState::ActionKey});
    door->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(door->AnimationRow, LevelDoor::RowOpening);
}

// An exit zone into a room the story keeps shut asks for nothing: it holds the player where he met it,
// as a wall, until he turns back; with the room open it asks as any zone does.
TEST_F(ExitTest, AnExitIntoARoomTheStoryKeepsShutHoldsThePlayerAsAWall) {
    MainGame::CurrentLevel->PlayfieldColumn = 0;
    LevelExitZone zone(11, levelname::LevelNameTurretRoom, {2000.0f, 448.0f});  // at the room's right edge
    story::SetStoryProgressForTests(*progress, StoryBeat::NewGame);
    player->Position = {1990.0f, 500.0f};  // probe (2050, 500, 4, 66) meets (2040, 448, 34, 194)
    zone.OnTouch(Player::AxisHorizontal);
    EXPECT_FALSE(MainGame::SwitchPending);
    EXPECT_TRUE(zone.WaitForLeave);
    player->Position.X = 1996.0f;  // a step on out: held where he met it
    player->Velocity.X = 6.0f;
    zone.OnTouch(Player::AxisHorizontal);
    EXPECT_FLOAT_EQ(player->Position.X, 1990.0f);
    EXPECT_FLOAT_EQ(player->Velocity.X, 0.0f);
    EXPECT_FALSE(MainGame::SwitchPending);
    EXPECT_TRUE(MainGame::NextLevelName.empty());
    // Turned back and gone from it, then in again once the story opens the room: it asks.
    player->Position.X = 1800.0f;
    zone.Update(Time());
    zone.Update(Time());
    EXPECT_FALSE(zone.WaitForLeave);
    player->Position.X = 1990.0f;
    story::SetStoryProgressForTests(*progress, StoryBeat::FirstGateOpened);
    zone.OnTouch(Player::AxisHorizontal);
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameTurretRoom);
}

// Over a drop into a room the story keeps shut, Down does nothing: the opening is floor.
TEST_F(ExitTest, ADropIntoARoomTheStoryKeepsShutIsFloor) {
    DropEntrance drop({300.0f, 400.0f});
    player->Position = {310.0f, 400.0f};
    story::SetStoryProgressForTests(*progress, StoryBeat::NewGame);
    Keys({InputState::DownKey});
    drop.OnTouch(Player::AxisVertical);
    EXPECT_FALSE(player->Scripted);
    story::SetStoryProgressForTests(*progress, StoryBeat::ForgeGuardianDefeated);
    drop.OnTouch(Player::AxisVertical);
    EXPECT_TRUE(player->Scripted);
}

TEST_F(ExitTest, UnsafeTargetNeverReachesTheRequest) {
    LevelExitZone zone(11, "../../outside.tmx", {2000.0f, 448.0f});
    player->Position = {1990.0f, 500.0f};
    zone.OnTouch(Player::AxisHorizontal);
    zone.OnTouch(Player::AxisHorizontal);
    EXPECT_FALSE(MainGame::SwitchPending);
    EXPECT_TRUE(MainGame::NextLevelName.empty());
}

TEST_F(ExitTest, DropEntranceWalksSinksAndRequests) {
    // The drops lead under the old mine, which the story opens on the way back from the forge.
    story::SetStoryProgressForTests(*progress, StoryBeat::ForgeGuardianDefeated);
    DropEntrance drop({300.0f, 400.0f});
    player->Position = {310.0f, 400.0f};
    drop.Update(Time());
    EXPECT_FLOAT_EQ(player->Position.X, 310.0f);  // idle until Down is pressed on it
    Keys({InputState::DownKey});
    drop.OnTouch(Player::AxisVertical);
    ASSERT_TRUE(player->Scripted);
    for (int i = 0; i < 10; ++i) drop.Update(Time());
    EXPECT_FLOAT_EQ(player->Position.X, 320.0f);
    EXPECT_FALSE(MainGame::SwitchPending);
    for (int i = 0; i < 4; ++i) drop.Update(Time());
    EXPECT_FLOAT_EQ(player->Position.Y, 404.0f);
    drop.Update(Time());
    EXPECT_TRUE(MainGame::SwitchPending);
    EXPECT_EQ(MainGame::NextEntryId.load(), DropEntrance::DropEntryId);
    EXPECT_EQ(MainGame::NextLevelName, levelname::LevelNameDropSecond);
}

// From a room whose entrances lead to the first drop level (the room's rule, given by that level
// itself) the drop leads there, where the same rule sinks the player in from above; from any other to
// the second, where he rises.
TEST_F(ExitTest, TheDropEntranceAndItsArrivalShareOneMarker) {
    const struct {
        std::string level;
        bool deeper;
        const char* target;
        fw::Vector2 arrival;
        int steps;
    } cases[] = {
        {levelname::LevelNameDropFirst, true, levelname::LevelNameDropFirst, {224.0f, 128.0f}, -64},
        {"room.tmx", false, levelname::LevelNameDropSecond, {732.0f, 584.0f}, 64},
    };
    story::SetStoryProgressForTests(*progress, StoryBeat::ForgeGuardianDefeated);
    for (const auto& c : cases) {
        level->Name = c.level;
        level->GiveRoomRules<DropEntrance::Rules>().LeadsToTheFirstDrop = c.deeper;
        MainGame::SwitchPending = false;
        DropEntrance drop({300.0f, 400.0f});
        player->Position = {320.0f, 404.0f};  // over the spot and sunk in
        player->Scripted = true;
        drop.Update(Time());
        ASSERT_TRUE(MainGame::SwitchPending) << c.level;
        EXPECT_EQ(MainGame::NextLevelName, c.target) << c.level;
        Level arrived;
        arrived.Name = MainGame::NextLevelName;
        arrived.GiveRoomRules<DropEntrance::Rules>().LeadsToTheFirstDrop = c.deeper;
        LevelEntry::PlaceAtDropEntrance(arrived, *player);
        EXPECT_EQ(player->Position, c.arrival) << c.level;
        EXPECT_EQ(player->StepCount, c.steps) << c.level;
    }
}

}  // namespace
}  // namespace game
