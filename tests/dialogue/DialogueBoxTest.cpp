#include <string>
#include <vector>

#include "DialogueTestSupport.h"
#include "dialogue/CutsceneSprite.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/ScriptTexts.h"
#include "dialogue/Typewriter.h"
#include "enemies/bosses/CollapseSequence.h"
#include "enemies/bosses/ForgeWarden.h"
#include "fw/ContentManager.h"
#include "fw/Song.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "level/LevelQuery.h"
#include "names/AcquiredItem.h"
#include "names/CueNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
#include "objects/features/FlyingItemPickup.h"
#include "objects/features/ItemPickup.h"
#include "objects/features/MovingHazard.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/ProximityGate.h"
#include "progress/StorySteps.h"
#include "progress/StoryTriggers.h"
#include "ui/CreditsSequence.h"
#include "ui/WarpMenu.h"

namespace game::dialoguetest {
namespace {

class DialogueBoxTest : public DialogueTest {
protected:
    DialogueBox& Box() { return *MainGame::DialogueBoxInstance; }
    // Frames until the box has opened (17 frames of 15).
    void Open() {
        for (int i = 0; i < 17; ++i) Box().Update(Ms(16));
    }
    void Frame(int ms = 16) {
        Box().Update(Ms(ms));
        Release();
    }

