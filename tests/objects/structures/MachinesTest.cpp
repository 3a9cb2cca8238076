// Platform generators and their platforms, timed hazards, the two jet vents and the arena gate: each
// kind's cycle frame by frame on a small room, and where it carries, holds or kills the player.
#include <memory>

#include "combat/Particle.h"
#include "names/CueNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/structures/ArenaGate.h"
#include "objects/structures/DirectedJetVent.h"
#include "objects/structures/GeneratedPlatform.h"
#include "objects/structures/JetVent.h"
#include "objects/structures/PlatformGenerator.h"
#include "objects/structures/TimedInteractiveObject.h"
#include "player/ThrownObject.h"

namespace game {
namespace {

class MachineTest : public test::ObjectTest {
protected:
    template <class T, class... Args>
    std::shared_ptr<T> Place(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        level->Objects.push_back(object);
        return object;
    }
    // One update pass over the room's objects as the gameplay frame walks them: by index, the count
    // read again at every step, a dead object removed right after its update.
    void UpdatePass(int ms = 16) {
        for (size_t i = 0; i < level->Objects.size(); ++i) {
            const auto object = level->Objects[i];
            object->Update(Time(ms));
            if (!object->Alive) level->Objects.erase(level->Objects.begin() + static_cast<long>(i--));
        }
    }
    // The player standing on a platform's top: his feet box meets its strip.
    void StandOn(const LevelObject& platform) {
        player->Position = {platform.Position.X + 40.0f, platform.Position.Y - 60.0f};
        player->Velocity = {0.0f, 3.0f};
        player->Boosting = false;
    }
    template <class T>
    size_t Count() const {
        size_t n = 0;
        for (const auto& o : level->Objects) n += dynamic_cast<T*>(o.get()) != nullptr;
        return n;
    }
    template <class T>
    std::shared_ptr<T> First() const {
        for (const auto& o : level->Objects)
            if (auto t = std::dynamic_pointer_cast<T>(o)) return t;
        return nullptr;
    }
};

const fw::Vector2 At{640.0f, 768.0f};

// ---- Platform generators ------------------------------------------------------------------------

TEST_F(MachineTest, GeneratorOpensWhileStoodOnAndEmitsAsTheHatchPassesItsLastFrame) {
    auto generator = Place<PlatformGenerator>(At);
    int emittedAt = 0;
    for (int frame = 1; frame <= 60 && emittedAt == 0; ++frame) {
        StandOn(*generator);
        generator->OnTouch(Player::AxisVertical);
        EXPECT_TRUE(player->OnGround);
        EXPECT_EQ(generator->OpenTimer, PlatformGenerator::OpenHoldFrames);
        UpdatePass();
        // One hatch frame per 70 ms: five frames of 16 ms each.
        if (Count<GeneratedPlatform>() == 0) {
            EXPECT_EQ(generator->Frame, frame / 5) << frame;
        }
        if (generator->Frame == 1 && frame == 5) ClearCues();
        if (Count<GeneratedPlatform>() > 0) emittedAt = frame;
    }
    EXPECT_EQ(emittedAt, 45);
    EXPECT_EQ(generator->Frame, PlatformGenerator::LastHatchFrame);
    EXPECT_EQ(generator->Cooldown, PlatformGenerator::CooldownFrames);
    EXPECT_TRUE(Heard(cue::CueGeneratorHatch));
    EXPECT_TRUE(Heard(cue::CueGeneratorEmit));
    auto platform = First<GeneratedPlatform>();
    // Appended during the pass, it moved once already: 4 right of the hatch, one unit up.
    EXPECT_EQ(platform->Position, At + fw::Vector2(4.0f, -1.0f));
    EXPECT_EQ(platform->Parameter, fw::Vector2(0.0f, -1.0f));
    // During the cooldown the generator lands nobody.
    StandOn(*generator);
    player->OnGround = false;
    generator->OnTouch(Player::AxisVertical);
    EXPECT_FALSE(player->OnGround);
}

TEST_F(MachineTest, GeneratorClosesAfterThePlayerLeavesThenIdles) {
    auto generator = Place<PlatformGenerator>(At);
    StandOn(*generator);
    generator->OnTouch(Player::AxisVertical);
    // Three frames of opening after the last landing, then one step back per 70 ms.
    for (int i = 0; i < 3; ++i) UpdatePass(71);
    EXPECT_EQ(generator->Frame, 3);
    EXPECT_EQ(generator->OpenTimer, 0);
    UpdatePass(71);
    EXPECT_EQ(generator->Frame, 2);
    UpdatePass(71);
    UpdatePass(71);
    EXPECT_EQ(generator->Frame, 0);
    for (int i = 0; i < 9; ++i) UpdatePass(71);
    EXPECT_EQ(generator->Idle.Frame, 0) << "nine idle steps wrap 8 to 0";
}

TEST_F(MachineTest, GeneratorsTakeInPlatformsAtTheirHeightOnlyOnceTheirCooldownIsOver) {
    const struct {
        fw::Vector2 Velocity;
        int FramesToTakeIn;  // after the emission; 0: never (within 200 frames)
    } cases[] = {
        {{0.0f, -1.0f}, 0},   // 21 units up when the cooldown ends
        {{0.0f, -0.1f}, 20},  // still within 3 units of its own height
        {{2.0f, 0.0f}, 20},   // sideways: it stays at the height
        {{0.0f, -0.2f}, 0},   // 4.2 units up after 21 moves
    };
    for (const auto& c : cases) {
        level->Objects.clear();
        auto generator = Place<PlatformGenerator>(At);
        generator->Parameter = c.Velocity;
        generator->Frame = PlatformGenerator::LastHatchFrame;
        generator->OpenTimer = 1;
        generator->FrameTimer = 70.0f;
        UpdatePass();
        ASSERT_EQ(Count<GeneratedPlatform>(), 1u);
        int takenIn = 0;
        for (int frame = 1; frame <= 200 && takenIn == 0; ++frame) {
            UpdatePass();
            if (Count<GeneratedPlatform>() == 0) takenIn = frame;
        }
        EXPECT_EQ(takenIn, c.FramesToTakeIn) << c.Velocity.X << "," << c.Velocity.Y;
        EXPECT_EQ(generator->Occupied, c.FramesToTakeIn != 0);
    }
}

TEST_F(MachineTest, APlatformIsTakenInByAnyReadyGeneratorAtItsHeightHoweverFar) {
    auto near = Place<PlatformGenerator>(fw::Vector2(640.0f, 400.0f));
    auto far = Place<PlatformGenerator>(fw::Vector2(2200.0f, 300.0f));
    near->Cooldown = 50;  // still cooling down: the platform passes it by
    auto platform = Place<GeneratedPlatform>(fw::Vector2(644.0f, 420.0f), fw::Vector2(0.0f, -2.0f));
    for (int i = 0; i < 12; ++i) UpdatePass();
    EXPECT_TRUE(platform->Alive) << "passed the generator whose cooldown runs";
    EXPECT_FALSE(near->Occupied);
    for (int i = 0; i < 60 && platform->Alive; ++i) UpdatePass();  // at 302 after 59 frames
    EXPECT_FALSE(platform->Alive);
    EXPECT_TRUE(far->Occupied);
    EXPECT_EQ(far->Frame, 0);
}

TEST_F(MachineTest, OccupiedGeneratorLandsThePlayerButStaysShutUntilHeStepsOff) {
    auto generator = Place<PlatformGenerator>(At);
    generator->Occupied = true;
    StandOn(*generator);
    generator->OnTouch(Player::AxisVertical);
    EXPECT_TRUE(player->OnGround);
    UpdatePass();
    EXPECT_TRUE(generator->Occupied);
    EXPECT_EQ(generator->Frame, 0) << "the landing's opening is cancelled";
    player->Position = {At.X - 300.0f, At.Y - 64.0f};
    UpdatePass();
    EXPECT_FALSE(generator->Occupied);
}

TEST_F(MachineTest, GeneratedPlatformLandingRuleAndCarry) {
    const struct {
        float Vy;
        bool Hovering;
        float FeetGap;  // units between the feet box's bottom and the strip's top (negative: overlap)
        bool Lands;
    } cases[] = {
        {3.0f, false, -4.0f, true},    {-9.9f, false, -4.0f, true},
        {-10.0f, false, -4.0f, false},  // rising at 10 or more passes through
        {3.0f, true, -4.0f, false},     // hovering falls through
        {3.0f, false, 0.0f, false},     // feet resting exactly on the strip's top edge
        {3.0f, false, -23.0f, true},    // feet box still meets the 8-high strip
        {3.0f, false, -24.0f, false},
    };
    for (const auto& c : cases) {
        auto platform = std::make_shared<GeneratedPlatform>(At, fw::Vector2(2.0f, -1.0f));
        player->Position = {At.X + 40.0f, At.Y - 64.0f - c.FeetGap};
        player->Velocity = {0.0f, c.Vy};
        player->Boosting = c.Hovering;
        player->OnGround = false;
        player->FallTerm = 6.0f;
        platform->OnTouch(Player::AxisHorizontal);  // either pass lands him
        EXPECT_EQ(player->OnGround, c.Lands) << c.Vy << " " << c.FeetGap;
        if (!c.Lands) continue;
        EXPECT_FLOAT_EQ(player->Velocity.Y, 4.0f);
        EXPECT_FLOAT_EQ(player->FallTerm, 2.0f);
        EXPECT_EQ(player->Position, fw::Vector2(At.X + 42.0f, At.Y - 64.0f - 1.0f)) << "carried by its velocity";
    }
}

TEST_F(MachineTest, AGeneratedPlatformFarOutsideThePlayfieldIsRemoved) {
    // The room's playfield is 40 x 20 cells from (0, 0): 2560 x 1280 units.
    auto platform = Place<GeneratedPlatform>(fw::Vector2(640.0f, -1000.0f), fw::Vector2(0.0f, -8.0f));
    int frames = 0;
    while (platform->Alive && frames < 1000) {
        UpdatePass();
        ++frames;
    }
    EXPECT_FALSE(platform->Alive);
    EXPECT_LE(platform->Position.Y + 16.0f, -1024.0f);
    EXPECT_GT(platform->Position.Y + 16.0f, -1024.0f - 8.0f);
    EXPECT_TRUE(level->Objects.empty());
}

// ---- Timed hazards ------------------------------------------------------------------------------

TEST_F(MachineTest, TimedHazardCycleWithDefaults) {
    auto hazard = Place<TimedInteractiveObject>(1, At);
    const struct {
        int Frame;  // 16 ms frames since creation
        int Sprite;
        bool Burning;
        int Step;
    } checkpoints[] = {
        {25, 0, false, 0},  {26, 0, false, 1},  // a step ends on the first total above 400 ms
        {52, 0, false, 2},  {53, 1, false, 2},  // the warning flicker in the step before ignition
        {59, 0, false, 2},  {66, 1, false, 2},  {71, 0, false, 2},
        {78, 2, true, 3},   {81, 2, true, 3},   {82, 3, true, 3},
        {87, 4, true, 3},   {92, 5, true, 3},   {150, 5, true, 5},  // holds at 5 while it burns
        {156, 6, false, 0}, {160, 7, false, 0}, {170, 9, false, 0},
        {175, 0, false, 0}, {234, 2, true, 3},  // the next cycle
    };
    int frame = 0;
    for (const auto& c : checkpoints) {
        while (frame < c.Frame) {
            if (frame == 77 || frame == 155) ClearCues();
            UpdatePass();
            ++frame;
            if (frame == 78) {
                EXPECT_TRUE(Heard(cue::CueTimedHazardOn));
            }
            if (frame == 156) {
                EXPECT_TRUE(Heard(cue::CueTimedHazardOff));
            }
        }
        EXPECT_EQ(hazard->Frame, c.Sprite) << c.Frame;
        EXPECT_EQ(hazard->Burning, c.Burning) << c.Frame;
        EXPECT_EQ(hazard->Step, c.Step) << c.Frame;
    }
}

TEST_F(MachineTest, TimedHazardKillsOnlyInItsDeadlyFramesAndMiddleSquare) {
    const struct {
        int Sprite;
        fw::Vector2 Player;  // offset from the hazard
        const char* Axis;
        int Invulnerable;
        bool Dies;
    } cases[] = {
        {3, {0.0f, 0.0f}, "x", 0, false},  // still igniting
        {4, {0.0f, 0.0f}, "x", 0, true},
        {7, {0.0f, 0.0f}, "x", 0, true},  // the first frames of going out still kill
        {8, {0.0f, 0.0f}, "x", 0, false},
        {5, {0.0f, 0.0f}, "y", 0, false},    // the vertical pass never kills
        {5, {0.0f, 0.0f}, "x", 30, false},   // invulnerable
        {5, {-40.0f, 0.0f}, "x", 0, false},  // meets the box but not its middle square (his box ends at +16)
        {5, {-39.0f, 0.0f}, "x", 0, true},
        {5, {0.0f, 48.0f}, "x", 0, false},
    };
    for (const auto& c : cases) {
        MainGame::PlayerInstance = player = std::make_shared<Player>();
        auto hazard = std::make_shared<TimedInteractiveObject>(1, At);
        hazard->Frame = c.Sprite;
        player->Position = At + c.Player;
        player->Invulnerable = c.Invulnerable;
        hazard->OnTouch(c.Axis);
        EXPECT_EQ(player->DeathTimer > 0.0f, c.Dies) << c.Sprite << " " << c.Axis << " " << c.Player.X;
    }
}

TEST_F(MachineTest, TimedHazardOddSteps) {
    const struct {
        int On, Off, Cycle;
        int Ignitions;  // within three cycles of six steps
        bool BurningAtEnd;
    } cases[] = {
        {3, 3, 6, 3, true},   // never goes out: it ignites again at that step of every cycle
        {7, 6, 6, 0, false},  // the step returns to 0 before it could ignite
        {1, 2, 3, 6, false},
    };
    for (const auto& c : cases) {
        level->Objects.clear();
        auto hazard = Place<TimedInteractiveObject>(1, At);
        hazard->OnStep = c.On;
        hazard->OffStep = c.Off;
        hazard->CycleSteps = c.Cycle;
        int ignitions = 0;
        for (int step = 0; step < 18; ++step) {
            hazard->Frame = 5;  // as if burning steadily: an ignition puts it back to 2
            hazard->StepTimer = 400.0f;
            UpdatePass(1);
            ignitions += hazard->Step == c.On && hazard->Frame == TimedInteractiveObject::IgniteFrame;
        }
        EXPECT_EQ(ignitions, c.Ignitions) << c.On << "/" << c.Off << "/" << c.Cycle;
        EXPECT_EQ(hazard->Burning, c.BurningAtEnd);
    }
}

// ---- Jet vents ----------------------------------------------------------------------------------

TEST_F(MachineTest, JetVentEruptsEveryOtherTwoSecondsWithItsFrames) {
    auto vent = Place<JetVent>(At);
    int frame = 0;
    const auto runTo = [&](int until) {
        while (frame < until) {
            UpdatePass();
            ++frame;
        }
    };
    runTo(125);
    EXPECT_EQ(vent->Phase, JetVent::PhaseIdle);
    EXPECT_LE(vent->Vent.Frame, 1) << "idle loops frames 0 and 1";
    ClearCues();
    runTo(126);  // 2016 ms: the clock steps
    EXPECT_EQ(vent->Phase, JetVent::PhaseErupting);
    runTo(150);
    EXPECT_TRUE(Heard(cue::CueVentErupt));
    EXPECT_TRUE(vent->Vent.Frame == 5 || vent->Vent.Frame == 6);
    EXPECT_TRUE(vent->Erupting());
    ClearCues();
    runTo(252);
    EXPECT_EQ(vent->Phase, JetVent::PhaseDyingDown);
    runTo(270);
    EXPECT_TRUE(Heard(cue::CueVentDieDown));
    EXPECT_EQ(vent->Phase, JetVent::PhaseIdle) << "the frames past 8 end the dying down";
    EXPECT_FALSE(vent->Erupting());
}

TEST_F(MachineTest, VentTimersStepOnlyAboveTheirLength) {
    auto vent = Place<DirectedJetVent>(At);
    vent->Vent.FrameTimer = 34.0f;
    vent->SecondTimer = 984.0f;
    UpdatePass(16);  // exactly 50 and 1000: no step
    EXPECT_EQ(vent->Vent.Frame, 0);
    EXPECT_EQ(vent->SecondCount, 0);
    UpdatePass(1);
    EXPECT_EQ(vent->Vent.Frame, 1);
    EXPECT_EQ(vent->SecondCount, 1);
    EXPECT_EQ(vent->Vent.FrameTimer, 0.0f) << "the remainder is dropped";
}

TEST_F(MachineTest, DirectedVentSecondsTable) {
    const struct {
        int Start, End, Cycle;
        bool EverErupting;  // its phase 1
        bool EverHarmful;   // frames 5 to 7, by an eruption or a dying down from idle
        int PhaseAfter;     // after twelve seconds and a little
    } cases[] = {
        {2, 4, 4, true, true, JetVentBase::PhaseIdle},
        {0, 4, 4, false, true, JetVentBase::PhaseIdle},  // second 0 is never counted to
        {5, 4, 4, false, true, JetVentBase::PhaseIdle},  // beyond the cycle
        {0, 0, 4, false, false, JetVentBase::PhaseIdle},
        {2, 0, 4, true, true, JetVentBase::PhaseErupting},  // never told to die down: erupts for good
        {2, 2, 4, false, true, JetVentBase::PhaseIdle},     // straight to dying down through frames 5 to 7
    };
    for (const auto& c : cases) {
        level->Objects.clear();
        auto vent = Place<DirectedJetVent>(At);
        vent->StartSecond = c.Start;
        vent->EndSecond = c.End;
        vent->CycleSeconds = c.Cycle;
        bool erupting = false;
        bool harmful = false;
        ClearCues();
        for (int i = 0; i < 12 * 63 + 40; ++i) {
            UpdatePass();
            erupting = erupting || vent->Phase == JetVentBase::PhaseErupting;
            harmful = harmful || vent->Erupting();
        }
        EXPECT_EQ(erupting, c.EverErupting) << c.Start << "/" << c.End;
        EXPECT_EQ(harmful, c.EverHarmful) << c.Start << "/" << c.End;
        EXPECT_EQ(vent->Phase, c.PhaseAfter) << c.Start << "/" << c.End;
        if (c.Start == c.End && c.Start > 0) {
            EXPECT_FALSE(Heard(cue::CueVentErupt)) << "phase 1 is skipped";
        }
    }
}

TEST_F(MachineTest, UprightVentRimsMouthAndColumn) {
    // The vent's box is 128 x 492 at At; the base's top is 300 below its top.
    const struct {
        fw::Vector2 Player;  // offset from the vent
        const char* Axis;
        int VentFrame;
        int PowerUp;
        fw::Vector2 Expected;  // offset after the touch
        bool Landed, Held;
    } cases[] = {
        {{-20.0f, 310.0f}, "y", 0, 0, {-20.0f, 300.0f}, true, false},   // over the left rim
        {{100.0f, 310.0f}, "y", 0, 0, {100.0f, 300.0f}, true, false},   // over the right rim
        {{10.0f, 310.0f}, "y", 0, 0, {10.0f, 300.0f}, false, true},     // fully in the mouth, idle too
        {{10.0f, 310.0f}, "y", 0, 100, {10.0f, 310.0f}, false, false},  // powered up: neither
        {{10.0f, 200.0f}, "y", 5, 0, {10.0f, 200.0f}, false, false},    // above the base: no landing
        {{10.0f, 100.0f}, "x", 5, 0, {10.0f, 100.0f}, false, true},     // in the blazing column
        {{10.0f, 100.0f}, "x", 4, 0, {10.0f, 100.0f}, false, false},    // building up: harmless
        {{10.0f, 100.0f}, "x", 7, 0, {10.0f, 100.0f}, false, true},
        {{-8.0f, 100.0f}, "x", 5, 0, {-8.0f, 100.0f}, false, false},    // reaching past the column's side
        {{80.0f, 400.0f}, "x", 0, 0, {121.0f, 400.0f}, false, false},   // pushed out right: 128 - 7
        {{-40.0f, 400.0f}, "x", 0, 0, {-57.0f, 400.0f}, false, false},  // airborne on the left
    };
    for (const auto& c : cases) {
        MainGame::PlayerInstance = player = std::make_shared<Player>();
        auto vent = std::make_shared<JetVent>(At);
        vent->Vent.Frame = c.VentFrame;
        player->Position = At + c.Player;
        player->PowerUpTimer = c.PowerUp;
        player->Velocity = {3.0f, 5.0f};
        vent->OnTouch(c.Axis);
        EXPECT_EQ(player->Position, At + c.Expected) << c.Player.X << "," << c.Player.Y << " " << c.Axis;
        EXPECT_EQ(player->OnGround, c.Landed) << c.Player.X << "," << c.Player.Y << " " << c.Axis;
        EXPECT_EQ(player->HazardTimer == 900.0f, c.Held) << c.Player.X << "," << c.Player.Y << " " << c.Axis;
        if (c.Landed) {
            EXPECT_EQ(player->Velocity.Y, 0.0f);
        }
    }
}

TEST_F(MachineTest, HangingAndSidewaysVents) {
    const struct {
        float Orientation;
        fw::Vector2 Size;
        fw::Vector2 Player;
        const char* Axis;
        fw::Vector2 Expected;
        bool Landed, Held;
    } cases[] = {
        // Hanging: the base is the top 128; the hazard holds him 300 below the vent's top.
        {3.0f, {128.0f, 492.0f}, {10.0f, 100.0f}, "y", {10.0f, 300.0f}, false, true},
        {3.0f, {128.0f, 492.0f}, {-20.0f, 100.0f}, "y", {-20.0f, 128.0f}, true, false},
        {3.0f, {128.0f, 492.0f}, {10.0f, 300.0f}, "x", {10.0f, 300.0f}, false, true},
        // Pointing right (box 492 x 128): the base is the left 128, stood on from above.
        {2.0f, {492.0f, 128.0f}, {20.0f, -30.0f}, "y", {20.0f, -64.0f}, true, false},
        {2.0f, {492.0f, 128.0f}, {20.0f, 100.0f}, "y", {20.0f, 128.0f}, false, false},
        {2.0f, {492.0f, 128.0f}, {300.0f, 30.0f}, "x", {300.0f, 30.0f}, false, true},
        {2.0f, {492.0f, 128.0f}, {300.0f, 30.0f}, "y", {300.0f, 30.0f}, false, true},
        // Pointing left: the base is the right end, from 364.
        {4.0f, {492.0f, 128.0f}, {400.0f, -30.0f}, "y", {400.0f, -64.0f}, true, false},
        {4.0f, {492.0f, 128.0f}, {100.0f, 30.0f}, "y", {100.0f, 30.0f}, false, true},
        // Any other way: untouched.
        {5.0f, {128.0f, 492.0f}, {10.0f, 310.0f}, "y", {10.0f, 310.0f}, false, false},
    };
    for (const auto& c : cases) {
        MainGame::PlayerInstance = player = std::make_shared<Player>();
        auto vent = std::make_shared<DirectedJetVent>(At);
        vent->Parameter.X = c.Orientation;
        vent->Size = c.Size;
        vent->Vent.Frame = 6;
        player->Position = At + c.Player;
        player->Velocity = {0.0f, -20.0f};
        vent->OnTouch(c.Axis);
        EXPECT_EQ(player->Position, At + c.Expected) << c.Orientation << " " << c.Player.X << " " << c.Axis;
        EXPECT_EQ(player->OnGround, c.Landed) << c.Orientation << " " << c.Player.X << " " << c.Axis;
        EXPECT_EQ(player->HazardTimer == 900.0f, c.Held) << c.Orientation << " " << c.Player.X << " " << c.Axis;
        if (c.Orientation == 2.0f && c.Expected.Y == 128.0f) {
            EXPECT_EQ(player->Velocity.Y, -12.0f);
        }
    }
}

TEST_F(MachineTest, VentParticlesRiseFromTheMouthOrTheColumn) {
    auto vent = Place<JetVent>(At);
    for (int blaze : {0, 5}) {
        MainGame::Particles.clear();
        vent->Vent.Frame = blaze;
        for (int i = 0; i < 200; ++i) {
            vent->Vent.FrameTimer = 0.0f;
            vent->PhaseTimer = 0.0f;
            vent->Update(Time(1));
        }
        ASSERT_FALSE(MainGame::Particles.empty());
        EXPECT_EQ(MainGame::Particles.size() % 2, 0u) << "two at a time";
        for (const auto& p : MainGame::Particles) {
            const float dx = p->Position.X - At.X;
            const float dy = p->Position.Y - At.Y;
            if (blaze) {
                EXPECT_EQ(dy, 30.0f);
                EXPECT_GE(dx, 50.0f);
                EXPECT_LE(dx, 50.0f + 27.0f);  // 128 - 100 - 1
            } else {
                EXPECT_TRUE(dy == 364.0f || dy == 354.0f);
                EXPECT_LE(dx, 40.0f + 47.0f);  // 128 - 80 - 1
            }
            EXPECT_EQ(p->Velocity, fw::Vector2(0.0f, -2.0f));
            EXPECT_GE(p->Fade, 222.0f);
            EXPECT_LE(p->Fade, 254.0f);
        }
    }
    // A vent narrower than its spread: the range's lower end is taken, never a fault.
    vent->Size.X = 40.0f;
    MainGame::Particles.clear();
    for (int i = 0; i < 100; ++i) vent->Update(Time(1));
    for (const auto& p : MainGame::Particles)
        EXPECT_TRUE(p->Position.X == At.X + 50.0f || p->Position.X == At.X + 40.0f);
}

// ---- The arena gate -----------------------------------------------------------------------------

TEST_F(MachineTest, ArenaGateWallsAndTopWhileRaised) {
    const struct {
        float GateY;
        fw::Vector2 Player;  // offset from the gate's X and its Y
        const char* Axis;
        bool OnGround, HoldRight;
        fw::Vector2 Expected;
    } cases[] = {
        {400.0f, {100.0f, 50.0f}, "x", false, false, {168.0f, 50.0f}},  // right side: X + W - 8
        {400.0f, {-20.0f, 50.0f}, "x", false, false, {-57.0f, 50.0f}},  // airborne, not pushing
        {400.0f, {-20.0f, 50.0f}, "x", true, false, {-56.0f, 50.0f}},
        {400.0f, {-20.0f, 50.0f}, "x", false, true, {-56.0f, 50.0f}},
        {400.0f, {50.0f, 10.0f}, "y", false, false, {50.0f, -64.0f}},   // top below his: lifted on
        {400.0f, {50.0f, 0.0f}, "y", false, false, {50.0f, 0.0f}},      // level: not stopped yet
        {573.9f, {-20.0f, 50.0f}, "x", false, false, {-57.0f, 50.0f}},  // still blocks
        {574.0f, {-20.0f, 50.0f}, "x", false, false, {-20.0f, 50.0f}},  // lowered: passes
        {574.0f, {50.0f, 10.0f}, "y", false, false, {50.0f, 10.0f}},
    };
    for (const auto& c : cases) {
        MainGame::PlayerInstance = player = std::make_shared<Player>();
        Keys({});
        if (c.HoldRight) Keys({InputState::RightKey});
        auto gate = std::make_shared<ArenaGate>(fw::Vector2(840.0f, c.GateY));
        const fw::Vector2 origin(840.0f, c.GateY);
        player->Position = origin + c.Player;
        player->OnGround = c.OnGround;
        player->Velocity = {4.0f, 7.0f};
        player->FallTerm = 5.0f;
        gate->OnTouch(c.Axis);
        EXPECT_EQ(player->Position, origin + c.Expected) << c.GateY << " " << c.Player.X << " " << c.Axis;
        EXPECT_EQ(player->Velocity.Y, 7.0f) << "the gate never changes his fall";
        EXPECT_EQ(player->FallTerm, 5.0f);
        if (c.Axis == std::string("y") && c.Expected.Y == -64.0f) {
            EXPECT_TRUE(player->OnGround);
        }
    }
}

TEST_F(MachineTest, ArenaGateCapAnimatesAndBombsOnItsTopGoOff) {
    struct CountingBomb : ThrownObject {
        int Detonations = 0;
        void Detonate() override { ++Detonations; }
    };
    auto gate = Place<ArenaGate>(fw::Vector2(840.0f, 576.0f));  // lowered: it does not matter
    for (int i = 0; i < 8; ++i) UpdatePass(101);
    EXPECT_EQ(gate->Frame, 0) << "eight 100 ms frames loop";
    const struct {
        fw::Vector2 At;
        int Detonations;
    } bombs[] = {
        {{900.0f, 570.0f}, 1},  // on the top
        {{826.0f, 587.0f}, 1},  // half the bomb's square past the left edge, just below the top
        {{823.0f, 570.0f}, 0},  // beyond the edge
        {{900.0f, 588.0f}, 0},  // 12 below the top
        {{1000.0f, 565.0f}, 1},
    };
    std::vector<std::shared_ptr<CountingBomb>> made;
    for (const auto& b : bombs) {
        auto bomb = std::make_shared<CountingBomb>();
        bomb->Position = b.At;
        MainGame::ThrownObjects.push_back(bomb);
        made.push_back(bomb);
    }
    gate->DetonateThrownObjects();
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i]->Detonations, bombs[i].Detonations) << i;
}

}  // namespace
}  // namespace game
