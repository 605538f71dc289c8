#!/usr/bin/env python3
"""The seams between the scripts of source/sc-hdr, read from their sources.

Lists every notification a script sends with a literal or named code
(sendNotify / sendNotifyByName, the codes a clickable piece reports, and
those the cut scenes' kit sends for a scene: its camera flights, dialogs and
answers to the interface, and its dialog steps' dialogs and answers), the
script that receives it and whether that script's handlers mention the code;
and every game variable a script reads with getVar* (or a play plan waits on)
and whether some script writes it with setVar* (or a plan's task sets it).

With --stand-ins it reads the tests instead (tests/sc-hdr beside the
scripts' folder) and lists every notification a test sends to a real script
in a peer's place: a code that some other script of the game sends to that
script, sent by the test from a recorder (a spy) rather than by an object
that runs the peer's script.  With --all it lists as well the codes a test
sends with no sender at all (a fixture starting play, a case that shows a
code from nobody is refused), which are read by hand.  A test that lets the
real peer send it is not listed; a send the test keeps on purpose carries a
comment "Stand-in kept: <why>" just above it, which the list shows.

The receiver of a code sent by name is the script the game's data gives
that object (data/rooms and data/game/media): an object with no script there
drops every code, and a simple animator takes only the codes of its records
in the data.  The handles a script keeps of its peers (the interface's
close-up objects, the starter's game) are resolved through a table below.
With --by-receiver it prints one row a receiver: the codes it handles with
their senders, and those it does not with the reason.  With --plans it lists
as well the codes the play plans' notice tasks send by name (from the
interface's script); a plan's table may read as a notice where it is not
one, so these rows are read by hand.  A notice that its receiver ignores on
purpose (read by hand, and kept in the tables PLAN_IGNORED*) is listed as
"harmless" with the reason, so that its "no" rows are the ones still to read.

It reads C++ with regular expressions, so it is a reader's aid, not a
proof: "no" rows are the ones to read by hand.  Usage:

    tools/seams/scan_seams.py [source/sc-hdr] [--markdown | --by-receiver] [--plans] [--stand-ins [--all]]
"""
import os
import re
import sys
from collections import defaultdict

# Objects whose script is not the one named like them.  The rest of the game's
# objects that scripts address by name carry the script of the same stem.
OBJECT_SCRIPTS = {
    "interface": "00_interface",
    "00_game_interface": "00_ginterface",
    "01_cam_move": "02_cam_move",
    "journal": "00_journal",
    "04_04_az_LazernajaPushka_mg": "04_minigame_21",
    "04_06_az_generator_koda_mg": "04_minigame_22",
    "05_01_az_zamok_mg": "05_minigame_24",
    "05_02_game_mg": "05_minigame_27",
    "04_02_az_exit_to_03_mg": "04_minigame_19",
}
# Object name patterns of the shared zone scripts.
OBJECT_PATTERNS = [
    (re.compile(r".*_msz$"), "00_move_side_zone"),
    (re.compile(r".*_npm$"), "00_near_plane_mini"),
]

# The game's own objects and the scripts they carry, read from the room
# tables (data/rooms) and the hand-written scenes (data/game/media): filled
# by load_objects(); None for an object that carries no script.
DATA_OBJECTS = {}
# The codes an object's own parameters give it (the simple animator's
# records "anim_NN_notify" and "cam_move_NN_notify"; "opens=" gives 100).
DATA_CODES = defaultdict(set)
DATA_CODE_SCRIPTS = {"00_simple_animator"}
# Each object's parameters in the room tables.
DATA_PARAMS = defaultdict(dict)
# Scripts that take a code their object's parameter names, besides those of
# their handlers: a close-up zone flies in on its "in_msg".
DATA_PARAM_CODES = {"00_near_plane_zone": ("in_msg",)}

# Handles a script keeps of the objects it answers or drives, and the scripts
# those objects carry: a list of scripts, "framed" for every framed
# mini-game, or "param:<key>" for the objects that the data's parameter <key>
# of the sender's objects names.
HANDLE_RECEIVERS = {
    ("00_ginterface", "nearPlaneObj"): ["00_near_plane_zone", "00_near_plane_mini"],
    ("00_ginterface", "nearPlaneObj2"): ["00_near_plane_zone", "00_near_plane_mini"],
    ("00_ginterface", "nearPlaneMini"): ["00_near_plane_mini"],
    ("00_ginterface", "movies"): ["00_movies"],
    ("00_minigame_starter", "minigame"): "framed",
    ("00_near_plane_mini", "minigame_script"): "param:minigame_script",
}
# A code that the sender sends to some of those objects only: the starter's
# 2500 (the game's own ending) goes to games 22 and 28.
HANDLE_CODE_RECEIVERS = {
    ("00_minigame_starter", "minigame", 2500): ["04_minigame_22", "06_minigame_28"],
}
ROOM_KEYWORDS = {"look", "material", "start", "include", "scene", "ambient", "background", "file", "item", "text",
                 "texts"}


