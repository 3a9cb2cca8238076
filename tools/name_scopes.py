#!/usr/bin/env python3
"""The names a C++ file declares, each with the kind of scope it is declared in, for the naming check's case
rule (tools/check_names.py): namespaces, the names of namespace and class scopes (types, functions, variables,
constants, enumerators, aliases), template parameters, and, inside function bodies and lambdas, the
parameters, the local names (variables, constants, structured bindings, the names of a for, an if or a switch)
and a local type's members. It reads the tokens of tools/check_file_namespaces.py; it is no compiler, and
reads what the tree writes: a declaration is a type followed by a name and one of = ; ( { [ , : or the
statement's end.

Each name found is a Declared(token, name, kind): kind is one of
  namespace   a namespace's name or a namespace alias
  scope       a name declared in a namespace or a class (a type, a function, a variable, a constant, an alias)
  enumerator  an enumerator of an enum (scoped or not)
  template    a template's parameter
  parameter   a function's, a lambda's or a catch's parameter
  local       a name declared in a function body (a type's name, a variable, a constant, a binding)
  member      a name declared in a class defined inside a function body
"""

import collections

import check_file_namespaces as cfn

Declared = collections.namedtuple("Declared", "token name kind what")

# Words that begin a statement that declares nothing.
NOT_DECLARATIONS = {"return", "case", "default", "goto", "throw", "delete", "new", "break", "continue", "co_return",
                    "co_yield", "co_await", "sizeof", "static_assert", "operator", "friend", "public", "private",
                    "protected", "this", "true", "false", "nullptr", "alignof", "decltype", "asm", "typeid",
                    "else", "do", "try", "if", "for", "while", "switch", "catch", "not"}
# Words that head a statement and then another statement, or a control statement's parentheses.
CONTROL = {"if", "for", "while", "switch", "catch"}
LEADING = {"else", "do", "try"}
# Words of a type that are not its name.
QUALIFIERS = {"const", "volatile", "static", "constexpr", "constinit", "inline", "thread_local", "mutable",
              "register", "extern", "typename", "explicit", "virtual"}
BUILTIN_WORDS = {"unsigned", "signed", "long", "short", "int", "char", "double", "float", "bool", "void", "auto",
                 "wchar_t", "char8_t", "char16_t", "char32_t"}
TYPE_KEYS = {"struct", "class", "union", "enum"}
# What may follow a declared name.
AFTER_NAME = {"=", ";", "(", "{}", "[", ",", ":", ")"}
KEYWORDS = NOT_DECLARATIONS | QUALIFIERS | BUILTIN_WORDS | TYPE_KEYS | {"using", "typedef", "namespace", "template",
                                                                      "noexcept", "override", "final", "and", "or"}


def _skip_angle(s, j):
    """The index after the template arguments that open at s[j] ('<'), or None when they do not close."""
    depth = 0
    while j < len(s):
        t = s[j].text
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
        elif t == ">>":
            depth -= 2
        elif t in (";", "{}", "=", "||", "&&", "==", "!=", "?", "<=", ">=") and s[j].kind in ("punct", "brace"):
            return None
        elif t == "(":
            j = _skip_brackets(s, j)
            if j is None:
                return None
            continue
        j += 1
        if depth <= 0:
            return j
    return None


def _skip_brackets(s, j):
    """The index after the bracket pair that opens at s[j]."""
    pairs = {"(": ")", "[": "]"}
    close, depth = pairs[s[j].text], 0
    opening = s[j].text
    while j < len(s):
        if s[j].text == opening and s[j].kind == "punct":
            depth += 1
        elif s[j].text == close and s[j].kind == "punct":
            depth -= 1
            if depth == 0:
                return j + 1
        j += 1
    return None


