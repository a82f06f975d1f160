#!/usr/bin/env python3
"""cdx_check.py: checks compound index files (.cdx, .dcx) against their tables.

    cdx_check.py [-q] TABLE [TABLE ...]

For each table (a .dbf, or a database container .dbc) the structural index beside
it (same base name, .cdx or .dcx, any letter case) is read page by page, and every
tag is walked from its root:

  * the tree: pages on 512-byte boundaries inside the file, no page reached twice,
    leaves all at one depth, sibling links that chain each level from left to
    right with -1 at both ends, interior entries that repeat the last key and
    record number of their child, compact leaves whose bit widths, masks and free
    byte counts agree with their entries;
  * the order: keys ascending as unsigned bytes, equal keys by record number;
  * the content: the key expression and FOR condition are evaluated for every
    record of the table, and the tag must hold exactly those keys and record
    numbers (unique tags the first record of each key, candidate tags no key twice).

The expression evaluator covers the functions index tags use (see EVALUATORS
below); a tag whose expression it does not know is reported as not checked, which
fails the run. Standard library only; written from the file format description,
not from the code that writes these files. Exit status 0 when everything agrees,
1 otherwise, 2 for bad arguments.
"""

import datetime
import math
import os
import struct
import sys
from decimal import ROUND_HALF_UP, Decimal

PAGE = 512

CODEPAGES = {
    0x00: "cp1252", 0x01: "cp437", 0x02: "cp850", 0x03: "cp1252", 0x57: "cp1252",
    0x58: "cp1252", 0x59: "cp1252", 0x64: "cp852", 0x65: "cp866", 0x66: "cp865",
    0x67: "cp861", 0x6A: "cp737", 0x6B: "cp857", 0x7C: "cp874", 0x7D: "cp1255",
    0x7E: "cp1256", 0xC8: "cp1250", 0xC9: "cp1251", 0xCA: "cp1254", 0xCB: "cp1253",
    0xCC: "cp1257",
}


class CheckError(Exception):
    """A disagreement between an index and its table, or a damaged file."""


class NotChecked(Exception):
    """An expression this checker does not evaluate."""


# --------------------------------------------------------------------------- tables

class Field:
    def __init__(self, name, ftype, offset, width, decimals, flags):
        self.name, self.type, self.offset = name, ftype, offset
        self.width, self.decimals, self.flags = width, decimals, flags
        self.null_bit = None
        self.var_bit = None


