// The foe mode's keys, read-out and copy as the kinds declare them: which key wins when two are
// held, the presses that cycle or flip a value, the panel's line order, and the values a copy or a
// move carries besides those the file keeps.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editor/EnemyEditor.h"
#include "editor/FoeWriter.h"
#include "enemies/contact/LeapingSplasher.h"
#include "enemies/contact/ShuttleHazard.h"
#include "enemies/contact/SweepHazard.h"
#include "enemies/shooters/FixedTurret.h"
#include "enemies/shooters/RailTurret.h"
#include "enemies/spawners/FlyerNest.h"
#include "enemies/spawners/Hatchery.h"
#include "shell/MainGame.h"

namespace game::test {
namespace {

using K = fw::Keys;

// Each test gets a fresh foe mode wired in as the active one, with the base fixture's level and
// selection behind it. A test puts a foe in the level, selects it and runs single frames through
// Frame, then looks at the foe itself.
class FoeKindKeysTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The base fixture's own editor is switched off so that the foe mode is the enabled one of
        // the two.
        editor->Enabled = false;
        foes = std::make_shared<EnemyEditor>();
        // The static and the fixture share one object, so code that goes through MainGame sees the
        // same mode the test drives.
        MainGame::EnemyEditorMode = foes;
        foes->Enabled = true;
        foes->ViewPosition = fw::Vector2(640.0f, 360.0f);
    }
    // Input has to be fed before Update, which reads it; one call is exactly one frame, so a
    // pressed key counts once.
    void Frame(const EditorInput& in) {
        Feed(in);
        foes->Update(fw::GameTime());
    }
    std::shared_ptr<EnemyEditor> foes;
};

// The reference form of dynamic_cast throws std::bad_cast on a foe of another kind, so a wrong
// type fails the test instead of reading a foreign field.
template <class T>
T& AsKind(Enemy& e) {
    return dynamic_cast<T&>(e);
}

// One frame's input on one foe and what it changed.
struct KeyCase {
    const char* Name;
    // A factory rather than a foe, so each case is built just before its frame and no case sees
    // another's changes.
    std::function<std::shared_ptr<Enemy>()> Make;
    EditorInput Input;
    std::function<void(Enemy&)> Check;
};