def type_end(s, i):
    """The index after a type written at s[i] (cv-words, a qualified name with template arguments, pointers and
    references), or None when s[i] begins no type."""
    j, n = i, len(s)
    while j < n and s[j].text in QUALIFIERS:
        j += 1
    if j < n and s[j].text in TYPE_KEYS:
        j += 1
    if j < n and s[j].text == "::":
        j += 1
    if j >= n or s[j].kind != "id" or (s[j].text in KEYWORDS and s[j].text not in BUILTIN_WORDS):
        return None
    if s[j].text in BUILTIN_WORDS:
        while j < n and s[j].text in BUILTIN_WORDS:
            j += 1
    else:
        j += 1
        while j < n:
            if s[j].text == "<":
                j = _skip_angle(s, j)
                if j is None:
                    return None
            elif s[j].text == "::" and j + 1 < n and s[j + 1].kind == "id":
                j += 2
            else:
                break
    while j < n:
        if s[j].text in ("const", "volatile", "*", "&", "&&"):
            j += 1
        elif j + 2 < n and s[j].kind == "id" and s[j + 1].text == "::" and s[j + 2].text == "*":
            j += 3  # a pointer to a member: int Player::*figure
        else:
            break
    return j


def split_depth0(s, separators):
    """The parts of s between the separators that stand outside brackets and template arguments."""
    parts, current, depth = [], [], 0
    for t in s:
        if t.kind == "punct" and t.text in "([":
            depth += 1
        elif t.kind == "punct" and t.text in ")]":
            depth -= 1
        if depth == 0 and t.text in separators and t.kind == "punct":
            parts.append(current)
            current = []
            continue
        current.append(t)
    parts.append(current)
    return parts


def parameters(s):
    """The names of a parameter list's tokens (what stands between its parentheses)."""
    found = []
    for part in split_depth0(s, (",",)):
        part = split_depth0(part, ("=",))[0]
        if not part or part[0].text == "...":
            continue
        if part[0].text == "template":
            continue
        j = type_end(part, 0)
        if j is None or j >= len(part):
            continue
        if part[j].text == "...":
            j += 1
        if j < len(part) and part[j].kind == "id" and part[j].text not in KEYWORDS:
            found.append(part[j])
    return found


def declaration(s, after=AFTER_NAME):
    """The names a statement of a function body declares (empty when it declares none); `after`: what may follow
    the first name (a condition's declaration is initialised)."""
    if not s:
        return []
    first = s[0].text
    if first in NOT_DECLARATIONS or s[0].kind != "id" and first != "::":
        return []
    if first == "using":
        if len(s) > 2 and s[1].kind == "id" and s[2].text == "=":
            return [s[1]]
        return []
    if first == "namespace":
        return [s[1]] if len(s) > 2 and s[1].kind == "id" and s[2].text == "=" else []
    if first == "typedef":
        ids = [t for t in s if t.kind == "id"]
        return ids[-1:]
    j = type_end(s, 0)
    if j is None or j >= len(s):
        return []
    if s[j].text == "[" and any(t.text == "auto" for t in s[:j]):  # a structured binding: auto [a, b] = ...
        end = _skip_brackets(s, j)
        if end is None or end >= len(s) or s[end].text not in ("=", ":", "{}", "("):
            return []
        return [t for t in s[j + 1:end - 1] if t.kind == "id"]
    if s[j].kind != "id" or s[j].text in KEYWORDS or (s[j + 1].text if j + 1 < len(s) else ";") not in after:
        return []
    if j + 1 < len(s) and s[j + 1].text == ":" and j + 2 < len(s) and s[j + 2].text == ":":
        return []
    names = [s[j]]
    if j + 1 < len(s) and s[j + 1].text == "(":
        return names
    # Further declarators, after commas outside brackets.
    for part in split_depth0(s[j + 1:], (",",))[1:]:
        k = 0
        while k < len(part) and part[k].text in ("*", "&", "&&", "const"):
            k += 1
        if k < len(part) and part[k].kind == "id" and part[k].text not in KEYWORDS:
            names.append(part[k])
    return names


def statement_what(bare, in_class):
    """What a statement of a namespace or a class declares: a type, a function, a constant or a variable (a
    class's data member: a member)."""
    words = [t.text for t in bare]
    lead = cfn.skip_specifiers(bare)
    if lead and lead[0].text in TYPE_KEYS or words[:1] in (["using"], ["typedef"]) or "concept" in words[:1]:
        return "type"
    head = Collector.parameter_list(bare)
    if head is not None:
        rest = bare[head[1] + 1:]
        ending = [t.text for t in rest[:2]]
        if not rest or rest[0].text in (";", "{}", "const", "override", "final", "noexcept", "->", ":", "&", "&&",
                                        "mutable") or ending in (["=", "default"], ["=", "delete"], ["=", "0"]):
            return "function"
    if "constexpr" in words or (const_object(bare) and (not in_class or "static" in words)):
        return "constant"
    return "member" if in_class else "variable"


