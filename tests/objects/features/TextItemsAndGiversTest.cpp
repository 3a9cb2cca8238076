// Text items, placed gifts, the upgrade station, the chest and the green pool: what each hands out,
// what the slot remembers of it, and that a gift once paid out stays paid through a save and continue.
#include <memory>
#include <string>

#include "combat/Particle.h"
#include "combat/Pickup.h"
#include "level/LevelKeys.h"
#include "level/LevelTestSupport.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/LevelNames.h"
#include "names/TextNames.h"
#include "objects/ObjectTestSupport.h"
#include "objects/SavedSlotTestSupport.h"
#include "objects/features/DeadlyPool.h"
#include "objects/features/ItemDispenser.h"
#include "objects/features/ItemGiver.h"
#include "objects/features/OpenableChest.h"
#include "objects/features/Talker.h"
#include "progress/Achievements.h"
#include "ui/Hud.h"

namespace game {
namespace {

// Every test starts with its own Achievements object, held both here and in
// MainGame::AchievementsInstance, so an unlock from an earlier test cannot show up in a later
// check. A test that needs a clean state between rows must replace both pointers together, or it
// would check an object the game no longer writes to.
class GiversTest : public test::ResetRoomTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so nothing it does can replace the Achievements installed
        // after it.
        ResetRoomTest::SetUp();
        achievements = std::make_shared<Achievements>();
        MainGame::AchievementsInstance = achievements;
    }
    std::shared_ptr<Achievements> achievements;
};

// ---- text items ----

TEST_F(GiversTest, TextItemIsFoundByTheVerticalPassOnceAndOffersItsMessage) {
    auto note = std::make_shared<Talker>("t", "x", fw::Vector2(100.0f, 100.0f));
    note->TextId = 7;
    note->ExtraPages = 2;
    // A moving player touches an object once for each axis. The item reacts to the vertical pass
    // alone, so one overlap cannot find it twice in a frame.
    note->OnTouch(Player::AxisHorizontal);
    EXPECT_TRUE(note->Alive) << "the horizontal pass does not find it";
    note->OnTouch(Player::AxisVertical);
    EXPECT_FALSE(note->Alive);
    EXPECT_EQ(progress->CollectedNotes, (std::vector<int>{7}));
    EXPECT_EQ(MainGame::NoteNumber, 7);
    EXPECT_EQ(MainGame::NoteExtraLines, 2);
    EXPECT_EQ(MainGame::NoteTimer, Talker::MessageMs);
    EXPECT_FALSE(MainGame::NoteText.empty()) << "the message's title";
    EXPECT_TRUE(Heard(cue::CueTextItemFound));
    // A second copy of a found message still offers it but records nothing new; id 0 is never kept.
    auto copy = std::make_shared<Talker>("t", "x", fw::Vector2());
    copy->TextId = 7;
    copy->OnTouch(Player::AxisVertical);
    auto blank = std::make_shared<Talker>("t", "x", fw::Vector2());
    blank->OnTouch(Player::AxisVertical);
    // Three vertical touches have been made by now, yet the list still holds a single 7: the
    // copy's id was already there, and the blank item has no id worth keeping.
    EXPECT_EQ(progress->CollectedNotes, (std::vector<int>{7}));
    EXPECT_FALSE(blank->Alive);
}