    // Plain textures for the panel and the continue icon, and a pointer of TailWidth x TailHeight
    // texels for both boxes; and back to none.
    static constexpr int TailWidth = 8, TailHeight = 6;
    static constexpr float TailScale = 4.0f, BottomRule = 4.0f;
    void UsePlainTextures() {
        MainGame::BlankTexture = fw::Texture2D::FromPixels("blank", 1, 1, std::vector<fw::Color>{fw::Color::White()});
        MainGame::PauseButtonTexture =
            fw::Texture2D::FromPixels("buttons", 1, 1, std::vector<fw::Color>{fw::Color::White()});
        const auto tail = fw::Texture2D::FromPixels("tail", TailWidth, TailHeight,
                                                    std::vector<fw::Color>(TailWidth * TailHeight, fw::Color::White()));
        Box().TailTexture = tail;
        MainGame::DialogueBoxAltInstance->TailTexture = tail;
    }
    void DropPlainTextures() {
        MainGame::BlankTexture.reset();
        MainGame::PauseButtonTexture.reset();
        Box().TailTexture.reset();
        MainGame::DialogueBoxAltInstance->TailTexture.reset();
    }
    // The pointer among a box's draws, and the bottom of its panel's outline.
    struct Pointer {
        const fw::DrawRecord* Draw = nullptr;
        float PanelBottom = -1.0e9f;
    };
    static Pointer PointerOf(const std::vector<fw::DrawRecord>& draws) {
        Pointer found;
        for (const fw::DrawRecord& r : draws) {
            if (r.Texture == "tail") found.Draw = &r;
            if (r.Texture == "blank" && r.Source)
                found.PanelBottom = std::max(found.PanelBottom, r.Position.Y + static_cast<float>(r.Source->Height));
        }
        return found;
    }
};

TEST_F(DialogueBoxTest, OpensOverSeventeenFramesAndOnlyThenTypes) {
    Box().AddLine("Ann: ", "Ann: hello there", {900, 400}, {1000, 448});
    EXPECT_EQ(Box().Revealed, 5) << "the speaker's label shows at once";
    for (int i = 1; i <= 17; ++i) {
        Press();  // presses while opening do nothing
        Frame();
        EXPECT_EQ(Box().Fade, 15 * i);
        EXPECT_EQ(Box().Revealed, 5);
        EXPECT_EQ(Box().Lines.size(), 1u);
    }
    Frame();
    EXPECT_EQ(Box().Revealed, 5) << "16 ms is not above the 25 ms step";
    Frame();
    EXPECT_EQ(Box().Revealed, 6);
}

// The reveal steps once more than 25 ms have gathered; a run of 16 and 17 ms frames keeps stepping
// every second frame, and a '*' holds the next character back 525 ms and leaves the text.
TEST_F(DialogueBoxTest, TypewriterStepsAndPausesAtMarks) {
    struct Case {
        const char* text;
        std::vector<int> frames;  // ms of each frame
        int revealed;
        const char* textAfter;
    } cases[] = {
        {"A: abcdefgh", {16, 17, 16, 17}, 5, "A: abcdefgh"},
        {"A: abcdefgh", {26}, 4, "A: abcdefgh"},
        {"A: ab*cdefgh", {26, 26}, 5, "A: abcdefgh"},  // the mark at index 5 goes as the reveal reaches it
        {"A: ab*cdefgh", {26, 26, 524}, 5, "A: abcdefgh"},
        {"A: ab*cdefgh", {26, 26, 526}, 6, "A: abcdefgh"},
        {"A: *bc", {26}, 4, "A: *bc"},  // a mark right after the label is never stepped onto
    };
    for (const Case& c : cases) {
        MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
        Box().AddLine("A: ", c.text, {900, 400}, {1000, 448});
        Open();
        for (int ms : c.frames) Frame(ms);
        EXPECT_EQ(Box().Revealed, c.revealed) << c.text;
        EXPECT_EQ(Box().Lines.front().Text, c.textAfter) << c.text;
    }
}

TEST_F(DialogueBoxTest, TypingCueEverySixthCharacterOnly) {
    Box().AddLine("Ann: ", "Ann: abcdefghijklmn", {900, 400}, {1000, 448});
    Open();
    std::vector<int> ticks;
    for (int i = 0; i < 12; ++i) {
        MainGame::RecentCueNames.clear();
        Frame(26);
        if (CuePlayed(cue::CueDialogueTick)) ticks.push_back(Box().Revealed);
    }
    EXPECT_EQ(ticks, (std::vector<int>{6, 12}));
}

TEST_F(DialogueBoxTest, ConfirmCompletesThenClosesAndRunsTheActionFirst) {
    // Action 18, Hask's line in the hermit's room: its step is that room's at that story value.
    level->Name = "hermit_room.tmx";
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::SentToTheHermit);
    Box().AddActionLine("Ann: ", "Ann: a*b*c", 18, {900, 400}, {1000, 448});
    Box().AddLine("Bo: ", "Bo: next", {1100, 400}, {1000, 448});
    Open();
    Press();
    Frame();
    EXPECT_EQ(Box().Lines.size(), 2u) << "the first press completes";
    EXPECT_EQ(Box().Lines.front().Text, "Ann: abc");
    EXPECT_EQ(Box().Revealed, 8);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::SentToTheHermit);
    player->TalkPrompt = 3;
    Press();
    Frame();
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::SentThroughTheDetour)
        << "action 18 ran on the close";
    EXPECT_TRUE(CuePlayed(cue::CueDialogueClose));
    EXPECT_EQ(player->TalkPrompt, 0);
    ASSERT_EQ(Box().Lines.size(), 1u);
    EXPECT_EQ(Box().Revealed, 4) << "the next line starts past its label";
    EXPECT_FALSE(Box().SpeakerLeft) << "laid out again: anchor 1100 is right of the listener";
}

TEST_F(DialogueBoxTest, AddingLinesLeavesTheShownLineAloneAndTheLastCloseFadesOut) {
    Box().AddLine("A: ", "A: one", {900, 400}, {1000, 448});
    Open();
    Frame(26);
    const int shown = Box().Revealed;
    Box().AddLine("B: ", "B: two", {900, 400}, {1000, 448});
    EXPECT_EQ(Box().Revealed, shown);
    Box().Lines.erase(Box().Lines.begin() + 1);
    Press();
    Frame();  // completes
    Press();
    Frame();  // closes the last line
    EXPECT_TRUE(Box().Lines.empty());
    for (int i = 0; i < 17; ++i) Frame();
    EXPECT_EQ(Box().Fade, 0);
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(Box().Fade, -405) << "from 255 the fall ends at -405";
}