TEST_F(FoeKindKeysTest, KeysThatWinOrCycle) {
    const fw::Vector2 at(1000.0f, 500.0f);
    const KeyCase cases[] = {
        {"E and W held: the rail end moves, its start stays",
         [&] { return std::make_shared<RailTurret>(at, 0.0f); },
         {.held = {K::E, K::W}, .pressed = {K::Right}},
         [&](Enemy& e) {
             // Had W won, the start would have moved; an unchanged start and position show that E
             // alone took the press.
             EXPECT_EQ(AsKind<RailTurret>(e).RailStart, at);
             EXPECT_EQ(AsKind<RailTurret>(e).RailEnd, at + fw::Vector2(132.0f, 0.0f));
             EXPECT_EQ(e.Position, at);
         }},
        {"G and slash held: the range changes, the depth does not",
         [&] {
             auto f = std::make_shared<FixedTurret>(at);
             // One Up adds 32, so 100 becomes 132. Depth gets a known value too, to show that
             // slash did not also act.
             f->PatrolRange = 100;
             f->Depth = 50.0f;
             return f;
         },
         {.held = {K::G, K::OemQuestion}, .pressed = {K::Up}},
         [](Enemy& e) {
             EXPECT_EQ(e.PatrolRange, 132);
             EXPECT_EQ(e.Depth, 50.0f);
         }},
        {"F pressed sends the nest out the other way",
         [&] {
             auto n = std::make_shared<FlyerNest>(at);
             n->Facing = 1;
             return n;
         },
         {.held = {}, .pressed = {K::F}},
         [](Enemy& e) { EXPECT_EQ(e.Facing, -1); }},
        {"W with Down: the hatchery's release pause",
         [&] {
             auto h = std::make_shared<Hatchery>(at);
             // A hatchery keeps its release pause in Velocity.X; one Down takes it from 5 to 4.
             h->Velocity.X = 5.0f;
             return h;
         },
         {.held = {K::W}, .pressed = {K::Down}},
         [](Enemy& e) { EXPECT_EQ(e.Velocity.X, 4.0f); }},
        {"W pressed flattens the arc: 0 to 1",
         [&] {
             auto f = std::make_shared<FixedTurret>(at);
             f->Velocity.X = 0.0f;
             return f;
         },
         {.held = {}, .pressed = {K::W}},
         [](Enemy& e) { EXPECT_EQ(e.Velocity.X, 1.0f); }},
        {"W pressed: any other arc back to 0",
         [&] {
             auto f = std::make_shared<FixedTurret>(at);
             // Adding 1 or changing the sign would both give 0.5 here, so only a reset gives the
             // expected 0.
             f->Velocity.X = -0.5f;
             return f;
         },
         {.held = {}, .pressed = {K::W}},
         [](Enemy& e) { EXPECT_EQ(e.Velocity.X, 0.0f); }},
        {"T with Right moves the shuttle's near end, not the shuttle",
         [&] { return std::make_shared<ShuttleHazard>(at); },
         {.held = {K::T, K::LeftShift}, .pressed = {K::Right}},
         [&](Enemy& e) {
             // With shift held one press is worth 32 units, against 4 in the next case without it.
             EXPECT_EQ(e.SpawnPosition, at + fw::Vector2(32.0f, 0.0f));
             EXPECT_EQ(e.Position, at);
         }},
        {"the arrows alone leave a shuttle's far end where it is",
         [&] { return std::make_shared<ShuttleHazard>(at); },
         {.held = {}, .pressed = {K::Left}},
         [&](Enemy& e) {
             EXPECT_EQ(e.Position, at - fw::Vector2(4.0f, 0.0f));
             // The far point is a place in the level, not an offset: it stays 100 below where the
             // shuttle was built.
             EXPECT_EQ(AsKind<ShuttleHazard>(e).FarPoint, at + fw::Vector2(0.0f, 100.0f));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The list is replaced, not added to, so index 0 in the selection below is always this
        // case's foe.
        level->Foes = {c.Make()};
        Select({0});
        MainGame::EditorSelectionLevel = level;
        Frame(c.Input);
        c.Check(*level->Foes[0]);
    }
}

TEST_F(FoeKindKeysTest, TheReadoutRunsDownThePanel) {
    RailTurret rail(fw::Vector2(64.0f, 64.0f), fw::Pi);
    const auto lines = EnemyEditor::Readout(rail);
    // Fatal on a wrong count, because the checks below index into the lines.
    ASSERT_EQ(lines.size(), 7u) << "heading, rail start and end, range, depth, kind, position";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the number after it open.
    EXPECT_EQ(lines[0].Text.rfind("Heading: ", 0), 0u) << lines[0].Text;
    EXPECT_NE(lines[0].Text.find(" rad (R on the preview)"), std::string::npos) << lines[0].Text;
    EXPECT_EQ(lines[1].Text.rfind("Rail start (W): ", 0), 0u) << lines[1].Text;
    EXPECT_EQ(lines[2].Text.rfind("Rail end (E): ", 0), 0u) << lines[2].Text;
    // Strictly rising offsets also rule out two lines drawn on the same row.
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_LT(lines[i - 1].Offset, lines[i].Offset) << i;
}

TEST_F(FoeKindKeysTest, ACopyCarriesItsTunedValuesAndItsPlacesPoints) {
    SweepHazard sweep(fw::Vector2(100.0f, 100.0f));
    sweep.SweepWidth = 300;
    auto sweepCopy = FoeWriter::CopyAt(sweep, fw::Vector2(500.0f, 100.0f));
    ASSERT_NE(sweepCopy, nullptr);
    EXPECT_EQ(AsKind<SweepHazard>(*sweepCopy).SweepWidth, 300);

    LeapingSplasher jumper(fw::Vector2(100.0f, 100.0f));
    jumper.TicksPerCycle = 4;
    auto jumperCopy = FoeWriter::CopyAt(jumper, fw::Vector2(500.0f, 100.0f));
    ASSERT_NE(jumperCopy, nullptr);
    EXPECT_EQ(AsKind<LeapingSplasher>(*jumperCopy).TicksPerCycle, 4);

    ShuttleHazard shuttle(fw::Vector2(128.0f, 128.0f));
    shuttle.FarPoint = fw::Vector2(256.0f, 128.0f);
    auto shuttleCopy = FoeWriter::CopyAt(shuttle, fw::Vector2(192.0f, 192.0f));
    ASSERT_NE(shuttleCopy, nullptr);
    // The copy lies (64, 64) from the original, and the far point moves by as much: (256, 128)
    // becomes (320, 192).
    EXPECT_EQ(AsKind<ShuttleHazard>(*shuttleCopy).FarPoint, fw::Vector2(320.0f, 192.0f));
}

}  // namespace
}  // namespace game::test
