"""Tests of the reader of the story's moves in the C++ (tools/storyflow.py): each form of condition the
rooms' steps and the scripts use gives the story values it runs at, and a form it cannot read fails
loudly. Run: python3 -m unittest discover -s tools/tests"""

import os
import sys
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

import storyflow  # noqa: E402

VALUES = storyflow.story_values()
ALL = set(range(storyflow.LAST_STORY + 1))


def moves(body, extra=""):
    text = extra + "void Setup(Level& level, ProgressRecord& p, int) {\n" + body + "\n}\n"
    return [(set(w), v) for w, v in storyflow.moves(text, "Setup", VALUES)]


class StoryFlowTest(unittest.TestCase):
    def test_each_form_gives_its_story_values(self):
        cases = [
            ("a raise below a value", "if (p.StoryProgress < StoryBeat::WardenHallCleared) "
             "p.StoryProgress = StoryBeat::WardenHallCleared;", [(set(range(6)), 6)]),
            ("a fight ahead", "if (FightAhead(p, StoryBeat::ForgeFightStarted, StoryBeat::ForgeTalkStarted)) {\n"
             "  p.StoryProgress = StoryBeat::AtTheForge;\n}", [(set(range(29)), 26)]),
            ("the else of a test", "if (p.StoryProgress > StoryBeat::InTheArchive) {\n  Clear(level);\n} else {\n"
             "  p.StoryProgress = StoryBeat::InTheArchive;\n}", [(set(range(65)), 64)]),
            ("an early return", "if (!MainGame::DevelopmentFlag) return;\n"
             "if (p.StoryProgress != StoryBeat::SentToTheHermit) return;\np.StoryProgress = 3;", [({2}, 3)]),
            ("a local of the story and a local test", "int& story = p.StoryProgress;\n"
             "const bool warned = story > StoryBeat::TurretKeeperWarning;\n"
             "if (!warned) story = StoryBeat::TurretKeeperWarning;", [(set(range(33)), 32)]),
            ("a test joined with others", "if (p.Position.X > 10.0f && p.StoryProgress == 43) p.StoryProgress = 44;",
             [({43}, 44)]),
            ("a switch on the story", "switch (Story()) {\n  case StoryBeat::InFlight:\n  case 12:\n"
             "    SetStory(13);\n    break;\n  default:\n    break;\n}", [({11, 12}, 13)]),
            ("a file's own constant", "if (p.StoryProgress > kBoarding) p.StoryProgress = kBoarding;",
             [(ALL - set(range(10)), 9)]),
        ]
        constants = "constexpr int kBoarding = StoryBeat::RepairingTheLaunchPad;\n"
        for what, body, expected in cases:
            with self.subTest(what):
                self.assertEqual(moves(body, constants), expected)

    def test_a_helper_counts_where_it_is_called(self):
        helper = "void Start(Level& level, ProgressRecord& p) { p.StoryProgress = StoryBeat::InFlight; }\n"
        self.assertEqual(moves("if (p.StoryProgress == StoryBeat::CraftBoarded) Start(level, p);", helper),
                         [({10}, 11)])

    def test_a_shared_step_moves_the_story_it_is_handed(self):
        steps = storyflow.step_story_moves(
            "void BossArrival(Player& p, int& story, int talkStarted, int script, fw::Vector2 at) {\n"
            "  p.ResetAbilities();\n  story = talkStarted;\n}\n")
        self.assertEqual(steps, {"BossArrival": (1, 2)})
        text = ("void Frame(RoomFrame& f) {\n  int& story = f.Record.StoryProgress;\n"
                "  if (story == StoryBeat::AtTheForge && f.Hero.OnGround)\n"
                "    BossArrival(f.Hero, story, StoryBeat::ForgeTalkStarted, kTalk, f.Hero.Position);\n}\n")
        r = storyflow.reader(text, "Frame", VALUES, story_steps=steps)
        self.assertEqual([(set(w), v) for w, v in r.found], [({VALUES["AtTheForge"]}, VALUES["ForgeTalkStarted"])])
        with self.assertRaises(storyflow.StoryReadError):
            storyflow.reader(text.replace("f.Hero, story,", "f.Hero, other,"), "Frame", VALUES, story_steps=steps)

    def test_an_unreadable_story_test_fails_loudly(self):
        for what, body in [("a story value it cannot name", "if (p.StoryProgress < Later()) p.StoryProgress = 3;"),
                           ("a value set it cannot name", "p.StoryProgress = NextStep(p);")]:
            with self.subTest(what):
                with self.assertRaises(storyflow.StoryReadError):
                    moves(body)

    def test_removals_name_whom_they_take(self):
        text = ("void Setup(Level& level, ProgressRecord& p, int) {\n"
                "  if (p.StoryProgress != 7) levelquery::RemoveEvery<TalkingNpc>(level, [](const TalkingNpc& n) "
                "{ return n.Look == 17; });\n"
                "  if (p.StoryProgress > 40) Remove(level, levelquery::First<ScriptedNpc>(level));\n}\n")
        r = storyflow.reader(text, "Setup", VALUES)
        self.assertEqual([(set(w), cls, sel) for w, cls, sel in r.removals],
                         [(ALL - {7}, "TalkingNpc", ("looks", frozenset({17}))),
                          (set(range(41, 72)), "ScriptedNpc", ("first",))])