TEST_F(DialogueBoxTest, LayoutCentresThePanelAboveTheAnchor) {
    Box().AddLine("A: ", "A: text", {900, 400}, {1000, 448});
    const fw::Vector2 size = MainGame::DialogueFont->MeasureString("A: text");
    EXPECT_EQ(Box().TextOffset.X, static_cast<float>(32 - static_cast<int>(size.X) / 2));
    EXPECT_EQ(Box().TextOffset.Y, static_cast<float>(-30 - static_cast<int>(size.Y)));
    EXPECT_TRUE(Box().SpeakerLeft);
}

// The continue icon stands beside the text, for keyboard and pad players alike: it never covers
// the line's last word.
TEST_F(DialogueBoxTest, TheContinueIconLeavesTheTextUncovered) {
    MainGame::PauseButtonTexture =
        fw::Texture2D::FromPixels("buttons", 1, 1, std::vector<fw::Color>{fw::Color::White()});
    const std::string line = "Ann: the last word of this line is mine";
    for (bool pad : {false, true}) {
        InputState::PadActive = pad;
        Box().AddLine("Ann: ", line, {900, 400}, {1000, 448});
        Open();
        Press();  // the whole line at once
        Frame();
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        Box().Draw(batch);
        batch.End();
        const fw::DrawRecord* icon = nullptr;
        const fw::DrawRecord* text = nullptr;
        for (const fw::DrawRecord& r : batch.Recorded()) {
            if (r.Texture == "buttons") icon = &r;
            if (r.Text == line) text = &r;
        }
        ASSERT_NE(icon, nullptr) << pad;
        ASSERT_NE(text, nullptr) << pad;
        const fw::Vector2 textEnd = text->Position + MainGame::DialogueFont->MeasureString(line);
        const fw::Vector2 iconAt = icon->Position - icon->Origin * icon->Scale;
        const bool apart = iconAt.X >= textEnd.X || iconAt.Y >= textEnd.Y;
        EXPECT_TRUE(apart) << pad << ": icon at " << iconAt.X << "," << iconAt.Y << ", text ends at " << textEnd.X
                           << "," << textEnd.Y;
        Box().Lines.clear();
    }
    MainGame::PauseButtonTexture.reset();
}

// A long line from a speaker at any edge of the picture (or past it) is drawn wholly inside the
// picture (not only the camera's wider view), by the main box and the alternate one alike: panel,
// text and continue icon, for keyboard and pad players. The pointer moves with the box, still
// hanging from its bottom edge, and stays in the picture too.
TEST_F(DialogueBoxTest, ABoxNearThePicturesEdgeStaysInsideIt) {
    UsePlainTextures();
    const fw::Rectangle picture = camera->PictureArea();
    const std::string line = "Ann: " + std::string(70, 'w');
    const fw::Vector2 anchors[] = {{210.0f, 400.0f},  {150.0f, 400.0f},  {380.0f, 400.0f},  {1620.0f, 400.0f},
                                   {1790.0f, 400.0f}, {1900.0f, 400.0f}, {1000.0f, -90.0f}, {1000.0f, 890.0f}};
    for (bool pad : {false, true}) {
        InputState::PadActive = pad;
        for (bool alt : {false, true}) {
            for (const fw::Vector2 at : anchors) {
                const std::string what = std::string(alt ? "alternate" : "main") + (pad ? " pad " : " keys ") +
                                         std::to_string(at.X) + "," + std::to_string(at.Y);
                std::vector<fw::DrawRecord> draws;
                if (alt) {
                    MainGame::DialogueBoxAltInstance->AddLine("Ann: ", line, at);
                    for (int i = 0; i < 17; ++i) MainGame::DialogueBoxAltInstance->Update(Ms(16));
                    draws = Recorded(*MainGame::DialogueBoxAltInstance);
                } else {
                    Box().AddLine("Ann: ", line, at, at);
                    Open();
                    Press();  // the whole line, with its continue icon
                    Frame();
                    draws = Recorded(Box());
                }
                const bool icon = std::any_of(draws.begin(), draws.end(),
                                              [](const fw::DrawRecord& r) { return r.Texture == "buttons"; });
                EXPECT_EQ(icon, !alt) << what;
                EXPECT_GT(ExpectInsideThePicture(draws, what), 8) << what;
                const Pointer found = PointerOf(draws);
                const fw::DrawRecord* pointer = found.Draw;
                ASSERT_NE(pointer, nullptr) << what;
                EXPECT_EQ(pointer->Position.Y, found.PanelBottom - BottomRule)
                    << what << ": the pointer hangs from the panel";
                EXPECT_GE(pointer->Position.X, static_cast<float>(picture.X)) << what;
                EXPECT_LE(pointer->Position.X + TailWidth * TailScale, static_cast<float>(picture.X + picture.Width))
                    << what;
                EXPECT_LE(pointer->Position.Y + TailHeight * TailScale, static_cast<float>(picture.Y + picture.Height))
                    << what;
                Box().Lines.clear();
                MainGame::DialogueBoxAltInstance->Lines.clear();
            }
        }
    }
    DropPlainTextures();
}