def animator_codes(keys):
    """The codes a simple animator's parameters start something on.  It
    loads its animation records from 00 up to the first without a name, and
    a record whose animation is none of the object's layers plays nothing;
    a record of speed 0 (none given) stands still and never ends.  Its
    camera moves start likewise from 00 up to the first without a message."""
    params = {}
    layers = set()
    for word in keys:
        key, _, value = word.partition("=")
        if key == "opens":
            # roomgen's three layers and records: 100 opens.
            layers |= {"shut", value, value + "_held"}
            params.update({"anim_00_name": "shut", "anim_01_name": value, "anim_01_notify": "100",
                           "anim_02_name": value + "_held", "anim_00_speed": "1000", "anim_01_speed": "1000",
                           "anim_02_speed": "1000"})
        elif key == "anim" and ":" in value:
            layers.add(value.split(":", 1)[1])
        elif value:
            params[key] = value
    codes = set()
    for n in range(10):
        name = params.get("anim_%02d_name" % n)
        if name is None:
            break
        # A record given no code has the animator's default, 0.
        notify = params.get("anim_%02d_notify" % n, "0")
        speed = params.get("anim_%02d_speed" % n, "0")
        if name in layers and notify.lstrip("-").isdigit() and speed not in ("0", "-0"):
            codes.add(int(notify))
    for n in range(10):
        if params.get("cam_move_%02d_msg" % n) is None:
            break
        notify = params.get("cam_move_%02d_notify" % n, "")
        if notify.lstrip("-").isdigit():
            codes.add(int(notify))
    return codes


def load_objects(data_root):
    rooms = os.path.join(data_root, "rooms")
    if os.path.isdir(rooms):
        for name in sorted(os.listdir(rooms)):
            if not name.endswith(".txt"):
                continue
            for line in open(os.path.join(rooms, name), encoding="utf-8", errors="replace"):
                words = line.split("#", 1)[0].split()
                if len(words) < 4 or words[0] in ROOM_KEYWORDS:
                    continue
                obj, script = words[0], words[1]
                script = None if script == "-" else script
                family = re.match(r"^(.*)\{(\d+)-(\d+)\}(.*)$", obj)
                names = [obj]
                if family:
                    names = ["%s%02d%s" % (family.group(1), n, family.group(4))
                             for n in range(int(family.group(2)), int(family.group(3)) + 1)]
                codes = animator_codes(words[4:])
                for n in names:
                    if DATA_OBJECTS.get(n) is None:
                        DATA_OBJECTS[n] = script
                    if script == DATA_OBJECTS[n]:
                        DATA_CODES[n] |= codes
                        for word in words[4:]:
                            key, _, value = word.partition("=")
                            if value:
                                DATA_PARAMS[n].setdefault(key, value)
    media = os.path.join(data_root, "game", "media")
    if os.path.isdir(media):
        for name in sorted(os.listdir(media)):
            if name.endswith(".scene"):
                text = open(os.path.join(media, name), encoding="utf-8", errors="replace").read()
                for obj, script in re.findall(r'<node\s+name="([^"]+)"(?:\s+script="([\w.]+)\.sc")?', text):
                    if DATA_OBJECTS.get(obj) is None:
                        DATA_OBJECTS[obj] = script or None


# The helpers every framed mini-game shares: codes its frame handles for it.
FRAME_CODES = {1100, 1200, 1300, 1400, 1500, 2000, 2010}
FRAME_HELPERS = {"MiniGame", "GameFrame"}
# A game's table for the kit's frame: its object, location, number and hint.
FRAME_SETUP = re.compile(r"MiniGame::Setup\s+\w+\s*=\s*\{\s*\"[^\"]*\"\s*,\s*[^,]+,\s*[^,]+,\s*([^,]+),")


def framed(text):
    """Whether a script is a framed game: its codes go through the frame."""
    return "frameCode(" in text or "MiniGame::CGameFrame" in text

# Receivers that take every code as data (a sound or voice id, an ambience),
# or that need none.
TAKES_EVERY_CODE = {
    "00_movies": "a sound id",
    "00_sfx_env": "an ambience or volume",
    "00_date_shower": "a text id; 200 hides",
    # The gem's pulse runs from its creation for as long as the scene lives:
    # the scene's code (shown with the gem) asks for nothing more.
    "07_tolvane_flash": "pulses by itself, takes no code",
}

SEND_BY_NAME = re.compile(r"sendNotifyByName\(\s*([^,]+?)\s*,\s*(.+?)\s*,\s*([^,()]+(?:\([^()]*\))?)\s*\)\s*;")
SEND = re.compile(r"(?<![A-Za-z_])sendNotify\(\s*([^,]+?)\s*,\s*([^,]+?)\s*,\s*(.+?)\s*\)\s*;")
PIECE = re.compile(r'CPieceScript\(\s*"([^"]*)"\s*,\s*(-?\d+)\s*,\s*"([^"]+)"\s*,\s*(\w+)\s*\)')
CONST = re.compile(r"(?:const\s+int|constexpr\s+int|static\s+const\s+int)\s+(\w+)\s*=\s*([^;]+);")
ENUM_ITEM = re.compile(r"\b(k\w+)\s*=\s*(\d+)\s*,")
STRING_CONST = re.compile(r'const\s+char\s*\*\s*const\s+(\w+)\s*=\s*"([^"]*)"\s*;')
HANDLE_ASSIGN = re.compile(
    r'(\w+)\s*=\s*(?:gApp\.findObjectHandle|findObjectHandle|CutScene::find|'
    r'ScriptObject::findHandle|getObjectHandle)\(\s*("[^"]+"|\w+)\s*\)')
