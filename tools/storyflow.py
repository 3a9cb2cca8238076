"""Reads where the game's C++ moves the story: each write of the story value in a function, with the
story values at which it can run (the conditions of the ifs, elses, early returns and story switches
around it). Conditions on anything but the story count as either way, except the development flag,
which is set in the shipped game the world check reads. A write is any of `=`, `+=`, `-=`, `++`, `--`
on the progress record's StoryProgress (through whatever pointer or reference to the record, or a
local reference to the value), a SetStory call, a call of a function of the same file or of the rooms'
shared steps that writes it, and a dialogue line whose closing action writes it. A write this reader
cannot read raises StoryReadError naming its file and line, so that a new form of code is never skipped
in silence; so does one outside every function the reader can read (write_sites finds them all).

story_values()                   the named story values of src/names/StoryBeat.h
moves(text, function, values)    [(set of story values, new value)] of one function of a C++ file
write_sites(text)                [(offset, form)] of every story write a C++ file holds
"""

import functools
import os
import re
from itertools import product

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LAST_STORY = 71  # the story's last value: StoryBeat::StoryEnded
ALL = frozenset(range(LAST_STORY + 1))
# Free conditions (on anything but the story) one condition may hold before its values are taken as all.
MAX_FREE = 8


class StoryReadError(Exception):
    """A form of code this reader cannot read. `located` once the message names its file and line."""

    def __init__(self, message, located=False):
        super().__init__(message)
        self.located = located


def line_of(text, offset):
    return text.count("\n", 0, max(offset, 0)) + 1


# The shipped game has the development flag set (its developer features off): the world check reads the
# game a player gets, so a test of the flag is no free choice.
SHIPPED_FLAGS = ("GameState::DevelopmentFlag", "MainGame::DevelopmentFlag", "DevelopmentFlag")


def story_values():
    with open(os.path.join(ROOT, "src/names/StoryBeat.h"), encoding="utf-8") as f:
        return {name: int(v) for name, v in re.findall(r"^\s*(\w+)\s*=\s*(\d+)\s*,", f.read(), re.M)}


# The scripts and dialogue lines the code names by their constants (src/progress/StoryTriggers.h), spelled
# trigger::Name through whatever namespace; the readers take each as its number.
TRIGGERS = "src/progress/StoryTriggers.h"
_TRIGGER_NAME = re.compile(r"(?<![\w:])(?:[a-z_][a-z0-9_]*::)*trigger::(\w+)\b")


@functools.lru_cache(maxsize=None)
def trigger_numbers():
    """{name: number} of the scripts and lines of src/progress/StoryTriggers.h."""
    with open(os.path.join(ROOT, TRIGGERS), encoding="utf-8") as f:
        return {name: int(v) for name, v in re.findall(r"inline\s+constexpr\s+int\s+(\w+)\s*=\s*(\d+)\s*;", f.read())}


def named_triggers(text):
    """The text with each script and line it names by its constant of StoryTriggers.h spelled as its
    number (a name that file lacks stays, for the compiler to refuse)."""
    numbers = trigger_numbers()
    return _TRIGGER_NAME.sub(lambda m: str(numbers[m.group(1)]) if m.group(1) in numbers else m.group(0), text)


# The checks ask for the same files again and again (every rule, every test of them): each is stripped once.
@functools.lru_cache(maxsize=8192)
def strip_comments(text, keep_strings=False):
    """The text without comments and with every string literal emptied (kept with `keep_strings`); each line
    stays where it was, so that an offset into it names the source's line. The scripts and lines named by
    their constants of StoryTriggers.h stand as their numbers."""
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n") or " ", text, flags=re.S)
    if keep_strings:
        return named_triggers(re.sub(r'("(?:[^"\\\n]|\\.)*")|//[^\n]*', lambda m: m.group(1) or "", text))
    text = re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', text)
    return named_triggers(re.sub(r"//[^\n]*", "", text))


def _match(text, i, opening, closing):
    """Index just past the bracket that closes the one at i."""
    depth = 0
    for j in range(i, len(text)):
        if text[j] == opening:
            depth += 1
        elif text[j] == closing:
            depth -= 1
            if depth == 0:
                return j + 1
    raise StoryReadError("unbalanced %s at %r" % (opening, text[i:i + 60]))


_BODY_OPENS = re.compile(r"\s*(?:const\s*)?\{")
_CALLED_AFTER = (".", "->", "=", "(", ",", "return")


def _text_before(text, i):
    """The few characters before i, trailing space left out (no copy of the whole head: the sources
    are long and a name is looked up at every one of its uses)."""
    while i > 0 and text[i - 1].isspace():
        i -= 1
    return text[max(0, i - 6):i]


# The same few functions are looked up in the same sources for every story value and every room.
@functools.lru_cache(maxsize=4096)
def function_body(text, name):
    """The body (between its braces) of the function `name` defined in text, or None."""
    for m in re.finditer(r"\b%s\s*\(" % re.escape(name), text):
        end = _match(text, m.end() - 1, "(", ")")
        head = _BODY_OPENS.match(text, end)
        if head and not _text_before(text, m.start()).endswith(_CALLED_AFTER):
            start = head.end() - 1
            return text[start + 1:_match(text, start, "{", "}") - 1]
    return None


# --- conditions --------------------------------------------------------------------------------------

class Context:
    """What a condition may name: the story (through its aliases), the file's story constants and its
    local booleans that test the story."""

    def __init__(self, values, constants):
        self.values, self.constants = values, dict(constants)
        # What names the story besides the record's field: the dialogue's reader and the locals that hold it.
        self.aliases = {"Story()", "scripts::Story()"}
        self.writable = set()  # the aliases a write goes through to the story (references and pointers)
        self.bools = {}

    def number(self, expr):
        expr = expr.strip()
        for name, v in sorted(self.constants.items(), key=lambda kv: -len(kv[0])):
            # a file's own constant, also as its file namespace spells it (cutscenesprite::WakerScriptStory)
            expr = re.sub(r"(?<![\w:])(?:[a-z_][a-z0-9_]*::)*%s\b" % re.escape(name), str(v), expr)
        expr = re.sub(r"(?:\w+::)*StoryBeat::(\w+)|\bB::(\w+)",
                      lambda m: str(self.values[m.group(1) or m.group(2)]), expr)
        expr = re.sub(r"static_cast<int>\(([^()]*)\)", r"\1", expr)
        if re.fullmatch(r"[\d\s+\-()]+(?:\.\d*)?", expr):
            return eval(expr)  # noqa: S307 - digits, signs and a decimal point only
        return None

    def is_story(self, expr):
        e = expr.strip()
        return e in self.aliases or _RECORD_FIELD.fullmatch(re.sub(r"\s+", "", e)) is not None