// The pointer stands by its speaker, 24 left of his anchor when he speaks to someone on his right and 64
// right of it otherwise, however narrow the line's panel; a box moved in from an edge keeps it there, and
// only the picture's edge (less the box's margin) moves it, by whichever of its edges would pass it. It
// hangs 4 below the panel's text area, and a box moved up from the bottom keeps it inside the picture by
// the same margin.
TEST_F(DialogueBoxTest, ThePointerStandsByItsSpeakerWhereverThePanelGoes) {
    UsePlainTextures();
    constexpr float Margin = 8.0f;  // a box keeps this far inside the picture
    const fw::Rectangle picture = camera->PictureArea();
    const float left = static_cast<float>(picture.X) + Margin;
    const float right = static_cast<float>(picture.X + picture.Width) - Margin - TailWidth * TailScale;
    const float bottom = static_cast<float>(picture.Y + picture.Height) - Margin;
    const std::string shortLine = "Ann: hi";
    const std::string longLine = "Ann: " + std::string(70, 'w');
    struct Case {
        const char* What;
        bool Alt;
        fw::Vector2 Anchor;
        bool ListenerRight;  // the one addressed stands on his right: the pointer is mirrored
        const std::string& Line;
        float X;
        float Bottom;  // where the pointer ends when the box was moved up from the bottom; 0: not
    };
    const Case cases[] = {
        {"a short line to someone on his right", false, {1000.0f, 400.0f}, true, shortLine, 976.0f, 0.0f},
        {"a short line to someone on his left", false, {1000.0f, 400.0f}, false, shortLine, 1064.0f, 0.0f},
        {"a short line in the other box", true, {1000.0f, 400.0f}, true, shortLine, 976.0f, 0.0f},
        {"a long line moved in from the right edge", false, {1380.0f, 400.0f}, false, longLine, 1444.0f, 0.0f},
        {"a box hung from a point in view, its speaker nearer the edge",
         false,
         {1500.0f, 400.0f},
         false,
         longLine,
         1564.0f,
         0.0f},
        {"a speaker past the right edge", false, {1700.0f, 400.0f}, false, longLine, right, 0.0f},
        {"a speaker by the right edge", true, {1560.0f, 400.0f}, false, longLine, right, 0.0f},
        {"a speaker past the left edge", true, {300.0f, 400.0f}, true, longLine, left, 0.0f},
        {"a box moved up from the bottom", true, {1000.0f, 890.0f}, true, shortLine, 976.0f, bottom},
    };
    for (const Case& c : cases) {
        const fw::Vector2 listener(c.Anchor.X + (c.ListenerRight ? 100.0f : -100.0f), c.Anchor.Y);
        std::vector<fw::DrawRecord> draws;
        if (c.Alt) {
            player->Position = listener;
            MainGame::DialogueBoxAltInstance->AddLine("Ann: ", c.Line, c.Anchor);
            for (int i = 0; i < 17; ++i) MainGame::DialogueBoxAltInstance->Update(Ms(16));
            draws = Recorded(*MainGame::DialogueBoxAltInstance);
        } else {
            Box().AddLine("Ann: ", c.Line, c.Anchor, listener);
            Open();
            draws = Recorded(Box());
        }
        const Pointer found = PointerOf(draws);
        const fw::DrawRecord* pointer = found.Draw;
        ASSERT_NE(pointer, nullptr) << c.What;
        EXPECT_EQ(pointer->Position.X, c.X) << c.What;
        EXPECT_EQ(pointer->Effects == fw::SpriteEffects::FlipHorizontally, c.ListenerRight) << c.What;
        EXPECT_EQ(pointer->Position.Y, found.PanelBottom - BottomRule)
            << c.What << ": the pointer hangs from the panel";
        if (c.Bottom != 0.0f) {
            EXPECT_EQ(pointer->Position.Y + TailHeight * TailScale, c.Bottom) << c.What;
        }
        Box().Lines.clear();
        MainGame::DialogueBoxAltInstance->Lines.clear();
    }
    DropPlainTextures();
}

