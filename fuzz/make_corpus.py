#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into corpus/<target>/: small
project contents built field by field, the same packed and scrambled as project
files, and preference and text files. Run it again after changing a seed; the
files it writes are kept in the repository."""
import os
import struct
import zlib

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def write_seeds(target, seeds):
    folder = os.path.join(HERE, target)
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def text(s):
    b = s.encode("utf-8")
    return struct.pack("<i", len(b)) + b


def ss(b):
    return bytes([len(b)]) + b


def integer(path, v):
    if -128 <= v <= 127:
        val = b"\x02" + struct.pack("<b", v)
    elif -32768 <= v <= 32767:
        val = b"\x03" + struct.pack("<h", v)
    else:
        val = b"\x04" + struct.pack("<i", v)
    return ss(path) + val


def ident(path, name):
    return ss(path) + b"\x07" + ss(name)


def string(path, s):
    return ss(path) + b"\x06" + ss(s.encode("utf-8"))


def boolean(path, v):
    return ss(path) + (b"\x09" if v else b"\x08")


def stream(cls, name, props):
    return b"TPF0" + ss(cls) + ss(name) + props + b"\x00\x00"


def geometry(l, t, w, h):
    return integer(b"Left", l) + integer(b"Height", h) + integer(b"Top", t) + integer(b"Width", w)


def blob(s):
    return struct.pack("<q", len(s)) + s


def png(w, h):
    raw = b"".join(b"\x00" + b"\xff\x00\x00" * w for _ in range(h))

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def picture(cls, data):
    payload = ss(cls) + struct.pack("<I", len(data)) + data
    return ss(b"Picture.Data") + b"\x0a" + struct.pack("<i", len(payload)) + payload


def holder(name, props=b""):
    return blob(stream(b"TImage", name, geometry(0, 0, 70, 70) + props))


def record(level, kind, state, name, obj=None):
    r = struct.pack("<iii", level, kind, state) + text(name)
    return r + (blob(obj) if obj is not None else b"")


def content(records, scale=1, visible=0, bg=b""):
    out = text("Morvantile_CL") + text(records[0][3]) + holder(b"Image7")
    out += struct.pack("<i", len(records))
    for r in records:
        out += record(*r)
    out += struct.pack("<iiii", 682, 434, scale, 0xFFFFFF) + bytes([visible]) + holder(b"Image1", bg)
    return out


label = stream(b"TLabel", b"ID0", geometry(10, 10, 60, 15) + string(b"Caption", "Текст_1")
               + integer(b"Font.Height", -12) + ss(b"Font.Style") + b"\x0b" + ss(b"fsBold") + b"\x00"
               + boolean(b"ParentFont", False))
shape = stream(b"TShape", b"ID1", geometry(5, 40, 80, 50) + ident(b"Brush.Color", b"clYellow")
               + integer(b"Pen.Width", 3) + ident(b"Shape", b"stEllipse"))
bevel = stream(b"TBevel", b"ID2", geometry(0, 100, 200, 2) + ident(b"Shape", b"bsTopLine")
               + ident(b"Style", b"bsRaised"))
image = stream(b"TImage", b"ID3", geometry(100, 10, 8, 8) + picture(b"TPortableNetworkGraphic", png(2, 2))
               + boolean(b"Stretch", True))

seeds = {
    "empty_project": content([(0, 0, 1, "Проект")]),
    "objects": content([(0, 0, 1, "Проект"), (1, 2, 2, "Текст_1", label), (1, 64, 3, "Эллипс_2", shape),
                        (1, 95, 4, "Линия_3", bevel)]),
    "groups": content([(0, 0, 1, "Проект"), (1, 169, 2, "Группа_1"), (2, 2, 3, "Текст_2", label),
                       (2, 169, 4, "Группа_3"), (3, 95, 5, "Линия_4", bevel), (1, 180, 6, "Календарь_5"),
                       (2, 2, 12, "1", label)], scale=2),
    "picture": content([(0, 0, 1, "Проект"), (1, 3, 2, "Изображение_1", image)], visible=1,
                       bg=picture(b"TPortableNetworkGraphic", png(3, 3))),
}

write_seeds("fuzz_projectcontent", seeds)


# A one-month calendar whose dates stand at the ends of the integers, as a
# hostile file may put them: the look's measurements must not overflow.
def calendar_label(name, caption, left, top, width=20, height=15):
    return stream(b"TLabel", name, geometry(left, top, width, height) + string(b"Caption", caption)
                  + integer(b"Font.Height", -12) + boolean(b"ParentFont", False))


def month_calendar(places):
    records = [(0, 0, 1, "Проект"), (1, 188, 6, "Календарь_1"),
               (2, 2, 9, "2026", calendar_label(b"ID10", "2026", 1, 1)),
               (2, 169, 7, "Январь"), (3, 2, 10, "Январь", calendar_label(b"ID11", "Январь", 30, 20))]
    for i, (day, left, top) in enumerate(places):
        records.append((3, 2, 12, str(day), calendar_label(b"ID2%d" % i, str(day), left, top)))
    return content(records)


write_seeds("fuzz_calendarlook", {
    "month_on_its_grid": month_calendar([(12, 40, 60), (13, 40, 80), (14, 40, 100), (19, 60, 60),
                                         (20, 60, 80)]),
    "dates_at_integer_ends": month_calendar([(12, -2147483648, 60), (13, 2147483647, 60),
                                             (14, 40, -2147483648), (15, 40, 2147483647),
                                             (16, 40, 80), (17, 60, 80)]),
})


# Project files are packed and scrambled here independently of the program.
def pack_runs(data):
    out, prev, count = bytearray(), 0, 255
    for b in data:
        if count == 255:
            prev, count = b, 0
            out.append(b)
        elif b == prev:
            count += 1
            if count == 1:
                out.append(b)
            elif count == 255:
                out.append(255)
                count = 1
        else:
            prev = b
            if count > 0:
                out.append(count)
            count = 0
            out.append(b)
    if 0 < count < 255:
        out.append(count)
    return bytes(out)


def key_stream(key):
    s = key.encode("utf-8")
    return [((s[k % len(s)] + k % len(s) + 1) * (k + 1)) % 256 for k in range(10000)]


def project_file(content, key, stamps=(77, 77)):
    packed = pack_runs(content + struct.pack("<qqq", 5, *stamps))
    ks = key_stream(key)
    return bytes(b ^ ks[i % 10000] for i, b in enumerate(packed))


# The "groups" seed as a whole project file under the InitialKey default, for the tests.
groups_file = project_file(seeds["groups"], "kobatre_mw")
with open(os.path.join(os.path.dirname(HERE), "..", "tests", "data", "groups.morvcl"), "wb") as f:
    f.write(groups_file)


# The container target reads a first byte n, then a key of n bytes (none: the
# InitialKey default), then the file.
def with_key(key, data):
    return bytes([len(key)]) + key.encode("utf-8") + data


write_seeds("fuzz_container", {
    "groups_default_key": with_key("", groups_file),
    "picture_default_key": with_key("", project_file(seeds["picture"], "kobatre_mw")),
    "objects_own_key": with_key("plomindaxo", project_file(seeds["objects"], "plomindaxo")),
    # Runs longer than one count byte holds.
    "long_runs": with_key("", project_file(seeds["empty_project"] + bytes(700) + b"\xff" * 300, "kobatre_mw")),
    "trailer_mismatch": with_key("", project_file(seeds["empty_project"], "kobatre_mw", (77, 78))),
    "short_key": with_key("k", project_file(seeds["empty_project"], "k")),
})


# The text-file target gives the same bytes to the preference reader and to the
# reader of texts in Windows-1251.
def preference(text):
    b = text.encode("utf-8")
    return struct.pack("<i", len(b)) + b


write_seeds("fuzz_textfiles", {
    "preference_true": preference("-1"),
    "preference_theme": preference("89"),
    "preference_trailing_bytes": preference("0") + b"\x00\x01",
    "text_crlf": "Январь\r\nФевраль\r\n".encode("cp1251"),
    "text_mixed_line_ends": "один\rдва\nтри\r\n\r".encode("cp1251"),
    "text_byte_without_character": b"abc\x98def\r\n",
})