def reader(body, extra="", **kw):
    text = "// the room's steps\n" + extra + "void Setup(Level& level, ProgressRecord& p, int) {\n" + body + "\n}\n"
    return storyflow.reader(text, "Setup", VALUES, path="src/rooms/room.cpp", **kw)


def found(body, extra="", **kw):
    return [(set(w), v) for w, v in reader(body, extra, **kw).found]


class StoryWriteFormTest(unittest.TestCase):
    """Every form in which the code may write the story is read with the story values it runs at, or fails
    naming its file and line: none of these forms may pass in silence."""

    def test_each_form_of_a_write_is_read(self):
        cases = [
            ("a raise by +=", "if (p.StoryProgress == 43) p.StoryProgress += 2;", [({43}, 45)]),
            ("a step back by -=", "if (p.StoryProgress == 44) p.StoryProgress -= 1;", [({44}, 43)]),
            ("a raise by ++", "if (p.StoryProgress == 43) ++p.StoryProgress;", [({43}, 44)]),
            ("a raise by a trailing ++", "if (p.StoryProgress == 43) p.StoryProgress++;", [({43}, 44)]),
            ("a step back by --", "if (p.StoryProgress == 44) --p.StoryProgress;", [({44}, 43)]),
            ("through the game's record", "if (GameState::ProgressRecordInstance)\n"
             "  GameState::ProgressRecordInstance->StoryProgress = StoryBeat::InFlight;", [(ALL, 11)]),
            ("through a pointer to the record", "auto* record = GameState::ProgressRecordInstance.get();\n"
             "if (record->StoryProgress < 5) record->StoryProgress = 5;", [(set(range(5)), 5)]),
            ("through a reference to the record", "ProgressRecord& r = *GameState::ProgressRecordInstance;\n"
             "if ((*GameState::ProgressRecordInstance).StoryProgress == 9) r.StoryProgress++;", [({9}, 10)]),
            ("through a pointer to the story", "int* story = &p.StoryProgress;\nif (*story == 3) *story = 4;",
             [({3}, 4)]),
            ("through a reference to the story", "int& story = f.Record.StoryProgress;\nif (story == 3) story += 1;",
             [({3}, 4)]),
            ("inside a try", "try {\n  if (p.StoryProgress == 3) p.StoryProgress = 4;\n} catch (...) {\n  Clear(level);\n}",
             [({3}, 4)]),
            ("after a block that ends in a return", "if (p.StoryProgress != 57) {\n  Clear(level);\n  return;\n}\n"
             "p.StoryProgress = 58;", [({57}, 58)]),
            ("in the shipped game only", "if (!GameState::DevelopmentFlag && p.StoryProgress < 9) p.StoryProgress = 9;\n"
             "if (GameState::DevelopmentFlag && p.StoryProgress == 9) p.StoryProgress = 10;", [({9}, 10)]),
        ]
        for what, body, expected in cases:
            with self.subTest(what):
                self.assertEqual(found(body), expected)

    def test_a_function_that_writes_the_story_counts_where_it_is_called(self):
        cases = [
            ("one that answers a value", "bool Board(ProgressRecord& p) {\n  p.StoryProgress = StoryBeat::CraftBoarded;\n"
             "  return true;\n}\n", "if (p.StoryProgress == 9 && Board(p)) Clear(level);"),
            ("one handed the value", "static void MoveTo(ProgressRecord& record, int value) { record.StoryProgress = value; }\n",
             "if (p.StoryProgress == 9) MoveTo(p, StoryBeat::CraftBoarded);"),
            ("one through the game's record", "void Lift() { GameState::ProgressRecordInstance->StoryProgress += 1; }\n",
             "if (p.StoryProgress == 9) Lift();"),
            ("one that calls another", "void Inner(ProgressRecord& p) { p.StoryProgress = 10; }\n"
             "void Outer(ProgressRecord& p) { Inner(p); }\n", "if (p.StoryProgress == 9) Outer(p);"),
            ("a member of a class of the file", "struct Step {\n  void Take(ProgressRecord& p) { p.StoryProgress = 10; }\n};\n",
             "Step step;\nif (p.StoryProgress == 9) step.Take(p);"),
            ("a shared step handed the story", "", "if (p.StoryProgress == 9) Advance(p.StoryProgress, 10);"),
        ]
        shared = storyflow.file_setters(storyflow.strip_comments(
            "void Advance(int& story, int to) { story = to; }\n"), VALUES, {})
        for what, helper, body in cases[:-1]:
            with self.subTest(what):
                if what == "one that answers a value":
                    # A write in a condition is no form this reader reads.
                    with self.assertRaises(storyflow.StoryReadError):
                        found(body, helper)
                    body = "if (p.StoryProgress == 9) Board(p);"
                self.assertEqual(found(body, helper), [({9}, 10)])
        with self.subTest(cases[-1][0]):
            self.assertEqual(found(cases[-1][2], shared=shared), [({9}, 10)])
            # Handed a value of its own, the step moves no story.
            self.assertEqual(found("int counter = 0;\nAdvance(counter, 10);", shared=shared), [])

    def test_line_actions_are_read_whatever_names_them(self):
        actions = {32: [(frozenset(ALL), 58)]}
        constants = ("constexpr int kToTheWarp = 32;\n"
                     "constexpr std::pair<int, int> kPairs[] = {{2, 33}, {5, 32}};\n")
        cases = [
            ("a number", "Put(c.At, text, 32);"),
            ("a named constant", "SayAction(c, text, kToTheWarp);"),
            ("an element of a table", "static constexpr int kActions[3] = {-1, 32, -1};\n"
             "for (size_t i = 0; i < 3; ++i) Line(c.At, WalkTarget(), texts[i], kActions[i]);"),
            ("the second of a table of pairs", "int action = DialogueLine::NoAction;\n"
             "for (const auto& [at, id] : kPairs)\n  if (at == line) action = id;\nSayActionFrom(c.At, text, action);"),
            ("a local chosen by ?:", "const int action = i == 5 ? 32 : (i == 10 ? 15 : -1);\n"
             "Line(c.At, WalkTarget(), text, action);"),
            # The lines named in src/progress/StoryTriggers.h, through whatever namespace.
            ("a line by its name", "SayAction(c, text, trigger::LookoutMarksTheRoadLine);"),
            ("a line by its name in a table", "static constexpr int kActions[3] = {-1, "
             "story::trigger::LookoutMarksTheRoadLine, -1};\n"
             "for (size_t i = 0; i < 3; ++i) Line(c.At, WalkTarget(), texts[i], kActions[i]);"),
        ]
        for what, body in cases:
            with self.subTest(what):
                self.assertEqual(found(body, constants, actions=actions), [(ALL, 58)])
        # The second box's lines carry its own actions.
        self.assertEqual(found("SayAlt(c.At, text, 1);", alt_actions={1: [(frozenset(ALL), 33)]}), [(ALL, 33)])
        self.assertEqual(found("SayAlt(c.At, text, 32);", actions=actions), [])

    def test_an_unreadable_write_fails_naming_its_file_and_line(self):
        cases = [
            ("a write inside an expression", "", "Clear(level);\nNote(p.StoryProgress = 5);", 4),
            ("a value it cannot name", "", "p.StoryProgress += Steps();", 3),
            ("a write in a condition", "", "Clear(level);\nif (++p.StoryProgress > 5) Clear(level);", 4),
            ("a line action it cannot name", "", "Put(c.At, text, NextAction());", 3),
            ("a function whose value it cannot name", "void Bump(ProgressRecord& p) {\n  p.StoryProgress = Later();\n}\n",
             "Bump(p);", 3),
            ("a write outside every function", "struct Hook {\n  Hook() : x(0) { GameState::ProgressRecordInstance->"
             "StoryProgress = 9; }\n};\n", "Clear(level);", 3),
        ]
        for what, extra, body, line in cases:
            with self.subTest(what):
                with self.assertRaises(storyflow.StoryReadError) as e:
                    reader(body, extra)
                self.assertTrue(str(e.exception).startswith("src/rooms/room.cpp:%d: " % line), str(e.exception))


