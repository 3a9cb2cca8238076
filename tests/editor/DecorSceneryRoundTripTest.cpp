// Every kind the decoration and scenery catalogues configure, with each value its file keeps moved
// off the kind's own, comes back from a written level file as it was written, and writes the same
// again. The values are tuned through the declarations, so a declaration bound to the wrong field
// (or a name the reader and the writer spell apart) shows.
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include <gtest/gtest.h>

#include "../level/LevelTestSupport.h"
#include "editor/DecorEditor.h"
#include "editor/SceneryEditor.h"
#include "level/DecorSprite.h"
#include "level/Level.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "world/DecorCatalog.h"
#include "world/SceneryPropCatalog.h"

namespace game {
namespace {

using Written = std::vector<std::pair<std::string, std::string>>;

constexpr int SpriteX = 40;  // map pixels
constexpr int SpriteY = 24;

template <class Base>
void Change(int& v, const KindProperty<Base>& p) {
    v = v <= p.Max - 1 ? v + 1 : v - 1;
}
template <class Base>
void Change(float& v, const KindProperty<Base>& p) {
    if (p.Form == Stored::Whole)
        v = std::trunc(v) + (std::trunc(v) + 5.0f > static_cast<float>(p.Max) ? -5.0f : 5.0f);
    else if (p.Bounded && v + 0.25f > p.High)
        v -= 0.25f;
    else
        v += 0.25f;
}
template <class Base>
void Change(fw::Vector2& v, const KindProperty<Base>& p) {
    const fw::Vector2 offset(3.0f, 2.0f);
    v = p.Form == Stored::Whole ? fw::Vector2(std::trunc(v.X), std::trunc(v.Y)) + offset : v + offset;
}
template <class Base>
void Change(bool& v, const KindProperty<Base>&) {
    v = !v;
}
template <class Base>
void Change(std::uint8_t& v, const KindProperty<Base>&) {
    ++v;
}
template <class Base>
void Change(std::vector<int>& v, const KindProperty<Base>&) {
    if (v.empty())
        v.push_back(1);
    else
        ++v.front();
}
template <class Base>
void Change(std::string& v, const KindProperty<Base>&) {
    v += "-changed";
}

// Moves every value the file keeps and reads back off what it was. A list of more than one frame
// sets the frame count when it is read, so the count follows the list.
template <class T>
void TuneSprite(T& thing) {
    for (const KindProperty<T>& p : T::FileProperties().Values) {
        if (!p.Written() || !p.Read()) continue;
        std::visit(
            [&](const auto& get) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(get)>, std::monostate>)
                    if (auto* field = get(thing)) Change(*field, p);
            },
            p.Value);
    }
    if (thing.Frames.size() > 1) thing.FrameCount = static_cast<int>(thing.Frames.size());
}

struct Group {
    const char* Name;
    std::vector<std::string> Kinds;
    // Tunes a fresh thing of the kind and answers what the save writes of it, then of the same thing
    // read back from a level file holding that.
    Written (*Tuned)(const std::string& kind);
    Written (*ReadBack)(const std::string& kind, const Written& written, int& warnings);
};

std::shared_ptr<Level> LevelWith(std::string test::LevelFile::*group, const std::string& kind, const Written& written) {
    test::LevelFile file;
    file.*group = test::Object(kind, SpriteX, SpriteY, written);
    return test::LoadLevel(file);
}

Written TunedDecoration(const std::string& kind) {
    auto d = DecorCatalog::Create(kind);
    TuneSprite(*d);
    return DecorEditor::SavedProperties(*d);
}
Written DecorationBack(const std::string& kind, const Written& written, int& warnings) {
    auto level = LevelWith(&test::LevelFile::Decorations, kind, written);
    if (!level || level->Decorations.size() != 1) return {};
    warnings = level->LoadWarnings;
    EXPECT_EQ(level->Decorations[0]->Kind, kind);
    EXPECT_EQ(level->Decorations[0]->Position, fw::Vector2(SpriteX * Level::MapPixel, SpriteY * Level::MapPixel));
    return DecorEditor::SavedProperties(*level->Decorations[0]);
}

Written TunedProp(const std::string& kind) {
    auto p = SceneryPropCatalog::Create(kind);
    TuneSprite(*p);
    return SceneryEditor::SavedProperties(*p);
}
Written PropBack(const std::string& kind, const Written& written, int& warnings) {
    auto level = LevelWith(&test::LevelFile::Scenery, kind, written);
    if (!level || level->Scenery.size() != 1) return {};
    warnings = level->LoadWarnings;
    EXPECT_EQ(level->Scenery[0]->Kind, SceneryPropCatalog::Create(kind)->Kind);
    EXPECT_EQ(level->Scenery[0]->Position, fw::Vector2(SpriteX * Level::MapPixel, SpriteY * Level::MapPixel));
    return SceneryEditor::SavedProperties(*level->Scenery[0]);
}

TEST(DecorSceneryRoundTripTest, EveryKindReadsBackWhatItsSaveWrote) {
    test::LogCapture log;
    const Group groups[] = {
        {"decoration", DecorCatalog::Kinds(), TunedDecoration, DecorationBack},
        {"scenery", SceneryPropCatalog::Kinds(), TunedProp, PropBack},
    };
    for (const Group& group : groups) {
        EXPECT_FALSE(group.Kinds.empty()) << group.Name;
        for (const std::string& kind : group.Kinds) {
            SCOPED_TRACE(std::string(group.Name) + " " + kind);
            const Written written = group.Tuned(kind);
            int warnings = -1;
            const Written back = group.ReadBack(kind, written, warnings);
            EXPECT_EQ(back, written);
            EXPECT_EQ(warnings, 0);
            int again = -1;
            EXPECT_EQ(group.ReadBack(kind, back, again), written) << "read, written and read once more";
        }
    }
}

// Tuning moves every value the file keeps: a fresh decoration and prop write other texts than tuned
// ones for each of them, so the round trip above compares values off their defaults.
TEST(DecorSceneryRoundTripTest, TuningMovesEveryKeptValue) {
    const auto differing = [](const Written& a, const Written& b) {
        size_t n = 0;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += a[i] != b[i] ? 1 : 0;
        return n;
    };
    const Written decorBefore = DecorEditor::SavedProperties(*DecorCatalog::Create(kind::KindDecor00));
    const Written decorAfter = TunedDecoration(kind::KindDecor00);
    ASSERT_EQ(decorAfter.size(), decorBefore.size());
    EXPECT_EQ(differing(decorBefore, decorAfter), decorBefore.size() - 1) << "all but the kind's name";
    const Written propBefore = SceneryEditor::SavedProperties(*SceneryPropCatalog::Create(kind::KindScenerySpentProp));
    const Written propAfter = TunedProp(kind::KindScenerySpentProp);
    ASSERT_EQ(propAfter.size(), propBefore.size());
    EXPECT_EQ(differing(propBefore, propAfter), propBefore.size() - 1) << "all but the kind's name";
}

}  // namespace
}  // namespace game
