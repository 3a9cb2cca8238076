"""Reads the story's two tables as data, line by line, the way the game includes them: the rooms
(src/names/StoryRooms.inc: the stretch of the story in which each map may be entered) and the steps
(src/progress/StorySteps.inc: every change of the story value the game makes, and beside them the map's
goal at each value). A line is blank, a `//` comment or one row of the forms the files' own headers give;
any other line is an error naming its file and line, so that no row is ever skipped in silence.

rooms()        {room: Room} of the rooms table (second names and the screens' levels included)
steps()        [Step] of the step table, in its order
objectives()   {story value: Objective} of the step table's objective rows
"""

import collections
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ROOMS = "src/names/StoryRooms.inc"
STEPS = "src/progress/StorySteps.inc"
TRIGGERS = "src/progress/StoryTriggers.h"  # the scripts and lines the steps name
ANY_ROOM = "*"  # the room of a save's steps: it is made wherever the player saves


class TableError(Exception):
    """A line of a table that is no row of its form: the message names the file and line."""


Room = collections.namedtuple("Room", "name first last why second_of screen line")
Step = collections.namedtuple("Step", "first through to room kind id script what elsewhere line")
Objective = collections.namedtuple("Objective", "first last room text line")

_NAME = r'"([a-z0-9_]+)"'
_TEXT = r'"([^"\\]*)"'
_ROOM = re.compile(r"ROOM\(%s,\s*(\w+),\s*(\w+),\s*%s\)$" % (_NAME, _TEXT))
_SECOND = re.compile(r"SECOND\(LevelName\w+,\s*%s,\s*%s\)$" % (_NAME, _NAME))
_SCREEN = re.compile(r"SCREEN\(%s,\s*%s\)$" % (_NAME, _TEXT))
_TRIGGER = r"(ARRIVAL|FRAME|FOE|OBJECT|SAVE|SCRIPT\(\w+\)|LINE\(\w+,\s*\w+\)|ALTLINE\(\w+,\s*\w+\))"
_STEP = re.compile(r'STEP\((\w+),\s*(\w+),\s*(\w+),\s*"([a-z0-9_]+|\*)",\s*%s,\s*%s,\s*(GOAL|AWAY\(%s\))\)$' % (
    _TRIGGER, _TEXT, _TEXT))
_OBJECTIVE = re.compile(r'OBJECTIVE\((\w+),\s*(\w+),\s*%s,\s*(Text\w+)\)$' % _NAME)


def story_values():
    """{name: value} of the story's values (src/names/StoryBeat.h)."""
    with open(os.path.join(ROOT, "src/names/StoryBeat.h"), encoding="utf-8") as f:
        return {name: int(v) for name, v in re.findall(r"^\s*(\w+)\s*=\s*(\d+)\s*,", f.read(), re.M)}


def trigger_names():
    """{name: number} of the scripts and lines the step table names (src/progress/StoryTriggers.h)."""
    with open(os.path.join(ROOT, TRIGGERS), encoding="utf-8") as f:
        return {name: int(v) for name, v in re.findall(r"inline\s+constexpr\s+int\s+(\w+)\s*=\s*(\d+)\s*;", f.read())}


def _rows(rel, text):
    """(line number, row text) of a table's rows; a line that is neither blank nor a comment is a row."""
    for number, line in enumerate(text.split("\n"), 1):
        stripped = line.strip()
        if stripped and not stripped.startswith("//"):
            yield number, stripped


def _value(values, name, rel, number):
    if name not in values:
        raise TableError("%s:%d: %r is no story value of src/names/StoryBeat.h" % (rel, number, name))
    return values[name]


