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


if __name__ == "__main__":
    unittest.main()