# The cut scenes' kit sends for them.  A scene (a CSceneScript) plays the
# camera mover's flights and the dialog player's dialogs and answers the
# interface through its base's helpers; its partners' handles are looked up
# from a table of members and names; its dialog steps ask a dialog of the
# dialog player and answer the interface when it ends.
SCENE_BASE = re.compile(r"class\s+\w+\s*:[^{]*\bCSceneScript\b")
SCENE_PLAYERS = {"camMove": "01_cam_move", "dialogs": "02_dialogs"}
SCENE_CALLS = [
    (re.compile(r"(?<![\w.:>])(?:CSceneScript::)?(?:camera|flight)\(\s*([^();]+?)\s*\)\s*;"), "01_cam_move"),
    (re.compile(r"(?<![\w.:>])(?:CSceneScript::)?dialog\(\s*([^();]+?)\s*\)\s*;"), "02_dialogs"),
    (re.compile(r"(?<![\w.:>])(?:CSceneScript::)?answer\(\s*([^();]+?)\s*\)\s*;"), "00_game_interface"),
]
# The base's stop(), called or named as a step: 100 to the interface.
SCENE_STOP = re.compile(r"(?<![\w.:>])(?:CSceneScript::)?stop\(\s*\)\s*;|&\w+::stop\b")
# The kit's own answers to the interface, wherever they are called.
KIT_ANSWER = re.compile(r"(?<![\w.>])(?:CutScene::)?(?:answerInterface\(\s*[^,()]+,\s*([^();]+?)\s*\)|"
                        r"finished\(\s*[^,()]+\s*\))\s*;")
DIALOG_STEPS = re.compile(r"DialogStep\s+\w+\[\]\s*=\s*\{(.*?)\}\s*;", re.S)
DIALOG_STEP = re.compile(r"\{\s*([^,{}]+?)\s*,\s*([^,{}]+?)\s*,\s*([^,{}]+?)\s*\}")
PARTNER = re.compile(r"\{\s*&\w+::(\w+)\s*,\s*(\"[^\"]+\"|\w+)\s*\}")


def kit_sends(s, local):
    """The (code, object) pairs that the kit sends for a script: a scene's
    helper calls and dialog steps, and the kit's answers to the interface."""
    found = []
    for m in KIT_ANSWER.finditer(s.text):
        prefix = s.text[max(0, m.start() - 5):m.start()]
        if prefix.endswith("void "):
            continue  # the kit's own definition
        found.append((100 if m.group(1) is None else evaluate(m.group(1), local), "00_game_interface"))
    if SCENE_BASE.search(s.text):
        for pattern, obj in SCENE_CALLS:
            for m in pattern.finditer(s.text):
                found.append((evaluate(m.group(1), local), obj))
        own_stop = re.search(r"void\s+\w+::stop\(\s*\)", s.text)
        if not own_stop and any(not s.text[max(0, m.start() - 5):m.start()].endswith("void ")
                                for m in SCENE_STOP.finditer(s.text)):
            found.append((100, "00_game_interface"))
        for table in DIALOG_STEPS.findall(s.text):
            for _start, dialog, answer in DIALOG_STEP.findall(table):
                found.append((evaluate(dialog, local), "02_dialogs"))
                found.append((evaluate(answer, local), "00_game_interface"))
    return [(code, obj) for code, obj in found if code is not None]


GET_VAR = re.compile(r'getVar[ISF]\(\s*"([^"]+)"\s*\)')
SET_VAR = re.compile(r'setVar[ISF]\(\s*"([^"]+)"\s*,')
# The play plans write and wait on game variables through their tasks: the
# steps of a plan table (set, wait, helpCond) and the builders they stand for.
# Names that scripts build at run time and write through their helpers: the
# state of an object ("<object>@<key>", ScriptObject's object variables and
# the task engine's "@task<item>used") and a mini-game's saved array
# ("<loc>_<game>_variable_<n>" and "..._game_end").  A read of such a name
# with no literal writer is listed under the helper, not under nobody.
COMPUTED = [
    (re.compile(r"^[^@]+@\w+$"), "(object state, computed name)"),
    (re.compile(r"^\d+_\d+_variable_\w+$"), "(mini-game save, computed name)"),
]
# The play plans' notices: a task that sends a code to an object by name
# (and, unless told to skip, waits for the same code back).
PLAN_NOTIFY = re.compile(r'(?<![A-Za-z_:.])(?:taskAddNotify|notify)\(\s*"([^"]+)"\s*,\s*(\d+|\w+::\w+(?:\s*\+\s*\d+)?)\s*(?:,\s*(\d+)\s*)?\)')
# The named codes of a receiver: namespace Name { enum ... { kCode = 100, ... } }
# in its code header, read as Name::kCode.
CODE_NAMESPACE = re.compile(r"namespace\s+(\w+)\s*\{(.*?)\}\s*;?\s*\}", re.S)
# A plan's notice that its receiver ignores on purpose, and why: by the
# receiving script (a hot spot takes only the ids of its own lines), or by
# object and code.  A notice that waits (no skip) ends on any code from its
# object, so a hot spot's notice waits for the player's click on it (777).
PLAN_IGNORED_BY_SCRIPT = {
    "00_click_task": ("the hot spot takes only its lines' ids; sent without waiting",
                      "the hot spot ignores it; the notice waits for its 777, the player's click on it"),
}
PLAN_IGNORED = {
    ("journal", 203): "the journal takes 100 to 199, 2000 and above 10000; sent without waiting",
    ("04_01_az_zemla_npz", 100): "a close-up zone flies in on its in_msg only (this one has none); the next "
                                 "task shows it for the player to open; sent without waiting",
    ("02_room_ekran", 100): "the screen's picture is the opening scene's (02_01_scene, by material); "
                            "nothing else shows on it; sent without waiting",
    ("04_02_az_tumba_dver_05", 1000): "the plan hides the five neighbours and sends this one 1000, which a "
                                      "hot spot ignores: it stays in sight, as the plan has it",
}
PLAN_SET = re.compile(r'(?<![A-Za-z_:.])(?:set|taskAddSetParam)\(\s*"([^"]+)"\s*,')
PLAN_GET = re.compile(r'(?<![A-Za-z_:.])(?:wait|taskAddGetParam)\(\s*"([^"]+)"\s*,|'
                      r'(?<![A-Za-z_:.])(?:helpCond|taskHelpCond)\(\s*[^,]+,\s*"([^"]+)"\s*,')