// The player's own lines carry the name of the character chosen on the title, in both boxes.
TEST_F(DialogueBoxTest, ThePlayersLinesAreSignedWithTheChosenCharactersName) {
    const std::string standard = text::SpeakerPlayer;
    for (bool variant : {true, false}) {
        MainGame::CharacterVariant = variant;
        const std::string name = variant ? text::VariantNameA : text::VariantNameB;
        Box().Lines.clear();
        Box().AddLine(standard, standard + "I can't stay long.", {900, 400}, {1000, 448});
        MainGame::DialogueBoxAltInstance->Lines.clear();
        MainGame::DialogueBoxAltInstance->AddLine(standard, standard + "Onward.", {900, 400});
        for (const DialogueLine* line : {&Box().Lines.front(), &MainGame::DialogueBoxAltInstance->Lines.front()}) {
            EXPECT_EQ(line->Speaker, name + ": ") << variant;
            EXPECT_EQ(line->Text.rfind(name + ": ", 0), 0u) << line->Text;
        }
        Box().AddLine("Tally: ", "Tally: Hello.", {900, 400}, {1000, 448});
        EXPECT_EQ(Box().Lines.back().Speaker, "Tally: ") << "other speakers keep their names";
        // A script's lines for the player, as the game queues them.
        Box().Lines.clear();
        DialogueScripts::Run(198, {900.0f, 448.0f});
        ASSERT_EQ(Box().Lines.size(), 2u);
        for (const DialogueLine& line : Box().Lines) EXPECT_EQ(line.Speaker, name + ": ") << line.Text;
    }
}

TEST_F(DialogueBoxTest, ATextShorterThanItsLabelIsCompleteAtOnce) {
    Box().AddLine("A long label: ", "Hi", {900, 400}, {1000, 448});
    Open();
    Press();
    Frame();
    EXPECT_TRUE(Box().Lines.empty()) << "complete from the start: the first press closes it";
}

// ---- actions ---------------------------------------------------------------------------------

TEST_F(DialogueBoxTest, ActionsOutsideTheTableDoNothing) {
    for (int id : {-1, 0, 42, 1000}) Box().PerformAction(id);
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::NewGame);
    EXPECT_TRUE(level->Objects.empty());
}

// Each line action that moves the story takes its step in the room and from the value its row declares;
// the same action in any other room of the world is refused, and the story stays.
TEST_F(DialogueBoxTest, StoryActionsTakeTheirStepsWhereTheirRowsSay) {
    int rows = 0;
    for (const story::Step& s : story::Steps()) {
        if (s.Kind != story::By::Line) continue;
        ++rows;
        level->Name = std::string(s.Room) + ".tmx";
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, s.From);
        Box().PerformAction(s.Id);
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, s.To) << "action " << s.Id << " in " << s.Room;
        // Another room of the shipped world (the title's, which no step is made in).
        level->Name = levelname::LevelNameTitle;
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, s.From);
        Box().PerformAction(s.Id);
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, s.From) << "action " << s.Id << " elsewhere";
    }
    EXPECT_GE(rows, 15);
    EXPECT_EQ(MainGame::RefusedStorySteps.load(), rows);
    MainGame::RefusedStorySteps = 0;
}