// The achievement comes with the fortieth message, counting the one just found: 38 + 1 = 39 stays
// locked and 39 + 1 = 40 unlocks. On foot the find comes through OnTouch, while riding it comes
// through the item's own Update, and both must count alike.
TEST_F(GiversTest, FoundMessageAchievementsCountTheSameByTouchAndFromTheVehicle) {
    struct Row {
        bool riding;
        int alreadyFound;
        bool firstExpected;
    } rows[] = {{false, 38, false}, {false, 39, true}, {true, 38, false}, {true, 39, true}};
    for (const Row& row : rows) {
        progress->CollectedNotes.clear();
        // The filler ids start at 1000 so that none equals the item's 9. An id already in the list
        // would not be added, and the count would stay one short.
        for (int i = 0; i < row.alreadyFound; ++i) progress->CollectedNotes.push_back(1000 + i);
        // An unlock lasts as long as its object, so without a new one the second row's unlock
        // would make the third row, which expects none, fail.
        achievements = std::make_shared<Achievements>();
        MainGame::AchievementsInstance = achievements;
        auto note = std::make_shared<Talker>("t", "x", fw::Vector2(100.0f, 100.0f));
        note->TextId = 9;
        player->Riding = row.riding;
        // This position overlaps the item at (100, 100). It matters for the riding rows, where
        // Update has to find the player by place because nobody calls OnTouch.
        player->Position = {110.0f, 110.0f};
        if (row.riding)
            note->Update(Time());
        else
            note->OnTouch(Player::AxisVertical);
        EXPECT_FALSE(note->Alive) << row.alreadyFound;
        EXPECT_EQ(achievements->IsUnlocked(Achievement::Collected40Notes), row.firstExpected)
            << row.riding << " " << row.alreadyFound;
    }
    // The last row leaves him riding, so the shared player is put back on foot.
    player->Riding = false;
}

TEST_F(GiversTest, ReadingALevelCountsItsTextItemsAndDropsFoundOnes) {
    using namespace key;
    progress->CollectedNotes = {3};
    test::LevelFile file;
    file.Objects = test::Object(kind::KindTalker, 10, 10, {{KeyTalkerNote, "3"}}) +
                   test::Object(kind::KindTalker, 30, 10, {{KeyTalkerNote, "4"}});
    auto read = test::LoadLevel(file, "notes.tmx");
    ASSERT_NE(read, nullptr);
    // The count takes in both items of the file, including message 3 that was found before the
    // level was read; the found figure then tells how many of them are already in the player's
    // list.
    EXPECT_EQ(read->TextItemCount, 2);
    EXPECT_EQ(read->TextItemsFound, 1);
    // With ninety found, no text item is placed at all.
    for (int i = 0; i < 90; ++i) progress->CollectedNotes.push_back(100 + i);
    auto late = test::LoadLevel(file, "notes.tmx");
    ASSERT_NE(late, nullptr);
    // Message 4 was never found, so only the total can remove it: the list now has 1 + 90 = 91
    // entries. An item may be absent from Objects or be there without being Alive; either passes.
    for (const auto& o : late->Objects)
        if (std::dynamic_pointer_cast<Talker>(o)) {
            EXPECT_FALSE(o->Alive);
        }
}

// ---- gifts ----

TEST_F(GiversTest, GiftsAreCollectedOnceAndOnlyMoneyIsRemembered) {
    struct Row {
        int kind;
        // Whether taking the gift leaves an entry in UsedObjects. An entry is what keeps a gift
        // from being placed again when the level is next read.
        bool remembered;
    } rows[] = {{2, false}, {3, false}, {4, true}, {5, true}, {6, false}};
    for (const Row& row : rows) {
        progress->UsedObjects.clear();
        auto gift = std::make_shared<ItemGiver>(1, row.kind, fw::Vector2(64.0f * row.kind, 128.0f));
        gift->OnTouch(Player::AxisHorizontal);
        gift->OnTouch(Player::AxisVertical);  // the second pass of the same frame
        gift->OnTouch("");                    // and the vehicle
        EXPECT_FALSE(gift->Alive);
        // Three touches were made, so a size of 1 also shows that the later ones added no second
        // entry.
        EXPECT_EQ(progress->UsedObjects.size(), row.remembered ? 1u : 0u) << row.kind;
    }
}