def strip_comments(text):
    # Block comments keep their line breaks, so that line numbers hold.
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


class Script:
    def __init__(self, stem):
        self.stem = stem
        self.files = []
        self.text = ""


def load_scripts(root):
    # The scripts, and beside them the kit of helpers they share.
    # They lie in a folder per location (00 to 07), common/ last.
    subs = sorted(d for d in os.listdir(root) if os.path.isdir(os.path.join(root, d)) and d != "common")
    folders = [root] + [os.path.join(root, d) for d in subs]
    folders += [os.path.join(root, "common")] * os.path.isdir(os.path.join(root, "common"))
    where = {}
    for folder in folders:
        for n in os.listdir(folder):
            where.setdefault(n, folder)
    names = sorted(where)
    stems = [n[:-2] for n in names if n.endswith(".h")]
    stems_set = set(stems)
    scripts = {}
    for stem in stems:
        s = Script(stem)
        for n in names:
            if not n.endswith(".cpp"):
                continue
            base = n[:-4]
            # stem.cpp, and the stem_part.cpp files that have no header of
            # their own (one script split in several files).
            if base == stem or (base.startswith(stem + "_") and base not in stems_set and not any(
                    base.startswith(o + "_") and len(o) > len(stem) for o in stems_set)):
                s.files.append(os.path.join(where[n], n))
        s.files.append(os.path.join(where[stem + ".h"], stem + ".h"))
        s.text = "\n".join(strip_comments(open(f, encoding="utf-8", errors="replace").read()) for f in s.files)
        scripts[stem] = s
    return scripts


def constants(texts):
    values = {}
    for text in texts:
        for name, expr in CONST.findall(text):
            values.setdefault(name, expr.strip())
        for name, value in ENUM_ITEM.findall(text):
            values.setdefault(name, value)
    return values


# Constants of the shared helpers, for names qualified with their namespace.
QUALIFIED = {}


def evaluate(expr, values, depth=0):
    expr = expr.strip()
    expr = re.sub(r"\b(\w+)::(\w+)\b",
                  lambda m: QUALIFIED.get(m.group(1), {}).get(m.group(2), m.group(0)), expr)
    expr = re.sub(r"\b(MiniGame|sc_\w+|CPieceScript|Game|Panel)::", "", expr)
    expr = re.sub(r"\bstatic_cast<int>\((.*)\)", r"\1", expr)
    if depth > 5:
        return None

    def name(m):
        v = values.get(m.group(0))
        if v is None:
            raise KeyError(m.group(0))
        r = evaluate(v, values, depth + 1)
        if r is None:
            raise KeyError(m.group(0))
        return str(r)

    try:
        arithmetic = re.sub(r"\b[A-Za-z_]\w*\b", name, expr)
    except KeyError:
        return None
    if not re.fullmatch(r"[\d\s+\-*/()]+", arithmetic):
        return None
    try:
        return int(eval(arithmetic))  # digits and operators only
    except Exception:
        return None


def receiver_of(obj, scripts):
    if obj in OBJECT_SCRIPTS:
        return OBJECT_SCRIPTS[obj]
    if DATA_OBJECTS.get(obj) in scripts:
        return DATA_OBJECTS[obj]
    for pattern, script in OBJECT_PATTERNS:
        if pattern.match(obj):
            return script
    if obj in scripts:
        return obj
    return None