// The hermit's talk marks her room (story value 2) by its last line's action, as that action always
// does: in a level of the player's own, which no row of the story's rooms names, at any value; in her
// hollow only from the value her row declares (the same value again is no step), the table refusing
// the rest.
TEST_F(DialogueBoxTest, TheHermitsTalkMarksHerRoomWhereverTheTableLetsIt) {
    struct Case {
        const char* Room;
        int From;
        int To;
    };
    const Case cases[] = {
        {"my_hollow.tmx", StoryBeat::NewGame, StoryBeat::SentToTheHermit},
        {"my_hollow.tmx", StoryBeat::SentToTheTerminal, StoryBeat::SentToTheHermit},
        {"my_hollow.tmx", StoryBeat::WickGaveHisGift, StoryBeat::SentToTheHermit},
        {"hermit_hollow.tmx", StoryBeat::SentToTheTerminal, StoryBeat::SentToTheHermit},
        {"hermit_hollow.tmx", StoryBeat::SentToTheHermit, StoryBeat::SentToTheHermit},
        {"hermit_hollow.tmx", StoryBeat::NewGame, StoryBeat::NewGame},
        {"hermit_hollow.tmx", StoryBeat::WickGaveHisGift, StoryBeat::WickGaveHisGift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Room) + " from " + std::to_string(c.From));
        MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
        level->Name = c.Room;
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, c.From);
        const int refused = MainGame::RefusedStorySteps;
        DialogueScripts::Run(story::trigger::HermitGrottoScript, {1000.0f, 448.0f});
        ASSERT_FALSE(Box().Lines.empty());
        EXPECT_EQ(Box().Lines.back().Action, story::trigger::HermitMarksHerRoomLine);
        Open();
        for (int guard = 0; guard < 60 && !Box().Lines.empty(); ++guard) {
            Press();
            Frame();
        }
        ASSERT_TRUE(Box().Lines.empty());
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, c.To);
        const bool refusedHere = c.To == c.From && c.From != StoryBeat::SentToTheHermit;
        EXPECT_EQ(MainGame::RefusedStorySteps - refused, refusedHere ? 1 : 0);
        MainGame::RefusedStorySteps = refused;  // looked at: refused on purpose
    }
}

TEST_F(DialogueBoxTest, ItemActionsPlaceTheirPickups) {
    const struct {
        int action;
        int item;
        bool atPlayer;
    } cases[] = {{3, AcquiredItem::ChargeGun, true},
                 {4, AcquiredItem::ChargeShot, true},
                 {12, AcquiredItem::OldBadge, true},
                 {18, AcquiredItem::HealthTank, false}};
    for (const auto& c : cases) {
        level->Objects.clear();
        Box().PerformAction(c.action);
        auto pickup = levelquery::First<ItemPickup>(*level);
        ASSERT_TRUE(pickup) << "action " << c.action;
        EXPECT_EQ(pickup->ItemId, c.item);
        EXPECT_EQ(pickup->Position, c.atPlayer ? player->Position : fw::Vector2(412.0f, 276.0f));
    }
}

TEST_F(DialogueBoxTest, GateActionsOpenTheFirstAndShutEvery) {
    auto a = std::make_shared<ProximityGate>(fw::Vector2(0, 0));
    auto b = std::make_shared<ProximityGate>(fw::Vector2(100, 0));
    level->Objects = {a, b};
    Box().PerformAction(story::trigger::LookoutOpensTheGateLine);
    EXPECT_FALSE(a->Closed);
    EXPECT_EQ(a->Side, 0);
    EXPECT_TRUE(b->Closed) << "only the first";
    Box().PerformAction(story::trigger::WyrmRisesLine);
    EXPECT_TRUE(a->Closed);
    EXPECT_TRUE(b->Closed);
    EXPECT_EQ(a->Side, -1);
    EXPECT_EQ(b->Side, -1);
    EXPECT_TRUE(player->ControlsLocked);
}