def const_object(bare):
    """Whether the object a declaration declares is const: a const outside template arguments, after the last
    '*' when the type is a pointer (a pointer to const is no constant)."""
    j = type_end(bare, 0)
    head = bare[:j] if j is not None else bare
    top, k = [], 0
    while k < len(head):
        if head[k].text == "<":
            end = _skip_angle(head, k)
            if end is None:
                break
            k = end
            continue
        top.append(head[k].text)
        k += 1
    if "*" in top:
        return "const" in top[len(top) - top[::-1].index("*"):]
    return "const" in top


def _flat(toks, scope):
    """The tokens directly inside a scope, each braced part one '{}' token whose .scope is the part's."""
    by_open = {child.open: child for child in scope.children}
    seq, i = [], scope.open + 1
    end = scope.close if scope.close is not None else len(toks)
    while i < end:
        child = by_open.get(i)
        if child is not None:
            holder = cfn.Token("brace", "{}", toks[i].start, toks[i].end)
            holder.scope = child
            seq.append(holder)
            i = (child.close if child.close is not None else end) + 1
            continue
        seq.append(toks[i])
        i += 1
    return seq


def _defines_type(s):
    """Whether a statement defines a type: struct Name {...}, enum class Name : int {...}, struct {...} x."""
    k = 0
    while k < len(s) and s[k].text in QUALIFIERS:
        k += 1
    if k >= len(s) or s[k].text not in TYPE_KEYS:
        return False
    k += 1
    if k < len(s) and s[k].text in ("class", "struct"):
        k += 1
    if k < len(s) and s[k].kind == "id":
        k += 1
    return k < len(s) and (s[k].kind == "brace" or s[k].text in (":", "final"))


def _opens_body(seq, at):
    """Whether the braced part at seq[at] is a body (a function's, a lambda's, a compound statement's), not a
    braced value."""
    if at == 0:
        return True
    before = seq[at - 1]
    return before.kind == "brace" or before.text in (")", "]", ";", "else", "do", "try", "mutable", "noexcept")


def _ends_statement(seq, at):
    """Whether the braced part at seq[at] is a compound statement or a body (not an initialiser)."""
    if at == 0:
        return True
    before = seq[at - 1]
    return before.text in (")", ";", "{}", "else", "do", "try", "]", "mutable", "noexcept", ":") or (
        before.text == ">" and False)