def rooms(text=None, values=None):
    """{room: Room} of the rooms table (its text given, or the file's)."""
    values = story_values() if values is None else values
    if text is None:
        with open(os.path.join(ROOT, ROOMS), encoding="utf-8") as f:
            text = f.read()
    last = max(values.values())
    found = {}
    for number, row in _rows(ROOMS, text):
        m = _ROOM.match(row)
        if m:
            room = Room(m.group(1), _value(values, m.group(2), ROOMS, number), _value(values, m.group(3), ROOMS, number),
                        m.group(4), None, False, number)
        elif _SECOND.match(row):
            m = _SECOND.match(row)
            room = Room(m.group(1), 0, 0, "a second name of the room", m.group(2), False, number)
        elif _SCREEN.match(row):
            m = _SCREEN.match(row)
            room = Room(m.group(1), 0, last, m.group(2), None, True, number)
        else:
            raise TableError("%s:%d: cannot read the row %r" % (ROOMS, number, row))
        if room.first > room.last:
            raise TableError("%s:%d: the stretch of %s ends before it begins" % (ROOMS, number, room.name))
        if room.name in found:
            raise TableError("%s:%d: a second row for %s (the first at line %d)" % (
                ROOMS, number, room.name, found[room.name].line))
        found[room.name] = room
    for room in found.values():
        if room.second_of and (room.second_of not in found or found[room.second_of].second_of):
            raise TableError("%s:%d: %s is a second name of no room" % (ROOMS, room.line, room.name))
    return found


def _trigger(spelled, names, number):
    """(kind, id, script) of a trigger column as the game's table spells it: a script and a line go by their
    names in StoryTriggers.h."""
    m = re.match(r"(\w+)(?:\((\w+)(?:,\s*(\w+))?\))?$", spelled)
    kind, first, second = m.group(1), m.group(2), m.group(3)
    for name in (first, second):
        if name is not None and name not in names:
            raise TableError("%s:%d: %r is no script or line of %s" % (STEPS, number, name, TRIGGERS))
    if kind == "SCRIPT":
        return kind, names[first], names[first]
    if kind in ("LINE", "ALTLINE"):
        return kind, names[first], names[second]
    return kind, 0, 0


def steps(text=None, values=None):
    """[Step] of the step table (its text given, or the file's)."""
    values = story_values() if values is None else values
    if text is None:
        with open(os.path.join(ROOT, STEPS), encoding="utf-8") as f:
            text = f.read()
    names = trigger_names()
    found = []
    for number, row in _rows(STEPS, text):
        if _OBJECTIVE.match(row):
            continue
        m = _STEP.match(row)
        if not m:
            raise TableError("%s:%d: cannot read the row %r" % (STEPS, number, row))
        first, through, to = (_value(values, m.group(i), STEPS, number) for i in (1, 2, 3))
        if first > through:
            raise TableError("%s:%d: the values a step is taken from end before they begin" % (STEPS, number))
        kind, ident, script = _trigger(m.group(5), names, number)
        if (m.group(4) == ANY_ROOM) != (kind == "SAVE"):
            raise TableError("%s:%d: only a save's step is made in any room" % (STEPS, number))
        elsewhere = m.group(8) if m.group(7).startswith("AWAY") else None
        found.append(Step(first, through, to, m.group(4), kind, ident, script, m.group(6), elsewhere, number))
    return found


def objectives(text=None, values=None):
    """{story value: Objective} of the step table's objective rows (its text given, or the file's): the room the
    map marks at the value and the objective's text by its name. Each value has one row."""
    values = story_values() if values is None else values
    if text is None:
        with open(os.path.join(ROOT, STEPS), encoding="utf-8") as f:
            text = f.read()
    found = {}
    for number, row in _rows(STEPS, text):
        m = _OBJECTIVE.match(row)
        if not m:
            continue
        first, last = (_value(values, m.group(i), STEPS, number) for i in (1, 2))
        if first > last:
            raise TableError("%s:%d: the stretch of an objective ends before it begins" % (STEPS, number))
        for value in range(first, last + 1):
            if value in found:
                raise TableError("%s:%d: a second objective at %d (the first at line %d)" % (
                    STEPS, number, value, found[value].line))
            found[value] = Objective(first, last, m.group(3), m.group(4), number)
    return found


def open_at(table, level, story):
    """True when the level (a file name or its stem) is a room of the table that the story value lets a
    player into (a screen's level always); false for a name no row holds."""
    room = table.get(level[:-4] if level.endswith(".tmx") else level)
    if room and room.second_of:
        room = table[room.second_of]
    return bool(room) and (room.screen or room.first <= story <= room.last)


def shut_at(table, level, story):
    """True when the level is a room of the table that the story keeps shut at the value."""
    stem = level[:-4] if level.endswith(".tmx") else level
    return stem in table and not open_at(table, level, story)
