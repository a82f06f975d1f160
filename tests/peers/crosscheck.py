#!/usr/bin/env python3
"""crosscheck.py: compares our DBF engine with two independent readers.

    crosscheck.py WRITE_SAMPLES DBF_DUMP FIXTURES_DIR

(a) Runs WRITE_SAMPLES into a temporary folder and reads every sample table with
    dbfread, python-dbf and DBF_DUMP (our own reading of our own writing); each
    reading is compared with the expected.json the samples come with.
(b) Reads every real-world table of FIXTURES_DIR/realworld (the tables at the top,
    those of foxprodb/ and its database container) with DBF_DUMP and with both
    peers, and compares the peers with the dump.

Compared: field names, types, widths and decimals, the record count, deletion
flags and every value. The peers get the code page the table is meant to be in
(the sample's, or the one the dump reports), so a difference is about structure,
not about code page guesses.

One line per table and reader: "ok", "skipped (why)" or the first differences.
Exits non-zero on any difference; the last line is "N passed, M failed".
"""

import codecs
import datetime
import decimal
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import traceback
from decimal import Decimal

import dbf
import dbf.ver_33 as pdbf
import dbfread

MAX_REPORTED = 5

# Bytes a code page leaves undefined: the engine decodes them to U+0080..U+009F
# (bytes 0x80..0x9F) or U+F700 + byte, so that they survive a round trip. Python's
# codecs refuse them; both peers get this handler so such bytes compare equal.
def _undefined_bytes(error):
    bad = error.object[error.start:error.end]
    return ''.join(chr(b) if 0x80 <= b <= 0x9F else chr(0xF700 + b) for b in bad), error.end


codecs.register_error('dorvak-undefined', _undefined_bytes)
DECODE_ERRORS = 'dorvak-undefined'

PYTHON_CODEC_NAMES = {10000: 'mac_roman', 10007: 'mac_cyrillic', 10006: 'mac_greek', 10029: 'mac_latin2'}


def codec_for(code_page):
    name = PYTHON_CODEC_NAMES.get(code_page, 'cp%d' % code_page)
    try:
        codecs.lookup(name)
    except LookupError:
        return None
    return name


class _Null:
    """SQL NULL, as opposed to None (a blank value)."""

    def __repr__(self):
        return 'NULL'


NULL = _Null()


class Field:
    def __init__(self, name, ftype, width, decimals, nullable=None):
        self.name = name
        self.type = ftype
        self.width = width
        self.decimals = decimals
        self.nullable = nullable  # None when the reader does not tell


class Reading:
    """What one reader made of a table: fields, and records as (recno, deleted, values)."""

    def __init__(self, fields, records, record_count, problems=()):
        self.fields = fields
        self.records = records
        self.record_count = record_count
        self.problems = list(problems)


class Refused(Exception):
    """The reader would not open the table."""


# --- canonical values ------------------------------------------------------------
# Every reader's values are brought to one form: NULL, None (blank), bool, int,
# float, Decimal (currency), str (text, "YYYY-MM-DD" dates, "YYYY-MM-DD HH:MM:SS.mmm"
# datetimes) or bytes (binary data).

BINARY_TYPES = 'GPWQ'


def iso_date(value):
    return '%04d-%02d-%02d' % (value.year, value.month, value.day)


def iso_datetime(value):
    # Both peers give microseconds; the format stores milliseconds. dbfread
    # computes them through a float (timedelta(seconds=ms / 1000)), so round.
    ms = int(round(value.microsecond / 1000.0))
    base = value.replace(microsecond=0)
    if ms == 1000:
        base += datetime.timedelta(seconds=1)
        ms = 0
    return '%s %02d:%02d:%02d.%03d' % (iso_date(base), base.hour, base.minute, base.second, ms)


def canonical_peer_value(field, value, encoding):
    if value is None:
        return None
    if isinstance(value, datetime.datetime):
        return iso_datetime(value)
    if isinstance(value, datetime.date):
        return iso_date(value)
    if isinstance(value, bytes):
        # Memo bytes: dbfread returns memos whose block is not marked as text as
        # bytes, python-dbf every memo of a field flagged binary (NOCPTRANS). Text
        # fields are decoded here the way the engine decodes them.
        value = bytes(value)
        if field.type in BINARY_TYPES:
            return value
        return value.decode(encoding, DECODE_ERRORS)
    return value