# The story field of the progress record, reached through any name, pointer or reference of it:
# p.StoryProgress, f.Record.StoryProgress, GameState::ProgressRecordInstance->StoryProgress, (*r).StoryProgress.
_RECORD_FIELD = re.compile(r"(?:\(\*)?[\w:]+(?:\(\))?(?:\.get\(\))?\)?(?:(?:\.|->)\w+(?:\(\))?)*?(?:\.|->)StoryProgress")
# An operator that writes what stands before it.
_WRITE_OP = r"(?:[-+*/%|&^]?=(?!=)|\+\+|--)"
_FIELD_WRITE = re.compile(r"\bStoryProgress\s*" + _WRITE_OP)
_FIELD_PRE_STEP = re.compile(r"(?:\+\+|--)\s*(?:\(\s*\*\s*)?[\w:]+(?:\(\))?(?:\.get\(\))?\)?"
                             r"(?:\s*(?:\.|->)\s*\w+(?:\(\))?)*?\s*(?:\.|->)\s*StoryProgress\b")
_SET_STORY = re.compile(r"(?<![\w.>])(?:scripts::)?SetStory\s*\(")


def write_sites(text, writable=()):
    """[(offset, form)] of the story writes in C++ text: a write of the record's field, a SetStory call
    (not its definition), and one through any of the `writable` local names."""
    found = [(m.start(), m.group(0)) for rx in (_FIELD_WRITE, _FIELD_PRE_STEP) for m in rx.finditer(text)
             if not re.search(r"\bint\s+$", text[max(0, m.start() - 8):m.start()])]  # a member's declaration
    found += [(m.start(), m.group(0)) for m in _SET_STORY.finditer(text)
              if not re.search(r"\b(?:void|int|bool)\s*$", text[max(0, m.start() - 12):m.start()])]
    for name in writable:
        pattern = r"(?<![\w.>:])%s\s*%s|(?:\+\+|--)\s*%s(?!\w)" % (re.escape(name), _WRITE_OP, re.escape(name))
        found += [(m.start(), m.group(0)) for m in re.finditer(pattern, text)]
    return sorted(set(found))


_OPS = {"==": lambda a, b: a == b, "!=": lambda a, b: a != b, "<": lambda a, b: a < b,
        "<=": lambda a, b: a <= b, ">": lambda a, b: a > b, ">=": lambda a, b: a >= b}
_FLIP = {"<": ">", ">": "<", "<=": ">=", ">=": "<=", "==": "==", "!=": "!="}


