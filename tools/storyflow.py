"""Reads where the game's C++ moves the story: each assignment of the story value in a function, with the
story values at which it can run (the conditions of the ifs, elses, early returns and story switches
around it). Conditions on anything but the story count as either way; a statement this reader cannot
place raises StoryReadError naming it, so that a new form of code is never skipped in silence.

story_values()                   the named story values of src/names/StoryBeat.h
moves(text, function, values)    [(set of story values, new value)] of one function of a C++ file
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
    pass


def story_values():
    with open(os.path.join(ROOT, "src/names/StoryBeat.h"), encoding="utf-8") as f:
        return {name: int(v) for name, v in re.findall(r"^\s*(\w+)\s*=\s*(\d+)\s*,", f.read(), re.M)}


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', text)
    return re.sub(r"//[^\n]*", "", text)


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
        self.aliases = {"Story()", "p.StoryProgress", "f.Record.StoryProgress", "progress.StoryProgress",
                        "record.StoryProgress", "MainGame::ProgressRecordInstance->StoryProgress",
                        "progress->StoryProgress", "p->StoryProgress"}
        self.bools = {}

    def number(self, expr):
        expr = expr.strip()
        for name, v in sorted(self.constants.items(), key=lambda kv: -len(kv[0])):
            expr = re.sub(r"(?<![\w:])%s\b" % re.escape(name), str(v), expr)
        expr = re.sub(r"(?:\w+::)*StoryBeat::(\w+)|\bB::(\w+)",
                      lambda m: str(self.values[m.group(1) or m.group(2)]), expr)
        expr = re.sub(r"static_cast<int>\(([^()]*)\)", r"\1", expr)
        if re.fullmatch(r"[\d\s+\-()]+(?:\.\d*)?", expr):
            return eval(expr)  # noqa: S307 - digits, signs and a decimal point only
        return None

    def is_story(self, expr):
        return expr.strip() in self.aliases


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
        if e in ctx.bools:
            return ctx.bools[e]
        m = re.match(r"FightAhead\(\s*\w+\s*,[^,]*,(.*)\)$", e)
        if m:
            last = ctx.number(m.group(1))
            if last is None:
                raise StoryReadError("cannot read the fight's last value in %r" % e)
            return lambda s, f: s <= last
        m = re.fullmatch(r"(.+?)\s*(==|!=|<=|>=|<|>)\s*(.+)", e)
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

_ASSIGN = re.compile(r"(?<![=!<>])=(?!=)")
_SET_CALL = re.compile(r"\bSetStory\(\s*(.+)\)\s*;?\s*$", re.S)


class Reader:
    """Walks a function's statements with the conditions that hold at each; collects the story's moves."""

    def __init__(self, text, values, constants, helpers=()):
        self.text, self.ctx, self.found, self.requests = text, Context(values, constants), [], []
        self.removals = []  # (story values, class name): characters the function takes out of the room
        self.made = []  # (story values, class name): the objects and foes the function adds
        self.helpers = set(helpers)  # functions of the file that move the story: their calls count as moves
        self.helper_moves = {}
        self.actions = {}  # dialogue line actions that move the story: number -> [(values, new value)]
        # The characters' script fields the function sets: (story values, class, whom the step is on
        # (a test), first only (True, False or MADE), binding, [Pick], field, new value). One binding is one
        # character (or every one, or one the function makes) a step names: its characters are found once,
        # before the step's own changes.
        self.changes = []
        self.subjects = {}  # name in the code -> (class, test, first only, binding)
        self.bindings = 0
        self.params = {}  # a shared step's parameters: name -> place among its arguments
        self.steps = {}  # the shared steps' changes (step_changes), by the step's name
        self.story_steps = {}  # the shared steps that move the story (step_story_moves), by the step's name

    @staticmethod
    def action_numbers(s):
        """The line actions a statement of a script hands to the dialogue box."""
        found = [int(n) for n in re.findall(r"\?\s*(\d+)\s*:", s)]
        # (The second box's lines carry actions of its own, none of which is read here.)
        if s.startswith("SayAlt"):
            return []
        m = re.match(r"(?:Put|PutTo|PutAll|SayAction|SayActionFrom|AddActionLine)\((.*)\)$", s, re.S)
        if m:
            last = _split_top(m.group(1), ",")[-1].strip()
            if re.fullmatch(r"\d+", last):
                found.append(int(last))
        return found

    def block(self, body, conds):
        i, n = 0, len(body)
        conds = list(conds)
        while i < n:
            while i < n and body[i] in " \t\r\n;":
                i += 1
            if i >= n:
                break
            i, returned = self.statement(body, i, conds)
            if returned is not None:
                conds = conds + [returned]

    def statement(self, body, i, conds):
        """Reads the statement at i; answers (end, condition that holds after it when it may return)."""
        m = re.match(r"(if|while|for|switch)\s*\(", body[i:])
        if m:
            open_at = i + m.end() - 1
            close = _match(body, open_at, "(", ")")
            head = body[open_at + 1:close - 1]
            word = m.group(1)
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
            return end, bool(re.match(r"\s*return\b[^;]*;\s*$", inner))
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
        # A local that holds the story, or a test of it.
        m = re.match(r"(?:const\s+)?(?:int|auto)\s*&?\s*(\w+)\s*=\s*(.+)$", s, re.S)
        if m and self.ctx.is_story(m.group(2)):
            self.ctx.aliases.add(m.group(1))
            return
        m = re.match(r"(?:const\s+)?bool\s+(\w+)\s*=\s*(.+)$", s, re.S)
        if m and any(a in m.group(2) for a in self.ctx.aliases):
            self.ctx.bools[m.group(1)] = condition(m.group(2), self.ctx)[0]
            return
        for target in self.story_targets(s):
            value = self.ctx.number(target)
            if value is None:
                raise StoryReadError("cannot read the story value set by %r" % s)
            self.found.append((frozenset(values_where(conds)), value))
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
        for number in self.action_numbers(s):
            where = frozenset(values_where(conds))
            self.found += [(frozenset(w & where), v) for w, v in self.actions.get(number, ())]
        self.story_step_calls(s, conds)
        for name in self.helpers:
            if re.search(r"(?<![\w.>:])%s\(" % re.escape(name), s):
                where = frozenset(values_where(conds))
                self.found += [(frozenset(w & where), v) for w, v in self.helper_moves[name]]
        self.script_change(s, conds)
        # Lambdas bodies inside the statement run where the statement runs (or later, where it is called);
        # one that takes a character by reference works on every character of its class.
        for lm in re.finditer(r"\[[^\]]*\]\s*(\([^)]*\))?\s*(?:->\s*\w+\s*)?\{", s):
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

    def story_step_calls(self, s, conds):
        """A call of a shared step that moves the story it is handed: the move, where the call runs."""
        for m in re.finditer(r"(?<![\w.>:])(\w+)\s*\(", s):
            step = self.story_steps.get(m.group(1))
            if step is None:
                continue
            args = [a.strip() for a in _split_top(s[m.end():_match(s, m.end() - 1, "(", ")") - 1], ",")]
            story, value = step
            if story >= len(args) or value >= len(args) or not self.ctx.is_story(args[story]):
                raise StoryReadError("cannot tell whose story %r moves" % s)
            v = self.ctx.number(args[value])
            if v is None:
                raise StoryReadError("cannot read the story value set by %r" % s)
            self.found.append((frozenset(values_where(conds)), v))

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

    def story_targets(self, s):
        out = []
        m = _SET_CALL.search(s)
        if m and not s.startswith("void"):
            out.append(m.group(1))
        if "{" in s:
            return out
        parts = _ASSIGN.split(s, maxsplit=1)
        if len(parts) == 2:
            left = re.sub(r"^(?:const\s+)?(?:int|auto)\s*&?\s*", "", parts[0].strip())
            if self.ctx.is_story(left):
                out.append(parts[1])
        return out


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


def action_moves(text, values):
    """The dialogue line actions that move the story: {action number: [(all values, new value)]}, from
    the `case N:` rows of the actions' switches."""
    text = strip_comments(text)
    ctx = Context(values, file_constants(text, values))
    found = {}
    for piece in re.split(r"\bcase\s+", text)[1:]:
        m = re.match(r"(\d+)\s*:", piece)
        if not m:
            continue
        body = re.split(r"\bbreak\s*;|\breturn\s*;", piece, maxsplit=1)[0]
        for arg in re.findall(r"\b(?:SetStory|ShowOnMap)\(\s*([^()]+)\)", body):
            v = ctx.number(arg)
            if v is None:
                raise StoryReadError("cannot read the story value of line action %s" % m.group(1))
            found.setdefault(int(m.group(1)), []).append((ALL, v))
    return found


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


def reader(text, function, values, constants=None, actions=None, steps=None, story_steps=None):
    """The Reader of `function` of the C++ text after its walk: its story moves (`found`), level requests
    (`requests`) and script changes (`changes`); helper functions of the same text that move the story
    count at their calls, and so do the shared `steps` (step_changes) that change scripts."""
    text = strip_comments(text)
    constants = file_constants(text, values) if constants is None else constants
    body = function_body(text, function)
    if body is None:
        return None
    helpers = {}
    for name in re.findall(r"^(?:static\s+)?void\s+(\w+)\s*\(", text, re.M):
        if name == function:
            continue
        hb = function_body(text, name)
        if hb and re.search(r"StoryProgress\s*=(?!=)|SetStory\(", hb):
            r = Reader(text, values, constants)
            r.block(hb, [])
            helpers[name] = r.found
    r = Reader(text, values, constants, helpers)
    r.helper_moves = helpers
    r.actions = actions or {}
    r.steps = steps or {}
    r.story_steps = story_steps or {}
    r.block(body, [])
    return r


def moves(text, function, values, constants=None, actions=None):
    """[(frozenset of story values, new value)] of `function` of the C++ text."""
    r = reader(text, function, values, constants, actions)
    return r.found if r else []
