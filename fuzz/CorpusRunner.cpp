// Runs every fuzz target once over each input of its seed corpus (fuzz/corpus/<target> and the
// files fuzz/extra-seeds.txt names) and of its saved reproducers (fuzz/reproducers/<target>), in
// the normal sanitized test build: an input that once crashed a reader keeps being tried. A target
// without any input fails the run.
//
//   fuzz_corpus <source folder> [target...]        run (all targets, or the ones named)
//   fuzz_corpus <source folder> --write-seeds      (re)write the generated seeds in fuzz/corpus and
//                                                  the reproducers of faults found before the targets
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "fw/BinaryWriter.h"
#include "level/LevelKeys.h"
#include "names/KindNames.h"
#include "shell/SavePassphrase.h"
#include "shell/SettingsFile.h"
#include "shell/SlotFile.h"
#include "world/EnemyCatalog.h"
#include "world/FoeReader.h"
#include "world/LevelObjectCatalog.h"
#include "world/LevelObjectReader.h"

namespace fs = std::filesystem;

namespace {
namespace corpus_runner {

// An input that takes this much processor time is a fault too (a decoder allocating what a header
// announces). Processor time, not the clock's: a loaded test machine must not fail the run. The
// first input of a target is not timed: it pays for the target's own set-up.
constexpr double SlowInputSeconds = 15.0;

// std::clock counts processor time for the whole process, so work a target does on other threads
// is included; just the difference between two calls has a meaning here.
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// A file that can't be opened gives an empty vector instead of an error, so the target then runs
// with size 0, as it does for an empty seed.
std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Accepts a single file or a folder, and a place that doesn't exist adds nothing. The error_code
// overloads keep a missing corpus or reproducers folder from throwing; main judges the combined
// list afterwards.
void AddInputs(const fs::path& place, std::vector<fs::path>& inputs) {
    std::error_code ec;
    if (fs::is_regular_file(place, ec)) {
        inputs.push_back(place);
        return;
    }
    if (!fs::is_directory(place, ec)) return;
    std::vector<fs::path> found;
    // Subfolders are not entered, and names starting with a dot are passed over, so files such as
    // .gitignore don't become inputs.
    for (const auto& entry : fs::directory_iterator(place, ec))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') found.push_back(entry.path());
    // Directory iteration has no defined order. Sorting gives the same run order on each machine,
    // which also fixes which input comes first and so goes untimed.
    std::sort(found.begin(), found.end());
    inputs.insert(inputs.end(), found.begin(), found.end());
}

// Maps a target's name to its additional places, taken relative to the source folder. Several
// lines may name the same target, and their places keep the order of the file.
std::map<std::string, std::vector<fs::path>> ExtraSeeds(const fs::path& source) {
    std::map<std::string, std::vector<fs::path>> extra;
    std::ifstream in(source / "fuzz" / "extra-seeds.txt");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string target, place;
        // Blank lines and lines with one word fail the extraction. Words after the second are
        // ignored, so a line "slot a/b.bin note" adds a/b.bin to slot, and a place can't contain
        // spaces.
        if (!(words >> target >> place) || target[0] == '#') continue;
        extra[target].push_back(source / place);
    }
    return extra;
}

// Creates missing parent folders and truncates an existing file, so running --write-seeds again
// replaces a seed and never appends to it.
void WriteSeed(const fs::path& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Copies the characters without a terminating zero, so a reader has to stop at the size it is
// given.
std::vector<uint8_t> Text(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// The slot target seals its input: a seed is a slot file without its digest.
std::vector<uint8_t> SlotSeed(const game::SlotData& d) {
    std::vector<uint8_t> bytes = game::SlotFile::Write(d, game::SavePassphrase::Get());
    // The length cut here must stay equal to what SlotFile::Write appends as its digest; if that
    // changes, the seeds would keep part of it or lose slot data.
    bytes.resize(bytes.size() - 33);
    return bytes;
}

// Puts the objects first into the level file's object group of that index (from 0).
bool AddToGroup(std::string& level, int index, const std::string& objects) {
    // npos marks that nothing has been found yet, so the first search starts at 0 and later ones
    // just past the previous match. Index 1 thus takes two passes and ends on the second group.
    // Closing tags don't match, because a slash follows their opening bracket.
    size_t at = std::string::npos;
    for (int i = 0; i <= index; ++i) {
        at = level.find("<objectgroup", at == std::string::npos ? 0 : at + 1);
        if (at == std::string::npos) return false;
    }
    // Takes the first closing bracket after the tag's start as its end, which holds as long as no
    // attribute value of the group contains that character.
    const size_t close = level.find('>', at);
    if (close == std::string::npos) return false;
    // An empty group may be written as one self-closing tag. Its last two characters are then
    // replaced by a plain end, the objects and a separate closing tag; otherwise the objects go
    // right behind the opening tag, ahead of the existing ones.
    if (level[close - 1] == '/')
        level.replace(close - 1, 2, ">" + objects + "</objectgroup>");
    else
        level.insert(close + 1, objects);
    return true;
}

// Returns an empty string when the map can't be read. AddToGroup then finds no group and returns
// false, so the callers write no seed.
std::string StartLevel() {
    std::ifstream start(fs::path(fuzz::ContentRoot()) / "maps" / "start.tmx");
    return std::string((std::istreambuf_iterator<char>(start)), std::istreambuf_iterator<char>());
}

// Where the added objects stand in the start room: level objects in map pixels (the second group),
// foes in world units (the third), both in front of the player's start.
constexpr int ObjectGroupIndex = 1;
// Both indexes depend on the order of the groups in start.tmx: a group put in front of them there
// shifts the added objects into the wrong one.
constexpr int FoeGroupIndex = 2;
constexpr const char* ObjectPlace = "x=\"300\" y=\"200\"";
constexpr const char* FoePlace = "x=\"1200\" y=\"800\"";

// The place is ready-made attribute text, and names and values are pasted in without escaping, so
// they must not contain quotes, ampersands or angle brackets.
std::string ObjectElement(const std::string& kind, const std::string& place,
                          const std::vector<std::pair<std::string, std::string>>& properties) {
    std::string text = "<object name=\"" + kind + "\" " + place + "><properties>";
    for (const auto& [name, value] : properties) text += "<property name=\"" + name + "\" value=\"" + value + "\"/>";
    return text + "</properties></object>";
}

// The start room with one more object or foe carrying one extreme property.
void WriteOneValue(const fs::path& folder, const std::string& file, bool foe, const std::string& kind,
                   const std::string& property, const std::string& value) {
    // Reads the room afresh for each seed, so a seed carries just its own added object and a
    // failure points at one property.
    std::string level = StartLevel();
    const std::string element = ObjectElement(kind, foe ? FoePlace : ObjectPlace, {{property, value}});
    // The flag chooses the group here and the place above; the two must agree, since the groups
    // use different units.
    if (AddToGroup(level, foe ? FoeGroupIndex : ObjectGroupIndex, element))
        WriteSeed(folder / "level", file, Text(level));
}

// The start room with every kind of level object and foe, each four times with every property
// of its group at one extreme (the int limits, beyond float's range, a comma), and the layers'
// parallax at an extreme.
void WriteEveryKindAtTheExtremes(const fs::path& folder) {
    std::string level = StartLevel();
    // Kept as text because these values go into the file as written: one has a comma and another
    // is far outside int, so neither could pass through an int on the way.
    const std::vector<std::string> extremes = {"2147483647", "-2147483648", "-3.4e38", "1,2147483647"};
    std::string objects, foes;
    for (const std::string& value : extremes) {
        std::vector<std::pair<std::string, std::string>> objectValues, foeValues;
        // An object gets all names of its group, whether or not its kind uses them. Names and
        // kinds come from the readers and catalogs, so an addition there enters this seed the next
        // time seeds are written.
        for (const std::string& name : game::LevelObjectReader::PropertyNames()) objectValues.emplace_back(name, value);
        for (const std::string& name : game::FoeReader::PropertyNames()) foeValues.emplace_back(name, value);
        for (const std::string& kind : game::LevelObjectCatalog::Kinds())
            objects += ObjectElement(kind, ObjectPlace, objectValues);
        for (const std::string& kind : game::EnemyCatalog::Kinds()) foes += ObjectElement(kind, FoePlace, foeValues);
    }
    std::vector<std::pair<std::string, std::string>> parallax;
    // Gives 18 properties, LayerParallaxX1 and LayerParallaxY1 up to X9 and Y9, with the X values
    // at a huge positive number and the Y values at the lowest int.
    for (int layer = 1; layer <= 9; ++layer) {
        parallax.emplace_back("LayerParallaxX" + std::to_string(layer), "3.4e38");
        parallax.emplace_back("LayerParallaxY" + std::to_string(layer), "-2147483648");
    }
    objects += ObjectElement(game::kind::KindLevelSettings, "x=\"0\" y=\"0\"", parallax);
    // The added elements contain no group tags, so the first insertion doesn't change the index of
    // the second. If either group is missing, no file is written, rather than one with half the
    // content.
    if (AddToGroup(level, FoeGroupIndex, foes) && AddToGroup(level, ObjectGroupIndex, objects))
        WriteSeed(folder / "level", "every-kind-at-the-extremes", Text(level));
}

// Inputs of faults found before the targets existed, kept with the ones the fuzzers find.
void WriteReproducers(const fs::path& folder) {
    game::SlotData extreme;
    extreme.CheckpointLevel = "start.tmx";
    constexpr int Big = 2147483647;
    extreme.PlayDays = extreme.PlayHours = extreme.PlayMinutes = extreme.PlaySeconds = Big;
    extreme.Lives = extreme.Money = extreme.MaxHealth = extreme.MaxEnergy = extreme.MaxThrowables = Big;
    extreme.AirAbility = Big;
    extreme.CheckpointX = Big;
    // The lowest int, -2147483648, reached without leaving int on the way: -2147483647 minus 1.
    extreme.CheckpointY = -Big - 1;
    extreme.StoryProgress = extreme.StoryCounter = Big;
    extreme.CountAchievement4 = extreme.CountAchievement5 = extreme.CountAchievement11 = Big;
    extreme.CountAchievements7And8 = extreme.CountAchievements9And10 = extreme.MoneyCollected = Big;
    // Three thousand million is beyond the int limit of about 2.147 thousand million, so this
    // position can be held as a float but not converted to an int.
    extreme.UsedObjects = {game::ItemRecord("start.tmx", game::kind::KindItemDispenser, {3.0e9f, -3.0e9f})};
    WriteSeed(folder / "slot", "values-at-the-int-limits", SlotSeed(extreme));

    // The start room with a door (level objects are the second group) and a foe (the third) far out.
    std::ifstream start(fs::path(fuzz::ContentRoot()) / "maps" / "start.tmx");
    std::string level((std::istreambuf_iterator<char>(start)), std::istreambuf_iterator<char>());
    // 600000000 itself fits in an int, but four times it, 2400000000, does not, so the position
    // overflows when scaled up rather than when read.
    const std::string door =
        "<object name=\"LevelDoor\" x=\"600000000\" y=\"-600000000\"><properties>"
        "<property name=\"DoorEntryId\" value=\"1\"/></properties></object>";
    // This x is 647 below the largest int, so it can be read as one, but adding a width or offset
    // above 647 overflows.
    const std::string foe = "<object name=\"Foe123\" x=\"2147483000\" y=\"100\"/>";
    if (AddToGroup(level, 2, foe) && AddToGroup(level, 1, door))
        WriteSeed(folder / "level", "positions-near-the-int-limits", Text(level));

    using namespace game::kind;
    using namespace game::key;
    // One above the largest int. The file names state the kind, the property and the case, so a
    // failing input explains itself in the runner's output.
    WriteOneValue(folder, "foe129-vectorx-beyond-int", true, KindDiagonalBouncer, KeyVectorX, "2147483648");
    WriteOneValue(folder, "bigfoe144-vectorx-huge", true, KindSegmentedBouncer, KeyVectorX, "99999999");
    WriteOneValue(folder, "foe159-velocityy-int-min", true, KindSwarmHopper, KeyVelocityY, "-2147483648");
    WriteOneValue(folder, "sweephazard-velocityx-comma", true, KindSweepHazard, KeyVelocityX, "1,2147483647");
    // One below the lowest int, the counterpart of the value one above the largest in the first of
    // these seeds.
    WriteOneValue(folder, "rideablevehicle-vectory-below-int", false, KindRideableVehicle, KeyVectorY, "-2147483649");
    WriteOneValue(folder, "hitbreakblock-vectory-1e30", false, KindHitBreakBlock, KeyVectorY, "1e30");
    WriteOneValue(folder, "simplenpc-proximityrange-int-min", false, KindSimpleNpc, KeySimpleProximityRange,
                  "-2147483648");
    WriteEveryKindAtTheExtremes(folder);

    // The header announces 60000 by 60000 pixels of three bytes, 10.8 thousand million bytes, and
    // seven bytes follow. A decoder that allocates from the header alone shows up here.
    WriteSeed(folder / "imageheader", "pnm-announcing-ten-gigabytes", Text("P6\n60000 60000\n255\n......."));
}

// The folder names under corpus must equal the targets' names, because main looks for a target's
// inputs in the folder of that name.
void WriteSeeds(const fs::path& corpus) {
    game::SlotData plain;
    plain.CheckpointLevel = "start.tmx";
    WriteSeed(corpus / "slot", "plain", SlotSeed(plain));
    game::SlotData rich = plain;
    // The summary texts agree with the numbers set below: 2h5m0s with 2 hours and 5 minutes, then
    // 9, 25, 6 and 3 with lives, health, energy and throwables. Change them together to keep the
    // seed consistent.
    rich.Summary = {"3/4/2025 9:05AM", "2h5m0s", "14%", "9", "25", "6", "3"};
    rich.PlayHours = 2;
    rich.PlayMinutes = 5;
    rich.Lives = 9;
    rich.Money = 123;
    rich.MaxHealth = 25;
    rich.MaxEnergy = 6;
    rich.MaxThrowables = 3;
    rich.AirAbility = 1;
    rich.HasDash = true;
    rich.CheckpointX = 448;
    rich.CheckpointY = 748;
    rich.CheckpointMarker = "checkpoint";
    rich.StoryProgress = 20;
    rich.CheckpointSong = "song";
    rich.WarpUnlocked[3] = true;
    rich.StoryCounter = 4;
    rich.StoryFlags[5] = true;
    rich.MoneyCollected = 400;
    rich.CountAchievement4 = 199;
    rich.HasSpecialWeapon = true;
    rich.WeaponIds = {"scatter", "auto"};
    rich.CollectedNotes = {1, 40, 104};
    rich.AcquiredItems = {0, 1, 3, 10, 13, 19, 36};
    rich.VisitedLevels = {"start.tmx", "mossy_steps.tmx"};
    rich.UsedObjects = {game::ItemRecord("start.tmx", game::kind::KindItemDispenser, {64.0f, 640.0f})};
    // The record's second argument is the text True here, where UsedObjects has the name of a
    // kind.
    rich.SwitchStates = {game::ItemRecord("start.tmx", "True", {128.0f, 256.0f})};
    WriteSeed(corpus / "slot", "rich", SlotSeed(rich));

    game::SettingsData settings;
    settings.Keys = {37, 39, 38, 40, 88, 90, 67, 86, 66, 81, 87, 69};
    WriteSeed(corpus / "settings", "defaults", game::SettingsFile::WriteSettings(settings));
    // The same object is changed further, so this seed keeps the keys set above, and the cut one
    // below starts from these changed values.
    settings.FullScreen = false;
    settings.MusicVolume = 57;
    settings.SoundVolume = 0;
    settings.ThumbstickMode = false;
    WriteSeed(corpus / "settings", "changed", game::SettingsFile::WriteSettings(settings));
    std::vector<uint8_t> cut = game::SettingsFile::WriteSettings(settings);
    // Leaves the first 9 bytes, to try a file that ends early. resize would pad with zeros if the
    // written settings were shorter than that.
    cut.resize(9);
    WriteSeed(corpus / "settings", "cut", cut);

    std::array<bool, game::SettingsFile::AchievementCount> unlocked{};
    // The braces above start all flags at false. The indexes used here need AchievementCount to be
    // at least 41.
    unlocked[0] = unlocked[15] = unlocked[40] = true;
    std::vector<uint8_t> flags = game::SettingsFile::WriteAchievements(unlocked);
    WriteSeed(corpus / "achievements", "some", flags);
    flags.resize(40);
    WriteSeed(corpus / "achievements", "short", flags);

    // A seed is the number followed by one byte of 1. The minus sign goes into the file name too,
    // as in number-1.
    for (int32_t number : {0, 5, 104, 105, -1}) {
        fw::BinaryWriter out;
        out.WriteInt32(number);
        out.WriteByte(1);
        WriteSeed(corpus / "texttable", "number" + std::to_string(number), out.Data());
    }

    // The leading numbers never go down, and 4 and 5 stand on two lines, so events sharing a
    // number are covered too.
    WriteSeed(corpus / "inputscript", "every-event",
              Text("# one of each\n1 key down Left\n2 key up Left\n3 key tap Space\n4 mouse move 10.5 20\n"
                   "4 mouse down left\n5 mouse up left\n5 mouse wheel -120\n6 touch down 1 512 700\n"
                   "7 touch move 1 520 690\n8 touch up 1\n9 pad connect\n10 pad down a\n11 pad up a\n"
                   "12 pad axis leftx -0.5\n13 pad disconnect\n14 window blur\n15 window focus\n"));

    WriteSeed(corpus / "imageheader", "header-only",
              {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D',
               'R',  0,   0,   0,   4,    0,    0,    0,    4, 8, 6, 0,  0,   0});

    // The line "bad" lacks a category and a file, and the last line has volume and loop in the
    // opposite order to the heading, so malformed and reordered lines are tried beside regular
    // ones.
    WriteSeed(corpus / "soundbank", "lines",
              Text("# cue category file [loop] [volume]\nhint Sound hint.wav\nloop Ambience notify.wav loop 0.5\n"
                   "bad\nnotify Sound notify.wav 2 loop\n"));
    // The parent of fuzz/corpus is fuzz, which puts the reproducers beside the corpus. With a
    // trailing slash on the path, parent_path would return corpus itself.
    WriteReproducers(corpus.parent_path() / "reproducers");
    WriteSeed(corpus / "areamap", "tiny",
              Text("<map><a/><b/><c/><d/><e/><f/><g/><h/><i/><j/><objectgroup>"
                   "<object x=\"16\" y=\"32\" width=\"64\" height=\"48\"><properties>"
                   "<property name=\"room\" value=\"start.tmx\"/></properties></object>"
                   "</objectgroup></map>"));
}

}  // namespace corpus_runner
}  // namespace

// Returns 0 when all went well, 1 when a target had no input or an input was too slow, and 2 for a
// missing source folder argument.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: fuzz_corpus <source folder> [--write-seeds | target...]\n";
        return 2;
    }
    const fs::path source = argv[1];
    // Needed before the seeds are written as well as before the targets run, since both call game
    // code that may rely on the registered services and the documents folder.
    fuzz::SetUpProcess();
    if (argc > 2 && std::string(argv[2]) == "--write-seeds") {
        corpus_runner::WriteSeeds(source / "fuzz" / "corpus");
        return 0;
    }
    // With no further arguments both pointers are equal and the list is empty, which selects all
    // targets.
    std::vector<std::string> only(argv + 2, argv + argc);
    const auto extra = corpus_runner::ExtraSeeds(source);
    int failures = 0;
    for (const fuzz::Target& target : fuzz::Targets()) {
        if (!only.empty() && std::find(only.begin(), only.end(), target.Name) == only.end()) continue;
        std::vector<fs::path> inputs;
        corpus_runner::AddInputs(source / "fuzz" / "corpus" / target.Name, inputs);
        if (auto it = extra.find(target.Name); it != extra.end())
            for (const fs::path& place : it->second) corpus_runner::AddInputs(place, inputs);
        corpus_runner::AddInputs(source / "fuzz" / "reproducers" / target.Name, inputs);
        if (inputs.empty()) {
            std::cout << target.Name << ": no seeds\n";
            ++failures;
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        for (const fs::path& input : inputs) {
            // endl flushes, so the name is already out if the target brings the process down; a
            // plain newline could still sit in the buffer.
            std::cout << target.Name << " < " << input.string() << std::endl;  // names the input a crash stops at
            // Read before the timer starts, so the measurement covers the target's work alone.
            const std::vector<uint8_t> bytes = corpus_runner::ReadFile(input);
            const double began = corpus_runner::ProcessorSeconds();
            target.Run(bytes.data(), bytes.size());
            // Comparing addresses works because the loop variable is a reference into inputs; a
            // copy would never equal the first element. The check comes after Run returns, so it
            // reports a slow input but can't stop one that hangs.
            if (&input != &inputs.front() &&
                corpus_runner::ProcessorSeconds() - began > corpus_runner::SlowInputSeconds) {
                std::cout << target.Name << ": " << input.string() << " took more than "
                          << corpus_runner::SlowInputSeconds << " s of processor time\n";
                ++failures;
            }
        }
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        std::cout << target.Name << ": " << inputs.size() << " inputs in " << ms << " ms\n";
    }
    // A crash or a sanitizer abort ends the process before this point with its own exit status, so
    // the count covers missing and slow inputs.
    return failures == 0 ? 0 : 1;
}
