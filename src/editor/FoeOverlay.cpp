// The foe mode's overlay: the drag box of a right-button selection, the cursor mark with the foe a
// click places (or the copies a click pastes) under it, and the read-out panel of one foe.
#include <functional>
#include <typeindex>
#include <unordered_map>

#include "editor/EditorFrame.h"
#include "editor/EditorFrameOverlay.h"
#include "editor/EnemyEditor.h"
#include "editor/ReadoutText.h"
#include "enemies/Enemy.h"
#include "enemies/foes1/FlyerNest.h"
#include "enemies/foes1/Foe107.h"
#include "enemies/foes1/Foe119.h"
#include "enemies/foes1/Foe123.h"
#include "enemies/foes1/Foe129.h"
#include "enemies/foes1/Foe138.h"
#include "enemies/foes1/Foe139.h"
#include "enemies/foes1/Foe142.h"
#include "enemies/foes1/Hatchery141.h"
#include "enemies/foes1/HeavyFoe136.h"
#include "enemies/foes1/ShuttleHazard.h"
#include "enemies/foes1/SpawnerNest.h"
#include "enemies/foes1/SweepHazard.h"
#include "enemies/foes1/WallCrawler.h"
#include "enemies/foes2/BigFoe158.h"
#include "enemies/foes2/Foe150.h"
#include "enemies/foes2/Foe160.h"
#include "enemies/foes2/Foe161.h"
#include "enemies/foes2/Foe162.h"
#include "enemies/foes2/Foe168.h"
#include "enemies/foes2/Foe169.h"
#include "enemies/foes2/Foe172.h"
#include "level/EnemyCatalog.h"
#include "level/Level.h"

