"""Tests of the naming check on small trees: the numbered names and prefixed constants it finds in every
scope (and what it leaves alone: strings, comments, a test's own name, a library's names), the names a file
namespace makes needless, the file's own namespace, the allow-list's reasons, the slot table's field counts in
comments, and the check of one folder.
Run: python3 -m unittest discover -s tools/tests"""

import contextlib
import io
import os
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

import check_names  # noqa: E402

GUNNER = """#include "enemies/ArmouredGunner.h"
namespace game {
namespace {
constexpr float JumpSpeed = 2.0f;  // k116 in a comment is no name
const char* const Name = "Foe116";
constexpr int kFragments = 8;
namespace parts {
constexpr int kFirst = 3;
}
int Counter = 0;
constexpr int Half(int v) { return v / 2; }
const Vector2 kOrigin(1.0f, 2.0f);
const Vector2 Centre(int pod);
}  // namespace

static constexpr float kLift = 1.0f;

struct Box {
    static constexpr int kInside = 2;
};

void ArmouredGunner::Update() {
    constexpr int kSteps = 4;
    int b101Muzzle = Script667Lines[0];
}
}  // namespace game
"""


class CheckNamesTest(unittest.TestCase):
    def tree(self, files, allowed=None):
        root = tempfile.mkdtemp()
        if allowed is not None:
            files = dict(files, **{"tools/name_numbers.txt": allowed})
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        return root

    def check(self, root, *flags):
        out = io.StringIO()
        argv = sys.argv
        sys.argv = ["check_names.py", root] + list(flags)
        try:
            with contextlib.redirect_stdout(out):
                check_names.main()
            return 0, out.getvalue()
        except SystemExit as e:
            return e.code, out.getvalue()
        finally:
            sys.argv = argv

    def test_what_a_file_names(self):
        self.assertEqual([n for n, _ in check_names.numbered_names(GUNNER)], ["b101Muzzle", "Script667Lines"])
        # The prefix in every scope: the anonymous namespace, a namespace in it, `static` at namespace scope, a
        # class, a function body; each name once, where it first appears.
        self.assertEqual(check_names.prefixed_names(GUNNER),
                         [("kFragments", 6), ("kFirst", 8), ("kOrigin", 12), ("kLift", 16), ("kInside", 19),
                          ("kSteps", 23)])

    def test_a_tree_that_keeps_the_rule_passes(self):
        files = {"src/shell/SlotFields.cpp": "// The field for the lives, 8 to 21 of them\nvoid AddLives();\n",
                 "src/enemies/Gunner.cpp": "namespace {\nnamespace gunner {\nconstexpr int Fragments = 8;\n}\n}\n"
                                           "constexpr int Collected5000Coins = 0;  // 116 coins in a comment\n"
                                           "const char* const Kind = \"Foe116\";\n",
                 # A test's fixture is named for its subject, its name may state a quantity, and its helpers
                 # stay in its anonymous namespace.
                 "tests/enemies/GunnerTest.cpp": "namespace {\nstruct GunnerTest {};\nconstexpr int Shots = 1;\n}\n"
                                                 "TEST_F(GunnerTest, FiresEvery300Ms) {}\n",
                 "bench/GunnerBench.cpp": "namespace {\nnamespace gunner_bench {\nconstexpr int Foes = 9;\n}\n}\n"
                                          "BENCHMARK(Run)->Unit(benchmark::kMillisecond);\n"}
        code, out = self.check(self.tree(files, allowed="Collected5000Coins  # a count of coins\n"))
        self.assertEqual(code, 0, out)

    def test_what_fails(self):
        cases = [
            ("a design number in a name", {"src/a/Gunner.h": "inline constexpr int k116Origin = 3;\n"}, None,
             "src/a/Gunner.h:1: k116Origin carries a number"),
            ("a name's use carries it too", {"src/a/Gunner.cpp": "int f() { return text::Script667Lines[0]; }\n"},
             None, "src/a/Gunner.cpp:1: Script667Lines carries a number"),
            ("a file-local constant with the prefix",
             {"src/a/Gunner.cpp": "namespace game {\nnamespace {\nconstexpr float kSpeed = 1.0f;\n}\n}\n"}, None,
             "src/a/Gunner.cpp:3: kSpeed: a constant has no prefix, in whatever scope it is declared (Speed)"),
            ("one made by its constructor",
             {"src/a/Gunner.cpp": "namespace {\nconst fw::Vector2 kMuzzle(4.0f, 8.0f);\n}\n"}, None,
             "src/a/Gunner.cpp:2: kMuzzle: a constant has no prefix"),
            ("one in a named namespace, as a room file has its own",
             {"src/rooms/lookout.cpp": "namespace game::rooms::lookout {\n\nconstexpr int kBrannLook = 2;\n"
                                       "void Setup() { Remove(kBrannLook); }\n}\n"}, None,
             "src/rooms/lookout.cpp:3: kBrannLook: a constant has no prefix"),
            ("one in a function body",
             {"src/objects/Checkpoint.cpp": "void Checkpoint::Draw() {\n    if (true) {\n"
                                            "        constexpr int kSparkleRate = 3;\n    }\n}\n"}, None,
             "src/objects/Checkpoint.cpp:3: kSparkleRate: a constant has no prefix"),
            ("one in a header's namespace, or a class",
             {"src/a/Texts.h": "namespace text {\ninline constexpr int kScripts[] = {1};\n}\n"
                               "struct Box {\n    static constexpr int kInside = 2;\n};\n"}, None,
             "src/a/Texts.h:5: kInside: a constant has no prefix"),
            ("an allowed name without its reason", {"src/a/Gunner.cpp": "int Clamp255(int v);\n"},
             "Clamp255\n", "tools/name_numbers.txt:1: each line is one name and, after a '#'"),
            ("a comment that counts the slot table's fields",
             {"src/shell/SlotFields.cpp": "// Fields 8 to 21: the play clock.\nvoid AddClock();\n"}, None,
             "src/shell/SlotFields.cpp:1: a comment counts the slot table's fields"),
            ("one in a block comment",
             {"src/shell/SlotFile.h": "/* The bytes\n   (fields 1 to 71) */\nint Length;\n"}, None,
             "src/shell/SlotFile.h:2: a comment counts the slot table's fields"),
            ("a count written with a hyphen",
             {"src/shell/SlotFields.cpp": "// Fields 8-21: the play clock.\nvoid AddClock();\n"}, None,
             "src/shell/SlotFields.cpp:1: a comment counts the slot table's fields"),
            ("with spaces around it, or a dash",
             {"src/shell/SlotFields.cpp": "void A();\n// fields 8 - 21\nvoid B();  // Fields 22\u201324\n"}, None,
             "src/shell/SlotFields.cpp:3: a comment counts the slot table's fields"),
        ]
        for label, files, allowed, expected in cases:
            with self.subTest(label):
                code, out = self.check(self.tree(files, allowed))
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_the_figures(self):
        root = self.tree({"src/a/Gunner.cpp": "namespace {\nconstexpr int kSpeed = 1;\nconstexpr int Lift = 2;\n}\n"
                                              "int k116Origin = 2;\nint f() { return k116Origin; }\n"})
        code, out = self.check(root, "--figures")
        self.assertIn("1 names, 2 uses", out)
        self.assertIn("names with the k prefix: 2, in 1 files", out)

    def test_a_files_own_initials_at_the_head_of_a_name(self):
        crawler = ('namespace game {\nnamespace {\nconstexpr float BcTile = 64.0f;  // BcHalf in a comment\n}\n'
                   'const char* Name = "BcDrop";\nfloat Backdrop = BcTile;\n}\n')
        cases = [
            ("the initials of two words", "src/enemies/contact/BigCrawler.cpp", crawler, [("BcTile", 3, "Bc")]),
            ("of any two words, or three", "src/enemies/shooters/PopUpShooter.cpp",
             "int PsOrigin = 1;\nint UsReach = 2;\nint PusGlowAlpha = 3;\nint PushSpeed = 4;\n",
             [("PsOrigin", 1, "Ps"), ("PusGlowAlpha", 3, "Pus")]),
            ("one word cut to two letters", "src/enemies/shooters/HeavyGunner.cpp",
             "namespace {\nconstexpr int HvScatter = 5;\n}\nint Hover = HvScatter;\nint GnSide = 1;\n",
             [("HvScatter", 2, "Hv"), ("GnSide", 5, "Gn")]),
            ("a word is no initials", "src/shared/InputState.cpp",
             "bool Fire(const fw::KeyboardState& k) { return k.IsKeyDown(Keys::Space); }\n", []),
            ("nor a word of the stem, nor a two-letter word", "src/fw/GlShader.cpp",
             "class GlShader;\nconstexpr float PiOver2 = 1.57f;\nint ShLength = 1;\n", [("ShLength", 3, "Sh")]),
            ("a name without a capital after them", "src/enemies/contact/ShuttleHazard.cpp",
             "constexpr float ShakeMs = 1.0f;\nstruct Shuttle;\n", []),
            ("another file's initials", "src/enemies/contact/WallCrawler.cpp", "int BcTile = 1;\n", []),
        ]
        for label, path, text, expected in cases:
            with self.subTest(label):
                self.assertEqual(check_names.abbreviated_names(path, text), expected)
        code, out = self.check(self.tree({"src/enemies/contact/BigCrawler.cpp": crawler}))
        self.assertEqual(code, 1, out)
        self.assertIn("src/enemies/contact/BigCrawler.cpp:3: BcTile begins with the file's initials (Bc)", out)
        self.assertEqual(out.count("initials"), 1, out)

    def test_a_files_own_name_at_the_head_of_a_name_it_keeps_to_itself(self):
        elevator = ("namespace game {\nnamespace {\nconst fw::Vector2 ElevatorRail{256.0f, 256.0f};\n"
                    "namespace elevator {\nconstexpr int Frames = 8;\nconstexpr int ElevatorDoor = 1;\n}\n}\n"
                    "static int Elevator2 = 0;\n"
                    "void Elevator::Update() { int ElevatorLocal = GameState::ElevatorStop + ElevatorRail.X; }\n}\n")
        cases = [
            # Its anonymous namespace, a namespace in it, a static and a function's own name; not what it only
            # uses.
            ("the stem", "src/objects/structures/Elevator.cpp", elevator,
             [("ElevatorRail", 3, "Elevator"), ("ElevatorDoor", 6, "Elevator"), ("Elevator2", 9, "Elevator"),
              ("ElevatorLocal", 10, "Elevator")]),
            ("the class of a file that holds part of it", "src/enemies/bosses/BurrowingWyrmActions.cpp",
             "namespace {\nconstexpr float BurrowingWyrmPauseMs = 100.0f;\nconstexpr int WyrmSide = 4;\n}\n",
             [("BurrowingWyrmPauseMs", 2, "BurrowingWyrm"), ("WyrmSide", 3, "Wyrm")]),
            ("a word of it cut to three letters", "src/enemies/contact/SwarmHopper.cpp",
             "namespace {\nconstexpr float HopDelay = 1.0f;\nconstexpr float HoppingSpeed = 2.0f;\n"
             "constexpr float SwaFall = 3.0f;\n}\n", [("HopDelay", 2, "Hop"), ("SwaFall", 4, "Swa")]),
            ("not a plural's word", "src/enemies/bosses/FinalFortressPods.cpp",
             "namespace {\nconstexpr float PodBeamSpeed = 1.0f;\n}\n", []),
            ("the name followed by a small letter is another word", "src/combat/Dart.cpp",
             "namespace {\nconstexpr int Darting = 1;\n}\n", []),
            ("a header keeps nothing to itself", "src/objects/structures/Elevator.h",
             "namespace {\nconstexpr int ElevatorRail = 1;\n}\n", []),
        ]
        for label, path, text, expected in cases:
            with self.subTest(label):
                self.assertEqual(check_names.abbreviated_names(path, text), expected)
        code, out = self.check(self.tree({"src/objects/structures/Elevator.cpp": elevator}))
        self.assertEqual(code, 1, out)
        self.assertIn("src/objects/structures/Elevator.cpp:3: ElevatorRail begins with the file's name (Elevator): "
                      "a namespace of the file's own keeps its names apart", out)


    def test_a_word_of_the_files_name_at_the_head_of_a_name_it_keeps_to_itself(self):
        maw = ("namespace game {\nnamespace {\nnamespace maw {\nconstexpr float MawChainSpeed = 1.0f;\n"
               "constexpr float Maw = 2.0f;\nconstexpr int Mawkish = 3;\nconstexpr int Links = 4;\n}\n}\n"
               "float ChainedMaw::MawReach() { return 1.0f; }\n}\n")
        cases = [
            # One word followed by a capital, inside the file's namespace too; not the word alone, another word
            # it begins, or what the file does not keep to itself.
            ("a word of the stem", "src/enemies/bosses/ChainedMaw.cpp", maw, [("MawChainSpeed", 4, "Maw")]),
            ("a word and the initial of the next", "src/enemies/bosses/ChainedMawDefeat.cpp",
             "namespace {\nconstexpr int MawDHold = 1;\nconstexpr int DefeatMs = 2;\n}\n",
             [("MawDHold", 2, "MawD"), ("DefeatMs", 3, "Defeat")]),
            ("a verb the file is named for", "src/gameplay/GameplayDraw.cpp",
             "namespace {\nvoid DrawVirtualPad();\n}\n", []),
            ("a word of two letters", "src/objects/PowerUp.cpp", "namespace {\nconstexpr int UpSpeed = 1;\n}\n", []),
            # A test's helpers are held to its subject's words as the subject's own file is; only the fixture
            # its macros name is named for the subject.
            ("a test's helpers", "tests/enemies/bosses/ChainedMawTest.cpp",
             "namespace {\nstruct ChainedMawTest {};\nint MawArena();\nint ChainedMawShots();\nint Arena();\n}\n"
             "TEST_F(ChainedMawTest, Bites) {}\n", [("MawArena", 3, "Maw"), ("ChainedMawShots", 4, "ChainedMaw")]),
        ]
        for label, path, text, expected in cases:
            with self.subTest(label):
                self.assertEqual(check_names.abbreviated_names(path, text), expected)

    def test_a_word_cut_short_heads_a_name_as_the_word_does(self):
        # Four letters or more of a word of the file's name, followed by a capital: a prefix all the same, in the
        # names a file keeps to itself and in the constants and types a function declares (in any file).
        cases = [
            ("a cut of Chained", "src/enemies/bosses/ChainedMaw.cpp",
             "namespace {\nnamespace maw {\nconstexpr int ChainPlanted = 1;\nconstexpr int Chaine2 = 2;\n}\n}\n",
             [("ChainPlanted", 3, "Chain"), ("Chaine2", 4, "Chaine")]),
            ("a cut of Hovering", "src/enemies/shooters/HoveringGunner.cpp",
             "namespace {\nnamespace hovering_gunner {\nconstexpr float HoverPlanted = 1.0f;\n}\n}\n",
             [("HoverPlanted", 3, "Hover")]),
            ("a plural's word", "src/ui/HudOverlays.cpp", "namespace {\nnamespace overlays {\nvoid OverlayBox();\n}\n}\n",
             [("OverlayBox", 3, "Overlay")]),
            ("a function's own constant and type, in a member function too", "src/enemies/bosses/ChainedMaw.cpp",
             "void ChainedMaw::Update() {\n    constexpr int MawLocal = 1;\n    struct ChainStep {};\n"
             "    int steps = MawLocal;\n}\n", [("MawLocal", 2, "Maw"), ("ChainStep", 3, "Chain")]),
            ("and in a header's inline function", "src/enemies/bosses/ChainedMaw.h",
             "inline int Reach() {\n    constexpr int MawLocal = 1;\n    return MawLocal;\n}\n",
             [("MawLocal", 2, "Maw")]),
            ("not three letters of a short word, nor another word", "src/enemies/bosses/ChainedMaw.cpp",
             "namespace {\nnamespace maw {\nconstexpr int Chair = 1;\nconstexpr int ChaseSpeed = 2;\n}\n}\n", []),
            ("nor a verb's cut, which says what a function does", "src/world/LevelReader.cpp",
             "namespace {\nnamespace level_reader {\nvoid ReadTileLayer();\n}\n}\n", []),
            ("nor a member of a function's own type", "tests/ui/MapViewTest.cpp",
             "TEST(MapViewTest, Pans) {\n    struct Case {\n        int ViewAfter;\n    };\n}\n", []),
        ]
        for label, path, text, expected in cases:
            with self.subTest(label):
                self.assertEqual(check_names.abbreviated_names(path, text), expected)

    def test_a_tests_words_are_its_subjects(self):
        # The last word Test (or Run before it) is what the file is, not what it is about: a helper may begin
        # with it, and the initials of the file stay those of the subject.
        self.assertEqual(check_names.stem_words("tests/enemies/bosses/ChainedMawTest.cpp"), ["Chained", "Maw"])
        self.assertEqual(check_names.stem_words("tests/rooms/RoomCastRunTest.cpp"), ["Room", "Cast"])
        self.assertEqual(check_names.stem_words("bench/SpriteBatchBench.cpp"), ["Sprite", "Batch"])
        self.assertEqual(check_names.stem_words("src/shell/TestRun.cpp"), ["Test", "Run"])
        helpers = ("namespace {\nstruct ChainedMawTest {};\nint TestArena();\nint TestedShots();\nint MtShots();\n"
                   "int CtShots();\n}\nTEST_F(ChainedMawTest, Bites) {}\n")
        self.assertEqual(check_names.abbreviated_names("tests/enemies/bosses/ChainedMawTest.cpp", helpers), [])
        run = "namespace {\nconstexpr int RunSeed = 5;\nconstexpr int CastSeed = 5;\n}\n"
        self.assertEqual(check_names.abbreviated_names("tests/rooms/RoomCastRunTest.cpp", run),
                         [("CastSeed", 3, "Cast")])

    def test_one_case_for_each_kind_of_name(self):
        def faults(path, text):
            return [(name, line) for name, line, _ in check_names.case_faults(
                path, text, check_names.name_scopes.declared(text))]

        maw = "src/enemies/bosses/ChainedMaw.cpp"
        cases = [
            ("a constant in snake_case or in capitals", maw,
             "namespace {\nnamespace maw {\nconstexpr float maw_planted = 1.0f;\nconst int MAW_PLANTED = 2;\n"
             "constexpr int Planted = 3;\n}\n}\n", [("maw_planted", 3), ("MAW_PLANTED", 4)]),
            ("a function's own constant in camelCase, and a variable in PascalCase", maw,
             "void ChainedMaw::Update(int Speed) {\n    constexpr int reach = 1;\n    static const int Kept = 2;\n"
             "    int MawLocal = reach;\n    for (int Step = 0; Step < 2; ++Step) {}\n"
             "    auto [Left, right] = Pair();\n    auto Hit = [](int Dx) { return Dx; };\n}\n",
             [("Speed", 1), ("reach", 2), ("MawLocal", 4), ("Step", 5), ("Left", 6), ("Hit", 7), ("Dx", 7)]),
            ("a type, an enumerator, a function, a namespace and a template parameter", maw,
             "namespace maw_parts {\nstruct chain_link {};\nenum class Pose { Idle, chain_out };\n"
             "void fire_shot();\ntemplate <class value_t>\nvalue_t Pick();\nnamespace Inner {}\n}\n",
             [("chain_link", 2), ("chain_out", 3), ("fire_shot", 4), ("value_t", 5), ("Inner", 7)]),
            ("a variable of the file's state: camelCase, with no scope prefix", "src/fw/Log.cpp",
             "namespace fw {\nnamespace {\nnamespace logging {\nstd::mutex lineMutex;\nstd::FILE* LogFile = nullptr;\n"
             "bool g_quiet = false;\nint gRepeats = 0;\n}\n}\n}\n", [("LogFile", 5), ("g_quiet", 6), ("gRepeats", 7)]),
            ("a data member as the design writes it, but never in snake_case", "src/ui/TitleScreen.h",
             "class TitleScreen {\npublic:\n    float pulseAlpha = 0;\n    int MaxRunSpeed = 0;\n"
             "    static constexpr int FrameMs = 16;\nprivate:\n    int cells_ = 0;\n    int shot_count = 0;\n"
             "    int SHOTS = 0;\n};\n", [("shot_count", 8), ("SHOTS", 9)]),
            ("a macro", "src/names/StoryRooms.h", "#define ROOM(a) a\n#define room_of(a) a\n", [("room_of", 2)]),
            ("what the outside world spells", "bench/GunnerBench.cpp",
             "struct SDL_Window;\nnamespace pugi {\nclass xml_node;\n}\nint main(int argc, char** argv) {\n"
             "    for (auto _ : state) {}\n}\nstatic void BM_GunnerPass(benchmark::State& state) {}\n"
             "struct Touches {\n    using const_iterator = const int*;\n    const_iterator begin() const;\n};\n", []),
            ("no name in a comment, a string, or a use", maw,
             "// maw_planted\nconst char* const Text = \"MAW_PLANTED\";\nint F() { return other::snake_case + OTHER; }\n",
             []),
        ]
        for label, path, text, expected in cases:
            with self.subTest(label):
                self.assertEqual(faults(path, text), expected)
        code, out = self.check(self.tree({maw: cases[0][2]}))
        self.assertEqual(code, 1, out)
        self.assertIn("src/enemies/bosses/ChainedMaw.cpp:3: maw_planted: a constant is spelled PascalCase (MawPlanted)",
                      out)
        self.assertIn("src/enemies/bosses/ChainedMaw.cpp:4: MAW_PLANTED: a constant is spelled PascalCase", out)

    def test_each_planted_name_fails_the_check(self):
        # The names a reader planted in the tree, each alone: every one fails the whole check.
        planted = [
            ("src/enemies/bosses/ChainedMaw.cpp", "namespace {\nnamespace maw {\nconstexpr int ChainPlanted = 1;\n}\n}\n"),
            ("src/enemies/shooters/HoveringGunner.cpp",
             "namespace {\nnamespace hovering_gunner {\nconstexpr int HoverPlanted = 1;\n}\n}\n"),
            ("src/enemies/bosses/ChainedMaw.cpp", "namespace {\nnamespace maw {\nconstexpr int maw_planted = 1;\n}\n}\n"),
            ("src/enemies/bosses/ChainedMaw.cpp", "namespace {\nnamespace maw {\nconstexpr int MAW_PLANTED = 1;\n}\n}\n"),
            ("src/enemies/bosses/ChainedMaw.cpp", "void ChainedMaw::Update() {\n    constexpr int MawLocal = 1;\n}\n"),
            ("src/enemies/bosses/ChainedMaw.cpp", "void ChainedMaw::Update() {\n    int MawLocal = 1;\n}\n"),
            ("tests/enemies/bosses/ChainedMawTest.cpp", "namespace {\nint MawArena();\n}\n"),
        ]
        for path, text in planted:
            with self.subTest(text):
                code, out = self.check(self.tree({path: text}))
                self.assertEqual(code, 1, out)

    def test_the_files_own_namespace(self):
        anon = "namespace game {\nnamespace {\nconstexpr int Frames = 8;\n}\n}\n"
        own = "namespace game {\nnamespace {\nnamespace gunner {\nconstexpr int Frames = 8;\n}\n}\n}\n"
        room = "namespace game::rooms::lookout {\nnamespace {\nconstexpr int Look = 2;\n}\n}\n"
        cases = [
            ("names in the anonymous namespace", {"src/a/Gunner.cpp": anon}, ["src/a/Gunner.cpp"]),
            ("a static at namespace scope", {"src/a/Gunner.cpp": "namespace game {\nstatic int Count() { return 1; }\n}\n"},
             ["src/a/Gunner.cpp"]),
            ("in a namespace of its own", {"src/a/Gunner.cpp": own}, []),
            ("around the anonymous one, as a room file's", {"src/rooms/lookout.cpp": room}, []),
            ("one that another file of the target opens too",
             {"src/a/Gunner.cpp": own, "src/a/Gunner2.cpp": own.replace("Frames", "Steps")},
             ["src/a/Gunner.cpp", "src/a/Gunner2.cpp"]),
            ("but not a file of another target", {"src/a/Gunner.cpp": own, "tests/a/GunnerTest.cpp": own}, []),
            ("one spelled like a class", {"src/a/Gunner.cpp": own.replace("gunner", "Gunner")}, ["src/a/Gunner.cpp"]),
            ("a test file keeps its anonymous namespace", {"tests/a/GunnerTest.cpp": anon}, []),
            ("a benchmark does not", {"bench/GunnerBench.cpp": anon}, ["bench/GunnerBench.cpp"]),
            ("the namespace only its own header opens",
             {"src/a/Input.h": "namespace game::input {\nvoid Poll();\n}\n", "src/a/Input.cpp": room.replace(
                 "game::rooms::lookout", "game::input")}, []),
            ("not one another header opens too",
             {"src/a/Menu.h": "namespace game::menu {\nvoid Draw();\n}\n", "src/a/Volume.h": "namespace game::menu {}\n",
              "src/a/Menu.cpp": room.replace("game::rooms::lookout", "game::menu")}, ["src/a/Menu.cpp"]),
        ]
        # The headers open the project's namespaces: those are every file's, not one file's own.
        headers = {"src/a/Types.h": "namespace game {\nstruct Gunner;\n}\n"}
        for label, files, expected in cases:
            with self.subTest(label):
                code, out = self.check(self.tree(dict(headers, **files)))
                found = sorted(line.split(":")[0] for line in out.splitlines() if "namespace of the file's own" in line
                               and "stand outside" in line)
                self.assertEqual(found, expected, out)
                self.assertEqual(code, 1 if expected else 0, out)

    def test_tests_benchmarks_and_fuzz_targets(self):
        cases = [
            ("the prefix in a test", {"tests/a/GunnerTest.cpp": "namespace {\nconstexpr int kShots = 1;\n}\n"},
             "tests/a/GunnerTest.cpp:2: kShots: a constant has no prefix"),
            ("a design number in a test's helper", {"tests/a/GunnerTest.cpp": "int B101CountOf();\n"},
             "tests/a/GunnerTest.cpp:1: B101CountOf carries a number"),
            ("the file's initials in a test", {"tests/a/FoeGlowTest.cpp": "namespace {\nint FgAlpha();\n}\n"},
             "tests/a/FoeGlowTest.cpp:2: FgAlpha begins with the file's initials (Fg)"),
            ("the prefix in a benchmark, beside a library's own name",
             {"bench/GunnerBench.cpp": "namespace {\nnamespace gunner_bench {\nconstexpr int kFoes = 9;\n}\n}\n"
                                       "BENCHMARK(Run)->Unit(benchmark::kMillisecond);\n"},
             "bench/GunnerBench.cpp:3: kFoes: a constant has no prefix"),
            ("the prefix in a fuzz target", {"fuzz/targets/slot.cpp": "int f() { constexpr int kBytes = 1; }\n"},
             "fuzz/targets/slot.cpp:1: kBytes: a constant has no prefix"),
        ]
        for label, files, expected in cases:
            with self.subTest(label):
                code, out = self.check(self.tree(files))
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)
                self.assertNotIn("kMillisecond", out)

    def test_one_folder(self):
        root = self.tree({"src/a/Gunner.cpp": "int kSpeed = 1;\n", "src/b/Walker.cpp": "int kStride = 1;\n",
                          "src/ab/Hopper.cpp": "int kHop = 1;\n"})
        code, out = self.check(root, "--under", "src/a")
        self.assertEqual(code, 1, out)
        self.assertIn("kSpeed", out)
        self.assertNotIn("kStride", out)
        self.assertNotIn("kHop", out)
        code, out = self.check(root, "--under", "src/b/")
        self.assertIn("kStride", out)
        self.assertNotIn("kSpeed", out)
        code, out = self.check(root, "--under", "src/c")
        self.assertEqual(code, 0, out)
        code, out = self.check(root, "--figures")
        self.assertIn("src/a", out)
        self.assertIn(".cpp files of src/bench/fuzz that keep names to themselves", out)


if __name__ == "__main__":
    unittest.main()