def handled_codes(script, scripts, values):
    """The codes and ranges the script's handlers compare against."""
    text = script.text
    bases = re.findall(r"class\s+sc_\w+\s*:\s*([^{]+)\{", text)
    for base_list in bases:
        for base in re.findall(r"C?(\w+)", base_list):
            for cand in (base, base.lstrip("C"), base[3:] if base.startswith("sc_") else base):
                if cand in scripts and cand != script.stem:
                    text += scripts[cand].text
    # The script's own constants first: two scripts may give one name
    # different values.
    values = dict(values)
    values.update(constants([script.text]))
    single = set()
    ranges = []
    for m in re.finditer(r"case\s+((?:[^:;{}]|::)+?):(?!:)", text):
        v = evaluate(m.group(1), values)
        if v is not None:
            single.add(v)
    for m in re.finditer(r"(?:==|!=)\s*([\w\s+\-*:]+?)(?=[)&|;?]|$)", text, flags=re.M):
        v = evaluate(m.group(1), values)
        if v is not None:
            single.add(v)
    for m in re.finditer(r"(?:param|code|lparam|p|msg|id|c)\s*(>=|>)\s*([\w\s+\-:]+?)\s*&&\s*"
                         r"(?:param|code|lparam|p|msg|id|c)\s*(<=|<)\s*([\w\s+\-:]+?)\s*\)", text):
        lo = evaluate(m.group(2), values)
        hi = evaluate(m.group(4), values)
        if lo is not None and hi is not None:
            ranges.append((lo + (1 if m.group(1) == ">" else 0), hi - (1 if m.group(3) == "<" else 0)))
    for m in re.finditer(r"(?:param|code|lparam)\s*>=\s*([\w:]+)\s*\)", text):
        lo = evaluate(m.group(1), values)
        if lo is not None:
            ranges.append((lo, 1 << 30))
    # "lo < code && code < hi" (the camera codes' tests).
    for m in re.finditer(r"([\w:]+)\s*<\s*(?:param|code)\s*&&\s*(?:param|code)\s*<\s*([\w:]+)", text):
        lo = evaluate(m.group(1), values)
        hi = evaluate(m.group(2), values)
        if lo is not None and hi is not None:
            ranges.append((lo + 1, hi - 1))
    # "isTarget(code, base)": base + 1 to base + 98 (the loader's locations).
    for m in re.finditer(r"isTarget\(\s*code\s*,\s*([\w:]+)\s*\)", text):
        base = evaluate(m.group(1), values)
        if base is not None:
            ranges.append((base + 1, base + 98))
    # Tables of steps: {code, ...} rows in the script's own arrays.
    for m in re.finditer(r"\{\s*(\d{3,5})\s*,", text):
        single.add(int(m.group(1)))
    # A scene's cues ({code, &step}) and dialog steps ({start, dialog,
    # answer}: it takes the start and the dialog's end), named or literal.
    for m in re.finditer(r"\{\s*([\w:]+)\s*,\s*&\w+::\w+\s*\}", text):
        v = evaluate(m.group(1), values)
        if v is not None:
            single.add(v)
    for table in DIALOG_STEPS.findall(text):
        for start, dialog, _answer in DIALOG_STEP.findall(table):
            for v in (evaluate(start, values), evaluate(dialog, values)):
                if v is not None:
                    single.add(v)
    # Id ranges given as {first, last} pairs (the dialog table).
    for m in re.finditer(r"\{\s*(\d{4})\s*,\s*(\d{4})\s*\}", text):
        lo, hi = int(m.group(1)), int(m.group(2))
        if lo <= hi:
            ranges.append((lo, hi))
    if framed(text):
        single |= FRAME_CODES
    # "code < A || code >= B) return;": the codes from A to B - 1 go on.
    for m in re.finditer(r"(?:param|code|code_)\s*<\s*([\w:]+)\s*\|\|\s*(?:param|code|code_)\s*>=\s*([\w:]+)\s*\)", text):
        lo = evaluate(m.group(1), values)
        hi = evaluate(m.group(2), values)
        if lo is not None and hi is not None:
            ranges.append((lo, hi - 1))
    return single, ranges


# A test's objects: "var = helper("node", "stem.sc"" binds a variable (or a
# fixture member) to the object of a script; spies and recorders are named
# objects without one.
TEST_OBJECT = re.compile(r'(\w+)\s*=\s*(?:[\w:.>-]*?)(?:prop|addObject|scene|spyProp|addRecorder|spy|add)\(\s*'
                         r'(?:\*?engine\s*,\s*)?"([^"]+)"\s*(?:,\s*"([\w.]+)\.sc")?')
TEST_NOTIFY = re.compile(r'(?:engine\s*(?:\.|->)\s*)?\bnotify\(\s*([^;]*?)\s*\)\s*;')
REAL_HELPER = re.compile(r'(\w+)\s*=\s*tq::Real(\w+)::add\(')
REAL_HELPERS = {"CameraMover": "02_cam_move", "Loader": "00_loader", "Starter": "00_minigame_starter",
                "Tutorial": "00_tutorial",
                "Interface": "00_interface"}


def split_args(text):
    args, depth, cur = [], 0, ""
    for ch in text:
        if ch == "," and depth == 0:
            args.append(cur.strip())
            cur = ""
            continue
        depth += ch in "([{"
        depth -= ch in ")]}"
        cur += ch
    if cur.strip():
        args.append(cur.strip())
    return args