namespace game {

namespace {

using editor::FloatText;
using editor::IntText;
using editor::ReadoutLines;
using editor::VectorText;

// The rows of the 40-unit line grid, from the panel's top.
constexpr int Row1 = -345;
constexpr int Row2 = -305;
constexpr int Row3 = -265;
constexpr int Row4 = -225;
constexpr int Row5 = -185;
constexpr int RangeLine = -95;
constexpr int DepthLine = 175;
constexpr int KindLine = 255;
constexpr int PositionLine = 295;

// The labels several classes share.
constexpr const char* WidthLabel = "Width: ";
constexpr const char* CountLabel = "Per wave (A): ";
constexpr const char* IntervalLabel = "Interval ms (T): ";
constexpr const char* SupplyLabel = "Releases left (E): ";

// The vents' width in tiles.
std::string VentTiles(const Enemy& foe) { return FloatText((foe.Size.X - 128.0f) / 64.0f + 2.0f); }

template <class T>
std::pair<std::type_index, std::function<void(const Enemy&, ReadoutLines&)>> Lines(void (*lines)(const T&,
                                                                                                  ReadoutLines&)) {
    return {std::type_index(typeid(T)), [lines](const Enemy& foe, ReadoutLines& out) {
                lines(static_cast<const T&>(foe), out);
            }};
}

void VentLines(const Enemy& foe, int perWave, int interval, int left, ReadoutLines& out) {
    out.push_back({Row1, WidthLabel + VentTiles(foe)});
    out.push_back({Row3, CountLabel + IntText(perWave)});
    out.push_back({Row4, IntervalLabel + IntText(interval)});
    out.push_back({Row5, SupplyLabel + IntText(left)});
}

void FacingModeLines(const Enemy& foe, ReadoutLines& out) {
    out.push_back({Row1, "Walks (T, 0 faces you): " + FloatText(foe.Velocity.X)});
}

// The class lines by exact class; a class without a row shows only the common lines.
const std::unordered_map<std::type_index, std::function<void(const Enemy&, ReadoutLines&)>>& ClassLines() {
    static const std::unordered_map<std::type_index, std::function<void(const Enemy&, ReadoutLines&)>> table = {
        Lines<Foe123>(+[](const Foe123& f, ReadoutLines& o) { o.push_back({Row1, "Wander (R): " + IntText(f.WanderPeriod)}); }),
        Lines<BigFoe158>(+[](const BigFoe158& f, ReadoutLines& o) { o.push_back({Row1, "Direction (W): " + IntText(f.Facing)}); }),
        Lines<Foe138>(+[](const Foe138& f, ReadoutLines& o) {
            o.push_back({Row1, "Heading: " + FloatText(f.MountAngle) + " rad (R on the preview)"});
            o.push_back({Row3, "Rail start (W): " + VectorText(f.RailStart)});
            o.push_back({Row4, "Rail end (E): " + VectorText(f.RailEnd)});
        }),
        Lines<Foe168>(+[](const Foe168& f, ReadoutLines& o) {
            VentLines(f, f.ReleasesPerWave, f.ReleaseInterval, f.ReleasesLeft, o);
        }),
        Lines<Foe162>(+[](const Foe162& f, ReadoutLines& o) {
            o.push_back({Row3, CountLabel + IntText(f.ReleasesPerWave)});
            o.push_back({Row4, IntervalLabel + IntText(f.ReleaseInterval)});
            o.push_back({Row5, SupplyLabel + IntText(f.ReleasesLeft)});
        }),
        Lines<SpawnerNest>(+[](const SpawnerNest& f, ReadoutLines& o) {
            o.push_back({Row3, CountLabel + IntText(f.ReleasesPerWave)});
            o.push_back({Row4, IntervalLabel + IntText(f.ReleaseInterval)});
        }),
        Lines<FlyerNest>(+[](const FlyerNest& f, ReadoutLines& o) {
            o.push_back({Row1, WidthLabel + FloatText(f.Size.X)});
            o.push_back({Row3, CountLabel + IntText(f.ReleasesPerWave)});
            o.push_back({Row4, IntervalLabel + IntText(f.ReleaseInterval)});
            o.push_back({Row5, "Sets out (F): " + IntText(f.Facing)});
        }),
        Lines<Foe169>(+[](const Foe169& f, ReadoutLines& o) {
            VentLines(f, f.ReleasesPerWave, f.ReleaseInterval, f.ReleasesLeft, o);
        }),
        Lines<Foe139>(+[](const Foe139& f, ReadoutLines& o) {
            o.push_back({Row1, "R turns the gun"});
            o.push_back({Row3, "Volley pause (W): " + IntText(f.ReloadFrames)});
        }),
        Lines<ShuttleHazard>(+[](const ShuttleHazard& f, ReadoutLines& o) {
            o.push_back({Row2, "E + arrows: far end"});
            o.push_back({Row3, "T + arrows: near end"});
            o.push_back({Row4, "Step (M): " + IntText(f.MaxSpeed)});
        }),
        Lines<Foe172>(+[](const Foe172& f, ReadoutLines& o) {
            o.push_back({Row1, "Jump tick (R): " + IntText(f.LeapTick)});
            o.push_back({Row2, "Cycle, not saved (T): " + IntText(f.TicksPerCycle)});
            o.push_back({Row3, "Jump speed (E): " + FloatText(f.Velocity.X)});
        }),
        Lines<Foe129>(+[](const Foe129& f, ReadoutLines& o) { o.push_back({Row1, "Velocity (E): " + VectorText(f.Velocity)}); }),
        Lines<WallCrawler>(+[](const WallCrawler& f, ReadoutLines& o) {
            o.push_back({Row1, "Crawl (E): " + VectorText(f.Velocity)});
            o.push_back({Row2, "Speed (W): " + FloatText(f.Speed)});
        }),
        Lines<Foe119>(+[](const Foe119&, ReadoutLines& o) { o.push_back({Row1, "W flattens the arc"}); }),
        Lines<HeavyFoe136>(+[](const HeavyFoe136& f, ReadoutLines& o) {
            o.push_back({Row1, "Faces you (W): " + editor::BoolText(f.Stationary)});
        }),
        Lines<SweepHazard>(+[](const SweepHazard& f, ReadoutLines& o) {
            o.push_back({Row1, "Track, not saved (W): " + IntText(f.SweepWidth)});
        }),
        Lines<Foe161>(+[](const Foe161& f, ReadoutLines& o) { o.push_back({Row1, "Reach below (W): " + IntText(f.WakeDepth)}); }),
        Lines<Foe107>(+[](const Foe107& f, ReadoutLines& o) { FacingModeLines(f, o); }),
        Lines<Foe160>(+[](const Foe160& f, ReadoutLines& o) { FacingModeLines(f, o); }),
        Lines<Hatchery141>(+[](const Hatchery141& f, ReadoutLines& o) {
            o.push_back({Row1, "Release pause (W): " + FloatText(f.Velocity.X)});
        }),
        Lines<Foe150>(+[](const Foe150& f, ReadoutLines& o) {
            o.push_back({Row1, "Ring shots (Q): " + IntText(f.BeamCount)});
            o.push_back({Row2, "Ring turn (W): " + FloatText(f.AngleStep)});
        }),
        Lines<Foe142>(+[](const Foe142& f, ReadoutLines& o) {
            o.push_back({Row1, "Lift (Q up/down): " + FloatText(f.Velocity.Y)});
            o.push_back({Row2, "Drift (Q left/right): " + FloatText(f.Velocity.X)});
        }),
    };
    return table;
}

}  // namespace

Enemy* EnemyEditor::ReadoutSubject(Level& level) {
    const auto& selection = MainGame::EditorSelection;
    if (selection.empty()) return EnemyCatalog::Preview().get();
    int index = -1;
    if (selection.size() == 1)
        index = selection[0];
    else if (MainGame::EditorSelectionIndex >= 0 && static_cast<size_t>(MainGame::EditorSelectionIndex) < selection.size())
        index = selection[static_cast<size_t>(MainGame::EditorSelectionIndex)];
    if (index < 0 || static_cast<size_t>(index) >= level.Foes.size()) return nullptr;
    return level.Foes[static_cast<size_t>(index)].get();
}

editor::ReadoutLines EnemyEditor::Readout(const Enemy& foe) {
    ReadoutLines lines;
    const auto& table = ClassLines();
    if (auto it = table.find(std::type_index(typeid(foe))); it != table.end()) it->second(foe, lines);
    lines.push_back({RangeLine, "Range (G): " + IntText(foe.PatrolRange)});
    lines.push_back({DepthLine, "Depth: " + FloatText(foe.Depth)});
    lines.push_back({KindLine, "Kind: " + foe.KindName});
    lines.push_back({PositionLine, "X: " + FloatText(foe.Position.X) + "  Y: " + FloatText(foe.Position.Y)});
    return lines;
}

void EnemyEditor::DrawKindMarks(fw::SpriteBatch& batch) {
    Level* level = MainGame::CurrentLevel.get();
    if (!Enabled || !level) return;
    for (size_t i = 0; i < level->Foes.size(); ++i)
        if (Enemy* foe = level->Foes[i].get(); foe && foe->Alive) foe->DrawEditorMarks(batch);
}

void EnemyEditor::Draw(fw::SpriteBatch& batch) {
    if (!Enabled) return;
    const bool dragging = InputState::RightDown();
    if (dragging) editor::DrawDragBox(batch, DragStart);
    const fw::Vector2 mark = editor::MarkPoint();
    editor::DrawCursorMark(batch, mark);
    if (!dragging && MainGame::EditorSelection.empty()) {
        const auto& clipboard = MainGame::EnemyClipboard;
        if (clipboard.empty()) EnemyCatalog::Preview()->DrawPreview(batch, mark);
        for (size_t i = 0; i < clipboard.size(); ++i) clipboard[i]->DrawPreview(batch, mark + clipboard[i]->Position);
    }
    editor::DrawPanel(batch);
    Level* level = MainGame::CurrentLevel.get();
    const Enemy* subject = level ? ReadoutSubject(*level) : nullptr;
    if (!subject) return;
    for (const editor::ReadoutLine& line : Readout(*subject)) editor::DrawPanelLine(batch, line.Offset, line.Text);
}

}  // namespace game