class TriggerNameTest(unittest.TestCase):
    def test_a_script_or_line_named_in_the_triggers_reads_as_its_number(self):
        numbers = storyflow.trigger_numbers()
        self.assertEqual(numbers["HermitGrottoScript"], 197)
        self.assertEqual(storyflow.named_triggers("case trigger::HermitMarksHerRoomLine:"), "case 13:")
        self.assertEqual(storyflow.named_triggers("Run(game::story::trigger::HermitGrottoScript, at)"), "Run(197, at)")
        # A name the file lacks stays for the compiler to refuse; a name of another namespace is no trigger.
        self.assertEqual(storyflow.named_triggers("trigger::NoSuchLine"), "trigger::NoSuchLine")
        self.assertEqual(storyflow.named_triggers("x = other::HermitGrottoScript;"), "x = other::HermitGrottoScript;")


class ScriptRunTest(unittest.TestCase):
    def test_a_script_run_by_a_number_of_its_own_is_read_where_it_runs(self):
        constants = "constexpr int kWaker = 701;\nconstexpr int kVisitor = 1008;\n"
        cases = [
            ("a run at one story value", "if (scripts::Story() == StoryBeat::StoryEnded) DialogueScripts::Run(kWaker, at);",
             [({71}, 701)]),
            ("the script of a character it makes", "auto visitor = std::make_shared<ScriptedNpc>(at);\n"
             "visitor->ScriptId = kVisitor;", [(ALL, 1008)]),
            ("a character's own script", "DialogueScripts::Run(AutoScriptId, Position);", []),
        ]
        for what, body, expected in cases:
            with self.subTest(what):
                self.assertEqual([(set(w), sid) for w, sid in reader(body, constants).runs], expected)


