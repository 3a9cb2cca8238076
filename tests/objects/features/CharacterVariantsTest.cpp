// The talk spot, the hovering drone, the lantern spirit, the scripted visitor and the stone that
// summons one: how each offers its talk, runs its scripts and proximity script, moves and ends.
#include <memory>
#include <vector>

#include "combat/ChargeShot.h"
#include "combat/DeathBurstEffect.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/DialogueTestSupport.h"
#include "fw/Cue.h"
#include "names/CueNames.h"
#include "objects/features/NpcSummonSpot.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/WanderingNpc.h"

namespace game::dialoguetest {
namespace {

// Drives the characters by hand: a contact pass offers or starts a talk, emptying the dialogue
// boxes stands for the player reading to the end, and the next Update lets the character notice
// it. DialogueScripts keeps the last script's id and point and a run count, which the tests read
// back.
class CharacterVariantsTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        // A talk needs the player on the ground, so this is the starting state; the prompt test
        // takes it away on purpose.
        player->OnGround = true;
    }
    // One horizontal contact pass with the action key pressed.
    template <class T>
    static void TalkPress(T& npc, const char* axis = Player::AxisHorizontal) {
        // The key goes down just for this contact and is let go afterwards, so that the next call
        // counts as a new press.
        Press();
        npc.OnTouch(axis);
        Release();
    }
    // Clears the lines of both boxes but tells the character nothing: its own Update has to run
    // before the conversation counts as over.
    static void EndDialogue() {
        MainGame::DialogueBoxInstance->Lines.clear();
        MainGame::DialogueBoxAltInstance->Lines.clear();
    }
};

TEST_F(CharacterVariantsTest, EachKindRunsItsScriptsInTurnFromItsOwnPoint) {
    struct Row {
        const char* name;
        std::shared_ptr<LevelObject> npc;
        fw::Vector2 expectedPoint;  // what the script runner is handed
    };
    auto spot = std::make_shared<SimpleNpc>(fw::Vector2(1000.0f, 448.0f));
    // The talk spot hands the script runner this separate point, while the drone hands over its
    // own position.
    spot->TalkPosition = {1200.0f, 300.0f};
    spot->ScriptCount = 2;
    // Only the first ScriptCount entries are in use: with a count of 2 the 99 must never run, and
    // the third talk goes back to 13.
    spot->ScriptIds = {13, 14, 99, 0, 0};
    auto drone = std::make_shared<ShootableNpc>(fw::Vector2(1010.0f, 448.0f));
    drone->ScriptCount = 2;
    drone->ScriptIds = {13, 14, 99, 0, 0};
    const std::vector<Row> rows = {{"talk spot", spot, {1200.0f, 300.0f}}, {"drone", drone, {1010.0f, 448.0f}}};
    for (const Row& row : rows) {
        level->Objects = {row.npc};
        std::vector<int> ran;
        for (int talk = 0; talk < 3; ++talk) {
            TalkPress(*row.npc);
            ran.push_back(DialogueScripts::LastScriptId);
            EXPECT_EQ(DialogueScripts::LastPosition, row.expectedPoint) << row.name;
            EndDialogue();
            row.npc->Update(Ms(16));  // the conversation is over
            // The talk spot starts a cooldown with its script, 1000 in the proximity test; it is
            // cleared here so that the loop need not wait it out between talks.
            if (auto* s = dynamic_cast<SimpleNpc*>(row.npc.get())) s->TalkCooldown = 0.0f;
        }
        EXPECT_EQ(ran, (std::vector<int>{13, 14, 13})) << row.name;
    }
}

