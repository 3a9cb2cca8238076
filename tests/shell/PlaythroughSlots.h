// What the playthrough's slots hold (PlaythroughRun.h): the slot play left compared field by field with
// what its continue saves, and a chain's slot compared with where the story stands (ExpectedSlot) or with
// a prepared save file.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlaythroughFights.h"
#include "fw/Storage.h"
#include "progress/ItemRecord.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"

namespace game::test {

// What a chain's slot holds where it ends: compared with the slot play saved, never written.
struct ExpectedSlot {
    std::string Level;
    int X = 0;
    int Y = 0;
    int Story = 0;
    std::vector<int> Items = {0};  // acquired item ids
    std::vector<int> Warps;        // unlocked warp destinations
    int Lives = 15;
    // The health, energy and bomb maximums: a new game's unless a pickup on the way raised them.
    int MaxHealth = 10;
    int MaxEnergy = 4;
    int MaxThrowables = 3;
};

class PlaythroughSlots : public PlaythroughFights {
public:
    using PlaythroughFights::PlaythroughFights;

    // ---- What a continue brings back -------------------------------------------------------------
    // The slot as the game's quit wrote it: what play had.
    void KeepThePlayedSlot() {
        OwnFolder();
        playedSlot.reset();
        std::vector<uint8_t> bytes;
        if (!fw::Storage::ReadAllBytes(SaveFolder::SlotPath(slot), bytes)) return;
        const SlotReadResult read = SlotFile::Read(bytes, SavePassphrase::Get());
        if (read.Complete) playedSlot = read.Data;
    }
    // On the continue's first frame of play the game saves what it has (as a checkpoint would), and
    // that slot must be the one play left, field by field: only the date, the play time (which runs
    // on) and the digest may differ, and the story where the room sets its fight up again from its
    // opening (`story`, the value the continue must bring back).
    // No file of the played slot yet: nothing before the story's first kept step is saved (any save
    // handed to the writer is finished first, so a queued one would show).
    ::testing::AssertionResult NothingSavedYet() const {
        MainGame::FinishSaves();
        std::vector<uint8_t> bytes;
        if (fw::Storage::ReadAllBytes(SaveFolder::SlotPath(slot), bytes))
            return ::testing::AssertionFailure() << "slot " << slot << " is saved already, at story "
                                                 << MainGame::ProgressRecordInstance->StoryProgress;
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult ContinueKeepsTheSlot(int story) {
        if (!playedSlot) return ::testing::AssertionSuccess();
        const SlotData played = *playedSlot;
        playedSlot.reset();
        // Handed to the save writer, then written.
        if (MainGame::SaveProgress() != MainGame::SaveOutcome::Queued ||
            MainGame::FinishSaves() != MainGame::SaveOutcome::Written)
            return ::testing::AssertionFailure() << "the continued game does not save";
        std::vector<uint8_t> bytes;
        if (!fw::Storage::ReadAllBytes(SaveFolder::SlotPath(slot), bytes))
            return ::testing::AssertionFailure() << "slot " << slot << " cannot be read";
        const SlotReadResult read = SlotFile::Read(bytes, SavePassphrase::Get());
        if (!read.Complete) return ::testing::AssertionFailure() << "the continued slot is incomplete";
        return SameSlot(played, read.Data, story);
    }
    ::testing::AssertionResult SameSlot(SlotData played, SlotData continued, int story) const {
        // What may differ: the date, the play time, the digest; the story (and the completion shown
        // with it) where the continue sets the room's fight up again.
        for (SlotData* d : {&played, &continued}) {
            d->Summary[0].clear();
            d->Summary[1].clear();
            d->PlayDays = d->PlayHours = d->PlayMinutes = d->PlaySeconds = 0;
            d->Digest.clear();
        }
        // Where the continue set the room's fight up again, its story (and the completion shown with it)
        // is the fight's opening, not play's: those two are left out of the comparison.
        const bool fightSetUpAgain = continued.StoryProgress == story && played.StoryProgress != story;
        if (fightSetUpAgain)
            for (SlotData* d : {&played, &continued}) d->Summary[2].clear();
        // A room that records the health he enters with (for the boss achievement) records it anew as
        // the continue brings him in with a fresh life: his whole health, whatever he came in with in play.
        if (continued.HealthAtLevelStart == continued.MaxHealth)
            played.HealthAtLevelStart = continued.HealthAtLevelStart;
        auto fail = ::testing::AssertionFailure() << "the continue does not bring back the slot play left: ";
        bool same = true;
        const auto field = [&](const char* name, const auto& was, const auto& is) {
            if (was == is) return;
            same = false;
            fail << name << " " << ::testing::PrintToString(is) << " (play had " << ::testing::PrintToString(was)
                 << "); ";
        };
        const auto records = [](const std::vector<ItemRecord>& list) {
            std::vector<std::string> out;
            for (const ItemRecord& r : list)
                out.push_back(r.LevelName + "|" + r.Tag + "|" + std::to_string(r.Position.X) + "," +
                              std::to_string(r.Position.Y));
            return out;
        };
        const SlotData& a = played;
        const SlotData& b = continued;
        field("summary", a.Summary, b.Summary);
        field("lives", a.Lives, b.Lives);
        field("money", a.Money, b.Money);
        field("maximums", std::vector<int>{a.MaxHealth, a.MaxEnergy, a.MaxThrowables},
              std::vector<int>{b.MaxHealth, b.MaxEnergy, b.MaxThrowables});
        field("air ability", a.AirAbility, b.AirAbility);
        field("key item, dash, throw, teleport", std::vector<bool>{a.KeyItem, a.HasDash, a.HasThrow, a.HasTeleport},
              std::vector<bool>{b.KeyItem, b.HasDash, b.HasThrow, b.HasTeleport});
        field("checkpoint", std::vector<int>{a.CheckpointX, a.CheckpointY},
              std::vector<int>{b.CheckpointX, b.CheckpointY});
        field("checkpoint level", a.CheckpointLevel, b.CheckpointLevel);
        field("checkpoint marker", a.CheckpointMarker, b.CheckpointMarker);
        if (!fightSetUpAgain) field("story", a.StoryProgress, b.StoryProgress);
        field("checkpoint song", a.CheckpointSong, b.CheckpointSong);
        field("warps", a.WarpUnlocked, b.WarpUnlocked);
        field("story flag 0 and counter", std::vector<int>{a.StoryFlag0, a.StoryCounter},
              std::vector<int>{b.StoryFlag0, b.StoryCounter});
        field("story flags", a.StoryFlags, b.StoryFlags);
        field("counters",
              std::vector<int>{a.CountAchievement11, a.HealthAtLevelStart, a.CountAchievements7And8,
                               a.CountAchievements9And10, a.CountAchievement18, a.MoneyCollected, a.CountAchievement4,
                               a.CountAchievement5},
              std::vector<int>{b.CountAchievement11, b.HealthAtLevelStart, b.CountAchievements7And8,
                               b.CountAchievements9And10, b.CountAchievement18, b.MoneyCollected, b.CountAchievement4,
                               b.CountAchievement5});
        field("character", a.CharacterVariant, b.CharacterVariant);
        field("panel", a.PanelValues, b.PanelValues);
        field("special weapon", a.HasSpecialWeapon, b.HasSpecialWeapon);
        field("weapons", a.WeaponIds, b.WeaponIds);
        field("notes", a.CollectedNotes, b.CollectedNotes);
        field("items", a.AcquiredItems, b.AcquiredItems);
        field("visited rooms", a.VisitedLevels, b.VisitedLevels);
        field("used objects", records(a.UsedObjects), records(b.UsedObjects));
        field("switches", records(a.SwitchStates), records(b.SwitchStates));
        return same ? ::testing::AssertionSuccess() : fail;
    }

    // The slot play saved is the prepared save's: where a continue starts, the story, the kit and its
    // measures and the warps, every value the prepared file is made with but the play time.
    ::testing::AssertionResult SlotIsThePreparedSave(const std::string& file) const {
        std::vector<uint8_t> bytes;
        if (!fw::Storage::ReadAllBytes(SaveFolder::PreparedSavePath(file), bytes))
            return ::testing::AssertionFailure() << "the prepared save " << file << " cannot be read";
        const SlotReadResult read = SlotFile::Read(bytes, SavePassphrase::Get());
        if (!read.Verified()) return ::testing::AssertionFailure() << "the prepared save " << file << " is damaged";
        const SlotData& d = read.Data;
        ExpectedSlot p;
        p.Level = d.CheckpointLevel;
        p.X = d.CheckpointX;
        p.Y = d.CheckpointY;
        p.Story = d.StoryProgress;
        p.Items = d.AcquiredItems;
        for (size_t w = 0; w < d.WarpUnlocked.size(); ++w)
            if (d.WarpUnlocked[w]) p.Warps.push_back(static_cast<int>(w));
        p.Lives = d.Lives;
        p.MaxHealth = d.MaxHealth;
        p.MaxEnergy = d.MaxEnergy;
        p.MaxThrowables = d.MaxThrowables;
        if (auto same = SlotIs(p); !same) return same << "(the prepared save " << file << ")";
        return ::testing::AssertionSuccess();
    }

    // The chain's slot as saved: at this story value, to continue in this level.
    ::testing::AssertionResult SlotHolds(int story, const std::string& level) {
        std::vector<uint8_t> bytes;
        if (!fw::Storage::ReadAllBytes(SaveFolder::SlotPath(slot), bytes))
            return ::testing::AssertionFailure() << "slot " << slot << " cannot be read";
        const SlotReadResult read = SlotFile::Read(bytes, SavePassphrase::Get());
        if (!read.Complete) return ::testing::AssertionFailure() << "slot " << slot << " is incomplete";
        if (read.Data.StoryProgress != story || read.Data.CheckpointLevel != level)
            return ::testing::AssertionFailure()
                   << "slot " << slot << " holds story " << read.Data.StoryProgress << " in "
                   << read.Data.CheckpointLevel << ", not " << story << " in " << level;
        return ::testing::AssertionSuccess();
    }

    // A checkpoint of the current level is the last one reached: the slot continues in this room.
    static ::testing::AssertionResult CheckpointHere() {
        const ProgressRecord& record = Record();
        if (record.CheckpointReached && record.CheckpointLevel == MainGame::CurrentLevelName())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no checkpoint reached in " << MainGame::CurrentLevelName()
                                             << " (the last is " << record.CheckpointLevel << ")";
    }

    // The slot as saved holds this story point's place, story, kit, warps and measures.
    ::testing::AssertionResult SlotIs(const ExpectedSlot& p) const {
        std::vector<uint8_t> bytes;
        if (!fw::Storage::ReadAllBytes(SaveFolder::SlotPath(slot), bytes))
            return ::testing::AssertionFailure() << "slot " << slot << " cannot be read";
        return SlotBytesAre(bytes, p, livesLost);
    }
    // livesLost: the lives this chain's play has lost, which the slot's count may lack (the lives option
    // tops it up to a new game's count only).
    static ::testing::AssertionResult SlotBytesAre(const std::vector<uint8_t>& bytes, const ExpectedSlot& p,
                                                   int livesLost = 0) {
        const SlotReadResult read = SlotFile::Read(bytes, SavePassphrase::Get());
        if (!read.Complete) return ::testing::AssertionFailure() << "the slot is incomplete";
        const SlotData& d = read.Data;
        auto sorted = [](std::vector<int> v) {
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
            return v;
        };
        std::vector<int> warps;
        for (size_t w = 0; w < d.WarpUnlocked.size(); ++w)
            if (d.WarpUnlocked[w]) warps.push_back(static_cast<int>(w));
        auto fail = ::testing::AssertionFailure();
        bool same = true;
        auto differs = [&](const char* what, const auto& held, const auto& wanted) {
            same = false;
            fail << what << " " << ::testing::PrintToString(held) << " (not " << ::testing::PrintToString(wanted)
                 << "); ";
        };
        if (d.StoryProgress != p.Story) differs("story", d.StoryProgress, p.Story);
        if (d.CheckpointLevel != p.Level) differs("level", d.CheckpointLevel, p.Level);
        if (d.CheckpointX != p.X || d.CheckpointY != p.Y)
            differs("checkpoint", std::vector<int>{d.CheckpointX, d.CheckpointY}, std::vector<int>{p.X, p.Y});
        if (sorted(d.AcquiredItems) != sorted(p.Items)) differs("items", sorted(d.AcquiredItems), sorted(p.Items));
        if (warps != sorted(p.Warps)) differs("warps", warps, sorted(p.Warps));
        // The kit's measures too: lives, and the health, energy and bomb maximums pickups raise.
        const int lives = d.Lives < p.Lives && d.Lives >= p.Lives - livesLost ? p.Lives : d.Lives;
        const std::vector<int> measures{lives, d.MaxHealth, d.MaxEnergy, d.MaxThrowables};
        const std::vector<int> wanted{p.Lives, p.MaxHealth, p.MaxEnergy, p.MaxThrowables};
        if (measures != wanted) differs("lives, health, energy, bombs", measures, wanted);
        return same ? ::testing::AssertionSuccess() : fail;
    }

    int slot = 1;                        // the slot the chain continues
    std::optional<SlotData> playedSlot;  // the slot play left, until the continue has been compared with it
};

}  // namespace game::test