TEST_F(GiversTest, GiftAnimatesByKindAndTakesTheBoxOfItsSize) {
    using namespace key;
    test::LevelFile file;
    file.Objects = test::Object(kind::KindItemGiver, 16, 16, {{KeyGiverSize, "2"}, {KeyGiverItem, "2"}});
    auto read = test::LoadLevel(file, "gift.tmx");
    ASSERT_NE(read, nullptr);
    auto gift = test::First<ItemGiver>(read->Objects);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Size, fw::Vector2(16.0f, 16.0f)) << "a small gift from a file has the small box";
    // Small gifts flip within their pair after 200 ms of 0.7-scaled time: about every 286 ms. The
    // flip is the gift's animation: the kind it was placed with stays.
    for (int i = 0; i < 17; ++i) gift->Update(Time());
    EXPECT_EQ(gift->ShownKind(), 2);
    // With 16 ms frames each update adds 16 x 0.7 = 11.2 ms. Seventeen make 190.4, still short of
    // 200, and the eighteenth makes 201.6, so the flip falls exactly here.
    gift->Update(Time());
    EXPECT_EQ(gift->ShownKind(), 3);
    EXPECT_EQ(gift->PickupKind, 2);
    // The flip goes back and forth within the pair: another eighteen updates lead from 3 back to
    // 2.
    for (int i = 0; i < 18; ++i) gift->Update(Time());
    EXPECT_EQ(gift->ShownKind(), 2);
    // The large coin steps through seven frames instead.
    ItemGiver coin(0, 4, fw::Vector2());
    // Seven frames of five updates each bring the coin back to its first frame.
    for (int i = 0; i < 7 * 5; ++i) coin.Update(Time());
    EXPECT_EQ(coin.Frame, 0);
    EXPECT_EQ(coin.PickupKind, 4);
}

// ---- the upgrade station ----

TEST_F(GiversTest, UpgradeStationRaisesOneMaximumOnceAndUsesUpItsCounterparts) {
    // The pointers to members let one loop check a different maximum and a different flash in each
    // row. The starts lie one below the achievement's figure, except in the second row: 25 rises
    // to 26 and must unlock nothing, so the unlock belongs to reaching 25 and not to being above
    // it.
    struct Row {
        float selector;
        int Player::*max;
        int start;
        int Hud::*flash;
        int achievement;
    } rows[] = {{0.0f, &Player::MaxHealth, 24, &Hud::MaxHealthFlash, Achievement::Health25},
                {0.0f, &Player::MaxHealth, 25, &Hud::MaxHealthFlash, Achievement::None},
                {30.0f, &Player::MaxEnergy, 49, &Hud::MaxEnergyFlash, Achievement::Energy50},
                {60.0f, &Player::MaxThrowables, 9, &Hud::MaxThrowablesFlash, Achievement::Throwables10}};
    for (const Row& row : rows) {
        // Player, Hud and Achievements are all renewed for each row. Otherwise Health25, unlocked
        // by the first row, would still be set in the second, where no flag may be.
        player = std::make_shared<Player>();
        MainGame::PlayerInstance = player;
        hud = std::make_shared<Hud>();
        MainGame::HudInstance = hud;
        achievements = std::make_shared<Achievements>();
        MainGame::AchievementsInstance = achievements;
        player.get()->*row.max = row.start;
        auto station = std::make_shared<ItemDispenser>(fw::Vector2(320.0f, 256.0f));
        station->Parameter.X = row.selector;
        station->OnTouch("");
        // The second touch must do nothing: 24 has to end at 25, not 26.
        station->OnTouch("");
        EXPECT_EQ(player.get()->*row.max, row.start + 1) << row.selector;
        EXPECT_EQ(hud.get()->*row.flash, Hud::FlashMs);
        if (row.achievement != Achievement::None) {
            EXPECT_TRUE(achievements->IsUnlocked(row.achievement));
        }
        // This binds only the row that expects no achievement, where not a single flag may be set.
        for (bool unlocked : achievements->Unlocked) EXPECT_TRUE(!unlocked || row.achievement != Achievement::None);
    }
    // Any other selector only vanishes and records.
    progress->UsedObjects.clear();
    level->Name = levelname::LevelNameWarpRoom8;
    // The link is set by hand because this level was not read from a file. It makes the station's
    // use count in the other level as well, so its counterpart there is used up too.
    level->GiveRoomRules<ItemDispenser::Rules>().LinkedLevels = {
        levelname::LevelNameTerminalRoomB};  // as its load gives
    const int health = player->MaxHealth;
    auto odd = std::make_shared<ItemDispenser>(fw::Vector2(320.0f, 256.0f));
    // 15 is none of the selectors 0, 30 and 60 that pick a maximum in the rows above.
    odd->Parameter.X = 15.0f;
    odd->OnTouch("");
    EXPECT_EQ(player->MaxHealth, health);
    EXPECT_TRUE(Heard(cue::CueDispenser));
    ASSERT_EQ(progress->UsedObjects.size(), 2u) << "its own level and the linked one";
    // The order is part of the check: the station's own level is recorded first and the linked one
    // after it.
    EXPECT_EQ(progress->UsedObjects[1].LevelName, levelname::LevelNameTerminalRoomB);
}

