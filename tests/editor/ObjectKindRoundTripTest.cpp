// Every kind the level-object catalogue makes, with each value of its property block moved off the
// kind's own, comes back from a written level file as it was written. Kinds that declare their file
// values are tuned through the declarations (so a declaration bound to the wrong field shows); the
// others through the texts their writer gives.
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <variant>

#include <gtest/gtest.h>

#include "../level/LevelTestSupport.h"
#include "level/Level.h"
#include "level/LevelFileContext.h"
#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"
#include "world/LevelObjectCatalog.h"
#include "world/LevelObjectReader.h"
#include "world/LevelObjectWriter.h"

namespace game {
namespace {

using Block = std::vector<LevelObjectWriter::Property>;

// Where the kinds are placed, in map pixels of the file.
constexpr int PlaceX = 64;
constexpr int PlaceY = 32;

void ChangeObjectValue(int& v, const ObjectProperty& p) {
    if (p.Form == Stored::Named) {
        v = v + 1 < static_cast<int>(p.Names.size()) ? v + 1 : 0;
        return;
    }
    v = v <= p.Max - 1 ? v + 1 : v - 1;
}
void ChangeObjectValue(bool& v, const ObjectProperty&) { v = !v; }
void ChangeObjectValue(float& v, const ObjectProperty& p) {
    if (p.Form == Stored::Whole)
        v = std::trunc(v) + 5.0f;
    else if (p.Bounded && v + 0.25f > p.High)
        v -= 0.25f;
    else
        v += 0.25f;
}
void ChangeObjectValue(fw::Vector2& v, const ObjectProperty& p) {
    const fw::Vector2 offset(8.0f, 12.0f);
    v = p.Form == Stored::Whole ? fw::Vector2(std::trunc(v.X), std::trunc(v.Y)) + offset : v + offset;
}
void ChangeObjectValue(std::string& v, const ObjectProperty&) { v += "-changed"; }
// The families declare no byte or list; these keep the walk over every field form whole.
void ChangeObjectValue(std::uint8_t& v, const ObjectProperty&) { ++v; }
void ChangeObjectValue(std::vector<int>& v, const ObjectProperty&) { v.push_back(1); }

// Moves every written value of a declaring kind off what it was.
void TuneDeclared(LevelObject& object, const ObjectPropertyList& declared) {
    for (const ObjectProperty& p : declared.Values) {
        if (!p.Written()) continue;
        std::visit(
            [&](const auto& get) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(get)>, std::monostate>)
                    if (auto* field = get(object)) ChangeObjectValue(*field, p);
            },
            p.Value);
    }
}

// The values every object carries first (box, depth) are partly set again by the reader from the
// class's block (a giver's size, a barrier's length), so they are not compared.
bool CarriedByEveryObject(const std::string& name) {
    return name == "BoxWidth" || name == "BoxHeight" || name == "Depth";
}
Block ClassBlock(const Block& all) {
    Block out;
    for (const auto& p : all)
        if (!CarriedByEveryObject(p.first)) out.push_back(p);
    return out;
}

// A kind that declares nothing: its block's texts changed (a number to another whole number, a flag
// flipped, a text lengthened) and read into the object as the reader reads a file.
void TuneByText(LevelObject& object) {
    LevelFileContext context("tuned");
    for (const auto& [name, value] : ClassBlock(LevelObjectWriter::Properties(object))) {
        std::string changed = value + "-changed";
        if (value == "True" || value == "False")
            changed = value == "True" ? "False" : "True";
        else if (!value.empty() && value.find_first_not_of("-0123456789.E+") == std::string::npos)
            changed = value == "1" ? "2" : "1";
        context.BeginProperty(name, changed);
        LevelObjectReader::ApplyProperty(object, name, context);
        context.EndProperty();
    }
}

std::shared_ptr<LevelObject> ReadBack(const std::string& fileKind, const Block& written) {
    test::LevelFile file;
    file.Framed();
    file.Objects = test::Object(fileKind, PlaceX, PlaceY, written);
    auto level = test::LoadLevel(file);
    if (!level) return nullptr;
    EXPECT_EQ(level->LoadWarnings, 0);
    for (const auto& o : level->Objects)
        if (LevelObjectWriter::FileKind(*o) == fileKind) return o;
    return nullptr;
}

TEST(ObjectKindRoundTripTest, EveryKindReadsBackWhatItsWriterWrote) {
    test::LogCapture log;
    const fw::Vector2 at(static_cast<float>(PlaceX * Level::MapPixel), static_cast<float>(PlaceY * Level::MapPixel));
    int declaring = 0;
    for (const std::string& kind : LevelObjectCatalog::Kinds()) {
        SCOPED_TRACE(kind);
        auto object = LevelObjectCatalog::CreateAt(kind, at);
        object->Position = at;
        object->InLevelFile = true;
        object->PlacedFromFile();
        const std::string fileKind = LevelObjectWriter::FileKind(*object);
        if (fileKind.empty()) continue;  // the plain object: nothing of it is the catalogue's
        const Block untouched = ClassBlock(LevelObjectWriter::Properties(*object));
        const ObjectPropertyList& declared = LevelObjectCatalog::Properties(kind);
        if (!declared.Values.empty()) {
            ++declaring;
            TuneDeclared(*object, declared);
        } else {
            TuneByText(*object);
        }
        const Block written = ClassBlock(LevelObjectWriter::Properties(*object));
        if (!untouched.empty()) {
            EXPECT_NE(written, untouched);
        }

        auto back = ReadBack(fileKind, LevelObjectWriter::Properties(*object));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->Kind, object->Kind);
        EXPECT_EQ(ClassBlock(LevelObjectWriter::Properties(*back)), written);
    }
    EXPECT_GT(declaring, 0);
    EXPECT_EQ(log.Count("no such property"), 0);
}

// A stored name that belongs to another kind's declaration is refused with a log line on this one.
TEST(ObjectKindRoundTripTest, AnotherKindsDeclaredNameIsRefusedWithALogLine) {
    std::string owner, name;
    for (const std::string& kind : LevelObjectCatalog::Kinds())
        for (const ObjectProperty& p : LevelObjectCatalog::Properties(kind).Values)
            if (owner.empty() && p.Written()) {
                owner = kind;
                name = p.Name;
            }
    ASSERT_FALSE(owner.empty());
    for (const std::string& kind : LevelObjectCatalog::Kinds()) {
        if (kind == owner) continue;
        auto object = LevelObjectCatalog::Create(kind);
        if (LevelObjectCatalog::Properties(object->Kind).Values.empty()) continue;
        bool shared = false;
        for (const ObjectProperty& p : LevelObjectCatalog::Properties(object->Kind).Values)
            shared = shared || (p.Name && name == p.Name);
        if (shared) continue;
        SCOPED_TRACE(kind + " given " + name);
        test::LogCapture log;
        LevelFileContext context("refused");
        context.BeginProperty(name, "1");
        const Block before = LevelObjectWriter::Properties(*object);
        EXPECT_TRUE(LevelObjectReader::ApplyProperty(*object, name, context));
        context.EndProperty();
        EXPECT_EQ(LevelObjectWriter::Properties(*object), before);
        EXPECT_EQ(log.Count("this kind of object has no such property"), 1);
        return;
    }
    FAIL() << "no second declaring kind";
}

}  // namespace
}  // namespace game