def canonical_json_value(field, value):
    """A value of expected.json or of dbf_dump, by field type."""
    if isinstance(value, dict) and value.get('null'):
        return NULL
    if value is None:
        return None
    if field.type in BINARY_TYPES and isinstance(value, str) and value.startswith('hex:'):
        return bytes.fromhex(value[4:])
    return value


# --- readers ---------------------------------------------------------------------

def read_json_expected(table):
    fields = [Field(f['name'], f['type'], f['width'], f['decimals'], f['nullable']) for f in table['fields']]
    records = []
    for recno, record in enumerate(table['records'], start=1):
        values = [canonical_json_value(field, value) for field, value in zip(fields, record['values'])]
        records.append((recno, record['deleted'], values))
    return Reading(fields, records, len(records))


def read_dump(dump_tool, path):
    run = subprocess.run([dump_tool, path], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if run.returncode != 0:
        raise Refused('dbf_dump failed (%d): %s' % (run.returncode, run.stderr.decode(errors='replace').strip()))
    lines = run.stdout.decode('utf-8').splitlines()
    header = json.loads(lines[0], parse_float=Decimal)
    fields = [Field(f['name'], f['type'], f['width'], f['decimals'], f['nullable']) for f in header['fields']]
    records = []
    for line in lines[1:]:
        record = json.loads(line, parse_float=Decimal)
        values = [canonical_json_value(field, value) for field, value in zip(fields, record['values'])]
        records.append((record['recno'], record['deleted'], values))
    reading = Reading(fields, records, header['records'], header['problems'])
    reading.code_page = header['code_page']
    reading.layout = header.get('layout', '')
    reading.header_records = header['header_records']
    return reading


def read_dbfread(path, encoding, expected_deleted):
    """dbfread keeps live and deleted records apart and numbers neither; they are
    put back in physical order from the reference's deletion flags, after checking
    that the counts agree."""
    try:
        # dbfread 2.0.7 takes a Visual FoxPro B (double) field for a memo field and
        # then wants a memo file; ignore_missing_memofile keeps it from refusing such
        # tables. A table with real memo fields and no memo file is refused below.
        table = dbfread.DBF(path, encoding=encoding, char_decode_errors=DECODE_ERRORS, recfactory=None,
                            ignore_missing_memofile=True)
    except Exception as error:
        raise Refused('%s: %s' % (type(error).__name__, error))
    if table.memofilename is None and any(f.type in 'MGP' for f in table.fields):
        raise Refused('memo file not found')
    columns = [idx for idx, f in enumerate(table.fields) if f.type != '0']  # _NullFlags is left out
    fields = [Field(table.fields[idx].name, table.fields[idx].type, table.fields[idx].length,
                    table.fields[idx].decimal_count) for idx in columns]
    try:
        live = list(table.records)
        deleted = list(table.deleted)
    except Exception as error:
        raise Refused('reading records: %s: %s' % (type(error).__name__, error))

    def values(items):
        out = []
        for idx, field in zip(columns, fields):
            value = canonical_peer_value(field, items[idx][1], encoding)
            if field.type == 'V' and value:
                # dbfread reads V like C and ignores the length bit: a short value
                # keeps its padding and the length byte in the last position.
                length = ord(value[-1])
                if length < field.width:
                    value = value[:length]
            out.append(value)
        return out

    records = []
    expected_live = [recno for recno, flag in expected_deleted if not flag]
    expected_dead = [recno for recno, flag in expected_deleted if flag]
    if len(live) != len(expected_live) or len(deleted) != len(expected_dead):
        # No way to line records up: report the flags and compare no values.
        reading = Reading(fields, None, len(live) + len(deleted))
        reading.flag_counts = (len(live), len(deleted))
        return reading
    for recno, items in zip(expected_live, live):
        records.append((recno, False, values(items)))
    for recno, items in zip(expected_dead, deleted):
        records.append((recno, True, values(items)))
    records.sort(key=lambda r: r[0])
    return Reading(fields, records, len(live) + len(deleted))


def read_python_dbf(path, encoding):
    codepage = encoding if encoding in [cp[0] for cp in pdbf.code_pages.values()] else 'ascii'
    try:
        table = dbf.Table(path, codepage=codepage)
        table.open(dbf.READ_ONLY)
    except Exception as error:
        raise Refused('%s: %s' % (type(error).__name__, error))
    try:
        meta = table._meta
        # The same decoding as the engine (see _undefined_bytes).
        meta.decoder = lambda data: (bytes(data).decode(encoding, DECODE_ERRORS), len(data))
        names = list(meta.user_fields)
        fields = []
        null_blind = set()
        null_bit = 0
        for name in names:
            layout = list(meta[name])
            ftype = chr(layout[pdbf.TYPE])
            nullable = bool(layout[pdbf.FLAGS] & pdbf.NULLABLE)
            if nullable:
                # python-dbf 0.96 takes a field's null bit from its position among
                # all fields; the format numbers the bits over the nullable fields
                # only. Where the two differ its NULL answer is wrong (or it indexes
                # past _NullFlags), so the flag is taken away there: it then reads
                # the stored bytes, and NULL cells of that field are not compared.
                if meta.fields.index(name) != null_bit:
                    layout[pdbf.FLAGS] &= ~pdbf.NULLABLE
                    null_blind.add(len(fields))
                null_bit += 1
            if ftype in 'GP':
                # python-dbf 0.96 returns G and P memos as bytes only when the field
                # is flagged binary; otherwise it calls bytes(text) and fails.
                layout[pdbf.FLAGS] |= pdbf.BINARY
            meta[name] = tuple(layout)
            fields.append(Field(name, ftype, layout[pdbf.LENGTH], layout[pdbf.DECIMALS], nullable))
        records = []
        for index in range(len(table)):
            record = table[index]
            values = []
            for column, field in enumerate(fields):
                try:
                    value = record[column]
                except Exception as error:
                    value = PeerError('%s: %s' % (type(error).__name__, error))
                else:
                    value = NULL if value is dbf.Null else canonical_peer_value(field, value, encoding)
                values.append(value)
            records.append((index + 1, dbf.is_deleted(record), values))
        reading = Reading(fields, records, len(table))
        reading.null_blind = null_blind
        return reading
    finally:
        table.close()


class PeerError:
    """A value the peer failed to read."""

    def __init__(self, message):
        self.message = message

    def __repr__(self):
        return '<failed: %s>' % self.message


# --- comparison ------------------------------------------------------------------

class Rules:
    """How a reading is compared with its reference.

    strip:        characters dropped from the end of C and V texts on both sides
    exact_text:   C texts must be padded with blanks to the width (our own reading)
    null_blind:   field positions whose NULLs the reader cannot see
    dump_nulls:   one side is the dump, which prints NULL and blank alike (null)
    names_nocase: the reader changes the letter case of field names
    check_nullable: compare the nullable flag where the reader tells it

    C texts are compared without trailing blanks, as both peers give them (exactly
    padded only for our own reading of our own writing: single-byte code pages, so
    characters and bytes count alike).
    """

    def __init__(self, strip=' ', exact_text=False, null_blind=(), dump_nulls=False, names_nocase=False,
                 check_nullable=False):
        self.strip = strip
        self.exact_text = exact_text
        self.null_blind = set(null_blind)
        self.dump_nulls = dump_nulls
        self.names_nocase = names_nocase
        self.check_nullable = check_nullable


def numbers_equal(a, b):
    """N and F are text that every reader parses on its own, B a double the dump
    prints with 17 digits: equal to 12 significant digits. No absolute tolerance,
    so 1e-300 is not taken for 0."""
    if isinstance(a, bool) or isinstance(b, bool):
        return False
    if a == b:
        return True
    try:
        return math.isclose(float(a), float(b), rel_tol=1e-12, abs_tol=0.0)
    except (TypeError, ValueError):
        return False


def cell_difference(field, column, ref, got, rules):
    """None when `got` reads the same as `ref`, else why not."""
    if isinstance(got, PeerError):
        return 'unreadable'
    if ref is NULL or got is NULL:
        if ref is got:
            return None
        if ref is NULL and column in rules.null_blind:
            return None
        if rules.dump_nulls and (ref is None or got is None):
            return None
        return 'differs'
    ftype = field.type
    if ftype in 'CV':
        ref_text = ref if ref is not None else ''
        got_text = got if got is not None else ''
        if not isinstance(got_text, str):
            return 'not a text'
        if rules.exact_text:
            want = ref_text + ' ' * (field.width - len(ref_text)) if ftype == 'C' else ref_text
            return None if got_text == want else 'differs'
        return None if ref_text.rstrip(rules.strip) == got_text.rstrip(rules.strip) else 'differs'
    if ftype == 'M':
        # An empty memo: dbfread None, the rest "".
        return None if (ref or '') == (got or '') else 'differs'
    if ftype in BINARY_TYPES:
        return None if (ref or b'') == (got or b'') else 'differs'
    if ftype in 'NFBIY':
        # A blank N or F reads as None everywhere; I, B and Y have no blank form
        # and read as 0 (python-dbf gives None only for a NULL, handled above).
        if ref is None or got is None:
            return None if ref is got else 'differs'
        if ftype == 'Y':
            # Currency: exact, as Decimal in all three readers.
            return None if Decimal(str(ref)) == Decimal(str(got)) else 'differs'
        if ftype == 'I':
            return None if ref == got and not isinstance(got, bool) else 'differs'
        return None if numbers_equal(ref, got) else 'differs'
    return None if ref == got else 'differs'


def short(value):
    text = repr(value)
    return text if len(text) <= 90 else text[:60] + '...' + text[-25:] + ' (%d long)' % len(value)


def compare(reference, reading, rules, reader, reference_name):
    """Differences of `reading` (by `reader`) from `reference`, as lines."""
    diffs = []
    if len(reference.fields) != len(reading.fields):
        diffs.append('%d fields, expected %d: %s' % (len(reading.fields), len(reference.fields),
                                                     [f.name for f in reading.fields]))
        return diffs
    for ref, got in zip(reference.fields, reading.fields):
        name_ok = ref.name.upper() == got.name.upper() if rules.names_nocase else ref.name == got.name
        if not name_ok:
            diffs.append('field %s: name %r' % (ref.name, got.name))
        if ref.type != got.type:
            diffs.append('field %s: type %r, expected %r' % (ref.name, got.type, ref.type))
        if (ref.width, ref.decimals) != (got.width, got.decimals):
            diffs.append('field %s: width/decimals %d/%d, expected %d/%d' % (ref.name, got.width, got.decimals,
                                                                            ref.width, ref.decimals))
        if rules.check_nullable and got.nullable is not None and ref.nullable != got.nullable:
            diffs.append('field %s: nullable %s, expected %s' % (ref.name, got.nullable, ref.nullable))
    if diffs:
        return diffs
    if reading.record_count != reference.record_count:
        diffs.append('%d records, expected %d' % (reading.record_count, reference.record_count))
    if reading.records is None:
        live, dead = reading.flag_counts
        ref_dead = sum(1 for r in reference.records if r[1])
        diffs.append('deletion flags: %d live and %d deleted records, expected %d and %d'
                     % (live, dead, len(reference.records) - ref_dead, ref_dead))
        return diffs
    for (recno, ref_deleted, ref_values), (got_recno, got_deleted, got_values) in zip(reference.records,
                                                                                      reading.records):
        if recno != got_recno:
            diffs.append('record %d: numbered %d' % (recno, got_recno))
            continue
        if ref_deleted != got_deleted:
            diffs.append('record %d: deleted %s, expected %s' % (recno, got_deleted, ref_deleted))
        for column, (field, ref, got) in enumerate(zip(reference.fields, ref_values, got_values)):
            why = cell_difference(field, column, ref, got, rules)
            if why:
                diffs.append('record %d, field %s: %s%s %s, %s %s'
                             % (recno, field.name, '' if why == 'differs' else why + ': ', reader, short(got),
                                reference_name, short(ref)))
    return diffs


# --- the checks ------------------------------------------------------------------

class Tally:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def report(self, label, reader, diffs):
        if diffs:
            self.failed += 1
            more = len(diffs) - MAX_REPORTED
            print('%s / %s: %d difference%s' % (label, reader, len(diffs), '' if len(diffs) == 1 else 's'))
            for line in diffs[:MAX_REPORTED]:
                print('    ' + line)
            if more > 0:
                print('    ... and %d more' % more)
        else:
            self.passed += 1
            print('%s / %s: ok' % (label, reader))

    def skip(self, label, reader, why):
        print('%s / %s: skipped (%s)' % (label, reader, why))


# Sample tables a peer cannot read, and why. A refusal listed here is a skip;
# any other refusal of a sample is a failure (it would mean we wrote a bad file).
SAMPLE_UNSUPPORTED = {
    ('vfp_varchar.dbf', 'python-dbf'): 'python-dbf 0.96 opens no type 0x32 (varchar) tables',
    ('vfp_varbinary.dbf', 'python-dbf'): 'python-dbf 0.96 opens no type 0x32 (varchar) tables',
    ('vfp_varbinary.dbf', 'dbfread'): 'dbfread 2.0.7 knows neither Q nor W fields',
}


def read_peer(peer, path, encoding, flags, reference_fields):
    """Reads a table with one peer; returns the reading and the peer's rules."""
    if peer == 'dbfread':
        reading = read_dbfread(path, encoding, flags)
        # dbfread ignores _NullFlags: under a NULL it reads the stored bytes.
        # Trailing NULs of C fields it drops along with the blanks.
        return reading, dict(strip=' \0', null_blind=range(len(reference_fields)))
    reading = read_python_dbf(path, encoding)
    # python-dbf gives field names in lower case.
    return reading, dict(null_blind=reading.null_blind, names_nocase=True)


def guarded(tally, label, reader, check):
    """Runs one check; a crash of the checker or a reader counts as a failure."""
    try:
        check()
    except Exception as error:
        where = traceback.extract_tb(error.__traceback__)[-1]
        tally.report(label, reader, ['crashed: %s: %s (%s:%d)' % (type(error).__name__, error,
                                                                  os.path.basename(where.filename), where.lineno)])


def check_samples(write_samples, dump_tool, tally):
    with tempfile.TemporaryDirectory(prefix='dorvak-peers-') as folder:
        run = subprocess.run([write_samples, folder], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if run.returncode != 0:
            tally.report('samples', 'dbf_write_samples',
                         ['failed (%d): %s' % (run.returncode, run.stderr.decode(errors='replace').strip())])
            return
        with open(os.path.join(folder, 'expected.json'), encoding='utf-8') as stream:
            expected = json.load(stream, parse_float=Decimal)
        for table in expected['tables']:
            name = table['file']
            label = 'sample ' + name
            path = os.path.join(folder, name)
            reference = read_json_expected(table)
            encoding = codec_for(table['code_page'])
            flags = [(recno, deleted) for recno, deleted, _ in reference.records]

            def check_dump():
                # Our own reading of our own writing: C texts padded to the width,
                # V texts as written, NULL where NULL was written (the dump prints
                # NULL and blank alike as null), and a clean open.
                try:
                    dump = read_dump(dump_tool, path)
                except Refused as why:
                    tally.report(label, 'dbf_dump', [str(why)])
                    return
                diffs = []
                if dump.problems:
                    diffs.append('problems on opening: %s' % dump.problems)
                if dump.code_page != table['code_page']:
                    diffs.append('code page %d, written %d' % (dump.code_page, table['code_page']))
                if dump.header_records != dump.record_count:
                    diffs.append('the header says %d records, the file holds %d' % (dump.header_records,
                                                                                    dump.record_count))
                diffs += compare(reference, dump, Rules(exact_text=True, dump_nulls=True, check_nullable=True),
                                 'dbf_dump', 'written')
                tally.report(label, 'dbf_dump', diffs)

            guarded(tally, label, 'dbf_dump', check_dump)

            for peer in ('dbfread', 'python-dbf'):
                def check_peer():
                    try:
                        reading, rules = read_peer(peer, path, encoding, flags, reference.fields)
                    except Refused as why:
                        known = SAMPLE_UNSUPPORTED.get((name, peer))
                        if known:
                            tally.skip(label, peer, '%s; it says: %s' % (known, why))
                        else:
                            tally.report(label, peer, ['refused the table: %s' % why])
                        return
                    tally.report(label, peer, compare(reference, reading, Rules(check_nullable=True, **rules),
                                                      peer, 'written'))

                guarded(tally, label, peer, check_peer)


def realworld_tables(fixtures):
    folder = os.path.join(fixtures, 'realworld')
    tables = []
    for where, dirs, names in os.walk(folder):
        dirs.sort()
        for name in sorted(names):
            if name.lower().endswith(('.dbf', '.dbc')):
                tables.append(os.path.relpath(os.path.join(where, name), folder))
    return folder, tables


def peer_copy(source_folder, relative, target_folder):
    """Copies a table and its companions where the peer may open it read-write
    (python-dbf opens with r+b), and gives the memo file the names the peers look
    for: both want <base>.fpt beside <base>.dbf, in the letter case of the table's
    extension (python-dbf), which a database container (.DBC with .DCT) and a
    table paired with an upper-case .FPT do not offer."""
    source_dir = os.path.join(source_folder, os.path.dirname(relative))
    base, ext = os.path.splitext(os.path.basename(relative))
    os.makedirs(target_folder, exist_ok=True)
    for name in os.listdir(source_dir):
        if os.path.splitext(name)[0] == base:
            target = os.path.join(target_folder, name)
            shutil.copyfile(os.path.join(source_dir, name), target)
            os.chmod(target, 0o644)
    memo_ext = {'.dbc': '.dct'}.get(ext.lower(), '.fpt')
    for name in os.listdir(target_folder):
        stem, name_ext = os.path.splitext(name)
        if stem == base and name_ext.lower() == memo_ext:
            wanted = os.path.join(target_folder, base + '.fpt')
            if not os.path.exists(wanted):
                shutil.copyfile(os.path.join(target_folder, name), wanted)
    table = os.path.join(target_folder, base + '.dbf')
    if not os.path.exists(table):
        shutil.copyfile(os.path.join(target_folder, os.path.basename(relative)), table)
    return table


def strip_memo_fill(reading):
    for _, _, values in reading.records or ():
        for column, field in enumerate(reading.fields):
            if field.type == 'M' and isinstance(values[column], str):
                values[column] = values[column].rstrip('\0\x1f')


def check_realworld(fixtures, dump_tool, tally):
    try:
        source, tables = realworld_tables(fixtures)
    except OSError as error:
        tally.report('realworld', 'fixtures', ['cannot list the fixture tables: %s' % error])
        return
    check_tables(source, tables, 'realworld ', dump_tool, tally)


# Statements run by our SQL engine over copies of real-world tables; every table
# they leave behind is then read by the peers and by dbf_dump, as the fixtures are.
STATEMENT_FIXTURES = ['foxprodb/calls.dbf', 'foxprodb/contacts.dbf', 'dbase_83.dbf', 'cp1251.dbf']
STATEMENTS = [
    'UPDATE calls SET subject = UPPER(subject), call_date = call_date + 1 WHERE call_id < 5',
    'DELETE FROM calls WHERE call_id > 12',
    'PACK calls',
    'SELECT contact_id, COUNT(*), MIN(call_date), MAX(subject) AS last FROM calls GROUP BY contact_id '
    'INTO TABLE grouped',
    'ALTER TABLE contacts ADD COLUMN extra N(8,2) NULL',
    'UPDATE contacts SET extra = contact_id * 1.5 WHERE contact_id < 3',
    'ALTER TABLE contacts ALTER COLUMN last_name C(8) NOT NULL',
    'ALTER TABLE contacts RENAME COLUMN first_name TO given',
    'EXECSCRIPT([USE contacts] + CHR(13) + [COPY TO contacts_plus TYPE FOXPLUS])',
    'EXECSCRIPT([USE cp1251] + CHR(13) + [COPY TO cp866 AS 866])',
    'EXECSCRIPT([SET EXCLUSIVE ON] + CHR(13) + [USE dbase_83])',
    # No V or W fields: python-dbf refuses the table type they need.
    'CREATE TABLE made CODEPAGE=1252 (id I AUTOINC, name C(10), other C(12), amount N(10,3), price B(2), '
    'cost Y, born D, seen T, ok L, note M)',
    "INSERT INTO made (name, other, amount, price, cost, born, seen, ok, note) VALUES "
    "('Zoë', 'short', -12.125, 3.25, 19.99, {^2024-03-05}, {^2024-03-05 14:07:09}, .T., 'a memo')",
    'INSERT INTO made (name, note) VALUES (NULL, NULL)',
    'INSERT INTO made (name, other, born, note) SELECT LEFT(last_name, 10), given, birthdate, notes FROM contacts',
    'DELETE FROM made WHERE RECNO() = 2',
]


def check_statements(sql_tool, dump_tool, fixtures, tally):
    source = os.path.join(fixtures, 'realworld')
    with tempfile.TemporaryDirectory(prefix='dorvak-statements-') as folder:
        for relative in STATEMENT_FIXTURES:
            peer_copy(source, relative, folder)
        run = subprocess.run([sql_tool, folder] + STATEMENTS, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if run.returncode != 0:
            tally.report('statements', 'dbf_sql', ['failed (%d): %s' % (run.returncode,
                                                                        run.stderr.decode(errors='replace').strip())])
            return
        tables = sorted(name for name in os.listdir(folder) if name.lower().endswith('.dbf'))
        check_tables(folder, tables, 'statements ', dump_tool, tally)


# Queries of plain SQL run by our engine over the fixtures and by Python's sqlite3
# over the same tables as dbfread reads them (texts without their padding, deleted
# records left out): the rows must agree. They exercise the translation of joins,
# grouping, subqueries, unions and ordering, not the dialect's own functions.
QUERY_TABLES = {'calls': 'foxprodb/calls.dbf', 'contacts': 'foxprodb/contacts.dbf'}
QUERIES = [
    ('SELECT call_id, contact_id, subject FROM calls WHERE contact_id IN (1, 3) ORDER BY call_id', True),
    ('SELECT contact_id, COUNT(*), MIN(call_id), MAX(call_id), SUM(call_id) FROM calls GROUP BY contact_id', False),
    ('SELECT c.last_name, k.subject FROM calls AS k JOIN contacts AS c ON k.contact_id = c.contact_id '
     'WHERE k.call_id > 5', False),
    ('SELECT c.last_name, COUNT(k.call_id) FROM contacts AS c LEFT JOIN calls AS k ON k.contact_id = c.contact_id '
     'GROUP BY c.last_name HAVING COUNT(k.call_id) >= 1', False),
    ('SELECT DISTINCT subject FROM calls', False),
    ('SELECT last_name FROM contacts WHERE contact_id IN (SELECT contact_id FROM calls WHERE call_id < 4)', False),
    ('SELECT subject FROM calls WHERE call_id < 3 UNION SELECT last_name FROM contacts', False),
    ('SELECT t0.n FROM (SELECT contact_id, COUNT(*) AS n FROM calls GROUP BY contact_id) AS t0 WHERE t0.n > 1 '
     'ORDER BY t0.n DESC, t0.contact_id', True),
    ('SELECT COUNT(*) FROM calls WHERE subject LIKE \'%offee%\'', False),
    ('SELECT call_id * 2 + 1, call_id / 2.0 FROM calls WHERE call_id BETWEEN 3 AND 6', False),
    ('SELECT first_name, last_name FROM contacts WHERE last_name > \'F\' ORDER BY last_name DESC', True),
    ('SELECT AVG(call_id), COUNT(DISTINCT contact_id) FROM calls', False),
]


def normalized_rows(lines, ordered):
    rows = []
    for line in lines:
        cells = []
        for cell in line.split('|'):
            try:
                cells.append(repr(round(float(cell), 9)))
            except ValueError:
                cells.append(cell.rstrip())
        rows.append(tuple(cells))
    return rows if ordered else sorted(rows)


def check_queries(sql_tool, fixtures, tally):
    import dbfread
    import sqlite3
    source = os.path.join(fixtures, 'realworld')
    with tempfile.TemporaryDirectory(prefix='dorvak-queries-') as folder:
        native = sqlite3.connect(':memory:')
        for name, relative in QUERY_TABLES.items():
            path = peer_copy(source, relative, os.path.join(folder, name))
            table = dbfread.DBF(path, load=True, ignore_missing_memofile=True, encoding='cp1252')
            fields = table.field_names
            native.execute('CREATE TABLE %s (%s)' % (name, ', '.join(fields)))
            for record in table.records:
                values = [value.rstrip() if isinstance(value, str) else value for value in record.values()]
                native.execute('INSERT INTO %s VALUES (%s)' % (name, ', '.join('?' * len(fields))), values)
            shutil.copy(path, os.path.join(folder, name + '.dbf'))
            memo = os.path.splitext(path)[0] + '.fpt'
            if os.path.exists(memo):
                shutil.copy(memo, os.path.join(folder, name + '.fpt'))
        for count, (query, ordered) in enumerate(QUERIES):
            label = 'query %d' % (count + 1)
            expected = ['|'.join('' if value is None else str(value) for value in row)
                        for row in native.execute(query)]
            run = subprocess.run([sql_tool, '--print', folder, query], stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE)
            if run.returncode != 0:
                tally.report(label, 'dbf_sql', ['%s: %s' % (query, run.stderr.decode(errors='replace').strip())])
                continue
            got = run.stdout.decode('utf-8', errors='replace').splitlines()
            ours, theirs = normalized_rows(got, ordered), normalized_rows(expected, ordered)
            tally.report(label, 'sqlite3', [] if ours == theirs else
                         ['%s: ours %s, sqlite3 over dbfread %s' % (query, ours[:6], theirs[:6])])


def check_tables(source, tables, prefix, dump_tool, tally):
    with tempfile.TemporaryDirectory(prefix='dorvak-peers-') as scratch:
        for count, relative in enumerate(tables):
            label = prefix + relative
            try:
                dump = read_dump(dump_tool, os.path.join(source, relative))
            except Refused as why:
                # Tables we recognise and deliberately do not read (dBase 7) are
                # skipped; any other refusal is a failure.
                if 'not supported' in str(why):
                    tally.skip(label, 'dbf_dump', str(why))
                else:
                    tally.report(label, 'dbf_dump', [str(why)])
                continue
            if dump.layout == 'dbase2':
                tally.skip(label, 'peers', 'neither peer reads the dBase II header form')
                continue
            encoding = codec_for(dump.code_page)
            if encoding is None:
                tally.skip(label, 'peers', 'Python has no codec for code page %d' % dump.code_page)
                continue
            flags = [(recno, deleted) for recno, deleted, _ in dump.records]
            for peer in ('dbfread', 'python-dbf'):
                def check_peer():
                    path = peer_copy(source, relative, os.path.join(scratch, '%d-%s' % (count, peer)))
                    try:
                        reading, rules = read_peer(peer, path, encoding, flags, dump.fields)
                    except Refused as why:
                        tally.skip(label, peer, 'the peer refuses the table: %s' % why)
                        return
                    except Exception as error:
                        # A damaged table (the dump names its problems) may make a
                        # peer fail outright; that is the peer's limit, not ours.
                        if not dump.problems:
                            raise
                        tally.skip(label, peer, 'the peer fails on the damaged table (%s): %s: %s'
                                   % ('; '.join(dump.problems), type(error).__name__, error))
                        return
                    if peer == 'dbfread' and dump.layout == 'dbase4':
                        # dbfread reads a dBase IV memo's stored length as the data
                        # length, 8 bytes too many, and cuts at the first 0x1F; what
                        # is left of the block's fill is dropped here.
                        strip_memo_fill(reading)
                    # Trailing NULs: the dump keeps them, dbfread drops them; both
                    # sides are compared without them.
                    rules['strip'] = ' \0'
                    tally.report(label, peer, compare(dump, reading, Rules(dump_nulls=True, **rules), peer,
                                                      'dbf_dump'))

                guarded(tally, label, peer, check_peer)


def main(argv):
    if len(argv) != 5:
        print('usage: crosscheck.py WRITE_SAMPLES DBF_DUMP DBF_SQL FIXTURES_DIR', file=sys.stderr)
        return 2
    write_samples, dump_tool, sql_tool, fixtures = argv[1:]
    decimal.getcontext().prec = 40
    tally = Tally()
    check_samples(write_samples, dump_tool, tally)
    check_realworld(fixtures, dump_tool, tally)
    check_statements(sql_tool, dump_tool, fixtures, tally)
    check_queries(sql_tool, fixtures, tally)
    print('%d passed, %d failed' % (tally.passed, tally.failed))
    return 1 if tally.failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
