// Property keys and read-outs of the talking characters.
#include <array>

#include "editor/ObjectBlocks.h"
#include "level/KindNames.h"
#include "objects/features/ShootableNpc.h"
#include "objects/features/SimpleNpc.h"
#include "objects/features/TalkingNpc.h"
#include "objects/features/WanderingNpc.h"

namespace game::editor::blocks {

namespace ObjectKeysCharactersFile {
namespace {

constexpr int ScriptJump = 50;  // Right and Left on a script id
constexpr int RadiusStep = 10;  // the proximity radius
// Matches the number of script letters and of the ids the read-outs list; a change here has to go
// through those as well.
constexpr int MaxScriptCount = 5;
// The floor also keeps the rate from reaching zero as a divisor: at 1 a frame lasts 1000 ms.
constexpr float MinFrameRate = 1.0f;  // a character's frames last 1000 / rate ms

// The five script-id letters, in their testing order.
constexpr std::array<Keys, 5> ScriptLetters{Keys::Y, Keys::H, Keys::I, Keys::O, Keys::P};

// Up/Down by `small`, then Right/Left by 50: a script id or a proximity script.
void ScriptStep(int& id, int small) {
    // Both axes can act in one frame: an id of 12 with Up and Right pressed and a small step of 1
    // becomes 63.
    UpDown(id, small, -small);
    RightLeft(id, ScriptJump, -ScriptJump);
}

// The script letters, the proximity script (X) and its radius (B) the characters share. True when
// one of the letters was held.
template <class T>
bool ScriptKeys(T& n, int small) {
    // The letter's place in the array is the id's index, and the first one held wins: with Y and P
    // both down, only ScriptIds[0] changes. The comma runs the step, which returns nothing, and
    // then yields true.
    for (size_t i = 0; i < ScriptLetters.size(); ++i)
        if (Held(ScriptLetters[i])) return ScriptStep(n.ScriptIds[i], small), true;
    if (Held(Keys::X)) return ScriptStep(n.AutoScriptId, small), true;
    // The radius ignores the caller's small step and changes by 10 with Up and Down alone.
    if (Held(Keys::B)) return UpDown(n.AutoScriptRadius, RadiusStep, -RadiusStep), true;
    return false;
}

template <class T>
bool ScriptCountKey(T& n) {
    if (!Held(Keys::T)) return false;
    UpDown(n.ScriptCount, 1, -1);
    // Holds the count at 0 to 5: Up at 5 gives 6 and is brought back. Lowering the count leaves
    // the ids themselves untouched, so raising it again finds them as they were.
    n.ScriptCount = std::max(std::min(n.ScriptCount, MaxScriptCount), 0);
    return true;
}

// Walk point i moved on both axes by the Q/W/E letter.
template <class T>
bool WalkPointKeys(T& n, float step) {
    // The letters stand in the order of the waypoints, so W moves Waypoints[1].
    static constexpr std::array<Keys, 3> letters{Keys::Q, Keys::W, Keys::E};
    for (size_t i = 0; i < letters.size(); ++i)
        if (Held(letters[i])) return MovePoint(n.Waypoints[i], step), true;
    return false;
}

// Poses on A/F/G.
template <class T>
bool PoseKeys(T& n) {
    // Same pairing for the poses: A, F and G change entries 0, 1 and 2 by one per press.
    static constexpr std::array<Keys, 3> letters{Keys::A, Keys::F, Keys::G};
    for (size_t i = 0; i < letters.size(); ++i)
        if (Held(letters[i])) return UpDown(n.WaypointPoses[i], 1, -1), true;
    return false;
}

// The script lines the shootable and wandering characters share (20 apart).
template <class T>
void ScriptLines(const T& n, ReadoutLines& lines) {
    // All five ids are listed whatever the count says. They fall at -105, -85, -65, -45 and -25,
    // which leaves a gap before the near script at 55.
    lines.push_back(Line(-125, "Scripts: ", n.ScriptCount));
    for (size_t i = 0; i < 5; ++i)
        lines.push_back(
            Line(-105 + 20 * static_cast<int>(i), "Script " + std::to_string(i + 1) + ": ", n.ScriptIds[i]));
    lines.push_back(Line(55, "Near script: ", n.AutoScriptId));
}

}  // namespace
}  // namespace ObjectKeysCharactersFile

// The first held letter in the order of the tests takes the frame, even when no arrow is pressed
// with it. That is why each branch returns true for holding alone.
bool TalkingNpcKeys(LevelObject& o) {
    using namespace ObjectKeysCharactersFile;
    // The keys ask for the exact kind name as well as the class, while the read-out below asks for
    // the class only.
    auto* n = ByKind<TalkingNpc>(o, kind::KindTalkingNpc);
    if (!n) return false;
    const float s = Shift() ? 64.0f : 4.0f;
    if (Held(Keys::N)) {
        UpDown(n->Look, 1, -1);
        // Keeps the look an index from 0 to LookCount - 1, so stepping past either end stays at
        // that end.
        n->Look = std::min(std::max(n->Look, 0), TalkingNpc::LookCount - 1);
        return true;
    }
    // One letter serves two values here: Up and Down change the pose, Left and Right the
    // waypoint's X. Its Y is not changed, unlike in WalkPointKeys. Holding Q with Shift and
    // pressing Right adds 64 to Waypoints[0].X.
    static constexpr std::array<Keys, 3> points{Keys::Q, Keys::W, Keys::E};
    for (size_t i = 0; i < points.size(); ++i) {
        if (!Held(points[i])) continue;
        UpDown(n->WaypointPoses[i], 1, -1);
        LeftRight(n->Waypoints[i].X, -s, s);
        return true;
    }
    if (Held(Keys::F)) {
        UpDown(n->AnimFps, 1.0f, -1.0f);
        n->AnimFps = std::max(n->AnimFps, MinFrameRate);
        return true;
    }
    // The count is tried first, and a true answer stops the chain, so T held with a script letter
    // changes only the count.
    return ScriptCountKey(*n) || ScriptKeys(*n, Shift() ? 10 : 1);
}

// An object of another class gives no value, which differs from a list without lines. The ids are
// 40 apart here, from -145 to 15, so the shared ScriptLines, with its spacing of 20, does not fit.
std::optional<ReadoutLines> TalkingNpcLines(LevelObject& o) {
    auto* n = ByClass<TalkingNpc>(o);
    if (!n) return std::nullopt;
    ReadoutLines lines{Line(-345, "Look: ", n->Look)};
    for (size_t i = 0; i < 3; ++i)
        lines.push_back(
            Line(-305 + 40 * static_cast<int>(i), "Pose " + std::to_string(i + 1) + ": ", n->WaypointPoses[i]));
    lines.push_back(Line(-185, "Scripts: ", n->ScriptCount));
    for (size_t i = 0; i < 5; ++i)
        lines.push_back(
            Line(-145 + 40 * static_cast<int>(i), "Script " + std::to_string(i + 1) + ": ", n->ScriptIds[i]));
    lines.push_back(Line(55, "Near script: ", n->AutoScriptId));
    lines.push_back(Line(135, "Frame rate: ", n->AnimFps));
    lines.push_back(Line(75, "Near radius: ", n->AutoScriptRadius));
    return lines;
}

// The helpers use separate letters, so their order matters only when several are held: walk
// points, then poses, then the count, then the scripts. With Shift a script id moves by 5, not by
// 10 as for the talking character.
bool ShootableNpcKeys(LevelObject& o) {
    using namespace ObjectKeysCharactersFile;
    auto* n = ByKind<ShootableNpc>(o, kind::KindShootableNpc);
    if (!n) return false;
    return WalkPointKeys(*n, Shift() ? 64.0f : 4.0f) || PoseKeys(*n) || ScriptCountKey(*n) ||
           ScriptKeys(*n, Shift() ? 5 : 1);
}

std::optional<ReadoutLines> ShootableNpcLines(LevelObject& o) {
    auto* n = ByClass<ShootableNpc>(o);
    if (!n) return std::nullopt;
    // These lines name the keys and show no values. They are plain text, so a changed letter in
    // the key helpers has to be changed here by hand.
    ReadoutLines lines{Line(-345, "Walk points: Q W E"), Line(-325, "Poses: A F G"),
                       Line(-305, "Scripts: T, Y H I O P")};
    for (size_t i = 0; i < 3; ++i)
        lines.push_back(
            Line(-265 + 40 * static_cast<int>(i), "Pose " + std::to_string(i + 1) + ": ", n->WaypointPoses[i]));
    ObjectKeysCharactersFile::ScriptLines(*n, lines);
    lines.push_back(Line(75, "Near radius: ", n->AutoScriptRadius));
    return lines;
}

bool WanderingNpcKeys(LevelObject& o) {
    using namespace ObjectKeysCharactersFile;
    auto* n = ByKind<WanderingNpc>(o, kind::KindWanderingNpc);
    if (!n) return false;
    // K is tested before the shared letters. Each press adds a whole unit and Up lowers Y, so from
    // (0, 0) Right twice and Up once gives (2, -1).
    if (Held(Keys::K)) {
        UpDown(n->ExitDirection.Y, -1.0f, 1.0f);
        LeftRight(n->ExitDirection.X, -1.0f, 1.0f);
        return true;
    }
    return WalkPointKeys(*n, Shift() ? 64.0f : 4.0f) || PoseKeys(*n) || ScriptCountKey(*n) ||
           ScriptKeys(*n, Shift() ? 5 : 1);
}

std::optional<ReadoutLines> WanderingNpcLines(LevelObject& o) {
    auto* n = ByClass<WanderingNpc>(o);
    if (!n) return std::nullopt;
    ReadoutLines lines{Line(-345, "Walk points: Q W E"), Line(-325, "Poses: A F G"), Line(-305, "Leaving: K")};
    for (size_t i = 0; i < 3; ++i)
        lines.push_back(
            Line(-265 + 40 * static_cast<int>(i), "Pose " + std::to_string(i + 1) + ": ", n->WaypointPoses[i]));
    ObjectKeysCharactersFile::ScriptLines(*n, lines);
    // Offset 5 lies in the gap ScriptLines leaves between its last id at -25 and the near script
    // at 55.
    lines.push_back(Line(5, "Leaves toward: ", n->ExitDirection));
    lines.push_back(Line(75, "Near radius: ", n->AutoScriptRadius));
    return lines;
}

// The letters mean what they do in ScriptKeys, but Q, the talk point, is tested between X and B.
// With Q and B both held the arrows therefore move the point and leave the radius alone.
bool SimpleNpcKeys(LevelObject& o) {
    using namespace ObjectKeysCharactersFile;
    auto* n = ByKind<SimpleNpc>(o, kind::KindSimpleNpc);
    if (!n) return false;
    if (ScriptCountKey(*n)) return true;
    for (size_t i = 0; i < ScriptLetters.size(); ++i)
        if (Held(ScriptLetters[i])) return ScriptStep(n->ScriptIds[i], Shift() ? 10 : 1), true;
    if (Held(Keys::X)) return ScriptStep(n->AutoScriptId, Shift() ? 10 : 1), true;
    if (Held(Keys::Q)) return MovePoint(n->TalkPosition, Shift() ? 64.0f : 4.0f), true;
    if (Held(Keys::B)) return UpDown(n->AutoScriptRadius, RadiusStep, -RadiusStep), true;
    return false;
}

std::optional<ReadoutLines> SimpleNpcLines(LevelObject& o) {
    auto* n = ByClass<SimpleNpc>(o);
    if (!n) return std::nullopt;
    // The rest of the layout comes from ScriptLines, so a change of its offsets moves the lines of
    // all three characters that use it.
    ReadoutLines lines{Line(-325, "Talk point: Q")};
    ObjectKeysCharactersFile::ScriptLines(*n, lines);
    lines.push_back(Line(75, "Near radius: ", n->AutoScriptRadius));
    return lines;
}

}  // namespace game::editor::blocks