def stand_ins(tests_root, rows, scripts, values, senderless):
    """(file, line, receiver, code, peers, sender) for each code a test sends
    in a peer's place; senderless: also those sent with no sender."""
    peers = defaultdict(set)
    for sender, code, obj in rows:
        receiver = receiver_of(obj, scripts) if not obj.startswith("(") else None
        if receiver and isinstance(code, int) and receiver != sender:
            peers[(receiver, code)].add(sender)
    fixtures = {}
    for name in os.listdir(tests_root):
        if name.endswith(".h"):
            fixtures[name[:-2]] = open(os.path.join(tests_root, name), encoding="utf-8").read()
    found = []
    tests = {}
    for folder, _, names in os.walk(tests_root):
        for name in names:
            if name.startswith("test_") and name.endswith(".cpp"):
                tests[name] = os.path.join(folder, name)
    for name in sorted(tests):
        raw = open(tests[name], encoding="utf-8").read()
        text = strip_comments(raw)
        # The fixtures the file builds on lend it their objects.
        context = text
        for include in re.findall(r'#include\s+"(\w+)\.h"', text):
            if include in fixtures:
                context = strip_comments(fixtures[include]) + context
        objects = {}
        for var, node, stem in TEST_OBJECT.findall(context):
            objects[var] = stem or None
            objects['"%s"' % node] = stem or None
        for var, helper in REAL_HELPER.findall(context):
            if helper in REAL_HELPERS:
                objects[var] = REAL_HELPERS[helper]
        # The fixture's notify(code[, sender]) goes to its main object.
        target_of_helper = None
        m = re.search(r'void\s+notify\(int code, CObject\* sender[^)]*\)\s*\{[^}]*?notify\(\s*(\w+)', context)
        if m:
            target_of_helper = m.group(1)
        for m in TEST_NOTIFY.finditer(text):
            args = split_args(m.group(1))
            prefix = text[max(0, m.start() - 12):m.start()]
            if "engine" in text[m.start():m.start() + 12] or len(args) >= 2 and not re.match(r"^-?\d", args[0]):
                if len(args) < 2:
                    continue
                target, code_expr, sender = args[0], args[1], args[2] if len(args) > 2 else None
            else:
                if target_of_helper is None or "::" in prefix or "." in prefix[-1:]:
                    continue
                target, code_expr, sender = target_of_helper, args[0], args[1] if len(args) > 1 else None
            code = evaluate(code_expr, values)
            spied = re.match(r'(?:spy|spyProp)\(\s*"([^"]+)"\s*\)', target)
            if code is None or spied:
                continue
            found_in = re.match(r'gApp\.findObject\(\s*("[^"]+")\s*\)', target)
            receiver = objects.get(found_in.group(1) if found_in else target)
            if receiver is None or receiver not in scripts:
                continue
            others = peers.get((receiver, code))
            if not others:
                continue
            if sender:
                found_in = re.match(r'gApp\.findObject\(\s*("[^"]+")\s*\)', sender)
                key = found_in.group(1) if found_in else sender
                spied = re.match(r'(?:spy|spyProp)\(\s*"([^"]+)"\s*\)', sender)
                if not spied and (key not in objects or objects.get(key) in scripts):
                    continue  # a real peer's object sends it
            elif not senderless:
                continue
            line = text.count("\n", 0, m.start()) + 1
            found.append((name, line, receiver, code, ",".join(sorted(others)), sender or "no sender",
                          kept_reason(raw, line)))
    return found