class Collector:
    def __init__(self, toks):
        self.toks = toks
        self.found = []
        self.seen = set()

    def add(self, token, kind, what=""):
        if token is None or id(token) in self.seen:
            return
        self.seen.add(id(token))
        self.found.append(Declared(token, token.text, kind, what))

    # ---- namespace and class scopes ----

    def declarations(self, scope):
        for child in scope.children:
            if child.kind == "namespace":
                for part in child.name.split("::"):
                    head = next((t for t in self.toks[child.head:child.open] if t.text == part), None)
                    self.add(head, "namespace")
        for stmt in cfn.statements(self.toks, scope):
            self.templates(stmt)
            bare = cfn.strip_template(stmt)
            if not bare:
                continue
            if bare[0].text == "namespace" and len(bare) > 2 and bare[2].text == "=":
                self.add(bare[1], "namespace")
                continue
            if bare[0].text == "using" and not (len(bare) > 2 and bare[2].text == "="):
                continue
            if bare[0].text in ("namespace", "inline") and stmt[-1].kind == "brace":
                self.statement_parts(stmt, scope)
                continue
            what = statement_what(bare, scope.kind == "class")
            lead = cfn.skip_specifiers(bare)
            if lead and lead[0].text in TYPE_KEYS and len(lead) <= 4 and lead[-1].text == ";" and \
                    not any(t.kind == "brace" for t in lead):
                continue  # a forward declaration (a library's type too: struct SDL_Window;): its definition counts
            for found in cfn.declared_names(self.toks, stmt):
                token = found[0]
                if token.kind == "id" and not found[1].startswith("operator") and token.text not in cfn.TEST_MACROS:
                    self.add(token, "scope", what)
            self.statement_parts(stmt, scope)

    def templates(self, stmt):
        """The parameters of the template heads of a statement."""
        i = 0
        while i + 1 < len(stmt) and stmt[i].text == "template" and stmt[i + 1].text == "<":
            end = _skip_angle(stmt, i + 1)
            if end is None:
                return
            for part in split_depth0(stmt[i + 2:end - 1], (",",)):
                part = split_depth0(part, ("=",))[0]
                ids = [t for t in part if t.kind == "id" and t.text not in ("class", "typename") and t.text not in
                       BUILTIN_WORDS]
                if len(ids) >= 1 and (len(ids) > 1 or part[0].text in ("class", "typename")) and ids[-1] is part[-1]:
                    self.add(ids[-1], "template")
            i = end

    def statement_parts(self, stmt, scope):
        """The parameters of a function a statement declares or defines, and what its braced parts hold."""
        bare = cfn.skip_specifiers(cfn.strip_template(stmt))
        brace = next((k for k, t in enumerate(bare) if t.kind == "brace"), None)
        head = bare[:brace] if brace is not None else bare
        if head and head[0].text not in TYPE_KEYS and head[0].text not in cfn.TEST_MACROS and \
                head[0].text not in NOT_DECLARATIONS:
            opened = self.parameter_list(head)
            if opened is not None:
                for token in parameters(head[opened[0] + 1:opened[1]]):
                    self.add(token, "parameter")
        for t in bare:
            if t.kind != "brace":
                continue
            if t.scope.kind in ("namespace", "anon", "extern", "class"):
                if t.scope.kind == "class":
                    self.class_scope(t.scope)
                else:
                    self.declarations(t.scope)
            elif t.scope.kind == "init":
                self.initializer(t.scope)
            else:
                self.body(t.scope)

    def class_scope(self, scope):
        toks = self.toks
        head = [t for t in toks[scope.head:scope.open]]
        head = cfn.strip_template(head)
        if head and head[0].text == "enum":
            for token in cfn.enumerators(toks, scope):
                self.add(token, "enumerator")
            return
        self.declarations(scope)

    @staticmethod
    def parameter_list(head):
        """(open, close) indexes of a function declarator's parentheses in a statement's head, or None."""
        depth, angle = 0, 0
        for i, t in enumerate(head):
            if t.kind != "punct":
                continue
            if t.text == "<" and depth == 0 and i > 0 and head[i - 1].kind == "id" and head[i - 1].text != "operator":
                angle += 1
            elif t.text == ">" and angle:
                angle -= 1
            elif t.text == ">>" and angle:
                angle = max(0, angle - 2)
            elif t.text == "=" and depth == 0 and angle == 0:
                return None
            elif t.text == "(" and depth == 0 and angle == 0:
                if i > 0 and head[i - 1].text == "operator":
                    continue
                if i > 1 and head[i - 2].text == "operator" and head[i - 1].text == ")":
                    pass
                end = _skip_brackets(head, i)
                if end is None:
                    return None
                if i > 0 and head[i - 1].text in ("decltype", "noexcept", "alignas", "sizeof"):
                    continue
                return i, end - 1
            if t.text in "([":
                depth += 1
            elif t.text in ")]":
                depth -= 1
        return None

    # ---- function bodies ----

    def body(self, scope):
        seq = _flat(self.toks, scope)
        statement, depth = [], 0
        for at, t in enumerate(seq):
            statement.append(t)
            if t.kind == "punct" and t.text in "([":
                depth += 1
            elif t.kind == "punct" and t.text in ")]":
                depth = max(0, depth - 1)
            if depth:
                continue
            if t.text == ";" and t.kind == "punct":
                self.body_statement(statement)
                statement = []
            elif t.kind == "brace" and _ends_statement(seq, at):
                self.body_statement(statement)
                statement = []
        if statement:
            self.body_statement(statement)

    def body_statement(self, s):
        # Lambdas anywhere in it: their parameters, then their bodies (with the other braced parts).
        for k, t in enumerate(s):
            if t.text == "(" and k > 0 and s[k - 1].text == "]":
                end = _skip_brackets(s, k)
                if end is not None:
                    for token in parameters(s[k + 1:end - 1]):
                        self.add(token, "parameter")
        self.local_statement(s)

    def local_statement(self, s):
        while s and s[-1].text == ";":
            s = s[:-1]
        # Labels and the words that lead another statement.
        while s:
            if s[0].text in LEADING:
                s = s[1:]
            elif s[0].text in ("case", "default"):
                colon = next((k for k, t in enumerate(s) if t.text == ":" and t.kind == "punct"), None)
                s = s[colon + 1:] if colon is not None else []
            elif len(s) > 1 and s[0].kind == "id" and s[1].text == ":" and s[0].text not in KEYWORDS:
                s = s[2:]
            else:
                break
        if not s:
            return
        if s[0].text in CONTROL and len(s) > 1 and s[1].text == "(":
            end = _skip_brackets(s, 1)
            if end is None:
                return
            inside = s[2:end - 1]
            if s[0].text == "catch":
                for token in parameters(inside):
                    self.add(token, "parameter")
            else:
                for part in split_depth0(inside, (";",)):
                    for token in declaration(part, ("=", "{}", ":")):
                        self.add(token, "local", "variable")
            self.braces(s)
            self.local_statement(s[end:])
            return
        if _defines_type(s):
            self.local_type(s)
            return
        words = {t.text for t in s[:3]}
        what = "type" if s[0].text in ("using", "typedef") else (
            "constant" if words & {"constexpr", "constinit"} or {"static", "const"} <= words else "variable")
        if s[0].text == "namespace":
            what = "namespace"
        for token in declaration(s):
            self.add(token, "local", what)
        self.braces(s)

    def braces(self, s):
        for k, t in enumerate(s):
            if t.kind == "brace":
                if _opens_body(s, k):
                    self.body(t.scope)
                else:
                    self.initializer(t.scope)

    def initializer(self, scope):
        """A braced value: no declarations in it, but the lambdas it holds have parameters and bodies."""
        seq = _flat(self.toks, scope)
        for k, t in enumerate(seq):
            if t.text == "(" and k > 0 and seq[k - 1].text == "]":
                end = _skip_brackets(seq, k)
                if end is not None:
                    for token in parameters(seq[k + 1:end - 1]):
                        self.add(token, "parameter")
        self.braces(seq)

    def local_type(self, s):
        """A type defined in a function body: its name, its members, and the variables declared after it."""
        k = 0
        while s[k].text in QUALIFIERS:
            k += 1
        key = s[k].text
        k += 1
        if key == "enum" and k < len(s) and s[k].text in ("class", "struct"):
            k += 1
        brace = next(i for i, t in enumerate(s) if t.kind == "brace")
        if k < brace and s[k].kind == "id":
            self.add(s[k], "local", "type")
        scope = s[brace].scope
        if key == "enum":
            for token in cfn.enumerators(self.toks, scope):
                self.add(token, "enumerator")
        else:
            for stmt in cfn.statements(self.toks, scope):
                for found in cfn.declared_names(self.toks, stmt):
                    if found[0].kind == "id" and not found[1].startswith("operator"):
                        self.add(found[0], "member", statement_what(cfn.strip_template(stmt), True))
                for t in stmt:
                    if t.kind == "brace":
                        self.body(t.scope)
        rest = s[brace + 1:]
        for part in split_depth0(rest, (",",)):
            k = 0
            while k < len(part) and part[k].text in ("*", "&", "&&", "const"):
                k += 1
            if k < len(part) and part[k].kind == "id" and part[k].text not in KEYWORDS:
                self.add(part[k], "local", "variable")


def declared(text, toks=None):
    """[Declared] of every name the file declares, in the order of the file."""
    toks = toks if toks is not None else cfn.tokens(text)
    root, _ = cfn.structure(toks)
    collector = Collector(toks)
    collector.declarations(root)
    return sorted(collector.found, key=lambda d: d.token.start)