TEST_F(CharacterVariantsTest, PromptRulesDifferByKind) {
    auto spot = std::make_shared<SimpleNpc>(fw::Vector2(1000.0f, 448.0f));
    auto drone = std::make_shared<ShootableNpc>(fw::Vector2(1000.0f, 448.0f));
    // No scripts: the spot offers nothing, the drone still offers its prompt but never talks.
    spot->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(player->TalkPrompt, 0);
    TalkPress(*drone);
    EXPECT_EQ(player->TalkPrompt, 3);
    EXPECT_EQ(DialogueScripts::RunCount, 0);
    EXPECT_FALSE(drone->Talking);
    // Neither in the air nor from the vertical pass nor while the bubble shows.
    spot->ScriptCount = 1;
    // The drone left a 3 here; without the reset the last check could not tell whether the spot
    // had offered a prompt. The spot now has a script, so a missing one no longer explains a
    // refusal.
    player->TalkPrompt = 0;
    player->OnGround = false;
    TalkPress(*spot);
    player->OnGround = true;
    TalkPress(*spot, Player::AxisVertical);
    // The bubble comes last because it stays up: shown earlier, it would refuse the other two
    // presses as well and hide the reason under test.
    MainGame::SpeechBubbleInstance->AddLine("t", "x", {0, 0});
    TalkPress(*spot);
    EXPECT_EQ(DialogueScripts::RunCount, 0);
    EXPECT_EQ(player->TalkPrompt, 0);
}

TEST_F(CharacterVariantsTest, ProximityScriptsTriggerOnTouchingTheSquareOnce) {
    // The player's 10 x 10 box at x 1090 just reaches a square of half side 100 around x 1000 on the
    // talk spot and the drone (touching is enough for them, unlike the walking characters).
    auto spot = std::make_shared<SimpleNpc>(fw::Vector2(981.0f, 448.0f));
    spot->AutoScriptId = 13;
    spot->AutoScriptRadius = 100;
    player->Position = {1081.0f, 448.0f};  // box 1081..1091 against square 881..1081: edges only
    spot->Update(Ms(16));
    EXPECT_EQ(DialogueScripts::RunCount, 0);
    // One unit further left the box covers 1080..1090 and overlaps the square's edge at 981 + 100
    // = 1081, which starts the script.
    player->Position = {1080.0f, 448.0f};
    spot->Update(Ms(16));
    EXPECT_EQ(DialogueScripts::RunCount, 1);
    EXPECT_TRUE(spot->Talking);
    // The cooldown still has its full value, so the update that sets it does not count it down as
    // well.
    EXPECT_EQ(spot->TalkCooldown, 1000.0f);
    EndDialogue();
    // The player still stands in the square and the boxes are empty, yet the run count has to stay
    // at 1.
    for (int i = 0; i < 3; ++i) spot->Update(Ms(16));
    EXPECT_EQ(DialogueScripts::RunCount, 1) << "once per object";
}

TEST_F(CharacterVariantsTest, DroneGlidesToItsWaypointsAndBobs) {
    auto drone = std::make_shared<ShootableNpc>(fw::Vector2(1000.0f, 400.0f));
    drone->Target = {1100.0f, 400.0f};
    drone->Update(Ms(16));
    EXPECT_FLOAT_EQ(drone->Position.X, 1003.0f) << "capped at 3 a frame";
    EXPECT_EQ(drone->FacingLeft, 0);
    // The wait timer rises on arrival and ends the loop. At 3 a frame the 100 units take at least
    // 34 updates; the limit of 400 keeps a drone that never arrives from hanging the test.
    for (int i = 0; i < 400 && drone->WaitTimer < 1.0f; ++i) drone->Update(Ms(16));
    EXPECT_GE(drone->WaitTimer, 29.0f) << "it arrived and hovers";
    EXPECT_EQ(drone->FacingLeft, 1) << "a hovering drone faces left";
    // Both extremes start at the rest position of 0 and widen with the bobbing, which has to stay
    // within 4.2 either way.
    float low = 0.0f;
    float high = 0.0f;
    for (int i = 0; i < 200; ++i) {
        drone->Update(Ms(16));
        low = std::min(low, drone->Bob.Y);
        high = std::max(high, drone->Bob.Y);
    }
    EXPECT_LT(high, 4.2f);
    EXPECT_GT(low, -4.2f);
}

