#include "editor/EnemyEditor.h"

#include <typeinfo>

#include "editor/EditorFrame.h"
#include "editor/FoeKeys.h"
#include "editor/FoeWriter.h"
#include "enemies/Enemy.h"
#include "enemies/contact/BigCrawler.h"
#include "enemies/contact/WallCrawler.h"
#include "enemies/shooters/MountedCannon.h"
#include "enemies/shooters/RailTurret.h"
#include "enemies/shooters/Sentry.h"
#include "level/CollisionValues.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "world/EnemyCatalog.h"

namespace game {

namespace EnemyEditorFile {
namespace {

constexpr int HalfCell = editor::CellGrid / 2;
constexpr float CrawlerSpeed = 1.5f;

void ForgetFoe(Level& level, const std::shared_ptr<Enemy>& foe) { std::erase(level.Foes, foe); }

// The crawler stands in the middle of its cell row on the floor below, walking right, or else
// under the ceiling above, walking left; with neither it has nothing to cling to.
std::shared_ptr<Enemy> PlacedCrawler(fw::Point at, const Level& level) {
    const int y = at.Y / editor::CellGrid * editor::CellGrid + HalfCell;
    const int column = at.X / editor::CellGrid;
    const int row = y / editor::CellGrid;
    const fw::Vector2 place(static_cast<float>(at.X), static_cast<float>(y));
    if (level.Collision(row + 1, column) == collision::Solid) {
        auto crawler = std::make_shared<BigCrawler>(place, 1, fw::Vector2(CrawlerSpeed, 0.0f));
        crawler->SurfaceAngle = 0.0f;
        return crawler;
    }
    if (level.Collision(row - 1, column) == collision::Solid) {
        auto crawler = std::make_shared<BigCrawler>(place, 1, fw::Vector2(-CrawlerSpeed, 0.0f));
        crawler->SurfaceAngle = fw::Pi;
        return crawler;
    }
    return nullptr;
}

}  // namespace
}  // namespace EnemyEditorFile

void EnemyEditor::Update(const fw::GameTime&) {
    if (!editor::BeginFrame(*this)) return;
    std::shared_ptr<Level> level = MainGame::CurrentLevel;
    editor::KeepSelectionValid(level, level->Foes.size());
    if (!MainGame::EditorSelection.empty()) SelectionKeys(*level);
    const bool nothingSelected = MainGame::EditorSelection.empty();
    if (nothingSelected && MainGame::EnemyClipboard.empty()) KindAndPreviewKeys();
    if (nothingSelected && InputState::LeftClicked()) PlaceOrPaste(*level);
    if (InputState::LeftClicked()) editor::ClearSelection();
    editor::RightButtonSelection(
        *this, level->Foes, FoeBox, [](const Enemy& foe) { return foe.Depth; },
        [] { MainGame::EnemyClipboard.clear(); });
    if (editor::SavePressed()) Save();
}

fw::Rectangle EnemyEditor::FoeBox(const Enemy& foe) { return foe.Bounds(); }

void EnemyEditor::SelectionKeys(Level& level) {
    const auto forget = [&](const std::shared_ptr<Enemy>& foe) { EnemyEditorFile::ForgetFoe(level, foe); };
    switch (editor::RunFocusKeys()) {
        case editor::FocusStep::Handled:
            return;
        case editor::FocusStep::WholeSelection:
            editor::ForEachSelected(level.Foes, editor::RunFoeKeys);
            if (editor::DeletePressed()) editor::DeleteSelection(level.Foes, forget);
            if (editor::CopyPressed()) Copy(level);
            return;
        case editor::FocusStep::Focused:
            if (editor::DeletePressed()) editor::DeleteFocused(level.Foes, forget);
            return;
    }
}

void EnemyEditor::Copy(Level& level) {
    auto& clipboard = MainGame::EnemyClipboard;
    if (!clipboard.empty()) {
        clipboard.clear();
        return;
    }
    // Each entry is a copy of its foe whose position is its offset from the cursor (a foe the level
    // file would not keep, such as a boss's minion, is not copied).
    const fw::Vector2 cursor = editor::Cursor();
    for (const auto& foe : editor::SelectedEntries(level.Foes))
        if (auto entry = FoeWriter::CopyAt(*foe, editor::CopyOffset(cursor, foe->Position))) clipboard.push_back(entry);
    editor::ClearSelection();
}

void EnemyEditor::KindAndPreviewKeys() {
    std::shared_ptr<Enemy>& preview = EnemyCatalog::Preview();
    if (editor::CycleKind(KindIndex, EnemyCatalog::NameCount))
        preview = EnemyCatalog::Create(EnemyCatalog::Names()[static_cast<size_t>(KindIndex)]);
    if (editor::Pressed(fw::Keys::R)) TurnPreview(*preview);
    if (editor::Held(fw::Keys::OemQuestion)) editor::DepthKeys(preview->Depth);
}

void EnemyEditor::TurnPreview(Enemy& preview) {
    if (auto* rail = dynamic_cast<RailTurret*>(&preview); rail && preview.KindName == kind::KindRailTurret) {
        float& a = rail->MountAngle;
        if (a == 0.0f)
            a = fw::PiOver2;
        else if (a == fw::PiOver2)
            a = fw::Pi;
        else if (a == fw::Pi)
            a = -fw::PiOver2;
        else if (a == -fw::PiOver2)
            a = 0.0f;
        return;
    }
    if (auto* turret = dynamic_cast<MountedCannon*>(&preview); turret && preview.KindName == kind::KindMountedCannon) {
        int& angle = turret->FireDirection;
        if (angle == 0 || angle == 90 || angle == 180 || angle == 270) angle = angle == 270 ? 0 : angle + 90;
    }
}

std::shared_ptr<Enemy> EnemyEditor::MakePlaced(const Enemy& preview, fw::Point at, const Level& level) {
    using namespace EnemyEditorFile;
    const fw::Vector2 place(static_cast<float>(at.X), static_cast<float>(at.Y));
    const std::type_info& type = typeid(preview);
    if (type == typeid(RailTurret))
        return std::make_shared<RailTurret>(place, dynamic_cast<const RailTurret&>(preview).MountAngle);
    if (type == typeid(MountedCannon)) {
        auto turret = std::make_shared<MountedCannon>(place);
        turret->FireDirection = dynamic_cast<const MountedCannon&>(preview).FireDirection;
        return turret;
    }
    if (type == typeid(WallCrawler)) {
        const fw::Vector2 centre(static_cast<float>(at.X / editor::CellGrid * editor::CellGrid + HalfCell),
                                 static_cast<float>(at.Y / editor::CellGrid * editor::CellGrid + HalfCell));
        return std::make_shared<WallCrawler>(centre);
    }
    if (type == typeid(BigCrawler)) return PlacedCrawler(at, level);
    // Every other kind by its own catalogue line.
    std::shared_ptr<Enemy> foe = EnemyCatalog::CreateAt(preview.KindName, place);
    if (foe->KindName.empty()) return nullptr;          // a kind the catalogue does not make: nothing to place
    if (type == typeid(Sentry)) foe->PlacedFromFile();  // a placed one starts walking
    return foe;
}

void EnemyEditor::PlaceOrPaste(Level& level) {
    editor::ClearSelection();
    const fw::Vector2 cursor = editor::Cursor();
    const auto& clipboard = MainGame::EnemyClipboard;
    if (!clipboard.empty()) {
        for (size_t i = 0; i < clipboard.size(); ++i) {
            const fw::Point at = editor::PastePoint(cursor, clipboard[i]->Position);
            if (auto copy =
                    FoeWriter::CopyAt(*clipboard[i], fw::Vector2(static_cast<float>(at.X), static_cast<float>(at.Y))))
                level.Foes.push_back(copy);
        }
        return;
    }
    const Enemy& preview = *EnemyCatalog::Preview();
    std::shared_ptr<Enemy> foe = MakePlaced(preview, editor::PlacePoint(cursor), level);
    if (!foe) return;
    foe->Depth = editor::PlacedDepth(preview.Depth);
    level.Foes.push_back(foe);
}

}  // namespace game