class Someone:
    """A character as the world check holds one: his look, position and script fields."""

    def __init__(self, kind, look=0, y=0.0, **fields):
        self.kind, self.look, self.y = kind, look, y
        self.fields = {k.replace("_0", "[0]"): v for k, v in fields.items()}

    def get(self, field):
        return {"Look": self.look, "Position.Y": self.y}.get(field, self.fields.get(field, 0))


# Shared steps of the rooms, as their own file holds them: one that wakes every character with a script,
# and one whose change of a script the reader cannot follow.
STEPS = ("void ProximityForAll(Level& level, int script) {\n"
         "  levelquery::ForEvery<TalkingNpc>(level, [script](TalkingNpc& n) { n.AutoScriptId = script; });\n}\n"
         "void WakeTheOther(Level& level, int script) { Other(level)->AutoScriptId = script; }\n")


def changes(body, extra=""):
    text = extra + "void Setup(Level& level, ProgressRecord& p, int) {\n" + body + "\n}\n"
    return storyflow.reader(text, "Setup", VALUES, steps=storyflow.step_changes(STEPS, VALUES)).changes


# The constants a room's file names at its top.
CONSTANTS = ("constexpr int kKeeper = 1001;\nconstexpr float kLowerFloorY = 750.0f;\n"
             "constexpr int kLowerFloorScript = 1015;\n")