// The first two hits play the hit cue and leave the drone alive; the third plays the death cue
// instead and leaves ten pieces of debris and one burst.
TEST_F(CharacterVariantsTest, ThreeChargeShotsBringTheDroneDown) {
    auto drone = std::make_shared<ShootableNpc>(fw::Vector2(1000.0f, 400.0f));
    level->Objects = {drone};
    drone->Talking = true;  // even in the middle of a conversation
    for (int hit = 1; hit <= 3; ++hit) {
        // Emptied before each hit, so that a cue found below belongs to this shot and not to the
        // one before.
        MainGame::RecentCueNames.clear();
        // Each hit uses up its shot, so the next one needs a new one.
        ChargeShot shot(fw::Vector2(1030.0f, 430.0f), fw::Vector2(0.0f, 0.0f));
        drone->OnShot(shot);
        EXPECT_FALSE(shot.Alive) << hit;
        EXPECT_EQ(drone->Alive, hit < 3) << hit;
        EXPECT_EQ(CuePlayed(cue::CueHoverNpcHit), hit < 3) << hit;
    }
    EXPECT_TRUE(CuePlayed(cue::CueHoverNpcDeath));
    EXPECT_EQ(MainGame::Debris.size(), 10u);
    int bursts = 0;
    // TimedEffects can hold other kinds of effect, so the cast picks out the death bursts.
    for (const auto& e : MainGame::TimedEffects) bursts += std::dynamic_pointer_cast<DeathBurstEffect>(e) ? 1 : 0;
    EXPECT_EQ(bursts, 1);
}

// Follows the whole visit: the press only starts the panel opening, the script runs once the panel
// is fully open, and the emptied boxes make the lantern close it and leave.
TEST_F(CharacterVariantsTest, LanternOpensItsPanelTalksClosesAndLeaves) {
    auto lantern = std::make_shared<WanderingNpc>(fw::Vector2(1000.0f, 448.0f));
    lantern->ScriptCount = 1;
    lantern->ScriptIds = {13, 0, 0, 0, 0};
    lantern->ExitDirection = {0.0f, -1.0f};
    // The player stands to the right, so the panel opens on that side and the script's point is
    // 1000 + 176 = 1176.
    player->Position = {1100.0f, 448.0f};
    TalkPress(*lantern);
    EXPECT_TRUE(lantern->Appearing);
    int updates = 0;
    while (DialogueScripts::RunCount == 0 && updates < 100) {
        lantern->Update(Ms(16));
        ++updates;
    }
    // After 24 steps the panel is at 0.02 + 24 x 0.04 = 0.98; the 25th takes it past 1 and starts
    // the script.
    EXPECT_EQ(updates, 25) << "0.04 a frame from 0.02";
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(1176.0f, 448.0f)) << "the panel's side, facing the player";
    // Pressing again while the panel shows does nothing.
    TalkPress(*lantern);
    EXPECT_EQ(DialogueScripts::RunCount, 1);
    EndDialogue();
    // One counter serves both loops: at most 10 updates to begin leaving, and 200 in all to
    // finish, so neither can run for ever.
    updates = 0;
    while (!lantern->Leaving && updates < 10) lantern->Update(Ms(16)), ++updates;
    while (lantern->Leaving && updates < 200) lantern->Update(Ms(16)), ++updates;
    EXPECT_FALSE(lantern->Talking);
    // The exit direction has no sideways part, so x stays at 1000 and only the height changes, to
    // 100 above the top edge.
    EXPECT_EQ(lantern->Target, fw::Vector2(1000.0f, -100.0f)) << "up beyond the playfield";
    EXPECT_EQ(lantern->SpeedCap, 6);
}