// ---- the chest ----

TEST_F(GiversTest, ChestOpensOnOnePressConsumesItAndPaysOutWhenOpen) {
    auto chest = std::make_shared<OpenableChest>(fw::Vector2(200.0f, 200.0f));
    level->Objects = {chest};
    // No key is down yet, so this touch only raises the prompt and the chest stays shut.
    chest->OnTouch("");
    EXPECT_EQ(player->TalkPrompt, 1);
    Keys({fw::Keys::Space});
    // He is given a speed so that the stop on opening can be seen.
    player->Velocity = {6.0f, -4.0f};
    chest->OnTouch("");
    EXPECT_EQ(chest->Frame, OpenableChest::OpeningFrame);
    EXPECT_EQ(player->Velocity, fw::Vector2(0.0f, 0.0f)) << "opening it stops him";
    EXPECT_EQ(player->PoseTimer, 1.0f) << "and he takes the use pose";
    // The press is marked as used, so that nothing else that looks at the mark acts on the same
    // key press.
    EXPECT_TRUE(InputState::ActionConsumed);
    EXPECT_TRUE(Heard(cue::CueChestOpen));
    EXPECT_TRUE(progress->UsedObjects.empty()) << "nothing is recorded before the coins come out";
    // The prompt is cleared by hand, so a touch that wrongly raised it again would show.
    player->TalkPrompt = 0;
    chest->OnTouch("");
    EXPECT_EQ(player->TalkPrompt, 0) << "no prompt once opening";
    // Sixty updates are enough to run the opening to its end. The coins and the entry in
    // UsedObjects come together there, not at the key press.
    for (int i = 0; i < 60; ++i) chest->Update(Time());
    EXPECT_EQ(chest->Frame, OpenableChest::OpenFrame);
    EXPECT_EQ(progress->UsedObjects.size(), 1u);
    // Any number from 12 to 23 is accepted, so the actual one is kept to compare with after the
    // further updates.
    const size_t coins = MainGame::Pickups.size();
    EXPECT_GE(coins, 12u);
    EXPECT_LE(coins, 23u);
    for (const auto& p : MainGame::Pickups) EXPECT_EQ(p->Kind, 4);
    for (int i = 0; i < 20; ++i) chest->Update(Time());
    EXPECT_EQ(MainGame::Pickups.size(), coins) << "it pays once";
}

TEST_F(GiversTest, ChestLeftWhileOpeningStillPaysOnTheNextVisit) {
    using namespace key;
    test::LevelFile file;
    file.Objects = test::Object(kind::KindOpenableChest, 48, 48);
    auto first = test::LoadLevel(file, "chest.tmx");
    ASSERT_NE(first, nullptr);
    MainGame::CurrentLevel = first;
    auto chest = test::First<OpenableChest>(first->Objects);
    Keys({fw::Keys::Space});
    chest->OnTouch("");
    // One update starts the opening but does not reach the payout, so nothing has been recorded
    // when the level is read again and the new chest is placed shut.
    chest->Update(Time());  // the player leaves while it opens
    auto again = test::LoadLevel(file, "chest.tmx");
    ASSERT_NE(again, nullptr);
    EXPECT_LT(test::First<OpenableChest>(again->Objects)->Frame, OpenableChest::OpenFrame)
        << "still closed: its coins are still inside";
}

// ---- the pool ----