TEST_F(DialogueBoxTest, CharacterActionTouchesOnlyTheNamedLooks) {
    auto pose = std::make_shared<TalkingNpc>();
    pose->Look = 13;
    auto turn = std::make_shared<TalkingNpc>();
    turn->Look = 15;
    auto other = std::make_shared<TalkingNpc>();
    other->Look = 20;
    level->Objects = {pose, turn, other};
    Box().PerformAction(story::trigger::BrannHandsOverTheBladeLine);
    EXPECT_EQ(pose->WaypointPoses, (std::array<int, 3>{0, 6, 0}));
    EXPECT_EQ(turn->Facing, -1);
    EXPECT_EQ(other->WaypointPoses, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(other->Facing, 1);
    EXPECT_EQ(level->Objects.size(), 4u) << "the pickup comes also without a match";
}

TEST_F(DialogueBoxTest, CutsceneActionsClearOrKeepTheList) {
    const struct {
        int action;
        bool clears;
        int kind;
    } cases[] = {{10, false, 5}, {11, true, 11}, {15, true, 10}, {16, false, 8}, {17, true, 9}};
    for (const auto& c : cases) {
        MainGame::CutsceneSprites = {std::make_shared<CutsceneSprite>(3)};
        Box().PerformAction(c.action);
        ASSERT_EQ(MainGame::CutsceneSprites.size(), c.clears ? 1u : 2u) << "action " << c.action;
        EXPECT_EQ(MainGame::CutsceneSprites.back()->Kind, c.kind);
    }
}

TEST_F(DialogueBoxTest, BossStepsActOnlyOnTheNamedBossFirstInTheFoeList) {
    level->Name = "forge_boss.tmx";  // action 19 starts the forge warden's fight, the forge's step
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::ForgeTalkStarted);
    Box().PerformAction(story::trigger::ForgeFightLine);  // no foes at all
    EXPECT_FALSE(MainGame::HudInstance->BossBarVisible);
    auto wrong = std::make_shared<CollapseSequence>(fw::Vector2(0, 0));
    level->Foes = {wrong};
    Box().PerformAction(story::trigger::ForgeFightLine);
    EXPECT_FALSE(MainGame::HudInstance->BossBarVisible) << "the first foe is not that boss";
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::ForgeFightStarted)
        << "the rest of the row still runs";
    Box().PerformAction(story::trigger::CollapseStartsLine);
    EXPECT_EQ(wrong->State, 1);
    auto boss = std::make_shared<ForgeWarden>(fw::Vector2(0, 0));
    boss->Health = 90;
    level->Foes = {boss};
    Box().PerformAction(story::trigger::ForgeFightLine);
    EXPECT_EQ(boss->ActionIndex, 1);
    EXPECT_TRUE(MainGame::HudInstance->BossBarVisible);
    EXPECT_EQ(MainGame::HudInstance->Boss, boss);
    EXPECT_EQ(MainGame::HudInstance->BossMaxHealth, 90.0f);
}

TEST_F(DialogueBoxTest, WarpAndCreditsActions) {
    MainGame::WarpMenuInstance = std::make_shared<WarpMenu>();
    MainGame::CreditsInstance = std::make_shared<CreditsSequence>();
    Box().PerformAction(story::trigger::WarpRouteOpensLine);
    EXPECT_TRUE(MainGame::WarpMenuInstance->Unlocked[5]);
    EXPECT_EQ(MainGame::HudInstance->Notifications.size(), 1u);
    Box().PerformAction(story::trigger::CreditsRollLine);
    EXPECT_TRUE(MainGame::CreditsInstance->active);
    MainGame::WarpMenuInstance.reset();
    MainGame::CreditsInstance.reset();
}

