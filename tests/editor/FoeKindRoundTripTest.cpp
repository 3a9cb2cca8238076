// Every kind the foe catalogue makes, with each value its file keeps moved off the kind's own,
// comes back from a written level file (and from the editor's copy) as it was written.
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include <gtest/gtest.h>

#include "../level/LevelTestSupport.h"
#include "editor/FoeWriter.h"
#include "enemies/Enemy.h"
#include "enemies/FoeProperties.h"
#include "level/Level.h"
#include "world/EnemyCatalog.h"

namespace game {
namespace {

void ChangeFoeValue(int& v, const FoeProperty& p) { v = v <= p.Max - 3 ? v + 3 : v - 3; }
void ChangeFoeValue(bool& v, const FoeProperty&) { v = !v; }
void ChangeFoeValue(float& v, const FoeProperty& p) {
    if (p.Form == Stored::Choice) {
        size_t code = 0;
        while (code < p.Choices.size() && p.Choices[code] != v) ++code;
        v = p.Choices[(code + 1) % p.Choices.size()];
    } else if (p.Form == Stored::Whole) {
        v = std::trunc(v) + 5.0f;
    } else {
        v += 1.25f;
    }
}
void ChangeFoeValue(std::string& v, const FoeProperty&) { v += "-changed"; }
// The families declare no byte or list; these keep the walk over every field form whole.
void ChangeFoeValue(std::uint8_t& v, const FoeProperty&) { ++v; }
void ChangeFoeValue(std::vector<int>& v, const FoeProperty&) { v.push_back(1); }
void ChangeFoeValue(fw::Vector2& v, const FoeProperty& p) {
    const fw::Vector2 offset(8.0f, 12.0f);
    v = p.Form == Stored::Whole ? fw::Vector2(std::trunc(v.X), std::trunc(v.Y)) + offset : v + offset;
}

// Moves every written value of the foe off what it was.
void Tune(Enemy& foe, const FoeProperties& values) {
    for (const FoeProperty& p : values.Values) {
        if (!p.Written()) continue;
        std::visit(
            [&](const auto& get) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(get)>, std::monostate>)
                    if (auto* field = get(foe)) ChangeFoeValue(*field, p);
            },
            p.Value);
    }
}

TEST(FoeKindRoundTripTest, EveryKindReadsBackWhatItsWriterWrote) {
    test::LogCapture log;
    const fw::Vector2 at(640.0f, 384.0f);
    for (const std::string& kind : EnemyCatalog::Kinds()) {
        SCOPED_TRACE(kind);
        auto foe = EnemyCatalog::CreateAt(kind, at);
        foe->PlacedFromFile();
        const auto untouched = FoeWriter::Properties(*foe);
        Tune(*foe, foefile::Common());
        Tune(*foe, EnemyCatalog::Properties(kind));
        // A minion its boss makes is never saved, yet a file may still place one.
        const bool saved = foe->Persist;
        EXPECT_EQ(FoeWriter::FileKind(*foe), saved ? kind : "");
        const auto written = FoeWriter::Properties(*foe);
        EXPECT_NE(written, untouched);
        const fw::Vector2 place = FoeWriter::FilePosition(*foe);

        test::LevelFile file;
        file.Foes = test::Object(kind, static_cast<int>(place.X), static_cast<int>(place.Y), written);
        auto level = test::LoadLevel(file);
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->Foes.size(), 1u);
        const Enemy& back = *level->Foes[0];
        EXPECT_EQ(back.KindName, kind);
        EXPECT_EQ(FoeWriter::FilePosition(back), place);
        EXPECT_EQ(FoeWriter::Properties(back), written);
        EXPECT_EQ(level->LoadWarnings, 0);

        if (!saved) continue;
        auto copy = FoeWriter::CopyAt(*foe, place);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(FoeWriter::Properties(*copy), written);
    }
    EXPECT_EQ(log.Count("no such property"), 0);
}

}  // namespace
}  // namespace game