TEST_F(GiversTest, PoolHoldsAndReturnsThePlayerOnlyWhenHeFallsWellInside) {
    // Both limits are exclusive: 988 and 1144 stay free while 989 and 1143 are caught. The last
    // row is well inside at 1050 and is spared only because he is riding.
    struct Row {
        float x;
        bool riding;
        bool caught;
    } rows[] = {{988.0f, false, false},  // at the pool's X - 12
                {989.0f, false, true},
                {1143.0f, false, true},
                {1144.0f, false, false},  // X + 48 at the right edge
                {1050.0f, true, false}};
    for (const Row& row : rows) {
        player = std::make_shared<Player>();
        MainGame::PlayerInstance = player;
        player->Position = {row.x, 1100.0f};
        player->Riding = row.riding;
        DeadlyPool pool(fw::Vector2(1000.0f, 1000.0f));
        pool.OnTouch("");
        EXPECT_EQ(player->RewardTimer > 0.0f, row.caught) << row.x;
        if (row.caught) {
            // He is put back 64 units above the pool's own Y: 1000 - 64 = 936.
            EXPECT_EQ(player->Position.Y, 936.0f);
        }
    }
    DeadlyPool pool(fw::Vector2(1000.0f, 1000.0f));
    pool.Update(Time());
    ASSERT_EQ(MainGame::Particles.size(), 1u);
    EXPECT_EQ(MainGame::Particles[0]->Position.Y, 996.0f);
}

// ---- kept through a save and a continue ----

class GiversSaveTest : public test::SavedSlotTest<GiversTest> {
protected:
    GiversSaveTest() : SavedSlotTest("ember-givers", "stalls.tmx") {}
    // Builds the same five objects on every call and returns a new Level. Any difference between
    // two readings therefore comes from the player's progress and not from the file.
    std::shared_ptr<Level> ReadStalls() {
        using namespace key;
        test::LevelFile file;
        file.Objects = test::Object(kind::KindItemGiver, 16, 16, {{KeyGiverSize, "1"}, {KeyGiverItem, "4"}}) +
                       test::Object(kind::KindItemGiver, 48, 16, {{KeyGiverSize, "1"}, {KeyGiverItem, "2"}}) +
                       test::Object(kind::KindItemDispenser, 80, 16) +
                       test::Object(kind::KindTalker, 112, 16, {{KeyTalkerNote, "12"}}) +
                       test::Object(kind::KindOpenableChest, 144, 16);
        auto read = test::LoadLevel(file, "stalls.tmx");
        // An ASSERT would have to return without a value, which does not compile in a function
        // returning a pointer, so a failed read is reported here and the null goes back to the
        // caller.
        EXPECT_NE(read, nullptr);
        return read;
    }
};

// Everything is taken once, the slot is saved and continued, and the same file is read again. The
// objects keep their state in different ways: the coin and the station are no longer placed, the
// message may be placed but is not Alive, and the chest is placed already open.
TEST_F(GiversSaveTest, WhatWasHandedOutStaysHandedOutAfterASaveAndAContinue) {
    level = ReadStalls();
    MainGame::CurrentLevel = level;
    ASSERT_EQ(level->Objects.size(), 5u);
    Keys({fw::Keys::Space});
    // One pass serves all five: the text item answers only to the vertical axis, and the key held
    // down is there for the chest, which needs a press.
    for (const auto& o : level->Objects) o->OnTouch(Player::AxisVertical);
    Keys({});
    auto chest = test::First<OpenableChest>(level->Objects);
    // The chest must finish opening before the save, since it is recorded only when it pays.
    for (int i = 0; i < 60; ++i) chest->Update(Time());
    // Read after the touches, so whatever the station added is already in the figure that has to
    // survive.
    const int maxHealth = player->MaxHealth;
    SaveAndContinue();
    EXPECT_EQ(player->MaxHealth, maxHealth) << "the upgrade is the player's";
    auto again = ReadStalls();
    ASSERT_NE(again, nullptr);
    int gifts = 0;
    int stations = 0;
    for (const auto& o : again->Objects) {
        if (auto g = std::dynamic_pointer_cast<ItemGiver>(o)) {
            ++gifts;
            EXPECT_EQ(g->PickupKind, 2) << "the coin stays taken, the health comes back";
        }
        if (std::dynamic_pointer_cast<ItemDispenser>(o)) ++stations;
        if (auto t = std::dynamic_pointer_cast<Talker>(o)) {
            EXPECT_FALSE(t->Alive) << "the message stays found";
        }
    }
    EXPECT_EQ(gifts, 1);
    EXPECT_EQ(stations, 0);
    EXPECT_EQ(test::First<OpenableChest>(again->Objects)->Frame, OpenableChest::OpenFrame);
}

}  // namespace
}  // namespace game