TEST_F(DialogueBoxTest, TheGrottoTalkThrowsTheThrowingAbilityWhoseCatchFreesThePlayer) {
    level->Name = RoomOfScript(667);
    story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, StoryBeat::SentinelTalkStarted);
    DialogueScripts::Run(667, {1000.0f, 448.0f});
    ASSERT_EQ(Box().Lines.size(), 5u);
    EXPECT_EQ(Box().Lines.back().Action, 14);
    Open();
    for (int guard = 0; guard < 40 && !Box().Lines.empty(); ++guard) {
        Press();
        Frame();
    }
    ASSERT_TRUE(Box().Lines.empty());
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, StoryBeat::SentDownTheShaft);
    EXPECT_TRUE(player->ControlsLocked);
    auto gift = levelquery::First<FlyingItemPickup>(*level);
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->ItemId, AcquiredItem::BombBag);
    EXPECT_EQ(gift->Position, fw::Vector2(950.0f, 344.0f));
    EXPECT_EQ(gift->Parameter, fw::Vector2(-6.0f, 1.0f));
    for (int i = 0; i < 5; ++i) gift->Update(Ms(16));
    EXPECT_LT(gift->Position.X, 950.0f - 4 * 5.0f) << "it flies off to the left";
    EXPECT_GT(gift->Position.Y, 344.0f) << "and falls";
    gift->OnTouch(Player::AxisHorizontal);
    EXPECT_FALSE(gift->Alive);
    EXPECT_FALSE(player->ControlsLocked) << "taking it gives the controls back";
    EXPECT_TRUE(player->HasThrow);
}

TEST_F(DialogueBoxTest, HazardActionTurnsEveryMovingHazardAround) {
    auto a = std::make_shared<MovingHazard>(fw::Vector2(0, 0));
    auto b = std::make_shared<MovingHazard>(fw::Vector2(100, 0));
    auto gate = std::make_shared<ProximityGate>(fw::Vector2(200, 0));
    a->Angle = 90.0f;
    b->Angle = 270.0f;
    level->Objects = {a, gate, b};
    const bool closed = gate->Closed;
    Box().PerformAction(story::trigger::HazardsTurnLine);
    EXPECT_EQ(a->Angle, 180.0f);
    EXPECT_EQ(b->Angle, 180.0f);
    EXPECT_EQ(gate->Closed, closed) << "other objects are left alone";
}

TEST_F(DialogueBoxTest, EachFightsActionPlaysTheSongItsRowNames) {
    fw::ContentManager content(std::string(EMBER_SOURCE_DIR) + "/content");
    MainGame::Content = &content;
    const struct {
        int Action;
        const char* Song;
    } cases[] = {{2, song::SongBoss},      {22, song::SongBoss},     {19, song::SongBossWarden},
                 {21, song::SongBossGate}, {26, song::SongBossGate}, {24, song::SongBossRider},
                 {27, song::SongBossRider}};
    for (const auto& c : cases) {
        MainGame::CurrentSong = fw::Song::Load(content.RootDirectory(), song::SongArea1);
        Box().PerformAction(c.Action);
        ASSERT_TRUE(MainGame::CurrentSong) << c.Action;
        EXPECT_EQ(MainGame::CurrentSong->Name(), c.Song) << c.Action;
    }
    // The twins' row leaves its song alone when it already plays; the maw's row starts it again.
    const auto playing = MainGame::CurrentSong;
    Box().PerformAction(story::trigger::TwinsFightLine);
    EXPECT_EQ(MainGame::CurrentSong, playing);
    MainGame::CurrentSong = fw::Song::Load(content.RootDirectory(), song::SongBossGate);
    const auto gate = MainGame::CurrentSong;
    Box().PerformAction(story::trigger::MawFightLine);
    EXPECT_NE(MainGame::CurrentSong, gate);
    EXPECT_EQ(MainGame::CurrentSong->Name(), song::SongBossGate);
    MainGame::CurrentSong.reset();
    MainGame::Content = nullptr;
}

}  // namespace
}  // namespace game::dialoguetest
