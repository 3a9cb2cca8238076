// Each value a kind's file keeps has one declaration: its stored name, its key and its panel line are
// declared together, for every foe, object, decoration and scenery kind. A kind that tunes a value
// every thing of its family has refines that value's declaration rather than keying its field apart.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "editor/FoeWriter.h"
#include "enemies/FoeProperties.h"
#include "level/DecorSprite.h"
#include "level/LevelKeys.h"
#include "level/SceneryProp.h"
#include "names/KindNames.h"
#include "objects/ObjectFileProperties.h"
#include "world/DecorCatalog.h"
#include "world/EnemyCatalog.h"
#include "world/KindPropertyFile.h"
#include "world/LevelObjectCatalog.h"
#include "world/LevelObjectWriter.h"
#include "world/SceneryPropCatalog.h"

namespace game {
namespace {

// The bytes of `thing` the value's field takes; none for a value of no field (or of another class).
template <class Base>
std::pair<const char*, const char*> FieldSpan(const KindProperty<Base>& p, Base& thing) {
    std::pair<const char*, const char*> span{nullptr, nullptr};
    VisitField(p, thing, [&](auto& field) {
        span.first = reinterpret_cast<const char*>(&field);
        span.second = span.first + sizeof(field);
    });
    return span;
}

template <class Base>
bool Overlap(const KindProperty<Base>& a, const KindProperty<Base>& b, Base& thing) {
    const auto x = FieldSpan(a, thing), y = FieldSpan(b, thing);
    return x.first && y.first && x.first < y.second && y.first < x.second;
}

std::string NameOrNone(const char* name) { return name ? name : "(no name)"; }

// No two declarations keep one stored name or one field (an older name the reader also takes is
// the same value's), and no key or editor step acts on a kept field outside that field's declaration.
template <class Base>
void ExpectEachValueDeclaredOnce(const std::vector<KindProperty<Base>>& values, Base& thing) {
    for (size_t i = 0; i < values.size(); ++i) {
        const KindProperty<Base>& a = values[i];
        for (size_t j = 0; j < values.size(); ++j) {
            const KindProperty<Base>& b = values[j];
            if (i == j || !b.Written()) continue;
            SCOPED_TRACE(NameOrNone(a.Name) + " and " + NameOrNone(b.Name));
            if (a.Written() && i < j) {
                EXPECT_FALSE(a.SharesANameWith(b));
                EXPECT_FALSE(Overlap(a, b, thing));
            }
            if (a.Form == Stored::None && a.Key != fw::Keys::None) {
                EXPECT_FALSE(Overlap(a, b, thing)) << "a key on a kept value, declared apart from it";
            }
        }
    }
}

template <class Base>
std::vector<KindProperty<Base>> Everything(const FamilyValues<Base>& values) {
    std::vector<KindProperty<Base>> all = values.Own;
    for (const KindProperty<Base>& p : values.Unrefined()) all.push_back(p);
    return all;
}

TEST(KindDeclarationsTest, EveryFoeAndObjectKindDeclaresEachValueOnce) {
    for (const std::string& kind : EnemyCatalog::Kinds()) {
        SCOPED_TRACE(kind);
        ExpectEachValueDeclaredOnce(Everything(EnemyCatalog::Values(kind)), *EnemyCatalog::Create(kind));
    }
    for (const std::string& kind : LevelObjectCatalog::Kinds()) {
        SCOPED_TRACE(kind);
        ExpectEachValueDeclaredOnce(Everything(LevelObjectCatalog::Values(kind)), *LevelObjectCatalog::Create(kind));
    }
}

TEST(KindDeclarationsTest, DecorationsAndPropsDeclareEachValueOnce) {
    ExpectEachValueDeclaredOnce(DecorSprite::FileProperties().Values, *DecorCatalog::Create(DecorCatalog::Kinds()[0]));
    ExpectEachValueDeclaredOnce(SceneryProp::FileProperties().Values,
                                *SceneryPropCatalog::Create(SceneryPropCatalog::Kinds()[0]));
}

std::vector<std::string> NamesOf(const std::vector<std::pair<std::string, std::string>>& written) {
    std::vector<std::string> names;
    for (const auto& [name, value] : written) names.push_back(name);
    return names;
}

// A refinement stands for the common value: the kind's declaration, with its key, is the one read,
// and the file keeps the value once, where the common value stands.
TEST(KindDeclarationsTest, ARefinedCommonValueIsReadAndWrittenOnceInItsPlace) {
    using namespace key;
    auto crawler = EnemyCatalog::Create(kind::KindWallCrawler);
    EXPECT_EQ(
        NamesOf(FoeWriter::Properties(*crawler)),
        (std::vector<std::string>{KeyBoxWidth, KeyBoxHeight, KeyDepth, KeyVectorX, KeyVectorY, KeyRange, KeySpeed}));
    for (const char* name : {KeySpeed, KeyVectorX, KeyVectorY}) {
        const auto found = kindfile::Find(EnemyCatalog::Values(kind::KindWallCrawler), name);
        ASSERT_NE(found.Property, nullptr) << name;
        EXPECT_NE(found.Property->Key, fw::Keys::None) << name << " is read by the crawler's own declaration";
    }
    auto pool = LevelObjectCatalog::Create(kind::KindTouchRewardObject);
    const std::vector<std::string> poolNames = NamesOf(LevelObjectWriter::Properties(*pool));
    ASSERT_GE(poolNames.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(poolNames.begin(), poolNames.begin() + 3),
              (std::vector<std::string>{KeyBoxWidth, KeyBoxHeight, KeyDepth}));
    EXPECT_EQ(kindfile::Find(LevelObjectCatalog::Values(kind::KindTouchRewardObject), KeyBoxHeight).Property->Key,
              fw::Keys::W);
}

}  // namespace
}  // namespace game