class Table:
    def __init__(self, path):
        self.path = path
        with open(path, "rb") as fh:
            data = fh.read()
        if len(data) < 32:
            raise CheckError("%s: not a table" % path)
        self.type = data[0]
        count, self.header_len, self.rec_len = struct.unpack_from("<IHH", data, 4)
        self.mark = data[29]
        self.vfp = self.type in (0x30, 0x31, 0x32)
        self.fields = []
        pos, offset = 32, 1
        while pos + 32 <= self.header_len and data[pos] != 0x0D:
            raw = data[pos:pos + 32]
            name = raw[:11].split(b"\0")[0].decode("ascii", "replace").strip()
            self.fields.append(Field(name, chr(raw[11]), offset, raw[16], raw[17], raw[18]))
            offset += raw[16]
            pos += 32
        self.terminator = pos
        flags_field = next((f for f in self.fields if f.type == "0"), None)
        self.null_offset = flags_field.offset if flags_field else None
        if flags_field:
            bit = 0
            for f in self.fields:
                if f is flags_field:
                    continue
                if f.type in "VQ":
                    f.var_bit = bit
                    bit += 1
                if f.flags & 0x02:
                    f.null_bit = bit
                    bit += 1
        available = max(0, (len(data) - self.header_len) // self.rec_len) if self.rec_len else 0
        self.count = min(count, available)
        self.data = data
        self.backlink = b""
        if self.vfp and self.terminator + 1 < self.header_len:
            self.backlink = data[self.terminator + 1:self.header_len].split(b"\0")[0]
        self.encoding = CODEPAGES.get(self.mark)

    def record(self, recno):
        start = self.header_len + (recno - 1) * self.rec_len
        return self.data[start:start + self.rec_len]

    def bit(self, record, bit):
        return bit is not None and self.null_offset is not None and \
            (record[self.null_offset + bit // 8] >> (bit % 8)) & 1 == 1

    def long_names(self):
        """The names the table's database container gives its fields, by short name."""
        if not self.backlink:
            return {}
        relative = self.backlink.decode("latin-1").replace("\\", "/")
        folder = os.path.dirname(self.path)
        dbc = find_ignoring_case(os.path.join(folder, relative))
        if not dbc:
            return {}
        container = Table(dbc)
        by_name = {f.name.upper(): f for f in container.fields}
        try:
            oid, pid = by_name["OBJECTID"], by_name["PARENTID"]
            otype, oname = by_name["OBJECTTYPE"], by_name["OBJECTNAME"]
        except KeyError:
            return {}
        stem = os.path.splitext(os.path.basename(self.path))[0].lower()
        table_id, names = None, []
        for recno in range(1, container.count + 1):
            rec = container.record(recno)
            if rec[0:1] == b"*":
                continue
            kind = rec[otype.offset:otype.offset + otype.width].decode("latin-1").strip()
            name = rec[oname.offset:oname.offset + oname.width].decode("latin-1").rstrip(" \0")
            parent = struct.unpack_from("<i", rec, pid.offset)[0]
            if table_id is None:
                if kind == "Table" and parent == 1 and name.lower() == stem:
                    table_id = struct.unpack_from("<i", rec, oid.offset)[0]
            elif kind == "Field" and parent == table_id:
                names.append(name)
        user = [f for f in self.fields if f.type != "0"]
        if len(names) != len(user):
            return {}
        return {long.upper(): f for long, f in zip(names, user)}


def find_ignoring_case(path):
    if os.path.exists(path):
        return path
    folder = os.path.dirname(path) or "."
    wanted = os.path.basename(path).lower()
    try:
        for name in os.listdir(folder):
            if name.lower() == wanted:
                return os.path.join(folder, name)
    except OSError:
        pass
    return None


# --------------------------------------------------------------------------- expressions
#
# A compiled expression is a Node: its type ("C", "N", "D", "T", "L"), for texts the
# most bytes it yields and whether every record yields that many, whether it can be
# NULL, and fn(record) giving the value: bytes, float, day number (0 empty), a
# (day, ms) pair, a bool, or None for NULL.

class Node:
    def __init__(self, vtype, fn, width=0, fixed=True, nullable=False, const=False, field=None):
        self.type, self.fn, self.width, self.fixed = vtype, fn, width, fixed
        self.nullable, self.const, self.field = nullable, const, field


def civil_to_day(y, m, d):
    return datetime.date(y, m, d).toordinal() + 1721425


def day_to_civil(day):
    return datetime.date.fromordinal(day - 1721425)


def parse_number_text(raw):
    text = raw.decode("latin-1").strip(" ").rstrip("\0 ")
    if text.startswith("+"):
        text = text[1:]
    try:
        return float(text)
    except ValueError:
        return 0.0


def field_node(table, f):
    off, width = f.offset, f.width
    nb = f.null_bit

    def null_wrapped(read):
        if nb is None:
            return read
        return lambda rec: None if table.bit(rec, nb) else read(rec)

    t = f.type
    if t == "C":
        return Node("C", null_wrapped(lambda rec: rec[off:off + width]), width, True, nb is not None, field=f)
    if t == "V":
        vb = f.var_bit

        def read_v(rec):
            n = width
            if table.bit(rec, vb):
                n = min(rec[off + width - 1], width)
            return rec[off:off + n]
        return Node("C", null_wrapped(read_v), width, vb is None, nb is not None, field=f)
    if t in "NF":
        return Node("N", null_wrapped(lambda rec: parse_number_text(rec[off:off + width])), 0, True,
                    nb is not None, field=f)
    if t == "I":
        return Node("N", null_wrapped(lambda rec: float(struct.unpack_from("<i", rec, off)[0])), 0, True,
                    nb is not None, field=f)
    if t == "B":
        return Node("N", null_wrapped(lambda rec: struct.unpack_from("<d", rec, off)[0]), 0, True,
                    nb is not None, field=f)
    if t == "Y":
        return Node("N", null_wrapped(lambda rec: struct.unpack_from("<q", rec, off)[0] / 10000.0), 0, True,
                    nb is not None, field=f)
    if t == "D":
        def read_d(rec):
            text = rec[off:off + 8]
            if not text.isdigit():
                return 0
            try:
                return civil_to_day(int(text[:4]), int(text[4:6]), int(text[6:8]))
            except ValueError:
                return 0
        return Node("D", null_wrapped(read_d), 0, True, nb is not None, field=f)
    if t == "T":
        return Node("T", null_wrapped(lambda rec: struct.unpack_from("<ii", rec, off)), 0, True,
                    nb is not None, field=f)
    if t == "L":
        return Node("L", null_wrapped(lambda rec: rec[off:off + 1] in (b"T", b"t", b"Y", b"y")), 0, True,
                    nb is not None, field=f)
    raise NotChecked("field %s of type %s" % (f.name, t))


def case_map(encoding, upper):
    table = bytes(range(256))
    if encoding is None:
        return None
    out = bytearray(table)
    for b in range(128, 256):
        try:
            ch = bytes([b]).decode(encoding)
        except UnicodeDecodeError:
            continue
        mapped = ch.upper() if upper else ch.lower()
        if len(mapped) != 1 or mapped == ch:
            continue
        try:
            enc = mapped.encode(encoding)
        except UnicodeEncodeError:
            continue
        if len(enc) == 1:
            out[b] = enc[0]
    for b in range(ord("a"), ord("z") + 1):
        if upper:
            out[b] = b - 32
    for b in range(ord("A"), ord("Z") + 1):
        if not upper:
            out[b] = b + 32
    return bytes(out)


def vfp_str(value, length, decimals):
    if not math.isfinite(value):
        return b"*" * length
    for places in range(decimals, -1, -1):
        if places == 0:
            text = str(int(Decimal(value).to_integral_value(rounding=ROUND_HALF_UP)))
        else:
            text = "%.*f" % (places, value)
        if text.startswith("-") and set(text[1:]) <= set("0."):
            text = text[1:]
        if len(text) <= length:
            return text.rjust(length).encode("ascii")
    return b"*" * length


def numeric_key(value):
    if value == 0:
        value = 0.0
    bits = struct.unpack(">Q", struct.pack(">d", value))[0]
    bits = (~bits & 0xFFFFFFFFFFFFFFFF) if bits >> 63 else bits | (1 << 63)
    return struct.pack(">Q", bits)


FUNCTIONS = ["ALLTRIM", "BINTOC", "DELETED", "DTOC", "DTOS", "EMPTY", "IIF", "ISNULL", "LEFT", "LOWER",
             "LTRIM", "PADC", "PADL", "PADR", "RIGHT", "RTRIM", "STR", "SUBSTR", "TRIM", "TTOC", "UPPER"]


class Parser:
    def __init__(self, text, table, long_names):
        self.text, self.table, self.long_names = text, table, long_names
        self.tokens = self.tokenize(text)
        self.pos = 0

    # tokens: (kind, value) with kind in name, num, str, date, op, (, ), ",", end
    @staticmethod
    def tokenize(text):
        tokens, i, n = [], 0, len(text)
        while True:
            while i < n and text[i].isspace():
                i += 1
            if i >= n:
                tokens.append(("end", None))
                return tokens
            c = text[i]
            if c == "." and i + 1 < n and (text[i + 1].isalpha()):
                j = text.find(".", i + 1)
                word = text[i + 1:j].upper() if j > 0 else ""
                if word not in ("AND", "OR", "NOT", "T", "F", "Y", "N"):
                    raise NotChecked("operator .%s." % word)
                tokens.append(("op", {"Y": ".T.", "N": ".F."}.get(word, "." + word + "." if len(word) == 1
                                                                    else word)))
                i = j + 1
            elif c.isalpha() or c == "_":
                j = i
                while j < n and (text[j].isalnum() or text[j] == "_"):
                    j += 1
                if text[j:j + 2] == "->" or (text[j:j + 1] == "." and j + 1 < n and text[j + 1].isalpha()
                                              and text.find(".", j + 1) < 0):
                    raise NotChecked("alias in %r" % text)
                tokens.append(("name", text[i:j]))
                i = j
            elif c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
                j = i
                while j < n and text[j].isdigit():
                    j += 1
                if j < n and text[j] == "." and not (j + 1 < n and text[j + 1].isalpha()):
                    j += 1
                    while j < n and text[j].isdigit():
                        j += 1
                tokens.append(("num", float(text[i:j])))
                i = j
            elif c in "'\"[":
                close = "]" if c == "[" else c
                j = text.index(close, i + 1)
                tokens.append(("str", text[i + 1:j]))
                i = j + 1
            elif c == "{":
                j = text.index("}", i + 1)
                inside = text[i + 1:j].strip()
                if not inside:
                    tokens.append(("date", 0))
                else:
                    if not inside.startswith("^"):
                        raise NotChecked("date constant %s" % inside)
                    y, m, d = (int(p) for p in inside[1:].replace("/", "-").replace(".", "-").split("-"))
                    tokens.append(("date", civil_to_day(y, m, d)))
                i = j + 1
            elif c in "(),":
                tokens.append((c, c))
                i += 1
            else:
                for op in ("==", "!=", "<>", "<=", ">=", "+", "-", "*", "/", "%", "=", "#", "<", ">", "$", "!"):
                    if text.startswith(op, i):
                        tokens.append(("op", op))
                        i += len(op)
                        break
                else:
                    raise NotChecked("character %r" % c)

    def peek(self):
        return self.tokens[self.pos]

    def take(self):
        tok = self.tokens[self.pos]
        self.pos += 1
        return tok

    def at_op(self, *ops):
        kind, value = self.peek()
        if kind == "op" and value in ops:
            return True
        # AND, OR and NOT are also written without dots.
        if kind == "name" and value.upper() in ops and self.tokens[self.pos + 1][0] != "(":
            return True
        return False

    def parse(self):
        node = self.parse_or()
        if self.peek()[0] != "end":
            raise NotChecked("trailing %r in %r" % (self.peek(), self.text))
        return node

    def parse_or(self):
        node = self.parse_and()
        while self.at_op("OR"):
            self.take()
            node = logic(node, self.parse_and(), False)
        return node

    def parse_and(self):
        node = self.parse_not()
        while self.at_op("AND"):
            self.take()
            node = logic(node, self.parse_not(), True)
        return node

    def parse_not(self):
        if self.at_op("NOT", "!"):
            self.take()
            inner = self.parse_not()

            def fn(rec, f=inner.fn):
                v = f(rec)
                return None if v is None else not v
            return Node("L", fn, nullable=inner.nullable)
        return self.parse_comparison()

    def parse_comparison(self):
        node = self.parse_sum()
        for op in ("==", "=", "!=", "<>", "#", "<=", ">=", "<", ">", "$"):
            if self.at_op(op):
                self.take()
                return compare(op, node, self.parse_sum())
        return node

    def parse_sum(self):
        node = self.parse_product()
        while self.at_op("+", "-"):
            op = self.take()[1]
            right = self.parse_product()
            node = concat(node, right, op) if node.type == "C" else arithmetic(op, node, right)
        return node

    def parse_product(self):
        node = self.parse_unary()
        while self.at_op("*", "/", "%"):
            op = self.take()[1]
            node = arithmetic(op, node, self.parse_unary())
        return node

    def parse_unary(self):
        if self.at_op("-"):
            self.take()
            inner = self.parse_unary()
            return Node("N", lambda rec, f=inner.fn: None if f(rec) is None else -f(rec), nullable=inner.nullable)
        if self.at_op("+"):
            self.take()
            return self.parse_unary()
        return self.parse_primary()

    def parse_primary(self):
        kind, value = self.take()
        if kind == "num":
            return Node("N", lambda rec, v=value: v, const=True)
        if kind == "str":
            # The pool holds the expression in the table's code page: its bytes are the constant.
            data = value.encode("latin-1")
            return Node("C", lambda rec, v=data: v, len(data), const=True)
        if kind == "date":
            return Node("D", lambda rec, v=value: v, const=True)
        if kind == "op" and value in (".T.", ".F."):
            return Node("L", lambda rec, v=(value == ".T."): v, const=True)
        if kind == "(":
            node = self.parse_or()
            if self.take()[0] != ")":
                raise NotChecked("missing ) in %r" % self.text)
            return node
        if kind == "name":
            if self.peek()[0] == "(":
                return self.parse_call(value)
            upper = value.upper()
            if upper in self.long_names:
                return field_node(self.table, self.long_names[upper])
            for f in self.table.fields:
                if f.type != "0" and f.name.upper() == upper:
                    return field_node(self.table, f)
            raise NotChecked("name %s" % value)
        raise NotChecked("unexpected %r in %r" % (value, self.text))

    def parse_call(self, name):
        self.take()
        args = []
        if self.peek()[0] != ")":
            while True:
                args.append(self.parse_or())
                if self.peek()[0] != ",":
                    break
                self.take()
        if self.take()[0] != ")":
            raise NotChecked("missing ) in %r" % self.text)
        upper = name.upper()
        if len(upper) >= 4:
            for full in FUNCTIONS:
                if full.startswith(upper):
                    upper = full
        if upper not in EVALUATORS:
            raise NotChecked("function %s" % name)
        return EVALUATORS[upper](self.table, args)


def nullable_of(*nodes):
    return any(n.nullable for n in nodes)


def logic(a, b, is_and):
    decisive = not is_and

    def fn(rec):
        x = a.fn(rec)
        if x is not None and x == decisive:
            return decisive
        y = b.fn(rec)
        if y is not None and y == decisive:
            return decisive
        return None if x is None or y is None else not decisive
    return Node("L", fn, nullable=nullable_of(a, b))


def concat(a, b, op):
    if a.type != "C" or b.type != "C":
        raise NotChecked("%s on %s and %s" % (op, a.type, b.type))

    def fn(rec):
        x, y = a.fn(rec), b.fn(rec)
        if x is None or y is None:
            return None
        if op == "+":
            return x + y
        kept = x.rstrip(b" ")
        return kept + y + b" " * (len(x) - len(kept))
    return Node("C", fn, a.width + b.width, a.fixed and b.fixed, nullable_of(a, b))


def arithmetic(op, a, b):
    if a.type != "N" or b.type != "N":
        raise NotChecked("%s on %s and %s" % (op, a.type, b.type))
    ops = {"+": lambda x, y: x + y, "-": lambda x, y: x - y, "*": lambda x, y: x * y,
           "/": lambda x, y: x / y, "%": math.fmod}
    f = ops[op]

    def fn(rec):
        x, y = a.fn(rec), b.fn(rec)
        return None if x is None or y is None else f(x, y)
    return Node("N", fn, nullable=nullable_of(a, b))


def padded_order(x, y):
    n = max(len(x), len(y))
    x, y = x.ljust(n, b" "), y.ljust(n, b" ")
    return (x > y) - (x < y)


def compare(op, a, b):
    if a.type != b.type:
        raise NotChecked("comparison of %s and %s" % (a.type, b.type))
    text = a.type == "C"

    def decide(x, y):
        if text:
            if op == "==":
                return x == y
            if op == "=":
                return x.startswith(y)          # SET EXACT OFF
            if op in ("!=", "<>", "#"):
                return not x.startswith(y)
            if op == "$":
                return x in y
            order = padded_order(x, y)
        else:
            if a.type == "T":
                x, y = tuple(x), tuple(y)
            order = (x > y) - (x < y)
        return {"==": order == 0, "=": order == 0, "!=": order != 0, "<>": order != 0, "#": order != 0,
                "<": order < 0, "<=": order <= 0, ">": order > 0, ">=": order >= 0}[op]

    def fn(rec):
        x, y = a.fn(rec), b.fn(rec)
        return None if x is None or y is None else decide(x, y)
    return Node("L", fn, nullable=nullable_of(a, b))


def const_int(node):
    if not node.const or node.type != "N":
        raise NotChecked("a width that is not a number constant")
    return int(node.fn(None))


def fn_case(upper):
    def make(table, args):
        (a,) = args
        cmap = case_map(table.encoding, upper)
        if cmap is None:
            raise NotChecked("UPPER/LOWER in code page mark 0x%02X" % table.mark)

        def fn(rec):
            v = a.fn(rec)
            return None if v is None else v.translate(cmap)
        return Node("C", fn, a.width, a.fixed, a.nullable)
    return make


def fn_trim(left, right):
    def make(table, args):
        (a,) = args

        def fn(rec):
            v = a.fn(rec)
            if v is None:
                return None
            if left:
                v = v.lstrip(b" ")
            if right:
                v = v.rstrip(b" ")
            return v
        return Node("C", fn, a.width, False, a.nullable)
    return make


def fn_pad(side):
    def make(table, args):
        a, n = args[0], const_int(args[1])
        fill = args[2].fn(None)[:1] if len(args) > 2 else b" "
        fill = fill or b" "

        def fn(rec):
            v = a.fn(rec)
            if v is None:
                return None
            v = v[:n]
            missing = n - len(v)
            before = missing if side == "L" else (missing // 2 if side == "C" else 0)
            return fill * before + v + fill * (missing - before)
        return Node("C", fn, n, True, a.nullable)
    return make


def fn_left(table, args):
    a, n = args[0], max(0, const_int(args[1]))
    return Node("C", lambda rec: None if a.fn(rec) is None else a.fn(rec)[:n], min(n, a.width), a.fixed, a.nullable)


def fn_right(table, args):
    a, n = args[0], max(0, const_int(args[1]))

    def fn(rec):
        v = a.fn(rec)
        return None if v is None else (v[len(v) - n:] if n < len(v) else v)
    return Node("C", fn, min(n, a.width), a.fixed, a.nullable)


def fn_substr(table, args):
    a, start = args[0], const_int(args[1])
    count = max(0, const_int(args[2])) if len(args) > 2 else None
    width = max(0, a.width - (start - 1))
    if count is not None:
        width = min(width, count)

    def fn(rec):
        v = a.fn(rec)
        if v is None:
            return None
        part = v[start - 1:]
        return part if count is None else part[:count]
    return Node("C", fn, width, a.fixed, a.nullable)


def fn_str(table, args):
    a = args[0]
    length = const_int(args[1]) if len(args) > 1 else 10
    decimals = const_int(args[2]) if len(args) > 2 else 0
    return Node("C", lambda rec: None if a.fn(rec) is None else vfp_str(a.fn(rec), length, max(0, decimals)),
                length, True, a.nullable)


def date_text(value, vtype, with_time):
    if vtype == "T":
        day, ms = value
        if day == 0 and ms == 0:
            return b" " * (14 if with_time else 8)
        seconds = (ms + 500) // 1000
        if seconds >= 86400:
            seconds -= 86400
            day += 1
    else:
        day, seconds = value, 0
        if day == 0:
            return b" " * (14 if with_time else 8)
    date = day_to_civil(day)
    text = "%04d%02d%02d" % (date.year, date.month, date.day)
    if with_time:
        text += "%02d%02d%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)
    return text.encode("ascii")


def fn_date_text(with_time, needs_one):
    def make(table, args):
        a = args[0]
        if needs_one and (len(args) < 2 or const_int(args[1]) != 1):
            raise NotChecked("DTOC/TTOC without 1")
        return Node("C", lambda rec: None if a.fn(rec) is None else date_text(a.fn(rec), a.type, with_time),
                    14 if with_time else 8, True, a.nullable)
    return make


def fn_bintoc(table, args):
    a = args[0]
    size = const_int(args[1]) if len(args) > 1 else 4
    if size not in (1, 2, 4):
        raise NotChecked("BINTOC size %d" % size)

    def fn(rec):
        v = a.fn(rec)
        if v is None:
            return None
        whole = int(v)  # toward zero
        return (whole + (1 << (8 * size - 1))).to_bytes(size, "big")
    return Node("C", fn, size, True, a.nullable)


def fn_deleted(table, args):
    return Node("L", lambda rec: rec[0:1] == b"*")


def fn_empty(table, args):
    (a,) = args

    def fn(rec):
        v = a.fn(rec)
        if v is None:
            return False
        if a.type == "C":
            return v.strip(b" \t\r\n") == b""
        if a.type == "T":
            return tuple(v) == (0, 0)
        return not v
    return Node("L", fn)


def fn_isnull(table, args):
    (a,) = args
    return Node("L", lambda rec: a.fn(rec) is None)


def fn_iif(table, args):
    c, a, b = args
    if a.type != b.type:
        raise NotChecked("IIF of two types")
    return Node(a.type, lambda rec: a.fn(rec) if c.fn(rec) else b.fn(rec), max(a.width, b.width),
                a.fixed and b.fixed and a.width == b.width, nullable_of(a, b))


EVALUATORS = {
    "UPPER": fn_case(True), "LOWER": fn_case(False),
    "ALLTRIM": fn_trim(True, True), "LTRIM": fn_trim(True, False),
    "RTRIM": fn_trim(False, True), "TRIM": fn_trim(False, True),
    "PADR": fn_pad("R"), "PADL": fn_pad("L"), "PADC": fn_pad("C"),
    "LEFT": fn_left, "RIGHT": fn_right, "SUBSTR": fn_substr, "STR": fn_str,
    "DTOS": fn_date_text(False, False), "DTOC": fn_date_text(False, True), "TTOC": fn_date_text(True, True),
    "BINTOC": fn_bintoc, "DELETED": fn_deleted, "EMPTY": fn_empty, "ISNULL": fn_isnull, "IIF": fn_iif,
}


def key_function(expression, table, long_names, key_length):
    """fn(record) -> key bytes, and the pad byte that compact leaves leave out."""
    node = Parser(expression, table, long_names).parse()
    marker = node.field is not None and node.nullable
    if node.nullable and not marker:
        raise NotChecked("a key over fields that accept NULL")
    body = key_length - (1 if marker else 0)
    if node.type == "C":
        pad = 0x20

        def encode(v):
            return v[:body].ljust(body, b" ")
    elif node.type == "N" and node.field is not None and node.field.type == "I":
        pad = 0

        def encode(v):
            return ((int(v) + (1 << 31)) & 0xFFFFFFFF).to_bytes(4, "big")
    elif node.type == "N":
        pad = 0
        encode = numeric_key
    elif node.type == "D":
        pad = 0

        def encode(v):
            return numeric_key(float(v))
    elif node.type == "T":
        pad = 0

        def encode(v):
            day, ms = v
            return numeric_key(0.0 if day == 0 and ms == 0 else day + ms / 86400000.0)
    else:
        pad = 0

        def encode(v):
            return b"T" if v else b"F"

    def key(rec):
        v = node.fn(rec)
        if marker:
            return b"\0" * key_length if v is None else b"\x80" + encode(v)
        return encode(v)
    return key, pad


def condition_function(expression, table, long_names):
    node = Parser(expression, table, long_names).parse()
    if node.type != "L":
        raise NotChecked("a FOR condition of type %s" % node.type)
    return lambda rec: node.fn(rec) is True


# --------------------------------------------------------------------------- index files

class Index:
    def __init__(self, path):
        self.path = path
        with open(path, "rb") as fh:
            self.data = fh.read()
        if len(self.data) < 1024 or len(self.data) % PAGE:
            raise CheckError("%s: %d bytes is not a whole number of 512-byte pages" % (path, len(self.data)))
        self.used = {}  # page offset -> what uses it

    def claim(self, offset, owner):
        if offset % PAGE or offset < 0 or offset + PAGE > len(self.data):
            raise CheckError("%s: %s points at offset %d, outside the file or off a page boundary"
                             % (self.path, owner, offset))
        if offset in self.used:
            raise CheckError("%s: page %d is used by %s and by %s" % (self.path, offset, self.used[offset], owner))
        self.used[offset] = owner

    def header(self, offset, owner):
        self.claim(offset, owner + " header")
        self.claim(offset + PAGE, owner + " header")
        h = self.data[offset:offset + 1024]
        root, free, _, key_len, options, signature = struct.unpack_from("<IiIHBB", h, 0)
        descending, for_off, for_len, key_off, key_len_expr = struct.unpack_from("<HHHHH", h, 502)
        pool = h[512:1024]
        if not 1 <= key_len <= 240:
            raise CheckError("%s: %s has key length %d" % (self.path, owner, key_len))
        if options & 0x60 != 0x60:
            raise CheckError("%s: %s options 0x%02X lack the compact and compound bits" % (self.path, owner, options))
        if signature != 1:
            raise CheckError("%s: %s signature %d" % (self.path, owner, signature))
        if descending not in (0, 1):
            raise CheckError("%s: %s order flag %d" % (self.path, owner, descending))
        if key_off + key_len_expr > 512 or for_off + for_len > 512 or key_len_expr < 1 or for_len < 1:
            raise CheckError("%s: %s expression pool entries run past the pool" % (self.path, owner))
        if pool[key_off + key_len_expr - 1] != 0 or pool[for_off + for_len - 1] != 0:
            raise CheckError("%s: %s expressions do not end with NUL" % (self.path, owner))
        if bool(options & 0x08) != (for_len > 1):
            raise CheckError("%s: %s FOR bit and FOR expression disagree" % (self.path, owner))
        if free not in (0, -1) and (free % PAGE or free >= len(self.data)):
            raise CheckError("%s: %s free list head %d" % (self.path, owner, free))
        collation = h[494:502].split(b"\0")[0].strip()
        return {
            "root": root, "key_len": key_len, "options": options, "descending": descending == 1,
            "key": pool[key_off:key_off + key_len_expr - 1].decode("latin-1"),
            "for": pool[for_off:for_off + for_len - 1].decode("latin-1"),
            "collation": collation.decode("latin-1"),
        }

    def walk(self, root, key_len, pad, owner):
        """The (key, record) pairs of a tree in order, after checking its structure."""
        def fail(message):
            raise CheckError("%s: %s: %s" % (self.path, owner, message))

        entries = []
        level = [root]
        depth = 0
        first = True
        while True:
            # Every level chains left to right through its sibling links.
            for idx, offset in enumerate(level):
                self.claim(offset, "%s node" % owner)
            children = []
            leaves = None
            for idx, offset in enumerate(level):
                node = self.data[offset:offset + PAGE]
                attr, count, left, right = struct.unpack_from("<HHii", node, 0)
                if attr & ~0x07:
                    fail("node %d has attributes 0x%X" % (offset, attr))
                if bool(attr & 1) != first:
                    fail("node %d: the root bit is %s" % (offset, "missing" if first else "set below the root"))
                want_left = level[idx - 1] if idx > 0 else -1
                want_right = level[idx + 1] if idx + 1 < len(level) else -1
                if left != want_left or right != want_right:
                    fail("node %d has siblings %d/%d, its level says %d/%d" % (offset, left, right, want_left,
                                                                              want_right))
                is_leaf = bool(attr & 2)
                if leaves is None:
                    leaves = is_leaf
                elif leaves != is_leaf:
                    fail("leaves and interior nodes mix at depth %d" % depth)
                if is_leaf:
                    if count == 0 and not first:
                        fail("leaf %d is empty" % offset)
                    entries.extend(self.leaf(node, offset, count, key_len, pad, fail))
                else:
                    if count == 0 or count > (PAGE - 12) // (key_len + 8):
                        fail("interior node %d has %d entries" % (offset, count))
                    for e in range(count):
                        at = 12 + e * (key_len + 8)
                        key = node[at:at + key_len]
                        recno, child = struct.unpack_from(">II", node, at + key_len)
                        children.append((child, key, recno))
            if leaves:
                return entries, depth
            level = [c[0] for c in children]
            self.expected_last = {c[0]: (c[1], c[2]) for c in children}
            first = False
            depth += 1

    expected_last = {}  # leaf offset -> the (key, record) its parent entry names

    def leaf(self, node, offset, count, key_len, pad, fail):
        free, recmask, dupmask, trailmask, rbits, dbits, tbits, size = struct.unpack_from("<HIBBBBBB", node, 12)
        if size == 0 or size * 8 < rbits + dbits + tbits:
            fail("leaf %d: %d-byte entries cannot hold %d+%d+%d bits" % (offset, size, rbits, dbits, tbits))
        if recmask != min((1 << rbits) - 1, 0xFFFFFFFF) or dupmask != (1 << dbits) - 1 or \
                trailmask != (1 << tbits) - 1:
            fail("leaf %d: masks do not match the bit widths" % offset)
        if dupmask < key_len or trailmask < key_len:
            fail("leaf %d: counts of %d bits cannot reach the key length %d" % (offset, dbits, key_len))
        if 24 + count * size > PAGE:
            fail("leaf %d: %d entries do not fit" % (offset, count))
        out = []
        cursor = PAGE
        previous = b""
        for i in range(count):
            v = int.from_bytes(node[24 + i * size:24 + (i + 1) * size], "little")
            recno = v & recmask
            dup = (v >> rbits) & dupmask
            trail = (v >> (rbits + dbits)) & trailmask
            if i == 0 and dup:
                fail("leaf %d: its first key shares %d bytes with a key of another node" % (offset, dup))
            if dup + trail > key_len:
                fail("leaf %d entry %d: duplicate %d + trailing %d > key length" % (offset, i, dup, trail))
            stored = key_len - dup - trail
            cursor -= stored
            if cursor < 24 + count * size:
                fail("leaf %d: key bytes run into the entries" % offset)
            key = previous[:dup] + node[cursor:cursor + stored] + bytes([pad]) * trail
            out.append((key, recno))
            previous = key
        if free != cursor - (24 + count * size):
            fail("leaf %d: says %d bytes free, holds %d" % (offset, free, cursor - (24 + count * size)))
        if out and self.expected_last and offset in self.expected_last:
            want_key, want_rec = self.expected_last[offset]
            if (want_key, want_rec) != out[-1]:
                fail("leaf %d ends with %s/%d, its parent says %s/%d" % (offset, out[-1][0].hex(), out[-1][1],
                                                                        want_key.hex(), want_rec))
        return out


def check_interior_against_subtrees(index, root, key_len, owner):
    """Each interior entry repeats its child's last key and record number."""
    def last_of(offset):
        node = index.data[offset:offset + PAGE]
        attr, count = struct.unpack_from("<HH", node, 0)
        if attr & 2:
            return None  # leaves are checked while decoded
        at = 12 + (count - 1) * (key_len + 8)
        return node[at:at + key_len], struct.unpack_from(">I", node, at + key_len)[0]

    stack = [root]
    while stack:
        offset = stack.pop()
        node = index.data[offset:offset + PAGE]
        attr, count = struct.unpack_from("<HH", node, 0)
        if attr & 2:
            continue
        for e in range(count):
            at = 12 + e * (key_len + 8)
            key = node[at:at + key_len]
            recno, child = struct.unpack_from(">II", node, at + key_len)
            inner = last_of(child)
            if inner is not None and inner != (key, recno):
                raise CheckError("%s: %s: interior entry %s/%d does not repeat child %d's last entry"
                                 % (index.path, owner, key.hex(), recno, child))
            stack.append(child)


def walk_tree(index, root, key_len, pad, owner):
    index.expected_last = {}
    entries, depth = index.walk(root, key_len, pad, owner)
    check_interior_against_subtrees(index, root, key_len, owner)
    for i in range(1, len(entries)):
        if entries[i - 1] >= entries[i]:
            raise CheckError("%s: %s: entry %d (%s/%d) does not sort after entry %d (%s/%d)"
                             % (index.path, owner, i, entries[i][0].hex(), entries[i][1], i - 1,
                                entries[i - 1][0].hex(), entries[i - 1][1]))
    return entries, depth


def index_path_for(table_path):
    base, ext = os.path.splitext(table_path)
    return find_ignoring_case(base + (".dcx" if ext.lower() == ".dbc" else ".cdx"))


def check_table(table_path, quiet):
    table = Table(table_path)
    index_path = index_path_for(table_path)
    if not index_path:
        raise CheckError("%s: no index beside it" % table_path)
    index = Index(index_path)
    directory = index.header(0, "directory")
    if directory["key_len"] != 10:
        raise CheckError("%s: directory key length %d" % (index_path, directory["key_len"]))
    tags, _ = walk_tree(index, directory["root"], 10, 0x20, "directory")
    long_names = table.long_names()
    report = []
    for name_bytes, header_offset in tags:
        name = name_bytes.decode("latin-1").rstrip(" ")
        owner = "tag " + name
        tag = index.header(header_offset, owner)
        if tag["collation"] and tag["collation"].upper() != "MACHINE":
            raise NotChecked("%s: %s uses collation %s" % (index_path, owner, tag["collation"]))
        try:
            key_of, pad = key_function(tag["key"], table, long_names, tag["key_len"])
            includes = condition_function(tag["for"], table, long_names) if tag["for"] else (lambda rec: True)
        except NotChecked as error:
            raise NotChecked("%s: %s (%s): %s" % (index_path, owner, tag["key"], error))
        entries, depth = walk_tree(index, tag["root"], tag["key_len"], pad, owner)
        expected = []
        for recno in range(1, table.count + 1):
            rec = table.record(recno)
            if includes(rec):
                key = key_of(rec)
                if len(key) != tag["key_len"]:
                    raise CheckError("%s: %s: record %d gives a key of %d bytes, the tag holds %d"
                                     % (index_path, owner, recno, len(key), tag["key_len"]))
                expected.append((key, recno))
        expected.sort()
        unique, candidate = tag["options"] & 0x01, tag["options"] & 0x04
        if unique:
            kept, last = [], None
            for key, recno in expected:
                if key != last:
                    kept.append((key, recno))
                last = key
            expected = kept
        if candidate:
            for i in range(1, len(expected)):
                if expected[i][0] == expected[i - 1][0]:
                    raise CheckError("%s: candidate %s: records %d and %d share a key"
                                     % (index_path, owner, expected[i - 1][1], expected[i][1]))
        if entries != expected:
            for i, (got, want) in enumerate(zip(entries, expected)):
                if got != want:
                    raise CheckError("%s: %s: entry %d is %s/%d, the table says %s/%d"
                                     % (index_path, owner, i, got[0].hex(), got[1], want[0].hex(), want[1]))
            raise CheckError("%s: %s holds %d entries, the table says %d" % (index_path, owner, len(entries),
                                                                               len(expected)))
        flags = "".join(f for f, on in (("D", tag["descending"]), ("U", unique), ("C", candidate),
                                        ("F", tag["for"])) if on)
        report.append("%s %d keys, depth %d%s" % (name, len(entries), depth + 1, " " + flags if flags else ""))
    if not quiet:
        print("%s: %d tags: %s" % (index_path, len(tags), "; ".join(report)))


def main(argv):
    args = [a for a in argv if a not in ("-q", "--quiet")]
    quiet = len(args) != len(argv)
    if not args:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    failed = 0
    for path in args:
        try:
            check_table(path, quiet)
        except (CheckError, NotChecked) as error:
            kind = "not checked" if isinstance(error, NotChecked) else "MISMATCH"
            print("%s: %s" % (kind, error), file=sys.stderr)
            failed += 1
        except (OSError, ValueError, struct.error) as error:
            print("MISMATCH: %s: %s" % (path, error), file=sys.stderr)
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
