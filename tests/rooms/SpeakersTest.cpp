// Every line under its speaker. Each room of the world as its level file and set-up build it, at every
// story value a player can be in it: everyone there who can be spoken from (characters, apparitions,
// stones, talk spots, the lantern spirit, the drone, foes), and every line they give a player who talks
// to them or comes near, and every line the room's set-up queues. A line hangs from the player only
// when it is his, and from anyone else only when it carries that one's name; one character stands in
// one place at a time and looks the same wherever he stands, and one look shows one character.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RoomTestSupport.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/DialogueLine.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/ScriptSteps.h"
#include "dialogue/ScriptTexts.h"
#include "enemies/Enemy.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/features/NpcSummonSpot.h"
#include "objects/features/ScriptedNpc.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/WanderingNpc.h"
#include "objects/structures/ScriptTrigger.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "progress/StorySteps.h"
#include "rooms/LevelSetup.h"
#include "shell/MainGame.h"
#include "world/LevelReader.h"

namespace game {
namespace {

// A line hangs from whoever stands within this of its anchor (a box may hang a little above or beside
// its speaker), the nearest first.
constexpr float HangReach = 96.0f;
// The runs of each script: its repeat count and the shared generator's seed step through these, so
// that the lines of every pick and every visit are heard.
constexpr int RunsPerScript = 6;
constexpr float StandAside = 80.0f;  // where the player is put before a run: left of the script point
// Rooms no player plays: the title's backdrop, the developer's copy of the camp, the editor's sample.
const std::set<std::string> NotPlayed = {"title", "developer", "editor"};

// One who can be spoken from in a room: how he is shown ("look 17", "apparition", "stone", "spot" for
// an undrawn talk spot, "spirit", "drone", "foe <kind>"), where his words hang, the scripts he holds.
struct Member {
    std::string Shown;
    int Look = -1;
    fw::Vector2 At;
    std::vector<int> Scripts;
};

// One line a player hears, with who it hangs from: a member's index, ThePlayer or Nobody.
constexpr int ThePlayer = -1;
constexpr int Nobody = -2;
struct Heard {
    int Script;  // 0 for the room's set-up
    std::string Label;
    std::string Text;
    fw::Vector2 Anchor;
    int From;
    int Action;
};

// A room at one story value: who is there and what is heard.
struct Scene {
    std::string Room;
    int Story;
    std::vector<Member> Cast;
    std::vector<Heard> Lines;
};

void AddScript(std::vector<int>& to, int id) {
    if (id > 0 && std::find(to.begin(), to.end(), id) == to.end()) to.push_back(id);
}

template <class T>
void AddScripts(std::vector<int>& to, const T& who, int max) {
    for (int i = 0; i < std::min(who.ScriptCount, max); ++i) AddScript(to, who.ScriptIds[static_cast<size_t>(i)]);
    AddScript(to, who.AutoScriptId);
}

// The member an object of the room is, if it can be spoken from.
bool AsMember(const std::shared_ptr<LevelObject>& o, Member& m) {
    if (!o) return false;
    if (typeid(*o) == typeid(TalkingNpc)) {
        // Looks that share a sheet show the same figure.
        const auto& n = static_cast<const TalkingNpc&>(*o);
        const int look = TalkingNpc::SheetOf(n.Look);
        m = {"look " + std::to_string(look), look, n.Position, {}};
        AddScripts(m.Scripts, n, TalkingNpc::MaxScripts);
    } else if (auto spot = std::dynamic_pointer_cast<SimpleNpc>(o)) {
        if (spot->IsSignpost()) return false;  // a sign's line is read from the drawn sign
        m = {"spot", -1, spot->TalkPosition, {}};
        AddScripts(m.Scripts, *spot, SimpleNpc::MaxScripts);
    } else if (auto drone = std::dynamic_pointer_cast<ShootableNpc>(o)) {
        m = {"drone", -1, drone->Position, {}};
        AddScripts(m.Scripts, *drone, ShootableNpc::MaxScripts);
    } else if (auto spirit = std::dynamic_pointer_cast<WanderingNpc>(o)) {
        m = {"spirit", -1, spirit->Position + fw::Vector2(WanderingNpc::PanelReach, 0.0f), {}};
        AddScripts(m.Scripts, *spirit, WanderingNpc::MaxScripts);
    } else if (auto visitor = std::dynamic_pointer_cast<ScriptedNpc>(o)) {
        m = {"apparition", -1, visitor->Position + fw::Vector2(-32.0f, -32.0f), {}};
        AddScript(m.Scripts, visitor->ScriptId);
    } else if (std::dynamic_pointer_cast<NpcSummonSpot>(o)) {
        m = {"apparition", -1, NpcSummonSpot::VisitorPoint(), {NpcSummonSpot::VisitorScript}};
    } else if (auto stone = std::dynamic_pointer_cast<ScriptTrigger>(o)) {
        m = {"stone", -1, stone->Position, {}};
        if (stone->ActionScript >= 0) AddScript(m.Scripts, stone->ActionScript > 0 ? stone->ActionScript : 9999);
        AddScript(m.Scripts, stone->ProximityScript);
    } else {
        return false;
    }
    return true;
}

std::vector<Member> MembersOf(const Level& room) {
    std::vector<Member> cast;
    for (const auto& o : room.Objects)
        if (Member m; AsMember(o, m)) cast.push_back(m);
    for (const auto& f : room.Foes)
        if (f) cast.push_back({"foe " + f->KindName, -1, f->Position, {}});
    return cast;
}

int HungFrom(const std::vector<Member>& cast, fw::Vector2 anchor, fw::Vector2 player, fw::Vector2 walkTarget) {
    if (anchor == player || anchor == walkTarget) return ThePlayer;
    int best = Nobody;
    float bestDistance = HangReach;
    for (size_t i = 0; i < cast.size(); ++i) {
        const float d = std::hypot(cast[i].At.X - anchor.X, cast[i].At.Y - anchor.Y);
        if (d <= bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

// What the boxes hold, each line with who it hangs from; the boxes are emptied.
void TakeLines(Scene& scene, int script) {
    const ::game::Player& p = *MainGame::PlayerInstance;
    std::vector<DialogueLine> lines = MainGame::DialogueBoxInstance->Lines;
    const auto& alt = MainGame::DialogueBoxAltInstance->Lines;
    lines.insert(lines.end(), alt.begin(), alt.end());
    for (const DialogueLine& l : lines)
        scene.Lines.push_back(
            {script, l.Speaker, l.Text, l.Anchor, HungFrom(scene.Cast, l.Anchor, p.Position, p.StandPoint), l.Action});
    MainGame::DialogueBoxInstance->Lines.clear();
    MainGame::DialogueBoxAltInstance->Lines.clear();
    MainGame::CutsceneSprites.clear();
}

// The steps a script's lines take as the player puts them away, before he walks to anyone the script
// called up: those the step table declares for the lines heard from it in this room.
void TakeLineSteps(const Scene& scene, const Level& room, int script, size_t firstLine) {
    for (size_t i = firstLine; i < scene.Lines.size(); ++i) {
        const Heard& h = scene.Lines[i];
        if (h.Action == DialogueLine::NoAction) continue;
        for (const story::Step& step : story::Steps()) {
            const int now = MainGame::ProgressRecordInstance->StoryProgress;
            if (step.Kind == story::By::Line && step.Id == h.Action && step.Script == script &&
                scene.Room == step.Room && now >= step.From && now <= step.Through)
                story::Take(*MainGame::ProgressRecordInstance, room, step.To, story::ByLine(h.Action));
        }
    }
}

// Runs every script a member holds from where he stands, and those of the characters a script
// brings into the room; the progress record and the room's list are put back after each run.
void HearEveryone(Scene& scene, Level& room) {
    const ProgressRecord kept = *MainGame::ProgressRecordInstance;
    // Those a script calls up join the cast, and are heard when called, after the caller's lines.
    const size_t standing = scene.Cast.size();
    for (size_t who = 0; who < standing; ++who) {
        const Member member = scene.Cast[who];
        for (int id : member.Scripts) {
            for (int run = 0; run < RunsPerScript; ++run) {
                MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>(kept);
                MainGame::ProgressRecordInstance->StoryCounter = run;
                MainGame::SharedRandom.Seed(run + 1);
                MainGame::PlayerInstance->Position = member.At - fw::Vector2(StandAside, 0.0f);
                const size_t before = room.Objects.size();
                const size_t firstLine = scene.Lines.size();
                DialogueScripts::Run(id, member.At);
                TakeLines(scene, id);
                if (room.Objects.size() > before) TakeLineSteps(scene, room, id, firstLine);
                // A character the script calls up speaks when the player comes near him.
                for (size_t i = before; i < room.Objects.size(); ++i) {
                    Member called;
                    if (!AsMember(room.Objects[i], called)) continue;
                    scene.Cast.push_back(called);
                    for (int calledId : called.Scripts) {
                        MainGame::PlayerInstance->Position = called.At - fw::Vector2(StandAside, 0.0f);
                        DialogueScripts::Run(calledId, called.At);
                        TakeLines(scene, calledId);
                    }
                }
                room.Objects.resize(before);
            }
        }
    }
    MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>(kept);
}

std::vector<std::string> PlayedRooms() {
    std::vector<std::string> names;
    const auto folder = std::filesystem::path(EMBER_SOURCE_DIR) / "content" / levelname::LevelFolderPrefix;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == levelname::LevelFileSuffix && !NotPlayed.contains(entry.path().stem().string()))
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every played room at every story value its doors let a player in, built and heard once for the
// whole binary: the scenes are plain data, and each test only reads them.
const std::vector<Scene>& World() {
    static const std::vector<Scene> Scenes = [] {
        std::vector<Scene> out;
        roomtest::MakeRoomSetupServices();
        MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
        MainGame::DialogueBoxAltInstance = std::make_shared<DialogueBoxAlt>();
        for (const std::string& name : PlayedRooms()) {
            const story::RoomRange* row = story::RoomOf(name);
            const int first = row ? row->First : StoryBeat::NewGame;
            const int last = row ? row->Last : StoryBeat::StoryEnded;
            for (int story = first; story <= last; ++story) {
                if (!roomtest::StoryCanStandAt(story)) continue;
                // The story is the slot's before the load: the level reader keeps each character to his
                // stretch of it.
                MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
                story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, story);
                std::shared_ptr<Level> room = LevelReader::Load(name);
                if (!room) continue;  // the level checks report a room that does not load
                MainGame::CurrentLevel = room;
                LevelSetup::Run(*room);
                Scene scene{name, MainGame::ProgressRecordInstance->StoryProgress, MembersOf(*room), {}};
                TakeLines(scene, 0);
                HearEveryone(scene, *room);
                out.push_back(std::move(scene));
            }
        }
        MainGame::CurrentLevel.reset();
        return out;
    }();
    return Scenes;
}

bool IsKind(const std::string& label) {
    return std::any_of(std::begin(text::SpeakerKinds), std::end(text::SpeakerKinds),
                       [&label](const char* k) { return label == k; });
}
bool IsRead(const std::string& label) {
    return std::any_of(std::begin(text::SpeakerReadLabels), std::end(text::SpeakerReadLabels),
                       [&label](const char* k) { return label == k; });
}

std::string Where(const Scene& s, const Heard& h) {
    std::ostringstream out;
    out << s.Room << " at story " << s.Story << ", script " << h.Script << ": \"" << h.Text << "\"";
    return out.str();
}
std::string Place(const Scene& s, const Member& m) {
    std::ostringstream out;
    out << s.Room << " (" << m.Shown << " at " << m.At.X << ", " << m.At.Y << ")";
    return out.str();
}

// The names the lines hung from each member carry, by scene and member.
std::map<std::pair<size_t, int>, std::set<std::string>> NamesOfMembers() {
    std::map<std::pair<size_t, int>, std::set<std::string>> names;
    const auto& world = World();
    for (size_t s = 0; s < world.size(); ++s)
        for (const Heard& h : world[s].Lines)
            if (h.From >= 0) names[{s, h.From}].insert(h.Label);
    return names;
}

// The player's lines hang from him and only his do; every other line hangs from someone of the room,
// and everyone's lines carry one name. An undrawn spot holds only what a player reads.
TEST(SpeakersTest, EveryLineHangsFromWhoSpeaksIt) {
    const auto& world = World();
    ASSERT_FALSE(world.empty());
    const std::string player = text::SpeakerPlayer;
    std::set<std::string> reported;  // one report a case, not one a story value
    const auto report = [&reported](const std::string& key, const std::string& what) {
        if (reported.insert(key).second) ADD_FAILURE() << what;
    };
    for (const Scene& s : world) {
        for (const Heard& h : s.Lines) {
            const std::string key = s.Room + "/" + std::to_string(h.Script) + "/" + h.Text;
            if (h.From == Nobody)
                report(key, Where(s, h) + " hangs from nobody (" + std::to_string(h.Anchor.X) + ", " +
                                std::to_string(h.Anchor.Y) + ")");
            else if (h.From == ThePlayer && h.Label != player)
                report(key, Where(s, h) + " hangs from the player");
            else if (h.From >= 0 && h.Label == player)
                report(key, Where(s, h) + ", the player's, hangs from " + Place(s, s.Cast[h.From]));
            else if (h.From >= 0 && s.Cast[h.From].Shown == "spot" && !IsRead(h.Label))
                report(key, Where(s, h) + " is spoken from an undrawn spot");
        }
    }
    for (const auto& [who, names] : NamesOfMembers()) {
        if (names.size() < 2) continue;
        const Scene& s = world[who.first];
        std::string all;
        for (const std::string& n : names) all += " \"" + n + "\"";
        report(s.Room + "/" + std::to_string(who.second) + all,
               Place(s, s.Cast[who.second]) + " at story " + std::to_string(s.Story) + " speaks as" + all);
    }
}

// A character (a name that is not a kind's) stands in one place at each story value, in one room of
// the whole world, and looks the same in every room he stands in; a character's look shows him alone.
TEST(SpeakersTest, OneCharacterOnePlaceAndOneLook) {
    const auto& world = World();
    std::map<std::pair<int, std::string>, std::set<std::string>> placesAt;  // (story, name) -> places
    std::map<std::string, std::set<std::string>> shownAs;                   // name -> how shown, where
    std::map<int, std::set<std::string>> namesOfLook;
    for (const auto& [who, names] : NamesOfMembers()) {
        const Scene& s = world[who.first];
        const Member& m = s.Cast[who.second];
        for (const std::string& name : names) {
            if (m.Look >= 0) namesOfLook[m.Look].insert(name);
            if (IsKind(name) || IsRead(name)) continue;
            placesAt[{s.Story, name}].insert(Place(s, m));
            shownAs[name].insert(m.Shown + " in " + s.Room);
        }
    }
    std::set<std::string> reported;
    for (const auto& [at, places] : placesAt) {
        if (places.size() < 2) continue;
        std::string all;
        for (const std::string& p : places) all += "\n  " + p;
        if (reported.insert(at.second + all).second)
            ADD_FAILURE() << "\"" << at.second << "\" stands in " << places.size() << " places at story " << at.first
                          << " (and maybe others):" << all;
    }
    for (const auto& [name, shown] : shownAs) {
        std::set<std::string> looks;
        for (const std::string& s : shown) looks.insert(s.substr(0, s.find(" in ")));
        if (looks.size() < 2) continue;
        std::string all;
        for (const std::string& s : shown) all += "\n  " + s;
        ADD_FAILURE() << "\"" << name << "\" is shown " << looks.size() << " ways:" << all;
    }
    for (const auto& [look, names] : namesOfLook) {
        if (names.size() < 2) continue;
        std::string all;
        for (const std::string& n : names) all += " \"" + n + "\"";
        ADD_FAILURE() << "look " << look << " shows" << all;
    }
}

}  // namespace
}  // namespace game