class ScriptChangeTest(unittest.TestCase):
    """A room's steps that give a character another script: at which story values, to whom, which field."""

    def applied(self, found, people):
        """(story values, field, value) of each change, with the characters of `people` it picks."""
        return [(set(w), field, value, [i for i, c in enumerate(people) if c.kind == cls and test(c) and
                                        all(p.test(c) for p in picks)])
                for w, cls, test, first, _, picks, field, value in found]

    def test_each_form_names_whom_it_changes(self):
        people = [Someone("TalkingNpc", look=13, ScriptIds_0=1001), Someone("TalkingNpc", look=15, y=900.0),
                  Someone("TalkingNpc", look=2, AutoScriptId=1010), Someone("ScriptTrigger")]
        cases = [
            ("a look tested in a walk over every character",
             "if (p.StoryProgress == 57) levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {\n"
             "  if (n.Look == 15) { n.ScriptIds[0] = 2003; } else if (n.Look == 13) n.AutoScriptId = 1002;\n});",
             [({57}, "ScriptIds[0]", 2003, [1]), ({57}, "AutoScriptId", 1002, [0])]),
            ("a script tested by an early return and a file's constant",
             "levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {\n"
             "  if (n.ScriptIds[0] != kKeeper) return;\n  n.AutoScriptId = kKeeper;\n});",
             [(ALL, "AutoScriptId", 1001, [0])]),
            ("a position", "levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {\n"
             "  if (n.Position.Y > 750.0f) n.AutoScriptId = 1015;\n});", [(ALL, "AutoScriptId", 1015, [1])]),
            ("a position and a script the file names",
             "levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {\n"
             "  if (n.Position.Y > kLowerFloorY) n.AutoScriptId = kLowerFloorScript;\n});",
             [(ALL, "AutoScriptId", 1015, [1])]),
            ("the first that holds a script", "if (p.StoryProgress > 4)\n  if (auto n = levelquery::FirstWhere"
             "<TalkingNpc>(level, [](const TalkingNpc& t) { return t.AutoScriptId == 1010; })) {\n"
             "    n->ScriptIds[0] = 1010;\n  }", [(ALL - set(range(5)), "ScriptIds[0]", 1010, [2])]),
            ("the first of a kind", "if (auto t = levelquery::First<ScriptTrigger>(level)) t->ProximityScript = 1000;",
             [(ALL, "ProximityScript", 1000, [3])]),
            ("the shared step that wakes every character", "if (!p.StoryFlag8) ProximityForAll(level, 660);",
             [(ALL, "AutoScriptId", 660, [0, 1, 2])]),
        ]
        for what, body, expected in cases:
            with self.subTest(what):
                self.assertEqual(self.applied(changes(body, CONSTANTS), people), expected)

    def test_an_unreadable_change_fails_loudly(self):
        cases = [
            ("a character it cannot name", "auto n = Find(level);\nn->ScriptIds[0] = 3;"),
            ("a test of him it cannot read", "levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {\n"
             "  if (n.Mood() == 2) n.AutoScriptId = 3;\n});"),
            ("a script it cannot name", "levelquery::ForEvery<TalkingNpc>(level, [](TalkingNpc& n) {\n"
             "  n.AutoScriptId = NextScript();\n});"),
            ("a shared step whose change it cannot read", "WakeTheOther(level, 660);"),
            ("a script handed to a shared step it cannot name", "ProximityForAll(level, NextScript());"),
        ]
        for what, body in cases:
            with self.subTest(what):
                with self.assertRaises(storyflow.StoryReadError):
                    changes(body)


if __name__ == "__main__":
    unittest.main()