// Present changes at once when the visitor comes or goes, while Frame follows over many updates,
// from 0 to Shown and later to Hidden. The test checks the two apart.
TEST_F(CharacterVariantsTest, VisitorAppearsRunsItsScriptOnceHoversAndVanishes) {
    auto visitor = std::make_shared<ScriptedNpc>(fw::Vector2(1200.0f, 400.0f));
    visitor->ScriptId = 13;
    visitor->TriggerRadius = 100;
    level->Objects = {visitor};
    // The trigger square reaches from 1100 to 1300, so 1400 is outside and the 1295 used next is
    // inside.
    player->Position = {1400.0f, 448.0f};
    visitor->Update(Ms(16));
    EXPECT_FALSE(visitor->Present);
    player->Position = {1295.0f, 448.0f};  // touches the square
    visitor->Update(Ms(16));
    ASSERT_TRUE(visitor->Present);
    // The script's point lies 32 left of and 32 above the visitor's own position.
    EXPECT_EQ(DialogueScripts::LastPosition, fw::Vector2(1168.0f, 368.0f));
    EXPECT_EQ(visitor->Frame, 0);
    for (int i = 0; i < 40; ++i) visitor->Update(Ms(16));
    EXPECT_EQ(visitor->Frame, ScriptedNpc::Shown);
    // The hover moves Position itself, by no more than 4 around the starting height of 400.
    for (int i = 0; i < 200; ++i) {
        visitor->Update(Ms(16));
        EXPECT_LE(visitor->Position.Y, 404.0f);
        EXPECT_GE(visitor->Position.Y, 396.0f);
    }
    EndDialogue();
    visitor->Update(Ms(16));
    EXPECT_FALSE(visitor->Present);
    for (int i = 0; i < 60; ++i) visitor->Update(Ms(16));
    EXPECT_EQ(visitor->Frame, ScriptedNpc::Hidden);
    // The player never left the square, so a visitor able to trigger again would have raised this
    // count during the 60 updates.
    EXPECT_EQ(DialogueScripts::RunCount, 1) << "its script runs once";
}

// The visitor's arrival stops the looping song and, if it was playing, ends the power-up with it:
// timer, boost frame and afterimages are cleared together. With a silent song all three stay as
// they were.
TEST_F(CharacterVariantsTest, VisitorEndsAPowerUpOnlyWhileItsSongPlays) {
    for (bool playing : {false, true}) {
        auto song = std::make_shared<fw::Cue>(fw::Cue::Definition{"power loop", nullptr, nullptr, true, 1.0f});
        if (playing) song->Play();
        MainGame::LoopingCue = song;
        // Set again for each row, since the row with the song playing wipes them.
        player->PowerUpTimer = 500;
        player->EnergyBoost.Frame = 3;
        player->Afterimages = {fw::Vector2(1.0f, 2.0f)};
        ScriptedNpc visitor(fw::Vector2(1000.0f, 448.0f));
        visitor.ScriptId = 13;
        visitor.Update(Ms(16));
        ASSERT_TRUE(visitor.Present);
        EXPECT_EQ(player->PowerUpTimer, playing ? 0 : 500) << playing;
        EXPECT_EQ(player->EnergyBoost.Frame, playing ? 0 : 3) << playing;
        EXPECT_EQ(player->Afterimages.empty(), playing) << playing;
        EXPECT_FALSE(song->IsPlaying());
        // Empties the boxes so that the next row's visitor does not meet the lines of this one.
        EndDialogue();
    }
    // The looping cue is shared state, so it is let go before other tests run.
    MainGame::LoopingCue.reset();
}

TEST_F(CharacterVariantsTest, StoneSummonsOneVisitorPerVisit) {
    auto stone = std::make_shared<NpcSummonSpot>(fw::Vector2(1000.0f, 448.0f));
    level->Objects = {stone};
    stone->OnTouch(Player::AxisHorizontal);
    EXPECT_EQ(player->TalkPrompt, 1);
    EXPECT_EQ(level->Objects.size(), 1u) << "no press, no visitor";
    // The second press finds the visitor already called and must not add another, so the list
    // grows from 1 to 2 and no further.
    for (int press = 0; press < 2; ++press) TalkPress(*stone);
    ASSERT_EQ(level->Objects.size(), 2u);
    // The visitor is appended behind the stone, which keeps index 0.
    auto visitor = std::dynamic_pointer_cast<ScriptedNpc>(level->Objects[1]);
    ASSERT_NE(visitor, nullptr);
    EXPECT_EQ(visitor->ScriptId, NpcSummonSpot::VisitorScript);
    EXPECT_EQ(visitor->TriggerRadius, 400);
    EXPECT_EQ(visitor->Position, NpcSummonSpot::VisitorPoint());
    EXPECT_TRUE(player->Frozen) << "the player stands for the visitor";
    EXPECT_TRUE(CuePlayed(cue::CueVisitorSummon));
}

}  // namespace
}  // namespace game::dialoguetest