def kept_reason(raw, line):
    """The reason a test gives for a stand-in it keeps: a comment
    "Stand-in kept: <why>" on the lines just above the send (up to six)."""
    lines = raw.split("\n")
    for i in range(line - 2, max(-1, line - 8), -1):
        m = re.search(r"Stand-in kept:\s*(.*)", lines[i])
        if m:
            reason = [m.group(1).strip()]
            for follow in lines[i + 1:line - 1]:
                follow = follow.strip()
                if not follow.startswith("//"):
                    break
                reason.append(follow.lstrip("/ ").strip())
            return " ".join(reason)
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 and not sys.argv[1].startswith("--") else "source/sc-hdr"
    markdown = "--markdown" in sys.argv
    scripts = load_scripts(root)
    load_objects(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(root))), "data"))
    helper_texts = [s.text for s in scripts.values()]
    values = constants(helper_texts)
    for helper in ("MiniGame", "PieceScript", "CutScene", "Puzzle"):
        if helper in scripts:
            QUALIFIED[helper] = constants([scripts[helper].text])
    for s in scripts.values():
        for namespace, body in CODE_NAMESPACE.findall(s.text):
            QUALIFIED.setdefault(namespace, {}).update(dict(ENUM_ITEM.findall(body)))

    rows = []
    plan_skips = defaultdict(set)  # the skip flags of the plans' notices
    from_nobody = set()  # (sender, code, object) sent with no sender handle
    for stem, s in sorted(scripts.items()):
        own = constants([s.text])
        local = dict(values)
        local.update(own)
        strings = dict(STRING_CONST.findall(s.text))
        handles = {}
        for var, arg in HANDLE_ASSIGN.findall(s.text):
            name = arg.strip('"') if arg.startswith('"') else strings.get(arg)
            if name:
                handles.setdefault(var, name)
        # The handles a scene's kit looks up for it: its players and the
        # partners of its table.
        if SCENE_BASE.search(s.text):
            if "findPlayers()" in s.text:
                for var, name in SCENE_PLAYERS.items():
                    handles.setdefault(var, name)
            for var, arg in PARTNER.findall(s.text):
                name = arg.strip('"') if arg.startswith('"') else strings.get(arg)
                if name:
                    handles.setdefault(var, name)
        for code, obj in kit_sends(s, local):
            rows.append((stem, code, obj))
        # The frame sends a game's hint to "interface" for it.
        for m in FRAME_SETUP.finditer(s.text):
            code = evaluate(m.group(1).strip(), local)
            if code is not None:
                rows.append((stem, code, "interface"))
        for m in SEND_BY_NAME.finditer(s.text):
            target, code_expr = m.group(1), m.group(2)
            obj = target.strip('"') if target.startswith('"') else strings.get(target.strip())
            code = evaluate(code_expr, local)
            if code is None or obj is None:
                continue
            rows.append((stem, code, obj))
            from_nobody.add((stem, code, obj)) if m.group(3).strip() in ("0", "nullptr") else None
        for m in SEND.finditer(s.text):
            target, code_expr = m.group(1).strip(), m.group(3)
            code = evaluate(code_expr, local)
            if code is None:
                continue
            obj = handles.get(target)
            inline = re.match(r'(?:gApp\.findObjectHandle|findObjectHandle|\w+::find)\(\s*"([^"]+)"\s*\)', target)
            if inline:
                obj = inline.group(1)
            elif target in ("getOwner()", "mOwner", "owner", "self"):
                obj = stem
            if obj is None:
                obj = "(" + target + ")"
            rows.append((stem, code, obj))
            if m.group(2).strip() in ("0", "nullptr"):
                from_nobody.add((stem, code, obj))
        for obj, expr, skip in PLAN_NOTIFY.findall(s.text) if "--plans" in sys.argv else ():
            code = evaluate(expr, local)
            if code is None:
                continue
            rows.append((stem, code, obj))
            plan_skips[(stem, code, obj)].add(int(skip or 0))
        for prefix, shift, target, codes in PIECE.findall(s.text):
            bases = {"kStandard": (10000, 20000, 30000, 40000)}.get(codes)
            if bases is None:
                block = re.search(codes + r"\s*=\s*\{([^}]*)\}", "\n".join(helper_texts))
                bases = tuple(int(x) for x in re.findall(r"\d+", block.group(1))) if block else ()
            for base in bases:
                if base:
                    rows.append((stem, "%d+N" % base, target))

    table = []
    for sender, code, obj in rows:
        receiver = receiver_of(obj, scripts) if not obj.startswith("(") else None
        kept = HANDLE_CODE_RECEIVERS.get((sender, obj.strip("()"), code),
                                         HANDLE_RECEIVERS.get((sender, obj.strip("()"))))
        if receiver is None and kept is not None:
            if kept == "framed":
                targets = sorted(k for k, v in scripts.items() if framed(v.text) and k not in FRAME_HELPERS)
            elif isinstance(kept, str):
                key = kept.split(":", 1)[1]
                targets = sorted({receiver_of(p[key], scripts) or p[key] for o, p in DATA_PARAMS.items()
                                  if DATA_OBJECTS.get(o) == sender and key in p})
            else:
                targets = kept
            missing = []
            for t in targets:
                if t in TAKES_EVERY_CODE:
                    continue
                if t not in scripts:
                    missing.append(t + " (no script)")
                    continue
                single, ranges = handled_codes(scripts[t], scripts, values)
                if not (code in single or any(lo <= code <= hi for lo, hi in ranges)):
                    missing.append(t)
            shown_receiver = "%s: %s" % (obj.strip("()"), ", ".join(targets) if len(targets) < 4 else
                                         "%d framed games" % len(targets))
            handled = "yes" if not missing else "no (not %s)" % ", ".join(missing)
            table.append((sender, str(code), shown_receiver, handled))
            continue
        if receiver is None and obj in DATA_OBJECTS:
            handled = "no (the object carries no script)"
            shown_receiver = obj
        elif receiver is None:
            handled = "?"
            shown_receiver = obj + (" (no script found)" if not obj.startswith("(") else " (handle)")
        elif receiver in TAKES_EVERY_CODE:
            handled = "yes (%s)" % TAKES_EVERY_CODE[receiver]
            shown_receiver = obj
        elif receiver in DATA_PARAM_CODES and any(
                DATA_PARAMS[obj].get(key) == str(code) for key in DATA_PARAM_CODES[receiver]):
            handled = "yes (its data's %s)" % "/".join(DATA_PARAM_CODES[receiver])
            shown_receiver = "%s (%s)" % (obj, receiver)
        elif receiver in DATA_CODE_SCRIPTS and obj in DATA_OBJECTS:
            ok = code in DATA_CODES[obj]
            handled = "yes (its data's record)" if ok else "no (no record of the code in its data)"
            shown_receiver = "%s (%s)" % (obj, receiver)
        else:
            single, ranges = handled_codes(scripts[receiver], scripts, values)
            if isinstance(code, str):
                base = int(code.split("+")[0])
                ok = any(lo <= base + 1 and base + 1 <= hi for lo, hi in ranges) or any(
                    base <= c < base + 10000 for c in single)
            else:
                ok = code in single or any(lo <= code <= hi for lo, hi in ranges)
            handled = "yes" if ok else "no"
            if not ok and receiver == "00_ginterface" and isinstance(code, int):
                # What its handlers do not consume goes to the play threads,
                # whose cut-scene, mini-game and notice tasks end on any code
                # from the object they wait on; a code from nobody ends none.
                if (sender, code, obj) in from_nobody:
                    handled = "no (sent from nobody: no play task takes it)"
                else:
                    handled = "yes (a play task waiting on the sender)"
            if not ok and isinstance(code, str):
                handled = "no (event unused)"
            shown_receiver = obj if obj == receiver else "%s (%s)" % (obj, receiver)
        skips = plan_skips.get((sender, code, obj))
        if handled.startswith("no") and skips:
            reason = PLAN_IGNORED.get((obj, code))
            if reason is None and receiver in PLAN_IGNORED_BY_SCRIPT:
                reason = PLAN_IGNORED_BY_SCRIPT[receiver][0 if 0 not in skips else 1]
            if reason:
                handled = "harmless (%s)" % reason
        table.append((sender, str(code), shown_receiver, handled))
    table = sorted(set(table))

    if "--stand-ins" in sys.argv:
        tests_root = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(root))), "tests", "sc-hdr")
        found = stand_ins(tests_root, rows, scripts, values, "--all" in sys.argv)
        for name, line, receiver, code, others, sender, reason in found:
            print("%s:%d\t%s\t%d\tfrom %s\tin the place of %s%s" %
                  (name, line, receiver, code, sender, others, "\tkept: " + reason if reason else ""))
        kept = sum(1 for f in found if f[-1])
        print("\nStand-ins: %d (%d kept with a reason, %d to replace)" % (len(found), kept, len(found) - kept))
        return

    # Game variables waited on and written.
    reads = defaultdict(set)
    writes = defaultdict(set)
    for stem, s in scripts.items():
        for var in GET_VAR.findall(s.text):
            reads[var].add(stem)
        for var in SET_VAR.findall(s.text) + PLAN_SET.findall(s.text):
            writes[var].add(stem)
        for waited, condition in PLAN_GET.findall(s.text):
            reads[waited or condition].add(stem)

    def writers(var, sep):
        if var in writes:
            return sep.join(sorted(writes[var]))
        for pattern, helper in COMPUTED:
            if pattern.match(var):
                return helper
        return None

    out = []
    if "--by-receiver" in sys.argv:
        # One row a receiver: the codes it handles with their senders, and
        # those it does not, with the reason.
        groups = defaultdict(lambda: (defaultdict(set), []))
        for sender, code, receiver, handled in table:
            key = receiver.split(" (")[0] if not receiver.startswith("(") else receiver
            script = re.search(r"\(([\w]+)\)$", receiver)
            if script and not receiver.startswith("("):
                key = "%s (%s)" % (key, script.group(1))
            yes, no = groups[key]
            if handled.startswith("yes"):
                yes[code].add(sender)
            else:
                no.append("%s from %s: %s" % (code, sender, handled))
        out.append("| receiver | handled (code: senders) | not handled |")
        out.append("|---|---|---|")
        for key in sorted(groups):
            yes, no = groups[key]
            if len(yes) > 12:
                # A receiver of many codes (sounds, camera places, captions):
                # how many, and from whom.
                senders = sorted(set().union(*yes.values()))
                shown = "%d codes (%s to %s) from %s" % (
                    len(yes), min(yes, key=lambda c: (len(c), c)), max(yes, key=lambda c: (len(c), c)),
                    ", ".join(senders))
            else:
                shown = "; ".join("%s: %s" % (c, ", ".join(sorted(v))) for c, v in
                                  sorted(yes.items(), key=lambda kv: (len(kv[0]), kv[0])))
            out.append("| %s | %s | %s |" % (key, shown or "-", "; ".join(no) or "-"))
        print("\n".join(out))
        return
    if markdown:
        out.append("## Notification codes\n")
        out.append("| sender | code | receiver | handled |")
        out.append("|---|---|---|---|")
        for row in table:
            out.append("| %s | %s | %s | %s |" % row)
        out.append("\n## Game variables read (getVar*) and who writes them (setVar*)\n")
        out.append("| variable | read by | written by |")
        out.append("|---|---|---|")
        for var in sorted(reads):
            out.append("| %s | %s | %s |" % (var, ", ".join(sorted(reads[var])), writers(var, ", ") or "**nobody**"))
    else:
        for row in table:
            out.append("\t".join(row))
        for var in sorted(reads):
            out.append("var\t%s\t%s\t%s" % (var, ",".join(sorted(reads[var])), writers(var, ",") or "NOBODY"))
    counts = defaultdict(int)
    for row in table:
        counts[row[3].split(" ")[0]] += 1
    unwritten = [v for v in reads if writers(v, ",") is None]
    out.append("")
    out.append("Sends: %d (handled yes %d, no %d, harmless %d, receiver unknown %d); variables read: %d, "
               "written by nobody: %d" % (len(table), counts["yes"], counts["no"], counts["harmless"], counts["?"],
                                          len(reads), len(unwritten)))
    print("\n".join(out))


if __name__ == "__main__":
    main()