def _split_top(expr, op):
    parts, depth, last, i = [], 0, 0, 0
    while i < len(expr):
        c = expr[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0 and expr.startswith(op, i):
            parts.append(expr[last:i])
            last = i + len(op)
            i += len(op)
            continue
        i += 1
    parts.append(expr[last:])
    return parts


def condition(expr, ctx):
    """A function (story value, free choices) -> bool for a C++ condition, and its number of free
    choices. A term that does not test the story is a free choice."""
    free = []

    def build(e):
        e = e.strip()
        ors = _split_top(e, "||")
        if len(ors) > 1:
            subs = [build(x) for x in ors]
            return lambda s, f: any(g(s, f) for g in subs)
        ands = _split_top(e, "&&")
        if len(ands) > 1:
            subs = [build(x) for x in ands]
            return lambda s, f: all(g(s, f) for g in subs)
        if e.startswith("!") and not e.startswith("!="):
            sub = build(e[1:])
            return lambda s, f: not sub(s, f)
        if e.startswith("(") and _match(e, 0, "(", ")") == len(e):
            return build(e[1:-1])
        if e in SHIPPED_FLAGS:
            return lambda s, f: True
        if e in ctx.bools:
            return ctx.bools[e]
        m = re.match(r"FightAhead\(\s*\w+\s*,[^,]*,(.*)\)$", e)
        if m:
            last = ctx.number(m.group(1))
            if last is None:
                raise StoryReadError("cannot read the fight's last value in %r" % e)
            return lambda s, f: s <= last
        m = re.fullmatch(r"(.+?)\s*(==|!=|<=|>=|<|(?<!-)>)\s*(.+)", e)
        if m:
            left, op, right = m.group(1), m.group(2), m.group(3)
            if ctx.is_story(right) and not ctx.is_story(left):
                left, op, right = right, _FLIP[op], left
            if ctx.is_story(left):
                value = ctx.number(right)
                if value is None:
                    raise StoryReadError("cannot read the story value in %r" % e)
                test = _OPS[op]
                return lambda s, f: test(s, value)
        if any(a in e for a in ctx.aliases):
            raise StoryReadError("cannot read the story test %r" % e)
        index = len(free)
        free.append(e)
        return lambda s, f: f[index]

    test = build(expr)
    return test, len(free)


def values_where(tests):
    """The story values at which all of (test, free count) can hold together."""
    counts = [n for _, n in tests]
    total = sum(counts)
    if total > MAX_FREE:
        choices = [None]
    else:
        choices = list(product((False, True), repeat=total))
    found = set()
    for s in sorted(ALL):
        for choice in choices:
            ok, at = True, 0
            for (test, n) in tests:
                f = choice[at:at + n] if choice is not None else _AllTrue()
                at += n
                if not test(s, f):
                    ok = False
                    break
            if ok:
                found.add(s)
                break
    return found


class _AllTrue:
    def __getitem__(self, i):
        return True


# --- which characters a step picks ---------------------------------------------------------------------

# A character's fields that hold a dialogue script id (or bound how many of them are used).
SCRIPT_FIELDS = ("AutoScriptId", "ProximityScript", "ActionScript", "ScriptId", "ScriptCount") + tuple(
    "ScriptIds[%d]" % i for i in range(5))
_FIELD = r"(Look|AutoScriptId|ScriptIds\[\d\]|ProximityScript|ActionScript|ScriptId|ScriptCount|Position\.[XY])"


MADE = "made"  # a binding's `first` for an object the step makes itself


class Pick(tuple):
    """A condition on the character a step works on (`var`), not on the story: it holds at every story
    value, and `test(character)` tells which characters it lets through."""

    def __new__(cls, var, test, unread=None):
        self = super().__new__(cls, ((lambda s, f: True), 0))
        self.var, self.test, self.unread = var, test, unread
        return self


def character_test(expr, var, ctx):
    """A function (character) -> bool for a C++ condition on the character `var`: its look, one of its
    script fields or its position. Any other test of him raises StoryReadError."""
    e = expr.strip()
    ors = _split_top(e, "||")
    if len(ors) > 1:
        subs = [character_test(x, var, ctx) for x in ors]
        return lambda c: any(g(c) for g in subs)
    ands = _split_top(e, "&&")
    if len(ands) > 1:
        subs = [character_test(x, var, ctx) for x in ands]
        return lambda c: all(g(c) for g in subs)
    if e.startswith("!") and not e.startswith("!="):
        sub = character_test(e[1:], var, ctx)
        return lambda c: not sub(c)
    if e.startswith("(") and _match(e, 0, "(", ")") == len(e):
        return character_test(e[1:-1], var, ctx)
    if e == "true":
        return lambda c: True
    m = re.fullmatch(r"LooksAny\(\s*%s\s*,\s*\{([\w\s,]+)\}\s*\)" % re.escape(var), e)
    if m:
        looks = {ctx.number(v) for v in m.group(1).split(",") if v.strip()}
        return lambda c: c.get("Look") in looks
    m = re.fullmatch(r"%s(?:\.|->)%s\s*(==|!=|<=|>=|<|>)\s*(.+)" % (re.escape(var), _FIELD), e)
    if m:
        field, op, expr_value = m.group(1), _OPS[m.group(2)], m.group(3).strip()
        value = ctx.number(expr_value)
        if value is None and re.fullmatch(r"-?\d+(?:\.\d*)?f?", expr_value):
            value = float(expr_value.rstrip("f"))
        if value is not None:
            return lambda c: op(c.get(field), value)
    raise StoryReadError("cannot read which character %r picks" % e)


def without_blocks(s):
    """The statement with what its braces hold left out."""
    out, depth = [], 0
    for ch in s:
        depth += ch == "{"
        if depth == 0:
            out.append(ch)
        depth -= ch == "}" and depth > 0
    return "".join(out)


def mentions(expr, var):
    return re.search(r"(?<![\w.>])%s\s*(?:\.|->|[,)])" % re.escape(var), expr) is not None


# --- statements --------------------------------------------------------------------------------------

class Relative(tuple):
    """A move by a step from the value it is made at (`+=`, `++`, ...): (the one value, that value moved
    on). It is no step the story expects at that value, and it sets no step of the story's own."""


def _narrowed(entry, where):
    """The move `entry` (story values, new value) where only `where` holds."""
    w, v = entry[0], entry[1]
    return type(entry)((frozenset(w & where), v) + tuple(entry[2:])) if isinstance(entry, Relative) else (
        (frozenset(w & where), v) + tuple(entry[2:]))


# A lambda's head up to the brace that opens its body.
_LAMBDA = re.compile(r"\[[^\]]*\]\s*(\([^)]*\))?\s*(?:->\s*\w+\s*)?\{")


class Reader:
    """Walks a function's statements with the conditions that hold at each; collects the story's moves."""

    def __init__(self, text, values, constants, helpers=(), path=None):
        self.text, self.ctx, self.requests = text, Context(values, constants), []
        # The story's writes: (story values, new value, the parameter that hands the story in or None); a new
        # value a setter takes from its parameter is a Param.
        self.writes = []
        self.path = path  # the file's place in the tree, for the messages
        self.removals = []  # (story values, class name): characters the function takes out of the room
        self.made = []  # (story values, class name): the objects and foes the function adds
        self.unlocks = []  # (story values, warp destination): the destinations the function opens
        self.runs = []  # (story values, script id): the scripts the function runs by a number of its own
        # The functions whose calls write the story (Setter), by name: the file's own and the shared steps.
        self.setters = dict(helpers) if isinstance(helpers, dict) else {}
        self.story_params = {}  # a setter's parameters that hand it the story by reference: name -> place
        self.actions = {}  # dialogue line actions that move the story: number -> [(values, new value)]
        self.alt_actions = {}  # the same of the second box's lines
        self.action_unlocks = {}  # line actions that open a warp destination: number -> [destination]
        self.locals = {}  # the function's int locals: name -> the values they may hold (None: unknown)
        self.arrays = {}  # constant int arrays the function may index: name -> [values]
        # The characters' script fields the function sets: (story values, class, whom the step is on
        # (a test), first only (True, False or MADE), binding, [Pick], field, new value). One binding is one
        # character (or every one, or one the function makes) a step names: its characters are found once,
        # before the step's own changes.
        self.changes = []
        self.subjects = {}  # name in the code -> (class, test, first only, binding)
        self.bindings = 0
        self.params = {}  # a shared step's parameters: name -> place among its arguments
        self.steps = {}  # the shared steps' changes (step_changes), by the step's name
        self.only_story = False  # reading a setter: its story writes alone

    @property
    def found(self):
        """[(story values, new value)] of the function's moves (a Relative for a move by a step)."""
        return [Relative(e[:2]) if isinstance(e, Relative) else e[:2] for e in self.writes]

    def where(self, fragment):
        """"file:line" of a piece of the function's text (its first occurrence in the file)."""
        key = fragment.strip().split("\n", 1)[0][:80]
        at = self.text.find(key) if key else -1
        place = self.path or "line"
        return "%s:%d" % (place, line_of(self.text, at)) if at >= 0 else place

    def line_actions(self, s, conds):
        """The actions of the dialogue lines a statement adds (line_calls): their story moves and the warp
        destinations they open, where the statement runs. An action it cannot read raises StoryReadError."""
        for m in re.finditer(r"(?<![\w])(\w+)\s*\(", s):
            call = line_calls().get(m.group(1))
            if call is None or re.search(r"\b(?:void|bool)\s+(?:\w+::)?$", s[:m.start()]):
                continue
            index, box = call
            args = _split_top(s[m.end():_match(s, m.end() - 1, "(", ")") - 1], ",")
            if index >= len(args):
                continue
            arg = args[index].strip()
            if arg in self.params:  # a helper hands its own action on: its callers' lines are read
                continue
            numbers = self.int_values(arg)
            if numbers is None:
                raise StoryReadError("cannot read the line action %r of %r" % (arg, s))
            where = frozenset(values_where(conds))
            table = self.alt_actions if box == "alt" else self.actions
            for n in sorted(v for v in numbers if v >= 0):
                self.writes += [_narrowed(e, where) + (None,) for e in table.get(n, ()) if e[0] & where]
                if box != "alt":
                    self.unlocks += [(where, d) for d in self.action_unlocks.get(n, ())]

    def int_values(self, expr):
        """The values an int expression may take (a number, a constant, a local, an element of a constant
        array, either side of a ?:), or None when it cannot tell."""
        e = expr.strip()
        if e.startswith("(") and _match(e, 0, "(", ")") == len(e):
            return self.int_values(e[1:-1])
        q = _split_top(e, "?")
        if len(q) == 2:
            sides = _split_top(q[1], ":")
            if len(sides) != 2:
                return None
            a, b = self.int_values(sides[0]), self.int_values(sides[1])
            return None if a is None or b is None else a | b
        if e in self.locals:
            return self.locals[e]
        if e in self.params:  # a setter hands its own parameter on: its callers' values are read
            return set()
        m = re.fullmatch(r"(\w+)\s*\[[^\]]+\]", e)
        if m and m.group(1) in self.arrays:
            return set(self.arrays[m.group(1)])
        if e in ("DialogueLine::NoAction", "NoAction"):
            return {-1}
        v = self.ctx.number(e)
        return None if v is None else {v}

    def block(self, body, conds):
        i, n = 0, len(body)
        conds = list(conds)
        while i < n:
            while i < n and body[i] in " \t\r\n;":
                i += 1
            if i >= n:
                break
            try:
                i, returned = self.statement(body, i, conds)
            except StoryReadError as e:
                if e.located:
                    raise
                raise StoryReadError("%s: %s" % (self.where(body[i:]), e), located=True) from None
            if returned is not None:
                conds = conds + [returned]

    def statement(self, body, i, conds):
        """Reads the statement at i; answers (end, condition that holds after it when it may return)."""
        m = re.match(r"(?:try|do)\s*\{", body[i:])
        if m:
            # A try's block and its catches (or a do's block) each run where the statement runs.
            end = self.sub(body, i + m.end() - 1, conds)[0]
            while True:
                cm = re.match(r"\s*catch\s*\(", body[end:])
                if not cm:
                    break
                close = _match(body, end + cm.end() - 1, "(", ")")
                end = self.sub(body, close, conds)[0]
            wm = re.match(r"\s*while\s*\(", body[end:])
            if body[i] == "d" and wm:
                end = _match(body, end + wm.end() - 1, "(", ")")
            return end, None
        m = re.match(r"(if|while|for|switch)\s*\(", body[i:])
        if m:
            open_at = i + m.end() - 1
            close = _match(body, open_at, "(", ")")
            head = body[open_at + 1:close - 1]
            word = m.group(1)
            if write_sites(head, self.ctx.writable) or self.setter_named(head):
                raise StoryReadError("cannot read the story write in the condition %r" % head)
            if word == "for":
                self.loop_locals(head)
            if word == "switch":
                return self.switch(body, close, head, conds), None
            bound = self.binding(head) if word == "if" else None
            if bound:
                test = (lambda s, f: True, 0)
                self.subjects[bound[0]] = bound[1]
            else:
                test = self.head_test(head) if word == "if" else (lambda s, f: True, 0)
            end, stops = self.sub(body, close, conds + [test])
            if bound:
                del self.subjects[bound[0]]
            after = None
            if stops and word == "if":
                after = self.negate(test)
            if word == "if":
                em = re.match(r"\s*else\b", body[end:])
                if em:
                    end, else_stops = self.sub(body, end + em.end(), conds + [self.negate(test)])
                    if stops and else_stops:
                        after = (lambda s, f: False, 0)
                    elif else_stops:
                        after = test
            return end, after
        if body[i] == "{":
            end = _match(body, i, "{", "}")
            self.block(body[i + 1:end - 1], conds)
            return end, None
        end = self.simple_end(body, i)
        self.simple(body[i:end], conds)
        return end, ((lambda s, f: False, 0) if re.match(r"return\b", body[i:]) else None)

    def sub(self, body, i, conds):
        """The statement after an if, else or loop head; answers (end, whether it always returns)."""
        while body[i] in " \t\r\n":
            i += 1
        if body[i] == "{":
            end = _match(body, i, "{", "}")
            inner = body[i + 1:end - 1]
            self.block(inner, conds)
            # It always returns when its last statement is a return.
            return end, bool(re.search(r"(?:^|[;{}])\s*return\b[^;{}]*;\s*$", inner))
        end, _ = self.statement(body, i, conds)
        return end, bool(re.match(r"return\b", body[i:].lstrip()))

    def negate(self, test):
        if isinstance(test, Pick):
            return Pick(test.var, lambda c, g=test.test: not g(c), test.unread)
        fn, n = test
        return (lambda s, f: not fn(s, f)), n

    def head_test(self, head):
        """An if's condition: a Pick when it tests a character a step works on, else a story test."""
        about = [v for v in self.subjects if mentions(head, v)]
        if not about:
            return condition(head, self.ctx)
        if len(about) > 1:
            raise StoryReadError("cannot read a test of two characters %r" % head)
        try:
            return Pick(about[0], character_test(head, about[0], self.ctx))
        except StoryReadError as e:
            # Only a script change under it needs to know whom it picks.
            return Pick(about[0], None, str(e))

    def bind(self, var, cls, test, first):
        self.bindings += 1
        return var, (cls, test, first, self.bindings)

    def binding(self, head):
        """`auto n = levelquery::First<C>(level)` or `...FirstWhere<C>(level, [](const C& t) { return ...; })`
        in an if: (name, binding) of the character the if's body works on, or None."""
        m = re.fullmatch(r"\s*(?:auto|[\w:]+\s*\*)\s*(\w+)\s*=\s*(?:levelquery::)?(First|FirstWhere)<(\w+)>\((.*)\)\s*",
                         head, re.S)
        if not m:
            return None
        var, how, cls, args = m.groups()
        test = lambda c: True  # noqa: E731
        if how == "FirstWhere":
            lm = re.fullmatch(r"\s*\w+\s*,\s*\[[^\]]*\]\s*\(\s*(?:const\s+)?\w+\s*&\s*(\w+)\s*\)\s*"
                              r"\{\s*return\s+(.*?);\s*\}\s*", args, re.S)
            if not lm:
                raise StoryReadError("cannot read which character %r picks" % head)
            test = character_test(lm.group(2), lm.group(1), self.ctx)
        return self.bind(var, cls, test, True)

    def switch(self, body, close, head, conds):
        start = body.index("{", close)
        end = _match(body, start, "{", "}")
        inner = body[start + 1:end - 1]
        on_story = self.ctx.is_story(head)
        pieces = re.split(r"\b(case\s+(?:::|[^:])+?:(?!:)|default\s*:)", inner)
        labels = set()
        for piece in pieces:
            if not piece.strip():
                continue
            if piece.startswith("case"):
                value = self.ctx.number(piece[4:-1]) if on_story else None
                labels.add(value if value is not None else "any")
                continue
            if piece.startswith("default"):
                labels.add("any")
                continue
            if on_story and "any" not in labels:
                chosen = set(labels)
                test = (lambda s, f, c=frozenset(chosen): s in c, 0)
            else:
                test = (lambda s, f: True, 0)
            self.block(piece, conds + [test])
            if re.search(r"\b(break|return)\s*[^;]*;\s*$", piece.strip()):
                labels = set()
        return end

    @staticmethod
    def simple_end(body, i):
        depth = 0
        for j in range(i, len(body)):
            c = body[j]
            if c in "([{":
                depth += 1
            elif c in ")]}":
                depth -= 1
            elif c == ";" and depth == 0:
                return j + 1
        return len(body)

    def simple(self, statement, conds):
        s = statement.strip().rstrip(";").strip()
        # A local that holds the story (a reference or pointer to it writes it), or a test of it.
        m = re.match(r"(?:const\s+)?(?:int|auto)\s*(&|\*)?\s*(\w+)\s*=\s*(&)?\s*(.+)$", s, re.S)
        if m and self.ctx.is_story(m.group(4)) and (m.group(1) == "*") == bool(m.group(3)):
            name = "*" + m.group(2) if m.group(1) == "*" else m.group(2)
            self.ctx.aliases |= {name, "(%s)" % name}
            if m.group(1) and not s.startswith("const"):
                self.ctx.writable.add(name)
            return
        m = re.match(r"(?:const\s+)?bool\s+(\w+)\s*=\s*(.+)$", s, re.S)
        if m and (any(a in m.group(2) for a in self.ctx.aliases) or "StoryProgress" in m.group(2)):
            self.ctx.bools[m.group(1)] = condition(m.group(2), self.ctx)[0]
            return
        self.int_local(s)
        self.script_runs(s, conds)
        self.story_writes(s, conds)
        self.setter_calls(s, conds)
        self.warp_unlocks(s, conds)
        for cls in re.findall(r"make_shared<(\w+)>", s):
            self.made.append((frozenset(values_where(conds)), cls))
        # A new object held by a name: the steps after it may give it its script.
        m = re.match(r"(?:auto|std::shared_ptr<\w+>)\s+(\w+)\s*=\s*std::make_shared<(\w+)>", s)
        if m:
            var, bound = self.bind(m.group(1), m.group(2), lambda c: True, MADE)
            self.subjects[var] = bound
        if re.match(r"(?:levelquery::)?Remove", s):
            for cls in set(re.findall(r"<(\w+)>", s)):
                self.removals.append((frozenset(values_where(conds)), cls, self.selector(s)))
        for level in re.findall(r"\bRequest\(\s*(?:levelname::)?(LevelName\w+)", s):
            self.requests.append((frozenset(values_where(conds)), level))
        self.line_actions(s, conds)
        if not self.only_story:
            self.script_change(s, conds)
        # Lambdas bodies inside the statement run where the statement runs (or later, where it is called);
        # one that takes a character by reference works on every character of its class.
        for lm in _LAMBDA.finditer(s):
            start = lm.end() - 1
            param = re.fullmatch(r"\(\s*(?:const\s+)?(\w+)\s*&\s*(\w+)\s*\)", lm.group(1) or "")
            bound = self.bind(param.group(2), param.group(1), lambda c: True, False) if param else None
            if bound:
                self.subjects[bound[0]] = bound[1]
            self.block(s[start + 1:_match(s, start, "{", "}") - 1], conds)
            if bound:
                del self.subjects[bound[0]]

    def script_change(self, s, conds):
        """Records a statement's change of a character's script; one whose character or value this reader
        cannot tell raises StoryReadError."""
        self.step_call(s, conds)
        fields = "|".join(re.escape(f) for f in SCRIPT_FIELDS)
        m = re.match(r"(\w+)\s*(?:\.|->)\s*(%s)\s*=(?!=)\s*(.+)$" % fields, s, re.S)
        if not m:
            # Outside the lambdas it hands on (read on their own), nothing else may set a script.
            if re.search(r"(?:\.|->)\s*(?:%s)\s*=(?!=)" % fields, without_blocks(s)):
                raise StoryReadError("cannot tell whose script %r sets" % s)
            return
        var, field, expr = m.groups()
        if var not in self.subjects:
            raise StoryReadError("cannot tell whose script %r sets" % s)
        picks = [c for c in conds if isinstance(c, Pick) and c.var == var]
        for p in picks:
            if p.unread:
                raise StoryReadError("%s, whose script %r sets" % (p.unread, s))
        self.add_change(conds, self.subjects[var], picks, field, expr, s)

    def setter_named(self, s):
        """The first call in s of a function that writes the story (Setter), or None."""
        for m in re.finditer(r"(?<![\w])(\w+)\s*\(", s):
            if self.setters.get(m.group(1)) and not re.search(r"\b(?:void|bool|int)\s+(?:\w+::)?$", s[:m.start()]):
                return m
        return None

    def setter_calls(self, s, conds):
        """A call of a function that writes the story (one of the file's own, a shared step): its moves, with
        the call's arguments for the function's parameters, where the call runs."""
        for m in re.finditer(r"(?<![\w])(\w+)\s*\(", s):
            setter = self.setters.get(m.group(1))
            if not setter or m.group(1) == "SetStory" or re.search(r"\b(?:void|bool|int)\s+(?:\w+::)?$", s[:m.start()]):
                continue  # (a SetStory call is read as the write it is)
            args = [a.strip() for a in _split_top(s[m.end():_match(s, m.end() - 1, "(", ")") - 1], ",")]
            where = frozenset(values_where(conds))
            for entry in setter.writes:
                w, value, via = entry[0], entry[1], entry[2]
                if via is not None:
                    arg = args[via] if via < len(args) else ""
                    if not self.ctx.is_story(arg):
                        if self.declared(arg):
                            continue  # a value of the caller's own, not the story
                        raise StoryReadError("cannot tell whose story %r moves" % s)
                    via = self.story_params.get(arg)
                if isinstance(value, Unread):
                    raise StoryReadError("%s (called by %r)" % (value, s))
                if isinstance(value, Param):
                    arg = args[value.index] if value.index < len(args) else None
                    if arg in self.params:
                        value = Param(self.params[arg])
                    else:
                        value = self.ctx.number(arg) if arg is not None else None
                        if value is None:
                            raise StoryReadError("cannot read the story value %r hands to %s" % (s, m.group(1)))
                moved = (frozenset(w & where), value, via)
                if moved[0]:
                    self.writes.append(Relative(moved) if isinstance(entry, Relative) else moved)

    def declared(self, expr):
        """True when expr is one of the function's own ints (a local, a parameter) or another object's field
        (a member that is not the story)."""
        e = expr.strip()
        return e in self.locals or e in self.params or re.fullmatch(r"[\w:]+(?:\(\))?(?:\.|->)[\w.>\-]*\w", e) is not None

    def story_writes(self, s, conds):
        """Records the statement's writes of the story: `=`, `+=`, `-=`, `++`, `--` and SetStory. A write of
        any other form (inside an expression, a value this reader cannot name) raises StoryReadError."""
        plain = without_blocks(s)  # the lambdas' bodies are read on their own
        sites = write_sites(plain, self.ctx.writable)
        lambdas, reach = 0, -1
        for lm in _LAMBDA.finditer(s):
            if lm.start() > reach:
                reach = _match(s, lm.end() - 1, "{", "}")
                lambdas += len(write_sites(s[lm.end():reach], self.ctx.writable))
        if len(write_sites(s, self.ctx.writable)) > len(sites) + lambdas:
            raise StoryReadError("cannot read the story write inside the block of %r" % s)
        if not sites:
            return
        target, op, expr = None, None, None
        m = re.fullmatch(r"(?:scripts::)?SetStory\s*\((.*)\)", plain, re.S)
        if m:
            op, expr = "=", m.group(1)
        m = m or re.fullmatch(r"(\+\+|--)\s*(.+)", plain, re.S) or re.fullmatch(r"(.+?)\s*(\+\+|--)", plain, re.S)
        if m and op is None:
            left = m.group(2) if m.group(1) in ("++", "--") else m.group(1)
            target, op, expr = left, m.group(1) if m.group(1) in ("++", "--") else m.group(2), "1"
        if op is None:
            m = re.fullmatch(r"(.+?)\s*(\+=|-=|=)(?!=)\s*(.+)", plain, re.S)
            if m:
                target, op, expr = m.group(1), m.group(2), m.group(3)
        if op is None or len(sites) > 1 or (target is not None and not self.ctx.is_story(target)):
            raise StoryReadError("cannot read the story write %r" % s)
        via = self.story_params.get(target.strip()) if target else None
        where = frozenset(values_where(conds))
        if not where:
            return  # it never runs in the shipped game
        value = self.ctx.number(expr)
        if value is None and expr.strip() in self.params and op == "=":
            value = Param(self.params[expr.strip()])
        if value is None and via is not None:
            # A parameter handed in by reference is the story's only at a call that hands the story in.
            self.writes.append((where, Unread("cannot read the story value set by %r" % s), via))
            return
        if value is None:
            raise StoryReadError("cannot read the story value set by %r" % s)
        if op == "=":
            self.writes.append((where, value, via))
            return
        step = value if op in ("+=", "++") else -value
        self.writes += [Relative((frozenset({v}), v + step, via)) for v in sorted(where)]

    def int_local(self, s):
        """Keeps what the function's int locals and constant arrays may hold, for the line actions they name."""
        m = re.fullmatch(r"(?:static\s+)?constexpr\s+int\s+(\w+)\s*\[\s*\w*\s*\]\s*=\s*\{([^{}]*)\}", s)
        if m:
            self.arrays[m.group(1)] = [int(v) for v in re.findall(r"-?\d+", m.group(2))]
            return
        m = re.fullmatch(r"(?:const\s+)?(?:int|auto)\s+(\w+)\s*=\s*(.+)", s, re.S)
        if m:
            self.locals[m.group(1)] = self.int_values(m.group(2))
            return
        m = re.fullmatch(r"(\w+)\s*=(?!=)\s*(.+)", s, re.S)
        if m and m.group(1) in self.locals:
            more = self.int_values(m.group(2))
            had = self.locals[m.group(1)]
            self.locals[m.group(1)] = None if more is None or had is None else had | more

    def loop_locals(self, head):
        """The values a range loop's names take: the columns of a constant array of pairs, or its values."""
        m = re.fullmatch(r"\s*(?:const\s+)?auto\s*&?\s*\[\s*(\w+)\s*,\s*(\w+)\s*\]\s*:\s*(\w+)\s*", head)
        if m and m.group(3) in self.arrays:
            pairs = self.arrays[m.group(3)]
            self.locals[m.group(1)] = {a for a, _ in pairs}
            self.locals[m.group(2)] = {b for _, b in pairs}
            return
        m = re.fullmatch(r"\s*(?:const\s+)?(?:int|auto)\s*&?\s*(\w+)\s*:\s*(\w+)\s*", head)
        if m and m.group(2) in self.arrays:
            self.locals[m.group(1)] = set(self.arrays[m.group(2)])
            return
        for name in re.findall(r"(?:int|auto)\s*&?\s*(\w+)\s*[:=]", head):
            self.locals[name] = None

    def script_runs(self, s, conds):
        """A script run by a number the code names (DialogueScripts::Run, or the script of a character it
        makes): where it runs. One run by another value (a character's own field) is the character's."""
        plain = without_blocks(s)
        for m in re.finditer(r"\bDialogueScripts::Run\(\s*([^,()]+)|(?:->|\.)\s*ScriptId\s*=(?!=)\s*([^;]+)", plain):
            ids = self.int_values(m.group(1) or m.group(2))
            if ids:
                where = frozenset(values_where(conds))
                self.runs += [(where, sid) for sid in sorted(ids) if sid > 0]

    def warp_unlocks(self, s, conds):
        """A write that opens a warp destination of the warp menu: (where it runs, the destination)."""
        for m in re.finditer(r"\bUnlocked\s*\[\s*([^\]]+?)\s*\]\s*=(?!=)\s*([^;]+)", without_blocks(s)):
            dest, value = self.ctx.number(m.group(1)), m.group(2).strip()
            if dest is None or value != "true":
                raise StoryReadError("cannot read which warp destination %r opens" % s)
            self.unlocks.append((frozenset(values_where(conds)), dest))

    def step_call(self, s, conds):
        """A call of a shared step (step_changes) that changes scripts: its changes, with the call's
        arguments for the step's parameters, where the call runs."""
        for m in re.finditer(r"(?<![\w.>:])(\w+)\s*\(", s):
            step = self.steps.get(m.group(1))
            if step is None:
                continue
            if isinstance(step, str):
                raise StoryReadError("%s (called by %r)" % (step, s))
            args = [a.strip() for a in _split_top(s[m.end():_match(s, m.end() - 1, "(", ")") - 1], ",")]
            where = frozenset(values_where(conds))
            fresh = {}
            for w, cls, test, first, binding, picks, field, value in step:
                if isinstance(value, Param):
                    value = self.ctx.number(args[value.index]) if value.index < len(args) else None
                    if value is None:
                        raise StoryReadError("cannot read the script %r hands to %s" % (s, m.group(1)))
                if binding not in fresh:
                    self.bindings += 1
                    fresh[binding] = self.bindings
                self.changes.append((frozenset(w & where), cls, test, first, fresh[binding], picks, field, value))

    def add_change(self, conds, bound, picks, field, expr, s):
        value = self.ctx.number(expr)
        if expr.strip() in self.params:
            value = Param(self.params[expr.strip()])
        if value is None:
            raise StoryReadError("cannot read the script set by %r" % s)
        cls, test, first, binding = bound
        self.changes.append((frozenset(values_where(conds)), cls, test, first, binding, picks, field, value))

    def selector(self, s):
        """Which characters a removal takes: ("looks", {..}), ("scripts", {..}), ("first",) or ("all",)."""
        looks = set()
        for v in re.findall(r"\.Look\s*[!=]=\s*(\w+)", s):
            looks.add(int(v) if v.isdigit() else self.ctx.constants.get(v, -1))
        for group in re.findall(r"LooksAny\(\s*\w+\s*,\s*\{([\w,\s]+)\}", s):
            looks |= {int(v) if v.isdigit() else self.ctx.constants.get(v, -1)
                      for v in (v.strip() for v in group.split(",")) if v}
        if looks:
            return ("looks", frozenset(looks))
        scripts = set()
        for expr in re.findall(r"(?:ScriptIds\[0\]|AutoScriptId|ScriptId)\s*==\s*(\w+)", s):
            v = self.ctx.constants.get(expr) if not expr.isdigit() else int(expr)
            if v is not None:
                scripts.add(v)
        if scripts:
            return ("scripts", frozenset(scripts))
        if re.search(r"levelquery::First<", s):
            return ("first",)
        return ("all",)

def file_constants(text, values):
    """The constants a file names: `constexpr int kName = value;` and such members (story values, looks,
    scripts), and the `constexpr float kName = 1.0f;` a test of a character's place may name."""
    ctx = Context(values, {})
    found = {}
    for name, expr in re.findall(r"constexpr\s+int\s+(\w+)\s*=\s*([^;]+);", text):
        ctx.constants = found
        v = ctx.number(expr)
        if v is not None:
            found[name] = v
    for name, number in re.findall(r"constexpr\s+float\s+(\w+)\s*=\s*(-?\d+(?:\.\d*)?)f?\s*;", text):
        found[name] = float(number)
    return found


def step_story_moves(text):
    """{name: (index of the story argument, index of the new value's argument)} of the functions of a
    file of shared steps (src/rooms/RoomSteps.cpp) that set a story they are handed by reference to
    another of their parameters."""
    text = strip_comments(text)
    found = {}
    for m in re.finditer(r"^[\w:<>,\s*&]*?\b(\w+)\s*\(([^()]*)\)\s*\{", text, re.M):
        name, params = m.group(1), [p.strip() for p in m.group(2).split(",") if p.strip()]
        names = [p.split()[-1].lstrip("&*") for p in params]
        body = function_body(text, name) or ""
        for story, value in re.findall(r"\b(\w+)\s*=(?!=)\s*(\w+)\s*;", body):
            if story in names and value in names and re.search(r"\bint\s*&\s*%s$" % story, params[names.index(story)]):
                found[name] = (names.index(story), names.index(value))
    return found


def boss_moves(folder, values):
    """{class: [story values it sets]} of the bosses' own story steps (their defeat, a walk away, a
    fight's start): the story constants and DefeatStory() answers of src/enemies/bosses, by the class
    whose name begins the file's."""
    names = sorted({f.split(".")[0] for f in os.listdir(folder) if f.endswith(".h")}, key=len, reverse=True)
    found = {}
    for f in sorted(os.listdir(folder)):
        if not f.endswith((".h", ".cpp")):
            continue
        owner = next((n for n in names if f.startswith(n)), None)
        if owner is None:
            continue
        with open(os.path.join(folder, f), encoding="utf-8") as src:
            text = strip_comments(src.read())
        ctx = Context(values, {})
        exprs = re.findall(r"constexpr\s+int\s+\w*Story\w*\s*=\s*([\w:]+)\s*;", text)
        exprs += re.findall(r"int\s+DefeatStory\(\)\s*const\s*override\s*\{\s*return\s+([\w:]+)\s*;", text)
        for expr in exprs:
            v = ctx.number(expr)
            if v is None and expr in ctx.constants:
                v = ctx.constants[expr]
            if v is not None:
                found.setdefault(owner, set()).add(v)
    return found


def _case_body(text, start):
    """The statements of a switch's case that begin at start: up to its break or return, the next case or
    the switch's end."""
    depth = 0
    for j in range(start, len(text)):
        c = text[j]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                return text[start:j]
            depth -= 1
        elif depth == 0 and re.match(r"(?:break|return|case|default)\b", text[j:j + 7]) and not re.match(r"\w", text[j - 1]):
            return text[start:j]
    return text[start:]


def read_actions(text, values, path=None):
    """({action number: [(story values, new value)]}, {action number: [warp destination]}) of a file of line
    actions (src/dialogue/DialogueActions.cpp, DialogueBoxAlt.cpp): the `case N:` rows of its switches, each
    read as statements, the file's own setters (ShowOnMap, ...) at their calls."""
    text = strip_comments(text)
    constants = file_constants(text, values)
    outside_functions(text, path)
    setters = file_setters(text, values, constants, path=path)
    moves, unlocks = {}, {}
    for m in re.finditer(r"\bcase\s+(\d+)\s*:(?!:)", text):
        r = Reader(text, values, constants, setters, path)
        r.only_story = True
        r.block(_case_body(text, m.end()), [])
        n = int(m.group(1))
        if r.found:
            moves.setdefault(n, []).extend(r.found)
        if r.unlocks:
            unlocks.setdefault(n, []).extend(d for _, d in r.unlocks)
    return moves, unlocks


def action_moves(text, values):
    """The dialogue line actions that move the story: {action number: [(story values, new value)]}."""
    return read_actions(text, values)[0]


class Param:
    """A script a shared step sets from its parameter: the call's argument at `index` gives it."""

    def __init__(self, index):
        self.index = index


def step_changes(text, values):
    """{name: the script changes it makes (Reader.changes), a value taken from a parameter being a Param}
    of the functions of a file of shared steps (src/rooms/RoomSteps.cpp) that change a character's
    script; a step whose change this reader cannot read maps to why, for its callers to fail on."""
    text = strip_comments(text)
    constants = file_constants(text, values)
    found = {}
    for m in re.finditer(r"^[\w:<>,\s*&]*?\b(\w+)\s*\(([^()]*)\)\s*\{", text, re.M):
        name, params = m.group(1), m.group(2)
        body = function_body(text, name)
        if not body or not re.search(r"(?:%s)\s*=(?!=)" % "|".join(re.escape(f) for f in SCRIPT_FIELDS), body):
            continue
        r = Reader(text, values, constants)
        r.params = {p.split()[-1].lstrip("&*"): i for i, p in enumerate(params.split(",")) if p.strip()}
        try:
            r.block(body, [])
            found[name] = r.changes
        except StoryReadError as e:
            found[name] = "cannot read the script change of %s: %s" % (name, e)
    return found


class Unread(str):
    """A story value a setter writes through its parameter that this reader cannot read: why."""


class Setter:
    """What calling a function does to the story: its writes (Reader.writes), read from its body with its
    parameters as Params; a write through an `int&` parameter names it (via), and is the story's only where a
    call hands the story in."""

    def __init__(self, writes):
        self.writes = [e for e in writes if e[0]]

    def __bool__(self):
        return bool(self.writes)


_KEYWORDS = {"if", "for", "while", "switch", "return", "catch", "sizeof", "static_assert", "decltype"}


@functools.lru_cache(maxsize=64)
def definitions(text):
    """[(name, parameters, body start, body end)] of the functions a (stripped) C++ text defines, each body
    between its braces; members defined in a class count too."""
    out = []
    for m in re.finditer(r"(?m)^[ \t]*(?:[\w:<>,*&~]+[ \t*&]+)+(?:\w+::)*(~?\w+)\s*\(", text):
        if m.group(1) in _KEYWORDS:
            continue
        try:
            close = _match(text, m.end() - 1, "(", ")")
        except StoryReadError:
            continue
        head = re.match(r"\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:->\s*[\w:<>]+\s*)?\{", text[close:])
        if not head:
            continue
        start = close + head.end() - 1
        params = [p.split("=")[0].strip() for p in _split_top(text[m.end():close - 1], ",") if p.strip()]
        out.append((m.group(1), params, start, _match(text, start, "{", "}")))
    return out


def _param_names(params):
    return [re.split(r"[\s*&]+", p)[-1] if p else "" for p in params]


_CACHE = {}
_NO_SETTERS = {}


def file_setters(text, values, constants, shared=None, actions=None, alt_actions=None, action_unlocks=None, path=None):
    """{name: Setter} of the functions of a (stripped) C++ text that write the story (Setter's bool), each
    read once in the order of its calls; `shared` are setters of other files its functions may call."""
    key = (hash(text), id(shared), id(actions), id(alt_actions), id(action_unlocks), path)
    if key in _CACHE:
        return _CACHE[key][0]
    defs = {}
    for d in definitions(text):
        defs.setdefault(d[0], d)
    known = dict(shared or {})
    calls = {}
    for name, (_, _, start, end) in defs.items():
        calls[name] = {m.group(1) for m in re.finditer(r"(?<![\w])(\w+)\s*\(", text[start + 1:end - 1])} - {name}
    def by_reference(params):
        return [n for p, n in zip(params, _param_names(params)) if re.search(r"\bint\s*&\s*\w+$", p)]

    writers = {n for n, (_, params, s, e) in defs.items()
               if write_sites(text[s:e], by_reference(params)) or any(c in line_calls() or known.get(c) for c in calls[n])}
    grew = True
    while grew:
        more = {n for n in defs if n not in writers and calls[n] & writers}
        writers |= more
        grew = bool(more)
    done, visiting = {}, set()

    def summarize(name):
        if name in done or name in visiting:
            return
        visiting.add(name)
        for callee in sorted(calls[name] & writers):
            summarize(callee)
        _, params, start, end = defs[name]
        r = Reader(text, values, constants, {**known, **done}, path)
        r.only_story = True
        names = _param_names(params)
        r.params = {n: i for i, n in enumerate(names) if n}
        for param in by_reference(params):
            r.story_params[param] = names.index(param)
            r.ctx.aliases.add(param)
            r.ctx.writable.add(param)
        r.actions, r.alt_actions, r.action_unlocks = actions or {}, alt_actions or {}, action_unlocks or {}
        r.arrays = dict(file_arrays(text))
        r.block(text[start + 1:end - 1], [])
        done[name] = Setter(r.writes)
        visiting.discard(name)

    for name in sorted(writers):
        summarize(name)
    found = {n: s for n, s in done.items() if s}
    _CACHE[key] = (found, shared, actions, alt_actions, action_unlocks)
    return found


@functools.lru_cache(maxsize=256)
def outside_functions(text, path=None):
    """Raises StoryReadError naming the file and line of the first story write of a (stripped) C++ text
    that lies outside every function it defines, where no reader of it would look."""
    spans = [(s, e) for _, _, s, e in definitions(text)]
    for at, form in write_sites(text):
        if not any(s < at < e for s, e in spans):
            raise StoryReadError("%s:%d: a story write outside any function this reader reads: %r" % (
                path or "line", line_of(text, at), form), located=True)


@functools.lru_cache(maxsize=64)
def file_arrays(text):
    """{name: values} of a file's constant int arrays, and {name: [(a, b)]} of its arrays of int pairs."""
    found = {}
    for name, body in re.findall(r"constexpr\s+int\s+(\w+)\s*\[\s*\w*\s*\]\s*=\s*\{([^{}]*)\}", text):
        found[name] = [int(v) for v in re.findall(r"-?\d+", body)]
    for name, body in re.findall(r"constexpr\s+std::pair<\s*int\s*,\s*int\s*>\s+(\w+)\s*\[\s*\w*\s*\]\s*=\s*"
                                 r"\{(.*?)\}\s*;", text, re.S):
        found[name] = [(int(a), int(b)) for a, b in re.findall(r"\{\s*(-?\d+)\s*,\s*(-?\d+)\s*\}", body)]
    return found


@functools.lru_cache(maxsize=None)
def line_calls():
    """{function: (place of its action parameter, box)} of the dialogue's functions that add a line whose
    closing runs an action: those that take a line's text and an int action ("alt": the second box's)."""
    found = {}
    folder = os.path.join(ROOT, "src/dialogue")
    for name in sorted(os.listdir(folder)):
        if not name.endswith((".h", ".cpp")):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            text = strip_comments(f.read())
        for m in re.finditer(r"\b(?:void|bool)\s+(?:(\w+)::)?(\w+)\s*\(([^()]*)\)", text):
            params = [p.strip() for p in m.group(3).split(",")]
            texts = any(re.search(r"\bchar\s*\*\s*const\s*>?\s*\w*$|\bchar\s*\*\s*\w*text\w*$|string\s*&\s*text$|"
                                  r"\btexts$", p.split("=")[0].strip()) for p in params)
            for i, p in enumerate(params):
                if texts and re.fullmatch(r"int\s+action(?:OnLast)?(?:\s*=.*)?", p):
                    alt = m.group(2) == "SayAlt" or m.group(1) == "DialogueBoxAlt"
                    found.setdefault(m.group(2), (i, "alt" if alt else "main"))
    return found


def reader(text, function, values, constants=None, actions=None, steps=None, story_steps=None, path=None,
           shared=None, alt_actions=None, action_unlocks=None):
    """The Reader of `function` of the C++ text after its walk: its story moves (`found`), level requests
    (`requests`), script changes (`changes`) and warp destinations it opens (`unlocks`). The functions of
    the same text that write the story count at their calls, and so do the `shared` setters (file_setters
    of another file), the shared `steps` (step_changes) that change scripts and the line `actions`. A story
    write of the file outside its functions, or one this reader cannot read, raises StoryReadError."""
    text = strip_comments(text)
    constants = file_constants(text, values) if constants is None else constants
    body = function_body(text, function)
    if body is None:
        return None
    outside_functions(text, path)
    shared = _NO_SETTERS if shared is None else shared
    if story_steps:
        shared = dict(shared)
        for name, (story, value) in story_steps.items():
            shared[name] = Setter([(ALL, Param(value), story)])
    helpers = file_setters(text, values, constants, shared, actions, alt_actions, action_unlocks, path)
    r = Reader(text, values, constants, {**shared, **{k: v for k, v in helpers.items() if k != function}}, path)
    r.actions, r.alt_actions, r.action_unlocks = actions or {}, alt_actions or {}, action_unlocks or {}
    r.arrays = dict(file_arrays(text))
    r.steps = steps or {}
    r.block(body, [])
    return r


def moves(text, function, values, constants=None, actions=None):
    """[(frozenset of story values, new value)] of `function` of the C++ text."""
    r = reader(text, function, values, constants, actions)
    return r.found if r else []
